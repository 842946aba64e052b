#include "host/kernel/CurveConnect.h"

#include "host/kernel/CutCourse.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik {
namespace {

/// Appends `source` from its cut start, with its entries. They go by their distance along the cut and not by their
/// position, which an over-cut passes twice.
void AppendCut(TZorPolyCurve& joined, const TZorCurve& source) {
  joined.AddChain(source.GeometryFromCutStart());
  if (source.GetMiconList().empty()) return;

  // Measured back from the end, as a line may have been put in to span a gap.
  const double length = source.Length();
  const auto paramAt = [&](double position) { return joined.ParamAtLength(position - length, joined.EndParam()); };
  TZorMiconList entries = joined.GetMiconList();
  const auto add = [&](TZorMicroConnect entry, double from, double to) {
    entry.StartParam = paramAt(from);
    entry.EndParam = paramAt(to);
    if (!fEqual(entry.Size, to - from)) entry.Size = to - from;
    entries.push_back(std::move(entry));
  };
  const TCutCourse course(source);
  for (const TZorMicroConnect& entry : source.GetMiconList()) {
    const double from = course.PositionOf(entry.StartParam);
    const double to = from + source.LengthBetween(entry.StartParam, entry.EndParam);
    // A joint across the cut start falls in two.
    if (fGreat(to, length)) add(entry, 0, to - length);
    if (entry.IsStopPoint() || fSmall(from, length)) add(entry, from, std::min(to, length));
  }
  joined.AssignMiconList(std::move(entries));
}

bool IsPolyBezier(const TZorCurve& curve) { return dynamic_cast<const TZorPolyBezier*>(&curve) != nullptr; }

}  // namespace

TCurvePtr TZorCurveConnectExt::ConnectCurve(const TZorCurve& first, const TZorCurve& second) {
  std::shared_ptr<TZorPolyCurve> joined = std::make_shared<TZorLwPolyline>();
  if (IsPolyBezier(first) || IsPolyBezier(second)) joined = std::make_shared<TZorPolyBezier>();
  AppendCut(*joined, first);
  AppendCut(*joined, second);
  joined->AssignAttributes(first);
  joined->SetGivenDirection(first.IsClockwise());
  joined->SetLeadOut(second.GetLeadOut());
  joined->SetLeadOutInvalid(second.GetLeadOutInvalid());
  return joined;
}

}  // namespace dravik
