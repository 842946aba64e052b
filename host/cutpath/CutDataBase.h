#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "containers/OwnValueDic.h"
#include "host/geometry/LABPolyline.h"
#include "host/kernel/Technology.h"

// What the cut-path engine knows of a group: parts (ori shapes), their curves (ori curves), and the pieces in which
// those are cut (cut paths). Each carries a shape of the caller as its Data, into which the engine never looks.
// The containers own their elements, keep them in the order of their coming, and never move them.

namespace dravik {

/// Points that lie this close (mm) are one to the engine.
inline constexpr double MinFloar = 0.003;
/// The ends of an over-cut and of its path may lie this far apart.
inline constexpr double OverCutMinMergeTol = 0.004;

enum class TCutCurveType { Other = 0, Line = 1, Arc = 2, Circle = 3, LwPolyline = 4, PolyBezier = 5 };

enum class TCutPathOwnerType { Loose = 0, Part = 1, Skeleton = 2 };

enum class TCutOriCurveType {
  Other = 0,
  /// A curve that belongs to no part.
  Loose = 1,
  /// A curve of a part that is cut as it is.
  Whole = 2,
  /// A curve of a part that is cut as free pieces and common segments.
  Split = 3,
  Text = 4,
};

enum class TCutOriCurveCode {
  None = 0,
  /// It is cut for both sides of a common circle.
  SecondCircle = 4,
};

enum class TCutPathType { Other = 0, Whole = 1, Common = 2, Free = 3, Iso = 4, Connect = 5, Text = 6 };

struct TCutEnds {
  TPoint2D Start;
  TPoint2D End;
  /// Where the cut begins and ends, which on a closed curve may be anywhere.
  TPoint2D PathStart;
  TPoint2D PathEnd;
};

/// A shape as the caller describes it to the engine.
struct TCutCurveInfo {
  TShapePtr Data;
  TLABPolyline Polyline;
  TCutEnds Ends;
  bool IsClockwise = false;
  bool FastPierce = false;
  TLeadKind LeadInKind = TLeadKind::None;
  TCutCurveType CurveType = TCutCurveType::Other;
};

class TCutCurveItem;
using TCutDataIndex = std::unordered_map<const TZorShape*, TCutCurveItem*>;

/// What ori curves and cut paths have in common: the caller's shape, and its ends as last reported.
class TCutCurveItem {
 public:
  explicit TCutCurveItem(const TCutCurveInfo& info);
  TCutCurveItem(const TCutCurveItem&) = delete;
  TCutCurveItem& operator=(const TCutCurveItem&) = delete;
  virtual ~TCutCurveItem() = default;

  /// The shape has changed, or another has taken its place. Ends that have swapped turn the direction round.
  virtual void UpdateData(TShapePtr data, const TCutEnds& ends);
  bool IsClosed() const { return StartPt.Equals(EndPt, MinFloar); }
  bool GetIsClockwise() const { return FIsClockwise; }
  void SetIsClockwise(bool clockwise) { FIsClockwise = clockwise; }

  /// Changed only by UpdateData.
  TShapePtr Data;
  TPoint2D StartPt;
  TPoint2D EndPt;
  /// As the shape was when it was handed in.
  TLABPolyline Polyline;
  TCutCurveType CurveType;

 private:
  template <class T>
  friend class TCutCurveItems;

  bool FIsClockwise;
  TCutDataIndex* FIndex = nullptr;
};

/// Items that can be found by their present Data.
template <class T>
class TCutCurveItems {
 public:
  TCutCurveItems() = default;
  TCutCurveItems(const TCutCurveItems&) = delete;
  TCutCurveItems& operator=(const TCutCurveItems&) = delete;

  /// Null when no item has that data.
  T* PointerBy(const TShapePtr& data) const {
    const auto found = FIndex.find(data.get());
    return found == FIndex.end() ? nullptr : static_cast<T*>(found->second);
  }
  int Count() const { return CountOf(FItems); }
  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }

