#include "CAD/Dravik/sequence/BaseSorter.h"

#include <cmath>
#include <map>
#include <numeric>

#include "CAD/Dravik/sequence/SPtModifier.h"
#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/app/AppSystem.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Log.h"
#include "host/runtime/ShowProgressTool.h"
#include "host/runtime/Text.h"

namespace dravik::sequence {
namespace {

/// A point this near to an outline tells nothing about the side that a piece lies on (mm).
constexpr double kBoundaryBand = 0.1;
/// Fine enough that a chain of an arc keeps to the side of the arc that a nearby contour lies on (mm).
constexpr double kChainTol = 0.01;
/// Ends of pieces this near one another meet (mm).
constexpr double kMeetTol = 0.001;

/// Pieces that meet end to end, and whose ends all pair, close round a hole or a part together.
struct TLoopOfPieces {
  std::vector<TVPolyline2D> Chains;
  TRect2D Box;

  /// A ray from a point within crosses the loop an odd number of times.
  bool Encloses(TPoint2D point) const {
    if (!Box.Contains(point)) return false;
    bool inside = false;
    for (const TVPolyline2D& chain : Chains) {
      for (int i = 0; i < chain.SegmentCount(); ++i) {
        const TPoint2D a = chain.Points[i];
        const TPoint2D b = chain.Points[i + 1];
        if ((a.Y > point.Y) != (b.Y > point.Y) && a.X + (point.Y - a.Y) / (b.Y - a.Y) * (b.X - a.X) > point.X)
          inside = !inside;
      }
    }
    return inside;
  }
};

/// What a fly-cut cuts, its flights left out: a point inside each piece, and the loops that its pieces close.
struct TFlyCutPieces {
  explicit TFlyCutPieces(const TZorInsert& flyCut) {
    std::vector<TVPolyline2D> chains;
    for (const TCurvePtr& piece : flyCut.GetLeafCurves()) {
      if (piece->GetIsFlyGap()) continue;
      Points.push_back(piece->PointAtParam(piece->EndParam() / 2));
      if (TVPolyline2D chain = piece->NodeLoop().Sample(kChainTol); !chain.IsEmpty())
        chains.push_back(std::move(chain));
    }
    JoinIntoLoops(std::move(chains));
  }

  /// Within a hole or a part that the pieces close round, which comes loose when they are cut.
  bool Encloses(TPoint2D point) const {
    return std::ranges::any_of(Loops, [&](const TLoopOfPieces& loop) { return loop.Encloses(point); });
  }

  bool AnyLoopAround(const TRect2D& box) const {
    return std::ranges::any_of(Loops, [&](const TLoopOfPieces& loop) { return loop.Box.Contains(box, kBoundaryBand); });
  }

  std::vector<TPoint2D> Points;
  /// Pieces that close round nothing, as lines that radiate, are in none.
  std::vector<TLoopOfPieces> Loops;

