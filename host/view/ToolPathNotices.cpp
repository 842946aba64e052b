#include "host/view/ToolPathNotices.h"

#include <limits>

#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

/// Calls `visit` for each live curve of `shapes`, live inserts opened, in drawing order. It runs after every step, so
/// it reads the collections in place: copying their handles would cost more than the check.
template <class TVisit>
void ForEachCurve(const TZorShapes& shapes, const TVisit& visit) {
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted()) continue;
    if (const auto* insert = dynamic_cast<const TZorInsert*>(shape.get())) {
      ForEachCurve(insert->GetShapes(), visit);
    } else if (const auto* curve = dynamic_cast<const TZorCurve*>(shape.get())) {
      visit(*curve);
    }
  }
}

}  // namespace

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

TToolPathNotices::TToolPathNotices() = default;
TToolPathNotices::TToolPathNotices(TToolPathNotices&&) noexcept = default;
TToolPathNotices& TToolPathNotices::operator=(TToolPathNotices&&) noexcept = default;
TToolPathNotices::~TToolPathNotices() = default;

std::vector<std::string> TToolPathNotices::Check(const TZorDocPortion& portion) {
  if (!FChanges || FPortion != &portion || FChanges->Document() != portion.GetDocument()) return CheckAll(portion);
  // A new record takes over before the judgement, so that nothing that changes from now on goes unseen.
  const std::unique_ptr<TDocumentChanges> changes = std::move(FChanges);
  Follow(portion);
  std::vector<TNotice> notices;
  try {
    for (const auto& shape : changes->Shapes()) {
      if (shape->IsReachedFrom(portion.GetShapes())) CheckShape(*shape, notices);
    }
  } catch (...) {
    // What was left unjudged is judged with everything else next time.
    FChanges.reset();
    throw;
  }

  // A judgement of every curve would give its messages in drawing order, each where the walk first meets its curve: a
  // curve listed in more than one place is told of at the first.
  if (notices.size() > 1) {
    constexpr std::size_t kUnmet = std::numeric_limits<std::size_t>::max();
    std::unordered_map<const TZorCurve*, std::size_t> places;
    for (const TNotice& notice : notices) places.emplace(notice.Curve, kUnmet);
    std::size_t place = 0;
    ForEachCurve(portion.GetShapes(), [&](const TZorCurve& curve) {
      if (const auto found = places.find(&curve); found != places.end() && found->second == kUnmet)
        found->second = place++;
    });
    std::ranges::stable_sort(notices, {}, [&](const TNotice& notice) { return places.at(notice.Curve); });
  }
  std::vector<std::string> messages;
  for (TNotice& notice : notices) messages.push_back(std::move(notice.Message));
  return messages;
}

std::vector<std::string> TToolPathNotices::CheckAll(const TZorDocPortion& portion) {
  Follow(portion);
  std::vector<TNotice> notices;
  ForEachCurve(portion.GetShapes(), [&](const TZorCurve& curve) { CheckCurve(curve, notices); });
  std::vector<std::string> messages;
  for (TNotice& notice : notices) messages.push_back(std::move(notice.Message));
  return messages;
}

void TToolPathNotices::Follow(const TZorDocPortion& portion) {
  FPortion = &portion;
  FChanges.reset();
  if (TCADDocument* document = portion.GetDocument()) FChanges = std::make_unique<TDocumentChanges>(*document);
}

void TToolPathNotices::CheckShape(const TZorShape& shape, std::vector<TNotice>& notices) {
  if (const auto* insert = dynamic_cast<const TZorInsert*>(&shape)) {
    ForEachCurve(insert->GetShapes(), [&](const TZorCurve& curve) { CheckCurve(curve, notices); });
  } else if (const auto* curve = dynamic_cast<const TZorCurve*>(&shape)) {
    CheckCurve(*curve, notices);
  }
}

void TToolPathNotices::CheckCurve(const TZorCurve& curve, std::vector<TNotice>& notices) {
  if (curve.GetChannelPort() == kUncutPort) return;
  const TToolPathFault fault = curve.ToolPathFault();
  if (fault == TToolPathFault::None) {
    if (!FTold.empty()) FTold.erase(&curve);
    return;
  }
  const TCompensation& compensation = curve.GetCompensation();
  const auto [entry, isNew] = FTold.try_emplace(&curve);
  if (!isNew && entry->second.Compensation == compensation && entry->second.Fault == fault) return;
  entry->second = {HandleOf(curve), compensation, fault};
  notices.push_back({&curve, ToolPathFaultText(curve, fault)});
}

}  // namespace dravik
