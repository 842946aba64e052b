#include "CAD/Dravik/flycut/multicut/PickMultiCutCmd.h"

#include "CAD/Dravik/flycut/multicut/MultiCutBlock.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"

namespace dravik::flycut {
namespace {

/// A click picks a curve that is nearer than this (mm).
constexpr double kPickDistance = 20;

/// `segment` crosses, between its ends, the ray that `ray` begins.
bool CrossesRay(const TLine2D& segment, const TLine2D& ray) {
  const auto crossing = ray.Cross(segment);
  if (!crossing) return false;
  const double param = segment.ParamOfPoint(*crossing);
  return ray.ParamOfPoint(*crossing) >= 0 && param > 0 && param < 1;
}

}  // namespace

void TCADPickMultiCutCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<TCADPicMultiCutParam>()) FParam = *given;
}

void TCADPickMultiCutCmd::BeginCommand() { View().ShowMessage(Cadstrs::SSpecifyStartPoint); }

void TCADPickMultiCutCmd::MouseDown(TMouseButton button, TShiftState /*shift*/, TPoint2D point) {
  if (button == TMouseButton::Right) {
    Cancel();
  } else if (FStep == 0) {
    SetStartPos(point);
  } else {
    AddShape(point);
  }
  ++FStep;
}

void TCADPickMultiCutCmd::MouseMove(TShiftState /*shift*/, TPoint2D point) {
  if (FStep == 0) return;
  FStartLine.EndPt = point;
  DrawRubberBand(View().Canvas());
}

void TCADPickMultiCutCmd::KeyDown(TKey key, TShiftState /*shift*/) {
  if (key == TKey::Enter && FStep >= 2) Commit();
}

bool TCADPickMultiCutCmd::UserCommand(const std::string& text) {
  const auto point = UserCmdAsPoint(text);
  if (!point) return false;
  SetStartPos(*point);
  ++FStep;
  return true;
}

void TCADPickMultiCutCmd::Paint(TCADCanvas& canvas) {
  if (FStep == 0) return;
  DrawRubberBand(canvas);
  for (const TLine2D& line : FTempLines) canvas.DrawLine(line.StartPt, line.EndPt, TCADCanvas::kRubberBandPen);
  for (const TPick& pick : FPicks) {
    FSwap.Remove(pick.Source);
    canvas.DrawShape(*pick.Copy, {TCADCanvas::kPreviewColor});
  }
}

std::vector<TMenuItem> TCADPickMultiCutCmd::CreateMenuItems() {
  return {{.Caption = Cadstrs::SOk, .OnClick = [this] { View().CommandManager().ConfirmCommand(); }}};
}

std::string TCADPickMultiCutCmd::GetCommandDesc() const { return Cadstrs::SCmdMultiCut; }

void TCADPickMultiCutCmd::InternalCommit() {
  if (FPicks.empty()) return Cancel();
  const TViewUpdate update(View());
  const auto block = std::make_shared<TMultiCutBlock>();
  block->FUseScanLineCon = FParam.UseScanLineCon;
  for (const TPick& pick : FPicks) {
    block->GetShapes().Add(pick.Copy);
    block->FRestoreStartPoints.emplace_back(pick.Source->GetPathStart());
    FSwap.Remove(pick.Source);
  }
  FSwap.Add(View().Portion().GetShapes(), block->NewInsert({0, 0}));
  View().ShowMessage(Cadstrs::SFinished);
}

void TCADPickMultiCutCmd::InternalCancel() {
  FSwap.Undo();
  FSwap.SelectRemoved();
}

void TCADPickMultiCutCmd::SetStartPos(TPoint2D point) {
  FStartPos = point;
  FStartLine = {point, point};
  View().ShowMessage(Cadstrs::SSelectAShape);
}

void TCADPickMultiCutCmd::AddShape(TPoint2D point) {
  const auto nearest = GetClosestShape(point);
  // Committing without a contour cancels.
  if (!nearest) return Commit();
  if (!FPicks.empty() && nearest->At.Point.DistanceTo(FStartLine.StartPt) > FParam.MaxConDistance) return;
  Chain(nearest->Curve, nearest->At.Point);
  View().ShowMessage(Cadstrs::SSelectAShapeOrCommit);
}

std::optional<TNearestCurve> TCADPickMultiCutCmd::GetClosestShape(TPoint2D point) const {
  TCurveList freeCurves = View().Portion().GetShapes().LiveCurves();
  std::erase_if(freeCurves, [](const TCurvePtr& curve) { return curve->IsSelected(); });
  const auto nearest = NearestOf(freeCurves, point);
  return nearest && nearest->At.Distance < kPickDistance ? nearest : std::nullopt;
}

void TCADPickMultiCutCmd::Chain(const TCurvePtr& source, TPoint2D contact) {
  source->SetSelected(true);
  const TCurvePtr copy = CloneOf(source);
  if (FPicks.empty()) {
    FLeadLine = {FStartPos, contact};
    FTempLines.push_back(FLeadLine);
    copy->SetLeadLine(contact, FStartPos);
  } else {
    if (!FParam.FobChangeDirection) CheckDirection(contact);
    DropLeadIn(*copy);
    copy->SetPathStart(contact);
    FTempLines.push_back({FPicks.back().Copy->GetLeadOutEnd(), contact});
  }
  SetEndGap(*copy, FParam.MicroConParm);
  FPicks.push_back({source, copy});
  FStartLine.StartPt = copy->GetLeadOutEnd();
}

void TCADPickMultiCutCmd::CheckDirection(TPoint2D next) {
  TZorCurve& previous = *FPicks.back().Copy;
  const double ahead = previous.ParamAtLength(2 * FParam.MicroConParm, previous.PathStartParam());
  const TLine2D beginning{previous.GetPathStart(), previous.PointAtParam(ahead)};
  const TLine2D wayOut{previous.GetLeadOutEnd(), next};
  if (!beginning.Cross(wayOut)) return;
  if (!CrossesRay(wayOut, beginning) && !FTempLines.back().Intersect(wayOut)) return;

  previous.ReverseDir();
  if (FPicks.size() > 1) return;
  // The angle of a lead goes by the direction of its contour.
  previous.SetLeadLine(FLeadLine.EndPt, FLeadLine.StartPt);
  FTempLines.erase(FTempLines.begin());
}

void TCADPickMultiCutCmd::DrawRubberBand(TCADCanvas& canvas) const {
  canvas.Clear();
  canvas.DrawLine(FStartLine.StartPt, FStartLine.EndPt, TCADCanvas::kRubberBandPen);
}

}  // namespace dravik::flycut
