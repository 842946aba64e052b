#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "CAD/Dravik/commonline/graphs/PointCode.h"
#include "containers/DirectedGraph.h"
#include "host/geometry/VPolyline2D.h"
#include "host/kernel/Handles.h"

namespace dravik::commonline {

/// Which ends of a curve and of its neighbour meet; the curve's own end is named first.
enum class TAdjType : std::uint8_t {
  StartStart = 0,
  StartEnd = 1,
  EndStart = 2,
  EndEnd = 3,
  Crosswise = 4,  ///< Start at end, and end at start.
  Straight = 5,   ///< Start at start, and end at end.
};

/// One end of one curve of a graph.
struct TEndRef {
  int Curve = 0;
  bool IsEnd = false;

  TEndRef Opposite() const { return {Curve, !IsEnd}; }
  friend bool operator==(const TEndRef&, const TEndRef&) = default;
};

using TEndRefs = std::vector<TEndRef>;

/// The graph whose vertices are curves, in the order given. Two curves are adjacent when they share an end point.
///
/// The iso polylines are the outlines of the scrap between parts. It is cut out beforehand, so the head can cross it
/// freely: all curve ends on the vertices of one such polyline count as one point.
class TUnVectorGraphWithIso : public TDirectedGraph<TCurvePtr> {
 public:
  TUnVectorGraphWithIso(const TCurveList& curves, TVPolyline2DList isos);

  /// The ends of other curves that meet `end`, in the order of its curve's adjacency list.
  TEndRefs EndsMeeting(TEndRef end) const;
  TPoint2D GetPt(TEndRef end) const;
  /// The index of the iso polyline that has a vertex at `point`. Polylines that share a vertex may answer as one.
  std::optional<int> TryGetPtOnIso(TPoint2D point) const;

  /// False when a curve has both ends at one place that no earlier curve reaches. The graph is then incomplete.
  bool FIsOk = true;
  /// For each vertex, one entry per entry of its adjacency list.
  std::vector<std::vector<TAdjType>> FAdjType;
  /// For the creator to set: whether each iso polyline runs clockwise, and the closed contour round the whole group.
  std::vector<bool> FCLockWiseList;
  TCurvePtr FOuter;

 protected:
  /// Without curves, but with the iso polylines of `source` and their directions.
  explicit TUnVectorGraphWithIso(const TUnVectorGraphWithIso* source);

  bool HasIsos() const { return !FIsos->FPts.empty(); }
  const TVPolyline2D& IsoPolyline(int index) const { return FIsos->FPts.at(index); }
  /// Appends a vertex without edges and answers its id.
  int AddCurve(TCurvePtr curve);
  /// Records the meeting on both sides. The meetings of the start of `own` must be recorded before those of its end.
  void Connect(TEndRef own, TEndRef other);

 private:
  struct TIsos {
    explicit TIsos(TVPolyline2DList polylines);

    TVPolyline2DList FPts;
    /// The polyline that has a vertex in each cell.
    std::unordered_map<TPointCode, int, THash> FIsoDict;
  };
  /// The curves that end at each junction.
  using TPointsMap = std::unordered_map<TPointCode, TVertexIdList, THash>;

  /// The code of the end's cell, or the one code that stands for the whole iso polyline on which it lies.
  TPointCode JunctionCode(TEndRef end) const;
  bool AttachCurve(int id, TPointsMap& junctions);
  void ConnectToAll(TEndRef own, const TVertexIdList& curves);

  /// Shared with the graphs that are split off this one.
  std::shared_ptr<const TIsos> FIsos;
};

}  // namespace dravik::commonline
