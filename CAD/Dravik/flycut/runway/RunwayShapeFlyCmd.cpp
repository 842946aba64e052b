#include "CAD/Dravik/flycut/runway/RunwayShapeFlyCmd.h"

#include <algorithm>

#include "CAD/Dravik/flycut/Connectors.h"
#include "CAD/Dravik/flycut/FlyScanBlock.h"
#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "CAD/Dravik/flycut/PortionState.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Sorting.h"
#include "host/view/CADView.h"

namespace dravik::flycut {
namespace {

// The sines of the angles within which two slots are parallel, and a flight runs along its slots.
constexpr double kParallelSine = 0.1;
constexpr double kAlongRowSine = 0.5;

using TRow = std::vector<TRunwayShape>;

bool IsSameRow(double intercept, double other) { return fEqual(intercept, other, FlyScanParams().InterceptTolerance); }

/// By ascending intercept; each from left to right or, when it is vertical, from the top down.
std::vector<TRow> SortIntoRows(std::vector<TRunwayShape> slots) {
  TolerantSort(slots, [](const TRunwayShape& a, const TRunwayShape& b) {
    return !IsSameRow(a.Intercept, b.Intercept) && a.Intercept < b.Intercept;
  });
  std::vector<TRow> rows;
  for (TRunwayShape& slot : slots) {
    if (rows.empty() || !IsSameRow(slot.Intercept, rows.back().front().Intercept)) rows.emplace_back();
    rows.back().push_back(std::move(slot));
  }
  for (TRow& row : rows) {
    TolerantSort(row, [](const TRunwayShape& a, const TRunwayShape& b) {
      const TPoint2D step = b.CenterPoint - a.CenterPoint;
      return fEqual(step.X, 0) ? step.Y < 0 : step.X > 0;
    });
  }
  return rows;
}

/// Where the snake starts, in the order that SortIntoRows gives.
struct TSnakeStart {
  bool AtLastRow = false;
  bool AtRowEnd = false;
};

TSnakeStart SnakeStartOf(TStartPosition position, const TRow& firstRow) {
  const TPoint2D reach = firstRow.back().CenterPoint - firstRow.front().CenterPoint;
  const bool isVertical = fEqual(reach.X, 0) && !fEqual(reach.Y, 0);
  switch (position) {
    case TStartPosition::TopLeft: return {.AtLastRow = !isVertical};
    case TStartPosition::BottomLeft: return {.AtRowEnd = isVertical};
    case TStartPosition::TopRight: return {.AtLastRow = true, .AtRowEnd = !isVertical};
    case TStartPosition::BottomRight: return {.AtLastRow = isVertical, .AtRowEnd = true};
    default: return {};
  }
}

/// The slots in cutting order, each passed on the side that faces the rows still to come.
std::vector<TRunwayShape> SnakeSort(std::vector<TRow> rows, TStartPosition position) {
  const TSnakeStart start = SnakeStartOf(position, rows.front());
  if (start.AtLastRow) std::ranges::reverse(rows);
  std::vector<TRunwayShape> slots;
  bool rightward = !start.AtRowEnd;
  for (TRow& row : rows) {
    if (!rightward) std::ranges::reverse(row);
    for (TRunwayShape& slot : row) slots.emplace_back(std::move(slot)).Orient(!start.AtLastRow, rightward);
    rightward = !rightward;
  }
  return slots;
}

/// A U-turn. Between staggered rows one leg is drawn out, so that the turn itself stays symmetric.
TCurvePtr CreateTriBezierSmoothConnect(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length) {
  const TPoint2D u0 = v0.Normal();
  const TPoint2D u3 = v3.Normal();
  const TLine2D leaving{p0, p0 + u0};
  const TLine2D arriving{p3, p3 - u3};
  const auto levelWith = [](const TLine2D& line, const TLine2D& other) {
    return TLine2D{line.StartPt, line.StartPt + line.Vector().RotateCcw90()}.Cross(other).value_or(other.StartPt);
  };
  TPoint2D turnStart = p0;
  TPoint2D turnEnd = p3;
  if (fSmall(leaving.ParamOfPoint(p3), 0)) {
    turnEnd = levelWith(leaving, arriving);
  } else if (fSmall(arriving.ParamOfPoint(p0), 0)) {
    turnStart = levelWith(arriving, leaving);
  }
  return CreateBezierConnector({p0, turnStart + u0 * length}, u0, {turnEnd - u3 * length, p3}, u3);
}

TCurvePtr FlyLine(TPoint2D from, TPoint2D to, const TRunwayShape& slot) {
  return AsFlyGap(std::make_shared<TZorLine>(from, to), slot.RefCurve->GetChannelPort());
}

/// The fly gaps from one slot to the next in its row; none when they cannot be joined.
TZorShapeList FlightAlongRow(const TRunwayShape& from, const TRunwayShape& to) {
  const TPoint2D way = to.ConnectPoint - from.ConnectPoint;
  if (!fSmall(way.Length(), FlyScanParams().MaxScanLineLength) ||
      !IsSameDirection(from.ShapeVec, to.ShapeVec, kParallelSine) ||
      !IsSameDirection(way, from.ShapeVec, kAlongRowSine) || !IsSameDirection(way, to.ShapeVec, kAlongRowSine))
    return {};
  return {FlyLine(from.ConnectPoint, to.ConnectPoint, from)};
}

/// The same from the last slot of a row to the first of the next.
TZorShapeList FlightToNextRow(const TRunwayShape& from, const TRunwayShape& to) {
  const TPoint2D start = from.ConnectPoint;
  const TPoint2D end = to.TransitionPoint;
  if (!fSmall(start.DistanceTo(end), FlyScanParams().MaxConnectDistance) ||
      !IsSameDirection(from.ShapeVec, -to.ShapeVec, kParallelSine))
    return {};
  const auto smooth = CreateSmoothBezier(start, from.ShapeVec, end, to.ShapeVec);
  const TCurvePtr turn = smooth ? CurveOf(*smooth)
                                : CreateTriBezierSmoothConnect(start, from.ShapeVec, end, to.ShapeVec,
                                                               FlyScanParams().ScanConnectSegLength);
  return {AsFlyGap(turn, from.RefCurve->GetChannelPort()), FlyLine(end, to.ConnectPoint, to)};
}

}  // namespace

void TCADRunwayShapeFlyCmd::BeginCommand() {
  std::vector<TRunwayShape> slots;
  AnalyzeSelection([&](const TCurvePtr& curve) {
    FDelList.push_back(curve);
    slots.emplace_back(curve->ToolPath());
  });
  if (slots.empty()) return Cancel();

  BuildResult(SnakeSort(SortIntoRows(std::move(slots)), FHomeRefType));
  const bool hasJoinedAny = FRuns.size() < FDelList.size();
  if (!hasJoinedAny) return Cancel();
  CommitKeepingState(*this, View().Portion());
}

void TCADRunwayShapeFlyCmd::BuildResult(const std::vector<TRunwayShape>& slots) {
  double rowIntercept = slots.front().Intercept;
  for (int i = 0; i < CountOf(slots); ++i) {
    TZorShapeList flight;
    if (!IsSameRow(slots[i].Intercept, rowIntercept)) {
      rowIntercept = slots[i].Intercept;
      flight = FlightToNextRow(slots[i - 1], slots[i]);
    } else if (i > 0) {
      flight = FlightAlongRow(slots[i - 1], slots[i]);
    }
    // The n-th slot to be cut takes the place of the n-th source, not of its own, so the runs keep the snake's order.
    if (flight.empty()) FRuns.push_back({{}, FDelList[i]});
    flight.push_back(slots[i].RefShapeClone(FReserveMicon));
    std::ranges::move(flight, std::back_inserter(FRuns.back().Shapes));
  }
}

void TCADRunwayShapeFlyCmd::InternalCommit() {
  const TViewUpdate update(View());
  View().ClearSelection();
  const int port = FDelList.front()->GetChannelPort();
  for (const TRun& run : std::exchange(FRuns, {})) {
    const bool isSingle = run.Shapes.size() == 1;
    FSwap.AddAfter(*run.Place, isSingle ? run.Shapes.front() : PlaceFlyScanBlock(NewFlyScanBlock(), run.Shapes, port));
  }
  FSwap.SelectAdded();
  for (const TCurvePtr& source : FDelList) FSwap.Remove(source);
  View().ShowProgress(Cadstrs::SFinished, 0, 0);
}

}  // namespace dravik::flycut
