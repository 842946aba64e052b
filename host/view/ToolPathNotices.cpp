#include "host/view/ToolPathNotices.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik {

std::string ToolPathFaultText(const TZorCurve& curve, TToolPathFault fault) {
  const std::string& kind = !curve.GetIsClosed() ? Cadstrs::SOpenCurveWord
                            : curve.GetIsFill()  ? Cadstrs::SOutlineWord
                                                 : Cadstrs::SHoleWord;
  const TRect2D box = curve.GetBoundBox();
  const std::string& pattern =
      fault == TToolPathFault::Collapses ? Cadstrs::SToolPathCollapses : Cadstrs::SToolPathPinchesApart;
  return Format(pattern, kind, box.Min.X, box.Min.Y, box.Max.X, box.Max.Y, std::abs(curve.GetCompensation().Size));
}

std::vector<std::string> TToolPathNotices::Check(const TZorDocPortion& portion) {
  std::vector<std::string> messages;
  for (const TShapePtr& shape : portion.GetShapes().Live()) {
    if (const auto curve = As<TZorCurve>(shape)) CheckCurve(curve, messages);
    if (const auto insert = As<TZorInsert>(shape)) {
      for (const TCurvePtr& curve : insert->GetLeafCurves()) CheckCurve(curve, messages);
    }
  }
  return messages;
}

void TToolPathNotices::CheckCurve(const TCurvePtr& curve, std::vector<std::string>& messages) {
  if (curve->GetChannelPort() == kUncutPort) return;
  const TToolPathFault fault = curve->ToolPathFault();
  if (fault == TToolPathFault::None) {
    FTold.erase(curve.get());
    return;
  }
  const TTold told{curve, curve->GetCompensation(), fault};
  const auto [entry, isNew] = FTold.try_emplace(curve.get(), told);
  if (!isNew && entry->second.Compensation == told.Compensation && entry->second.Fault == fault) return;
  entry->second = told;
  messages.push_back(ToolPathFaultText(*curve, fault));
}

}  // namespace dravik
