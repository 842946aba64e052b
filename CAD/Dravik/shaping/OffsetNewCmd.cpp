#include "CAD/Dravik/shaping/OffsetNewCmd.h"

#include <algorithm>

#include "CAD/Dravik/shaping/HoleCurves.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"
#include "host/view/ToolPathNotices.h"

namespace dravik::shaping {
namespace {

constexpr double kLargestSize = 10;
constexpr double kNegligibleSize = 1e-5;
constexpr double kSamplingTolerance = 0.05;

/// The style in the terms of kerf compensation, which has none for going toward the material.
TCompensationStyle CompensationStyleOf(TOffsetStyle style, bool isOuter) {
  switch (style) {
    case TOffsetStyle::TowardScrap: return TCompensationStyle::TowardScrap;
    case TOffsetStyle::Inward: return TCompensationStyle::Inward;
    case TOffsetStyle::Outward: return TCompensationStyle::Outward;
    case TOffsetStyle::TowardMaterial: return isOuter ? TCompensationStyle::Inward : TCompensationStyle::Outward;
  }
  return TCompensationStyle::TowardScrap;
}

/// The tool path that the curve would have, with its technology carried over; none where it has none.
TCurveList ToolPathCopy(const TZorCurve& curve, const TCompensation& compensation) {
  const TCurvePtr compensated = CloneOf(curve);
  compensated->SetCompensation(compensation);
  const TCurvePtr path = compensated->CompensationPath();
  return path ? TCurveList{CloneOf(path)} : TCurveList{};
}

void TakeStyle(TZorCurve& piece, const TZorCurve& source) {
  piece.AssignStyle(source);
  if (!IsPocketOf(piece, source)) return;
  piece.SetIsFill(!source.GetIsFill());
  piece.SetKind(piece.GetIsFill() ? kOutlineKind : 0);
}

}  // namespace

void TCADOffsetNewCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* record = param.As<TCADOffsetParam>()) {
    FSettings = {.NewSize = std::clamp(record->Size, 0.0, kLargestSize),
                 .NewSize2 = record->Size2,
                 .NewCorner = record->Corner,
                 .NewStyle = record->Style,
                 .ClosedOnly = !record->OpenCurves};
  }
}

void TCADOffsetNewCmd::BeginCommand() {
  if (!FSettings) return Cancel();
  FOrgList = OfClass<TZorCurve>(View().Selection());
  if (FSettings->ClosedOnly) std::erase_if(FOrgList, [](const TCurvePtr& curve) { return !curve->GetIsClosed(); });
  if (FOrgList.empty()) {
    View().ShowMessage(Cadstrs::SNoCurveSelected);
    return Cancel();
  }
  Commit();
}

std::string TCADOffsetNewCmd::GetCommandDesc() const { return Cadstrs::SCmdSetCompensation; }

void TCADOffsetNewCmd::InternalCommit() {
  ICADOffsetService* const service = AppSys().Supports<ICADOffsetService>();
  if (!service) return;
  TZorShapeList copies;
  for (const TCurvePtr& curve : FOrgList) {
    for (TCurvePtr& copy : CopiesOf(*curve, *service)) copies.push_back(std::move(copy));
  }
  AddToPortion(copies);
}

TCurveList TCADOffsetNewCmd::CopiesOf(const TZorCurve& curve, ICADOffsetService& service) const {
  const TCompensationStyle style = CompensationStyleOf(FSettings->NewStyle, curve.GetIsFill());
  const bool grows = style == TCompensationStyle::Outward || (style != TCompensationStyle::Inward && curve.GetIsFill());
  const bool isKnownStyle =
      FSettings->NewStyle >= TOffsetStyle::TowardScrap && FSettings->NewStyle <= TOffsetStyle::TowardMaterial;
  const double size = grows && isKnownStyle ? FSettings->NewSize : FSettings->NewSize2;
  if (!(std::abs(size) > kNegligibleSize)) return {};

  TCurveList pieces;
  if (service.CalcAllOffsets(curve, grows ? size : -size, kSamplingTolerance, FSettings->NewCorner > 0, pieces) < 2) {
    // The tool path brings the curve's technology along. A curve has none where the beam could not reach into a notch
    // narrower than twice the size, but its offset is the one piece all the same, with the notch filled.
    TCurveList path = ToolPathCopy(curve, {std::abs(size), FSettings->NewCorner, style});
    if (!path.empty()) return path;
    if (pieces.empty()) View().ShowMessage(CurveNotice(Cadstrs::SNoOffsetCopy, curve, std::abs(size)));
  }
  for (const TCurvePtr& piece : pieces) TakeStyle(*piece, curve);
  return pieces;
}

}  // namespace dravik::shaping