 private:
  void JoinIntoLoops(std::vector<TVPolyline2D> chains) {
    // Chains that share an end are one group; a group whose every end is shared by an even number is closed.
    using TCell = std::pair<std::int64_t, std::int64_t>;
    const auto cellOf = [](TPoint2D point) {
      return TCell{std::llround(point.X / kMeetTol), std::llround(point.Y / kMeetTol)};
    };
    std::vector<int> group(chains.size());
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int i) {
      while (group[i] != i) i = group[i] = group[group[i]];
      return i;
    };
    std::map<TCell, std::pair<int, int>> ends;  // a chain at the end, and how many ends meet there
    for (int i = 0; i < CountOf(chains); ++i) {
      for (const TPoint2D end : {chains[i].Points.front(), chains[i].Points.back()}) {
        const auto [place, isNew] = ends.try_emplace(cellOf(end), i, 0);
        ++place->second.second;
        if (!isNew) group[root(i)] = root(place->second.first);
      }
    }
    std::vector<bool> open(chains.size());
    for (const auto& [cell, end] : ends) {
      if (end.second % 2 != 0) open[root(end.first)] = true;
    }
    std::map<int, TLoopOfPieces> loops;
    for (int i = 0; i < CountOf(chains); ++i) {
      if (open[root(i)]) continue;
      TLoopOfPieces& loop = loops[root(i)];
      loop.Box.Extend(chains[i].BoundBox());
      loop.Chains.push_back(std::move(chains[i]));
    }
    for (auto& [id, loop] : loops) Loops.push_back(std::move(loop));
  }
};

/// The contour holds a piece: it is a part, or a hole of scrap, that the fly-cut cuts within.
bool HoldsAny(const IVyNode& contour, const TFlyCutPieces& pieces) {
  if (!contour.NodeIsClosed()) return false;
  const TRect2D box = contour.NodeBoundBox();
  std::optional<TLABPolyline> outline;
  for (const TPoint2D point : pieces.Points) {
    if (!box.Contains(point)) continue;
    if (!outline) outline = contour.NodeLoop();
    if (outline->RelationWithPoint(point, kBoundaryBand) == TPointRelation::Inside) return true;
  }
  return false;
}

/// The contour lies within a hole or a part that the fly-cut cuts round, and comes loose with it.
bool LiesWithin(const IVyNode& contour, const TFlyCutPieces& pieces) {
  const TRect2D box = contour.NodeBoundBox();
  if (!pieces.AnyLoopAround(box) || HoldsAny(contour, pieces)) return false;
  const TLABPolyline loop = contour.NodeLoop();
  return pieces.Encloses(loop.IsEmpty() ? box.CenterPoint() : loop.StartPoint());
}

bool IsFlyCut(IVyNode& node) {
  const auto insert = As<TZorInsert>(node.NodeShape());
  return insert && insert->IsFlyScan();
}

/// A contour of the order, and the contours just before it that lie within it, which are cut with it.
struct TUnit {
  std::size_t First = 0;
  std::size_t Last = 0;
  TPoint2D Start;
  TPoint2D End;
};

/// Whether `inner` lies within the closed contour `outer`, whose outline is read once into `loop`.
bool Holds(const IVyNode& outer, const IVyNode& inner, std::optional<TLABPolyline>& loop) {
  const TRect2D box = inner.NodeBoundBox();
  if (!outer.NodeIsClosed() || !outer.NodeBoundBox().Contains(box, kBoundaryBand)) return false;
  if (!loop) loop = outer.NodeLoop();
  const TLABPolyline innerLoop = inner.NodeLoop();
  const TPoint2D probe = innerLoop.IsEmpty() ? box.CenterPoint() : innerLoop.StartPoint();
  return loop->RelationWithPoint(probe, kBoundaryBand) == TPointRelation::Inside;
}

/// Where the cut of a contour begins: a part begins with the first of its own contours.
TPoint2D FirstCutOf(IVyNode& node) {
  if (const auto insert = As<TZorInsert>(node.NodeShape())) {
    for (const TCurvePtr& curve : insert->GetLeafCurves()) {
      if (!curve->GetIsFlyGap()) return curve->GetStartPoint();
    }
  }
  return node.NodeStart();
}

/// A fly-cut across several parts ends within the last of them that it passes, which may lie far from the first that
/// the sort put after it. The parts after it, up to the last that holds one of its pieces, are then taken each nearest
/// to where the head is, beginning where the fly-cut ends, if that travels less than the order that they came in. Each
/// moves whole, with what lies within it, and only where none lies within another, so that the rest keeps its place.
void GoOnFromWhereItEnds(TVyNodeList& order, std::size_t flyAt, const TFlyCutPieces& pieces) {
  // Beyond this many contours the check that they may change places would cost more than the travel saved.
  constexpr std::size_t kMaxStretch = 200;
  std::size_t last = flyAt;
  for (std::size_t i = flyAt + 1; i < order.size() && i <= flyAt + kMaxStretch; ++i) {
    if (HoldsAny(*order[i], pieces)) last = i;
  }
  // Another fly-cut among them keeps its own place before what holds it.
  if (last == flyAt ||
      std::any_of(order.begin() + flyAt + 1, order.begin() + last, [](IVyNode* node) { return IsFlyCut(*node); }))
    return;

  // From the last back: each contour with the contours just before it that lie within it.
  std::vector<TUnit> units;
  std::vector<std::optional<TLABPolyline>> loops;
  for (std::size_t end = last + 1; end > flyAt + 1;) {
    TUnit& unit = units.emplace_back(TUnit{end - 1, end - 1});
    std::optional<TLABPolyline>& loop = loops.emplace_back();
    while (unit.First > flyAt + 1 && Holds(*order[unit.Last], *order[unit.First - 1], loop)) --unit.First;
    end = unit.First;
  }
  if (units.size() < 2) return;
  for (TUnit& unit : units) {
    unit.Start = FirstCutOf(*order[unit.First]);
    unit.End = order[unit.Last]->NodeEnd();
  }
  for (std::size_t j = 0; j < units.size(); ++j) {
    for (std::size_t k = flyAt + 1; k < units[j].First; ++k) {
      if (Holds(*order[units[j].Last], *order[k], loops[j])) return;
    }
  }

  const std::optional<TPoint2D> onTo =
      last + 1 < order.size() ? std::optional(FirstCutOf(*order[last + 1])) : std::nullopt;
  const auto travelOf = [&](const std::vector<TUnit>& sequence) {
    TPoint2D at = order[flyAt]->NodeEnd();
    double travel = 0;
    for (const TUnit& unit : sequence) {
      travel += at.DistanceTo(unit.Start);
      at = unit.End;
    }
    return onTo ? travel + at.DistanceTo(*onTo) : travel;
  };
  std::vector<TUnit> waiting(units.rbegin(), units.rend());
  const double asSorted = travelOf(waiting);
  std::vector<TUnit> nearest;
  for (TPoint2D at = order[flyAt]->NodeEnd(); !waiting.empty();) {
    const auto next =
        std::ranges::min_element(waiting, {}, [&](const TUnit& unit) { return at.DistanceTo(unit.Start); });
    nearest.push_back(*next);
    at = next->End;
    waiting.erase(next);
  }
  if (travelOf(nearest) >= asSorted - kMeetTol) return;
  TVyNodeList reordered;
  for (const TUnit& unit : nearest)
    reordered.insert(reordered.end(), order.begin() + unit.First, order.begin() + unit.Last + 1);
  std::ranges::copy(reordered, order.begin() + flyAt + 1);
}

/// A fly-cut is one node, but its pieces may be the holes of several parts, which no single contour contains. Each
/// moves to just before the first contour of the order that holds one of its pieces, so that no part comes loose
/// before its holes are cut; what lies within those holes, parts within parts, moves on before it; and the parts that
/// it passes go on from where it ends.
void CutFlyCutsBetweenWhatTheyHoldAndWhatHoldsThem(TVyNodeList& order) {
  TVyNodeList flyCuts;
  std::ranges::copy_if(order, std::back_inserter(flyCuts), [](IVyNode* node) { return IsFlyCut(*node); });
  for (IVyNode* node : flyCuts) {
    const TFlyCutPieces pieces(*As<TZorInsert>(node->NodeShape()));
    const auto at = std::find(order.begin(), order.end(), node);
    const auto holder = std::find_if(order.begin(), at, [&](const IVyNode* other) { return HoldsAny(*other, pieces); });
    std::rotate(holder, at, std::next(at));
    const auto inner = std::stable_partition(std::next(holder), order.end(),
                                             [&](const IVyNode* other) { return LiesWithin(*other, pieces); });
    std::rotate(holder, std::next(holder), inner);
    GoOnFromWhereItEnds(order, inner - order.begin() - 1, pieces);
  }
}

}  // namespace

