#include "CAD/Dravik/commonline/variants/LadderPath.h"

#include <algorithm>
#include <limits>

#include "CAD/Dravik/commonline/variants/LadderRuns.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {
namespace {

/// A step of this slope lies within about a degree of an axis.
constexpr double kStraightSlope = 57;
/// How far along a path its direction is probed (mm), and how far when that tells nothing.
constexpr double kProbeLength = 0.01;
constexpr double kLongProbeLength = 0.1;

/// Turns the path to run with the outline, and answers the outline's parameter at its start.
double AlignWith(TZorCurve& path, const TZorCurve& outline) {
  const auto onOutline = [&](double param) { return outline.ParamAtPoint(path.PointAtParam(param)); };
  const double start = onOutline(0);
  double probe = onOutline(path.ParamAtLength(kProbeLength));
  if (probe == start) probe = onOutline(path.ParamAtLength(kLongProbeLength));
  // A step of more than this has crossed the outline's seam, and so goes the other way.
  const double span = onOutline(path.EndParam() - 0.5);
  if ((probe < start && probe > start - span) || probe > start + span) path.ReverseDir();
  return onOutline(0);
}

TPoint2D CornerOf(const TRect2D& box, int refPos) {
  switch (refPos) {
    case 1: return box.Min;
    case 2: return box.XMaxYMin();
    case 3: return box.Max;
    default: return box.XMinYMax();
  }
}

}  // namespace

void TLadderPath::setClockWise() {
  if (FSrcShapes.size() < 2) return;
  const int to = std::max(FCurShapeIdx, 1);
  const TPoint2D step = FSrcShapes[to]->GetBoundBox().CenterPoint() - FSrcShapes[to - 1]->GetBoundBox().CenterPoint();
  const double across = std::abs(step.X);
  const double up = std::abs(step.Y);
  if (FCurShapeIdx == 0) {
    FClockWize = (across < up) != (FParam.Cuts.FRefPos % 2 != 0);
  } else if (up > kStraightSlope * across || across > kStraightSlope * up) {
    FClockWize = !FClockWize;
  }
}

void TLadderPath::ComBineCurve(TCurveList& paths, TCurveList& removed, const TCurvePtr& curve) {
  TSinglePartPathGenerator::ComBineCurve(paths, removed, curve);
  const TCurvePtr outline = CloneOf(curve);
  if (outline->IsClockwise() != FClockWize) outline->ReverseDir();

  std::unordered_map<TCurvePtr, double> starts;
  for (const TCurvePtr& path : paths) starts[path] = AlignWith(*path, *outline);
  std::ranges::stable_sort(paths, {}, [&](const TCurvePtr& path) { return starts.at(path); });
  std::rotate(paths.begin(), paths.begin() + NearestFirstPath(paths), paths.end());
}

/// Of the paths round an outline the one that starts nearest to the last cut, but none that would leave the last side
/// of an iso part to the end.
int TLadderPath::NearestFirstPath(const TCurveList& paths) const {
  int first = 0;
  double least = std::numeric_limits<double>::infinity();
  for (int i = 0; i < CountOf(paths); ++i) {
    const double distance = paths[i]->GetStartPoint().DistanceTo(FLastPt);
    if (distance >= least || IsLastEdgeOnIso(paths[Wrap(i - 1, CountOf(paths))])) continue;
    least = distance;
    first = i;
  }
  return first;
}

void TLadderPath::ReSetOrder(const TCurvePtr& piece, const TCurvePtr& curve) {
  if (!piece->GetIsClosed()) return;
  // The corner is the outline's: the piece's own box reaches to the tips of its over-cuts, on the neighbour's contour.
  const TPoint2D corner = CornerOf(curve->GetBoundBox(), FParam.Cuts.FRefPos);
  piece->SetPathStart(curve->PointAtParam(curve->ParamAtPoint(corner)));
}

void TLadderPath::BuildResult() {
  TSinglePartPathGenerator::BuildResult();
  if (ResultCount() < 2 || !IsRowOfRectangles()) return;
  for (const TShapePtr& shape : JoinLadderRuns(TakeResultShapesFrom(0), FParam.LeadIns)) AddToResult(shape);
}

/// The first part stands for all.
bool TLadderPath::IsRowOfRectangles() const {
  const auto part = As<TZorInsert>(FSrcShapes.front());
  if (!part || part->GetShapes().GetCountActive() != 1 || !FIsoPart.empty()) return false;
  const TVHPolygon outline = part->GetShapes().FirstLive()->GetShape();
  return !outline.Loops.empty() && outline.Loops.front().IsRect();
}

}  // namespace dravik::commonline
