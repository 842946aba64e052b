/*
 * Bridges contours along a line drawn with two clicks. BeginCommand has PrepareShapes gather the
 * curves of the drawing and of plain inserts, then builds FBridgeJoint2 from them, so previews and
 * attempts work on that one set. CheckCommit computes the bridges and keeps them in FBridges;
 * BuildResult takes them out, turns them into additions and deletions, and regroups the contours
 * if inserts were opened.
 */
#include "CAD/Dravik/shaping/BridgeJoint2Cmd.h"

#include <algorithm>

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

/// In thousandths of a millimetre; a bridge must be narrower.
constexpr int kWidthLimit = 9'999'000;
constexpr TPen kLinePen{0x808080, 1, TPenStyle::psDashDot};
constexpr TPen kStripPen{clYellow, 2};
constexpr TPen kCrossingPen{clRed, 2};
constexpr double kCrossingMarkPixels = 5;

/// The parameter as it is reported: the width in millimetres.
struct TReportedParam {
  double BridgeWidth;
  bool SupportInsert;
  DRAVIK_FIELDS(BridgeWidth, SupportInsert)
};

}  // namespace

void TCADBridgeJoint2Cmd::Create(TCADView& view, const TCmdParam& param) {
  TCmdBaseWithDoubleClick::Create(view, param);
  if (const auto* record = param.As<TBridgeJointParam>()) FParam = *record;
  // Valid widths run from 0 to just under 9999 mm; anything else becomes 0, on which BeginCommand
  // cancels.
  if (FParam.BridgeWidth < 0 || FParam.BridgeWidth >= kWidthLimit) FParam.BridgeWidth = 0;
}

std::string TCADBridgeJoint2Cmd::GetCommandDesc() const { return Cadstrs::SCmdBridgeJoint; }

std::string TCADBridgeJoint2Cmd::GetCmdParamToStr() const {
  return RecordToText(TReportedParam{Width(), FParam.SupportInsert});
}

std::string TCADBridgeJoint2Cmd::EndPointPrompt() const { return Cadstrs::SSpecifyEndPoint; }

void TCADBridgeJoint2Cmd::BeginCommand() {
  TCmdBaseWithDoubleClick::BeginCommand();
  // PrepareShapes, run by the base call above, fills FInsertIsFlyScan and FInsertList, so this
  // test cannot come before it.
  if (FInsertIsFlyScan && FInsertList.size() == 1 && OfClass<TZorCurve>(FInsertList.front().Shapes).empty()) {
    View().ShowMessage("Such FlyScan No Support Bridge!");
    return Cancel();
  }
  if (FParam.BridgeWidth == 0) return Cancel();
  FBridgeJoint2.emplace(FCandidates, Width());
  View().ShowMessage(Cadstrs::SSpecifyStartPoint);
}

void TCADBridgeJoint2Cmd::PrepareShapes(TZorShapes& shapes) {
  const TViewUpdate update(View());
  // Outlining comes first so that the list of live shapes can include the text outlines.
  FTexts.Outline(shapes);
  TZorShapeList usable = shapes.Live();
  std::erase_if(usable, [](const TShapePtr& shape) {
    return shape->GetChannelPort() == kUncutPort || shape->GetIsRemnantOrCutup();
  });
  // Assigned before the loop below, because Open appends the curves of inserts to this list.
  // FClosedInserts stays empty here, so the base opens nothing more at commit.
  FCandidates = OfClass<TZorCurve>(usable);
  if (!FParam.SupportInsert) return;
  for (const TInsertPtr& insert : OfClass<TZorInsert>(usable)) OpenIfPlain(insert);
}

// An insert that holds another insert or a text stays whole and adds no candidates.
void TCADBridgeJoint2Cmd::OpenIfPlain(const TInsertPtr& insert) {
  if (insert->IsFlyScan()) FInsertIsFlyScan = true;
  const auto isCompound = [](const TShapePtr& shape) { return Is<TZorInsert>(shape) || Is<TZorText>(shape); };
  if (std::ranges::none_of(insert->GetShapes().Live(), isCompound)) Open(TOpenedInsert::Of(insert));
}

