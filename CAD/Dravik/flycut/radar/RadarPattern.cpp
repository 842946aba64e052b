#include "CAD/Dravik/flycut/radar/RadarPattern.h"

#include <algorithm>

#include "CAD/Dravik/flycut/FlyScanBlock.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::flycut::radar {
namespace {

constexpr double kAngleTolerance = DegToRad(3);
constexpr double kInterceptTolerance = 0.1;
constexpr double kCenterTolerance = 0.1;

bool IsLinesAndArcs(const TZorShape& shape) {
  return dynamic_cast<const TZorLine*>(&shape) || dynamic_cast<const TZorArc*>(&shape) ||
         dynamic_cast<const TZorLwPolyline*>(&shape);
}

bool IsFlyGap(const TShapePtr& shape) {
  const auto curve = As<TZorCurve>(shape);
  return curve && curve->GetIsFlyGap();
}

/// The curves and inserts, without the gaps of an earlier fly-cut.
TZorShapeList CutShapes(TZorShapeList shapes) {
  std::erase_if(shapes,
                [](const TShapePtr& shape) { return Is<TZorCurve>(shape) ? IsFlyGap(shape) : !Is<TZorInsert>(shape); });
  return shapes;
}

/// The first arc sets `center`; the later ones must share it.
bool CheckRadarCurve(const TZorShape& shape, std::optional<TPoint2D>& center) {
  if (!IsLinesAndArcs(shape)) return false;
  for (const TLABSegline& segment : static_cast<const TZorCurve&>(shape).Geometry().Segments()) {
    if (!segment.IsArc()) continue;
    if (center && !center->Equals(segment.ToArc().Center, kCenterTolerance)) return false;
    if (!center && HasChord(segment.ToArc())) center = segment.ToArc().Center;
  }
  return true;
}

double AreaOf(const TZorShapeList& shapes) {
  double area = 0;
  for (const TShapePtr& shape : shapes) {
    if (const auto insert = As<TZorInsert>(shape)) {
      area += insert->IsFlyScan() ? insert->GetBlock()->GetFlyScanArea() : AreaOf(insert->GetShapes().Live());
    } else {
      area += ClosedCurveArea(As<TZorCurve>(shape));
    }
  }
  return area;
}

}  // namespace

std::optional<TRadarPattern> TRadarPattern::Of(const TZorShapeList& selection) {
  TRect2D box;
  for (const TShapePtr& shape : selection) box.Extend(shape->GetBoundBox());
  TLinearSegments lines(kAngleTolerance, kInterceptTolerance, box.Min.X);

  TRadarPattern pattern;
  pattern.FSources = CutShapes(selection);
  if (!pattern.PrepareshapeList(pattern.FSources, lines)) return std::nullopt;
  for (TScanLineGroup& group : lines.SortAndGroupSegments())
    std::ranges::move(group.Lines, std::back_inserter(pattern.FScanLines));
  return pattern;
}

bool TRadarPattern::PrepareshapeList(const TZorShapeList& shapes, TLinearSegments& lines) {
  return !shapes.empty() && std::ranges::all_of(shapes, [&](const TShapePtr& shape) {
    const auto insert = As<TZorInsert>(shape);
    return insert ? PrepareshapeList(CutShapes(insert->GetShapes().Live()), lines)
                  : SplitShape(As<TZorCurve>(shape)->ToolPath(), lines);
  });
}

bool TRadarPattern::SplitShape(const TZorCurve& curve, TLinearSegments& lines) {
  if (!IsLinesAndArcs(curve)) return false;
  if (!FPort) FPort = curve.GetChannelPort();
  for (const TLABSegline& segment : curve.Geometry().Segments()) {
    if (segment.IsLine()) {
      lines.AddLine(nullptr, segment.ToLine());
      continue;
    }
    const TArc2D& arc = segment.ToArc();
    const bool isFullTurn = !HasChord(arc) && std::abs(arc.SweepAngle) > kPi;
    if (isFullTurn) return false;
    FArcs.Add(arc);
  }
  return true;
}

bool TRadarPattern::CheckRadarLocation() const {
  std::optional<TPoint2D> center;
  for (const TShapePtr& source : FSources) {
    const auto insert = As<TZorInsert>(source);
    for (const TShapePtr& leaf : insert ? insert->GetLeaves() : TZorShapeList{source}) {
      if (!IsFlyGap(leaf) && !CheckRadarCurve(*leaf, center)) return false;
    }
  }
  return center.has_value();
}

bool TRadarPattern::HasSingleSegment() const {
  return std::ranges::any_of(FScanLines, [](const TLinearSegmentList& line) { return line.Pieces().size() < 2; });
}

double TRadarPattern::GetArea() const { return AreaOf(FSources); }

}  // namespace dravik::flycut::radar
