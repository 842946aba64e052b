#include "host/view/ToolPathNotices.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik {

std::string ToolPathFaultText(const TZorCurve& curve, TToolPathFault fault) {
  const std::string& pattern = fault == TToolPathFault::Collapses      ? Cadstrs::SToolPathCollapses
                               : fault == TToolPathFault::PinchesApart ? Cadstrs::SToolPathPinchesApart
                                                                       : Cadstrs::SToolPathMissesASpur;
  return CurveNotice(pattern, curve, std::abs(curve.GetCompensation().Size));
}

std::string CurveNotice(const std::string& pattern, const TZorCurve& curve, double size) {
  const std::string& kind = !curve.GetIsClosed() ? Cadstrs::SOpenCurveWord
                            : curve.GetIsFill()  ? Cadstrs::SOutlineWord
                                                 : Cadstrs::SHoleWord;
  const TRect2D box = curve.GetBoundBox();
  return Format(pattern, kind, box.Min.X, box.Min.Y, box.Max.X, box.Max.Y, size);
}

std::vector<std::string> TToolPathNotices::Check(const TZorDocPortion& portion) {
  std::vector<std::string> messages;
  CheckShapes(portion.GetShapes(), messages);
  return messages;
}

// It runs after every step, so it reads the collections in place: copying their handles would cost more than the check.
void TToolPathNotices::CheckShapes(const TZorShapes& shapes, std::vector<std::string>& messages) {
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted()) continue;
    if (const auto* insert = dynamic_cast<const TZorInsert*>(shape.get())) {
      CheckShapes(insert->GetShapes(), messages);
    } else if (const auto* curve = dynamic_cast<const TZorCurve*>(shape.get())) {
      CheckCurve(*curve, shape, messages);
    }
  }
}

void TToolPathNotices::CheckCurve(const TZorCurve& curve, const TShapePtr& handle, std::vector<std::string>& messages) {
  if (curve.GetChannelPort() == kUncutPort) return;
  const TToolPathFault fault = curve.ToolPathFault();
  if (fault == TToolPathFault::None) {
    if (!FTold.empty()) FTold.erase(&curve);
    return;
  }
  const TTold told{handle, curve.GetCompensation(), fault};
  const auto [entry, isNew] = FTold.try_emplace(&curve, told);
  if (!isNew && entry->second.Compensation == told.Compensation && entry->second.Fault == fault) return;
  entry->second = told;
  messages.push_back(ToolPathFaultText(curve, fault));
}

}  // namespace dravik