void TCADBridgeJoint2Cmd::DrawLine(TCADCanvas& canvas) {
  canvas.DrawLine(FLine.StartPt, FLine.EndPt, kLinePen);
  const auto [left, right] = FBridgeJoint2->CalcParallelLines(FLine);
  for (const TLine2D& edge : {left, right}) canvas.DrawLine(edge.StartPt, edge.EndPt, kStripPen);
  for (const auto& crossing : TBridgeJoint2::CheckIntersect(FCandidates, FLine)) {
    const TPoint2D pixel = View().GetViewport().WcsToScreen(FLine.EvalPoint(crossing.ParamOnLine));
    canvas.DrawScreenRect(TRect2D::Around(pixel, kCrossingMarkPixels), kCrossingPen);
  }
}

bool TCADBridgeJoint2Cmd::CheckCommit() {
  FBridges = FBridgeJoint2->Bridge(FLine);
  if (FBridges.Count == 0) {
    View().ShowMessage(Cadstrs::SBridgeFail);
    View().ShowMessage(Cadstrs::SSpecifyStartPoint);
    // The base has already dropped the start point, so the next click begins a new line.
    return false;
  }
  View().ShowMessage(Format(Cadstrs::SBridgeJointCount, FBridges.Count));
  return true;
}

void TCADBridgeJoint2Cmd::BuildResult() {
  const TBridgeResult bridges = std::exchange(FBridges, {});
  FBridgeJoint2.reset();
  FDeletedList.AddRange(bridges.Deleted);
  FAddList.AddRange(bridges.Added);
  FTexts.RestoreUnused(FDeletedList);
  // A confirmation before any bridge was made leaves the inserts whole.
  if (bridges.Count == 0 || FInsertList.empty()) return;
  // The order matters: pieces of opened inserts that no bridge used must be in FAddList before the
  // regrouping reads it.
  ReplaceOpenedInserts();
  RegroupIntoBlocks();
}

void TCADBridgeJoint2Cmd::RegroupIntoBlocks() {
  TRect2D box = FInsertList.front().Insert->GetBoundBox();
  for (const TOpenedInsert& opened : FInsertList) {
    for (const TCurvePtr& curve : OfClass<TZorCurve>(opened.Shapes)) box.Extend(curve->GetBoundBox());
  }
  TCurveList all = RemainingContours();
  const TCurveList newCurves = OfClass<TZorCurve>(FAddList.ToArray());
  all.insert(all.end(), newCurves.begin(), newCurves.end());
  TCurveList near = all;
  // Contours whose boxes miss the area of the opened inserts drop out of this list, yet the
  // selector still receives them in the full one.
  std::erase_if(near, [&](const TCurvePtr& curve) { return !box.IntersectWith(curve->GetBoundBox()); });

  TMulHoleCurvesSelectorAutoInOut selector;
  selector.CalcRelated(all, near);
  PackIntoBlocks(selector.Groups());
}

void TCADBridgeJoint2Cmd::DoAfterCommit() { View().CommandManager().BeginCommand(kName, TCmdParam::Of(FParam)); }

void TCADBridgeJoint2Cmd::InternalCancel() {
  const TViewUpdate update(View());
  FTexts.RestoreUnused({});
}

void TCADBridgeJoint2Cmd::Undo() {
  const TViewUpdate update(View());
  TCmdBaseWithDoubleClick::Undo();
  FTexts.Undo();
}

void TCADBridgeJoint2Cmd::Redo() {
  const TViewUpdate update(View());
  // The reverse of Undo: the texts were outlined before the commit replaced shapes, so they go
  // first here and last there.
  FTexts.Redo();
  TCmdBaseWithDoubleClick::Redo();
}

}  // namespace dravik::shaping