TVyBaseSorter::TVyBaseSorter(int fillStyle, bool canChangeStartPt) {
  SetParam("FillStyle", std::to_string(fillStyle));
  SetParam("CanChangeStartPt", canChangeStartPt ? "1" : "0");
  SetParam("CanChangeLineStartPt", canChangeStartPt ? "1" : "0");
}

const std::string* TVyBaseSorter::FindParam(std::string_view key) const {
  const auto found = FParamDic.find(key);
  return found == FParamDic.end() ? nullptr : &found->second;
}

std::string TVyBaseSorter::GetParamStr(const std::string& key) const {
  const std::string* text = FindParam(key);
  return text ? *text : std::string();
}

int TVyBaseSorter::GetIntParam(std::string_view key, int fallback) const {
  const std::string* text = FindParam(key);
  return text ? StrToInt(*text) : fallback;
}

double TVyBaseSorter::GetDoubleParam(std::string_view key, double fallback) const {
  const std::string* text = FindParam(key);
  return text ? StrToFloat(*text) : fallback;
}

bool TVyBaseSorter::GetBoolParam(std::string_view key, bool fallback) const {
  const std::string* text = FindParam(key);
  return text ? *text == "1" : fallback;
}

IVySorter::TResult TVyBaseSorter::Sort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) {
  try {
    TResult result = DoSort(nodes, startPt, endPt);
    CutFlyCutsBetweenWhatTheyHoldAndWhatHoldsThem(result.SortedNodes);
    return result;
  } catch (const std::exception& error) {
    AppSys().CallProc("CmdLogln", "0 3 TVyBaseSorter.Sort:排序报错");
    TCerr::W(std::string("[Error] TVyBaseSorter.Sort: 排序异常 ") + error.what());
    MarkFailed();
    return {nodes, {}};
  }
}

