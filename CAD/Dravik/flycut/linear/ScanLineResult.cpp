/*
 * Turns the pieces of one scan line into cuts, and the cuts into a path with gaps between them.
 * The first step makes a line for each piece and fits its joints; after that the caller may still
 * reverse the cuts, because the gaps are only worked out from their final order and direction. The
 * tests for a smooth and a wide gap are shared with the drawing of scan-lines shapes.
 */
#include "CAD/Dravik/flycut/linear/ScanLineResult.h"

#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::flycut {
namespace {

TCurvePtr GapBetween(const TLine2D& previous, const TLine2D& next) {
  if (const auto smooth = SmoothGap(previous, next)) return CurveOf(*smooth);
  // A narrow gap is stored against the direction of travel.
  const TLine2D gap{previous.EndPt, next.StartPt};
  return std::make_shared<TZorLine>(IsWideGap(previous, next) ? gap : gap.Reversed());
}

}  // namespace

TCutLines BuildLinesResult(const TLinearSegmentList& scanLine, bool keepJoints) {
  TCutLines cuts;
  for (const TLinearSegment& piece : scanLine.Pieces()) {
    auto cut = std::make_shared<TZorLine>(piece.Line);
    cut->AssignStyle(*scanLine.Pieces().front().RefCurve);
    cut->SetChannelPort(piece.Port());
    if (keepJoints) cut->AssignMiconList(FitPieceMicroJoints(piece.Line, piece.MiconList));
    ClearLeadIn(*cut);
    cuts.push_back(std::move(cut));
  }
  return cuts;
}

TZorMiconList FitPieceMicroJoints(const TLine2D& piece, TZorMiconList joints) {
  // The loop takes index 0 for the joint nearest the start, which holds only in sorted order.
  SortByPos(joints);
  const double clearance = piece.ParamOfLength(kJointClearance);
  TZorMiconList kept;
  for (int i = 0; i < CountOf(joints); ++i) {
    TZorMicroConnect& joint = joints[i];
    const double span = piece.ParamOfLength(joint.Size);
    // The last start at which the joint still ends clear of the piece's end. A clearance of 0.01
    // and a span of 0.02 give 0.97.
    const double latest = 1 - clearance - span;
    if (joint.StartParam < clearance || joint.StartParam > latest) {
      // The outermost joints go just far enough; the others make room for them.
      const int dropped = i - CountOf(kept);
      if (joint.StartParam < clearance) {
        // With a clearance of 0.01, a first joint at 0.005 moves to 0.01, and a second at 0.008
        // moves to 0.018, so they stay apart.
        joint.StartParam = i == 0 ? clearance : joint.StartParam + clearance;
      } else {
        joint.StartParam = i == CountOf(joints) - dropped - 1 ? latest : joint.StartParam - clearance;
      }
      // On a very short piece the shift cannot help: with clearance 0.3 and span 0.5 the latest
      // start is 0.2, below the earliest, and the joint is dropped.
      if (joint.StartParam < clearance || joint.StartParam > latest) continue;
      joint.EndParam = joint.StartParam + span;
    }
    kept.push_back(std::move(joint));
  }
  return kept;
}

TZorShapeList BuildFlyScan(const TCutLines& cuts) {
  TZorShapeList path;
  for (int i = 0; i < CountOf(cuts); ++i) {
    if (i > 0) {
      const TCurvePtr gap = GapBetween(cuts[i - 1]->ToLine2D(), cuts[i]->ToLine2D());
      gap->AssignStyle(*cuts.front());
      gap->SetIsFlyGap(true);
      path.push_back(gap);
    }
    path.push_back(cuts[i]);
  }
  return path;
}

std::optional<TBezierSegment2D> SmoothGap(const TLine2D& previous, const TLine2D& next) {
  return CreateSmoothBezier(previous.EndPt, previous.GetDirection(), next.StartPt, next.GetDirection());
}

bool IsWideGap(const TLine2D& previous, const TLine2D& next) {
  // Sideways offset does not count. If `previous` ends at (100, 0) along X and `next` starts at
  // (130, 4), the distance compared is 30.
  return previous.EndPt.DistanceTo(previous.Project(next.StartPt)) > kMinSmoothGap;
}

}  // namespace dravik::flycut