 protected:
  template <class... TArguments>
  T& Add(TArguments&&... arguments) {
    T& item = FItems.emplace_back(std::forward<TArguments>(arguments)...);
    item.FIndex = &FIndex;
    FIndex.emplace(item.Data.get(), &item);
    return item;
  }

 private:
  std::deque<T> FItems;
  TCutDataIndex FIndex;
};

class TCutPath;
class TOriCurve;
using TCutPathList = std::vector<TCutPath*>;
using TOriCurveList = std::vector<TOriCurve*>;

/// A part, a cut-up line of the skeleton, or a loose shape.
struct TOriShape {
  TShapePtr Data;
  TCutPathOwnerType OwnerKind = TCutPathOwnerType::Loose;
  TVHPolygon Outline;
  /// Its place in the cutting order.
  int Index = 0;
  /// In cutting order.
  TOriCurveList Curves;

  /// Puts these curves first; the others follow as they stood.
  void ReOrderBy(const TOriCurveList& order);
};

/// The parts and skeletons of the sheet, as the caller gave them.
class TOriShapes {
 public:
  TOriShape& AddOriShape(TVHPolygon outline, TShapePtr data);
  TOriShape& AddPart(TVHPolygon outline, TShapePtr data);
  TOriShape& AddSkeleton(TVHPolygon outline, TShapePtr data);
  TOriShape* PointerBy(const TShapePtr& data) const;

  TOriShape& operator[](int index) { return FItems.at(index); }
  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }

 private:
  TOriShape& Add(TVHPolygon outline, TShapePtr data, TCutPathOwnerType kind);

  std::deque<TOriShape> FItems;
  std::unordered_map<const TZorShape*, TOriShape*> FIndex;
};

/// A contour of an ori shape, with the paths that cut it.
class TOriCurve : public TCutCurveItem {
 public:
  TOriCurve(const TCutCurveInfo& info, TOriShape& oriShape, TCutOriCurveType kind)
      : TCutCurveItem(info), OriShape(&oriShape), Kind(kind) {}

  /// Its free pieces and its common segments that are not excluded.
  TCutPathList GetUnCutIslCutPath() const { return UnCutPaths(TCutPathType::Free); }
  TCutPathList GetUnCutCoedgeCutPath() const { return UnCutPaths(TCutPathType::Common); }
  int UnCutIslCutPathCount() const { return CountOf(GetUnCutIslCutPath()); }
  int UnCutCoedgeCutPathCount() const { return CountOf(GetUnCutCoedgeCutPath()); }
  /// It has, or had, a path of that kind.
  bool HasPathOfKind(TCutPathType kind) const;
  bool IsOutline() const;

  TOriShape* OriShape;
  TCutOriCurveType Kind;
  TCutOriCurveCode Code = TCutOriCurveCode::None;
  int OutlineKind = 0;
  int ChannelPort = 0;
  /// A common segment is in the lists of both its curves.
  TCutPathList CutPaths;

 private:
  TCutPathList UnCutPaths(TCutPathType kind) const;
};

/// The contours of all ori shapes.
class TOriCurves : public TCutCurveItems<TOriCurve> {
 public:
  /// Also appends it to the curves of `oriShape`.
  TOriCurve& AddOriCurve(const TCutCurveInfo& info, TOriShape& oriShape, TCutOriCurveType kind, int outlineKind,
                         int channelPort);
};

/// What the engine has decided about a path.
struct TCutPathState {
  /// It is in the result, alone or as a member of another path, or is not to be cut.
  bool Excluded = false;
  TPoint2D PathStartPt;
  TPoint2D PathEndPt;
  /// These three are for the caller to apply to the data of a result path.
  bool WantLeadIn = false;
  bool Reverse = false;
  bool FastPierce = false;
};

/// A stretch of a contour that is cut in one go: a free piece, or a segment in common with a neighbour.
class TCutPath : public TCutCurveItem {
 public:
  TCutPath(const TCutCurveInfo& info, TCutPathType kind, TOriCurve* oriCurve);