TVyNodeList TVyBaseSorter::Sort(const TVyNodeList& nodes, TPoint2D startPt) {
  return Sort(nodes, startPt, startPt).SortedNodes;
}

TZorShapeList TVyBaseSorter::Sort(const TZorShapeList& shapes, TPoint2D startPt) {
  TVyNodeList nodes;
  for (const TShapePtr& shape : shapes) nodes.push_back(shape.get());
  TZorShapeList sorted;
  for (IVyNode* node : Sort(nodes, startPt)) sorted.push_back(node->NodeShape());
  return sorted;
}

TSortAlgoParam TVyBaseSorter::PrepareParams(const TRoute& route, bool /*isMarkLayer*/) {
  TSortAlgoParam param;
  param.StartPt = route.StartPt;
  param.EndPt = route.EndPt;
  param.EndPtValid = route.EndPtValid;
  param.CanChangeStartPt = GetBoolParam("CanChangeStartPt");
  param.CanChangeLineStartPt = GetBoolParam("CanChangeLineStartPt");
  param.CanReverse = GetBoolParam("CanReverse");
  param.StartCutPosImportant = GetBoolParam("StartCutPosImportant");
  param.BaseBack = GetBoolParam("BaseBack");
  param.SideFront = GetBoolParam("SideFront");
  param.InCommon = GetBoolParam("InCommon");
  param.GroupInOutTest = GetBoolParam("GroupInOutTest");
  param.SPtType = GetIntParam("SPtType");
  param.AvoidanceMinLen = GetDoubleParam("AvoidanceMinLen");
  if (!FOuterBound.Loops.empty()) param.OuterBound = &FOuterBound;
  if (FShowProgressTool) param.Progress = [this](double fraction) { ShowProgress(fraction); };

  param.DoGrid = GetBoolParam("DoGrid");
  param.GridIsHorizontal = !GetBoolParam("GridIsVertical", true);
  param.GridRegionGap = GetDoubleParam("GridRegionGap", 100);
  param.GridDivideGap = GetBoolParam("GridDivide") ? param.GridRegionGap : 0;
  param.GridIsSnake = GetBoolParam("GridIsSnake", true);
  param.GridWithCutup = GetBoolParam("GridWithCutup");

  param.NormalPriority = GetIntParam("NormalPriority");
  param.InnerCutupPriority = GetIntParam("InnerCutupPriority");
  param.OuterCutupPriority = GetIntParam("OuterCutupPriority");
  param.OptimizeStartPts = true;
  param.Tol = GetDoubleParam("Tol", 1);
  param.InPart = GetBoolParam("InPart");
  return param;
}

TSortElement TVyBaseSorter::PrepareDataShape(int id, IVyNode& node, TVHPolygon polygon) const {
  TSortElement element{.Id = id, .Polygon = std::move(polygon), .RefPt = {}, .StartPt = node.NodeStart()};
  element.RefPt = element.StartPt;
  if (element.Polygon.Loops.empty()) {
    TCerr::W("[Error] TVyBaseSorter.PrepareDataShape: 没有图形");
  } else if (element.Polygon.Loops.front().IsClosed()) {
    element.RefPt = node.NodeEnd();
    element.CanChangeStart = GetBoolParam("CanChangeStartPt");
  } else {
    element.CanChangeStart = element.CanReverse = GetBoolParam("CanChangeLineStartPt");
  }
  const TCurvePtr curve = TSPtModifier::GetCurveByNode(node);
  element.IsClockwise = curve && curve->IsClockwise();
  element.IsNoShape = !node.NodeShape();
  element.IsCutupLine = TVyNodeExt::IsSkeleton(node);
  return element;
}

TSortElements TVyBaseSorter::PrepareDataShapeDic(const TVyNodeList& nodes) const {
  TSortElements elements;
  elements.reserve(nodes.size());
  for (IVyNode* node : nodes) elements.push_back(PrepareDataShape(CountOf(elements), *node, node->NodePolygon()));
  return elements;
}

void TVyBaseSorter::ShowProgress(double fraction) const {
  if (FShowProgressTool) FShowProgressTool->Show({}, fraction);
}

}  // namespace dravik::sequence
