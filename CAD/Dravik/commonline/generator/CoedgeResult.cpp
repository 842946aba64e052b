/*
 * Turns a common edge of two parts into the one curve that is cut for it. MakeCommonSegment takes
 * the geometry of side A, whichever kind of result it gets, and lays the joints of both curves on
 * it, those of A first. TryGetWholeLine goes the other way, from the edge back to the full
 * straight segment that carries it on each tool path. The source curves are only read.
 */
#include "CAD/Dravik/commonline/generator/CoedgeResult.h"

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline {
namespace {

constexpr double kWholeLineTol = 0.002;

// A plain line is returned whole without a check. On a poly curve the first straight segment that
// holds both ends wins: an edge from 20 to 50 on a segment from 0 to 100 gives 0 to 100.
std::optional<TLine2D> WholeLineOf(const TZorCurve& curve, const TLine2D& edge) {
  const TZorCurve& path = curve.ToolPath();
  if (dynamic_cast<const TZorLine*>(&path)) return ChordOf(path);
  if (!dynamic_cast<const TZorPolyCurve*>(&path)) return std::nullopt;
  for (const TLABSegline& segment : path.Geometry().Segments()) {
    const TLine2D line = segment.ToLine();
    if (segment.IsStraight() && TCoedgeLineResult::CheckPointOnLine(edge.StartPt, line, kWholeLineTol) &&
        TCoedgeLineResult::CheckPointOnLine(edge.EndPt, line, kWholeLineTol)) {
      return line;
    }
  }
  return std::nullopt;
}

/// Each joint spares on the segment what it spares on the curve, wherever it starts and whichever way it runs.
void CopyJointsOnto(TZorCurve& segment, const TZorCurve& curve) {
  const TZorCurve& path = curve.ToolPath();
  if (path.GetMiconList().empty()) return;
  const TCurvePtr placed = CloneOf(segment);
  // Replacing on the clone clears the joints that an earlier call gave the segment, so the second
  // call adds just those of its own curve.
  placed->CopyMicroConnects(path, /*replace=*/true);
  // A common segment takes over neither the joints' own leads nor their extra data.
  for (const TZorMicroConnect& joint : placed->GetMiconList()) {
    if (!joint.IsStopPoint() || joint.Extra.empty()) segment.AddMicroConnect(joint.StartParam, joint.Size, joint.Flags);
  }
}

}  // namespace

std::pair<std::optional<TLine2D>, std::optional<TLine2D>> TCoedgeLineResult::TryGetWholeLine() const {
  return {WholeLineOf(*CoedgeCurveA, CoedgeLineA), WholeLineOf(*CoedgeCurveB, CoedgeLineB)};
}

bool TCoedgeLineResult::CheckPointOnLine(TPoint2D point, const TLine2D& line, double tol) {
  return line.IsOn(point, tol) || point.Equals(line.StartPt) || point.Equals(line.EndPt);
}

const TCoedgeResult& SidesOf(const TCoedgeLineArcResult& result) {
  // The spelled-out return type keeps this a reference into the variant. Without it the lambda
  // would return a copy, and the caller would hold a dangling reference. The result must outlive
  // what is returned.
  return std::visit([](const TCoedgeResult& sides) -> const TCoedgeResult& { return sides; }, result);
}

TCurvePtr MakeCommonSegment(const TCoedgeLineArcResult& result) {
  TCurvePtr segment;
  if (const auto* line = std::get_if<TCoedgeLineResult>(&result)) {
    segment = std::make_shared<TZorLine>(line->CoedgeLineA);
  } else {
    segment = std::make_shared<TZorArc>(std::get<TCoedgeArcResult>(result).CoedgeArcA);
  }
  const TCoedgeResult& sides = SidesOf(result);
  segment->SetChannelPort(sides.CoedgeCurveA->GetChannelPort());
  segment->SetIsFill(true);
  CopyJointsOnto(*segment, *sides.CoedgeCurveA);
  CopyJointsOnto(*segment, *sides.CoedgeCurveB);
  return segment;
}

}  // namespace dravik::commonline