  void UpdateData(TShapePtr data, const TCutEnds& ends) override;
  /// Makes a common segment a path of the neighbour's curve too.
  void SetPairOriCurve(TOriCurve& oriCurve);
  bool BelongsTo(const TOriCurve& oriCurve) const { return OriCurve == &oriCurve || PairOriCurve == &oriCurve; }
  bool GetIsOverCurve() const { return FIsOverCurve; }
  void SetIsOverCurve(bool value) { FIsOverCurve = value; }

  TCutPathType PathKind;
  TOriCurve* OriCurve;
  TOriCurve* PairOriCurve = nullptr;
  TLeadKind LeadInKind;
  /// A closed cut should not start on it, as there are parts on both sides.
  bool NoStart;
  /// It is or holds a free piece, so there is scrap beside it to take a lead-in.
  bool MemberMark;
  TCutPathState State;

 private:
  /// It has an over-cut.
  bool FIsOverCurve = false;
};

/// The paths that the contours are divided into.
class TCutPaths : public TCutCurveItems<TCutPath> {
 public:
  /// Also appends it to the paths of `oriCurve`.
  TCutPath& AddCutPath(const TCutCurveInfo& info, TOriCurve& oriCurve, TCutPathType kind);
};

/// One cut along several paths.
class TConnectCutPath : public TCutPath {
 public:
  /// There must be a member.
  TConnectCutPath(const TCutCurveInfo& info, TCutPathList members, TCutPathType kind = TCutPathType::Connect);

  int GetCount() const { return CountOf(Members); }
  void ReSetCutPaths(TCutPathList members) { Members = std::move(members); }

  TCutPathList Members;
};

/// The cut round an iso part: a piece of scrap that is enclosed between parts.
class TIsoCutPath : public TConnectCutPath {
 public:
  TIsoCutPath(const TCutCurveInfo& info, TCutPathList members)
      : TConnectCutPath(info, std::move(members), TCutPathType::Iso) {}
};

/// The cuts round all iso parts of the sheet.
class TIsoCutPaths : public TCutCurveItems<TIsoCutPath> {
 public:
  TIsoCutPath& AddIsoCutPath(TCutPathList members, const TCutCurveInfo& info) { return Add(info, std::move(members)); }
};

/// A short cut past the end of a path.
struct TOverCutPath {
  /// The path that it extends.
  TCutPath* Path = nullptr;
  /// From the junction out to the tip and back.
  TShapePtr Data;
  /// From the junction to the tip.
  double Length = 0;
  TPoint2D Junction;
};

struct TOverCutPaths {
  void AddOverCutPath(TOverCutPath overCut) { Items.push_back(std::move(overCut)); }

  std::vector<TOverCutPath> Items;
};

/// From a point's key (GetIntPointC) to the curves that meet there.
using TPointCoedgeDic = TOwnValueDic<TPoint, TOriCurveList>;
/// From a common segment to the curves that share it; null for one that is not cut.
using TCutPathCoedgeDic = TOwnValueDic<const TCutPath*, TOriCurveList>;

/// A part that fills a round hole of another.
struct TCircleCoedgeRec {
  TOriCurve* First = nullptr;
  TOriCurve* Second = nullptr;
};

/// What a run gives. It also owns the paths that are made during the run.
class TCutResult {
 public:
  /// A path for a piece of `parent`.
  TCutPath& CreateNeedFreeCutPath(const TCutPath& parent, const TCutCurveInfo& info);
  TConnectCutPath& CreateConnectCutPath(TCutPathList members, bool memberMark, const TCutCurveInfo& info);

  /// Every path of the input is accounted for, once.
  bool Success = false;
  /// In cutting order.
  TCutPathList Paths;

 private:
  std::deque<TCutPath> FPieces;
  std::deque<TConnectCutPath> FConnected;
};

}  // namespace dravik
