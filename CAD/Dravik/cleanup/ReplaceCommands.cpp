/*
 * Supplies the matching rules and the new shapes for the concrete replacement commands. Circle and
 * point replacement share one calculation of the enclosing circle, the cross is sized by the
 * bounding box or a fixed value, and the work on bending lines is left to FShortenBendingTool.
 * CreateNewShape answers an empty list for specks and invalid boxes, and the base class then
 * leaves the matched shape in place.
 */
#include "CAD/Dravik/cleanup/ReplaceCommands.h"

#include "CAD/Dravik/DravikStrs.h"
#include "host/geometry/PointSets.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPoint.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

namespace {

constexpr double kSamplingTolerance = 0.1;
/// More sample points are reduced to their hull first.
constexpr int kManyPoints = 50;
constexpr double kLeastRadius = 0.0001;
constexpr double kLeastCrossSize = 0.1;

/// An arc gives the whole circle that it lies on.
std::optional<TCircle2D> FindMinCircle(const TShapePtr& curve) {
  if (const auto circle = As<TZorCircle>(curve)) return circle->ToCircle2D();
  if (const auto arc = As<TZorArc>(curve)) return arc->ToArc2D().Circle();
  // The result of the cast is used unchecked. The callers' MatchShape lets through only curves or
  // circles, and circles have already returned above.
  TVPolyline2D samples = As<TZorCurve>(curve)->GetPolyline2D(kSamplingTolerance);
  // The smallest enclosing circle is determined by points on the hull, so dropping the inner ones
  // shortens the search without changing the result. Exactly 50 samples are still used as they
  // are.
  if (samples.Count() > kManyPoints) samples = samples.ConvexHull();
  return TPointsBasicAlgo::FindMinCircle(std::move(samples.Points));
}

/// Nothing for a mere speck.
std::optional<TCircle2D> ReplacementCircle(const TShapePtr& curve) {
  const auto circle = FindMinCircle(curve);
  return circle && circle->Radius >= kLeastRadius ? circle : std::nullopt;
}

// The extent is the full length, not half of it: center (10, 5) with extent (4, 0) gives a line
// from (8, 5) to (12, 5).
TShapePtr LineAbout(TPoint2D center, TPoint2D extent) {
  return std::make_shared<TZorLine>(center - extent / 2, center + extent / 2);
}

}  // namespace

TZorShapeList TCADCircleReplaceCmd::CreateNewShape(const TShapePtr& shape) const {
  const auto circle = ReplacementCircle(shape);
  return circle ? OnPortFor(*shape, {std::make_shared<TZorCircle>(*circle)}) : TZorShapeList{};
}

bool TCADCircleReplaceCmd::MatchShape(const TShapePtr& shape) const {
  const bool isOnlyReplaceClosed = ReplaceParam().UseExtParam;
  return Is<TZorCurve>(shape) && (!isOnlyReplaceClosed || shape->GetIsClosed());
}

TZorShapeList TCADPointReplaceCmd::CreateNewShape(const TShapePtr& shape) const {
  const auto circle = ReplacementCircle(shape);
  return circle ? OnPortFor(*shape, {std::make_shared<TZorPoint>(circle->Center)}) : TZorShapeList{};
}

bool TCADPointReplaceCmd::MatchShape(const TShapePtr& shape) const {
  const bool isOnlyReplaceCircle = ReplaceParam().UseExtParam;
  return isOnlyReplaceCircle ? Is<TZorCircle>(shape) : Is<TZorCurve>(shape);
}

void TCADCrossLineReplaceCmd::BeginCommand() {
  // The bound is checked only for a size that will be used. An ExtValue below 0.1 does not count
  // as fixed, so the arms follow the box and there is nothing to refuse.
  if (HasFixedSize() && !IsBounded(ReplaceParam().ExtValue)) {
    View().ShowMessage(DravikStrs::SizeBeyondBoundMessage(ReplaceParam().ExtValue));
    return Cancel();
  }
  TCADReplaceCmd::BeginCommand();
}

TZorShapeList TCADCrossLineReplaceCmd::CreateNewShape(const TShapePtr& shape) const {
  const TRect2D box = shape->GetBoundBox();
  if (!box.IsValid()) return {};
  const auto armFor = [&](double side) {
    return HasFixedSize() ? ReplaceParam().ExtValue : std::max(side, kLeastCrossSize);
  };
  return OnPortFor(*shape, {LineAbout(box.CenterPoint(), {armFor(box.Width()), 0}),
                            LineAbout(box.CenterPoint(), {0, armFor(box.Height())})});
}

bool TCADCrossLineReplaceCmd::MatchShape(const TShapePtr& shape) const {
  // A point has no extent to size a cross by, so it matches only when the size is fixed.
  return Is<TZorCurve>(shape) || (HasFixedSize() && Is<TZorPoint>(shape));
}

bool TCADCrossLineReplaceCmd::HasFixedSize() const {
  return ReplaceParam().UseExtParam && ReplaceParam().ExtValue >= kLeastCrossSize;
}

void TCADShortenBendingCmd::Create(TCADView& view, const TCmdParam& param) {
  // The base gets an empty parameter, as this command's own is of a different type and is read
  // below.
  TCADReplaceCmd::Create(view, {});
  if (const auto* given = param.As<TShortenBendingParam>()) FShortenBendingTool = TShortenBendingTool(*given);
}

std::string TCADShortenBendingCmd::GetCommandDesc() const { return Cadstrs::SCmdShortenMark; }

TZorShapeList TCADShortenBendingCmd::CreateNewShape(const TShapePtr& shape) const {
  return FShortenBendingTool.CreateNewShape(shape);
}

bool TCADShortenBendingCmd::MatchShape(const TShapePtr& shape) const {
  return FShortenBendingTool.CheckShape(shape, /*applyBending=*/false);
}

}  // namespace dravik::cleanup
