#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"
#include "host/types/GeInterval.h"

namespace dravik::commonline {

/// A closed loop of a route.
struct TRouteLoop {
  TVPolyline2D Outline;
  /// The stretches of the route that make it, as ascending ranges of route positions.
  std::vector<TGeInterval> Stretches;
  /// By segment of the outline: it runs along a cut that reaches into the piece, with the piece on both sides, and
  /// comes back along it.
  std::vector<bool> IsSlit;
};

/// The faces into which what a route has cut so far divides the sheet: the cuts as a plane graph whose vertices are
/// the ends of the segments and the points where they meet, each vertex holding its edges in the order of their
/// directions. Each face is walked by a cycle of half-edges, a piece cut free anticlockwise, and the sheet round a
/// connected set of cuts clockwise.
///
/// The segments of the route come in cutting order. The earlier segments are split first at the points where the next
/// one meets them; then that is cut from its start on to each of those points in turn and to its end. A cut between two
/// points that earlier cuts already join parts one face in two, and the one that runs anticlockwise is the piece cut
/// free. Walking both at once, one step at a time, finds it at the cost of the smaller one, so that the check grows
/// with the route.
class TRouteFaces {
 public:
  /// The route must outlive it.
  explicit TRouteFaces(const TRouteCrossings& crossings);

  /// Splits a segment that has been cut at a point on it. The piece that this cuts free, if it does: only where the
  /// point is a vertex already that the segment passes without one.
  std::optional<TRouteLoop> Split(TTreeData segment, TPoint2D point);
  /// Begins the cut of the segment at its start.
  void Begin(TTreeData segment);
  /// Cuts the segment on to the point, which lies ahead on it. The piece that this cuts free, if it does.
  std::optional<TRouteLoop> CutTo(TPoint2D point);

 private:
  struct THalfEdge {
    int Origin = 0;
    /// The half-edge that follows it round its face.
    int Next = 0;
    /// Of its direction, from the x axis.
    double Angle = 0;
    TTreeData Segment;
    /// The route positions that it covers, ascending.
    TGeInterval Positions;
  };
  struct TVertex {
    TPoint2D Point;
    /// The half-edges that leave it, by ascending angle.
    std::vector<int> Out;
    /// Of the set of vertices that cuts join.
    int Parent = 0;
  };
  /// A vertex on a segment, with the half-edge that runs from it forward to the next one, or -1 where the cut there
  /// went along an earlier one.
  struct TStation {
    double Param = 0;
    int Vertex = 0;
    int Edge = -1;
  };

  int VertexAt(TPoint2D point);
  int Root(int vertex);
  /// The half-edge that leaves `from` along the segment from there to `to`, or -1.
  int EdgeAlong(int from, TPoint2D to) const;
  /// The pair of half-edges, of which the one from `from` is returned, not yet in the rotations of their vertices.
  int NewEdge(int from, int to, TTreeData segment, double fromParam, double toParam);
  /// Puts the half-edge among those of its origin, and joins the faces beside it.
  void Attach(int half);
  /// Takes the half-edge out from among those of its origin.
  void Detach(int half);
  /// The piece that the cut `half` has cut free, if it has closed one.
  std::optional<TRouteLoop> PieceClosedBy(int half) const;
  TRouteLoop Loop(int first) const;

  const TRouteCrossings& FCrossings;
  std::vector<TVertex> FVertices;
  std::vector<THalfEdge> FEdges;
  /// By route position of the segment.
  std::vector<std::vector<TStation>> FStations;
  /// The vertices by cells of a hundredth of a millimetre.
  std::unordered_map<TPoint, std::vector<int>> FCells;
  /// The segment being cut.
  TTreeData FCutting;
};

}  // namespace dravik::commonline
