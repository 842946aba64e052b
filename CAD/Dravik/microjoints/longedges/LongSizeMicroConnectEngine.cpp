/*
 * Turns each eligible edge or shared stretch into a parameter range, and places joints at computed
 * distances along it. Excute first gathers the shared edges of all groups, because the ranges of a
 * curve may depend on them. For each range it then removes old joints if asked, and adds the new
 * ones. Both steps look up the other parts of the group at the joint's point and change the twin
 * there, so a curve may be altered while another one is being treated.
 */
#include "CAD/Dravik/microjoints/longedges/LongSizeMicroConnectEngine.h"

#include "CAD/Dravik/microjoints/StartAtJoint.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::microjoints {
namespace {

/// The length window is this much wider at both ends.
constexpr double kWindowSlack = 0.0001;
/// The last joint starts more than this before the end of its room.
constexpr double kEndMargin = 0.01;

bool HasEdges(const TCurvePtr& curve) {
  return Is<TZorLine>(curve) || Is<TZorArc>(curve) || Is<TZorCircle>(curve) || Is<TZorPolyCurve>(curve);
}

// The distances first, first + step and so on that stay more than kEndMargin below limit. With
// first 100, step 100 and limit 300 these are 100 and 200, as 300 leaves no room. If the count
// would be too large the answer is empty, not cut short; this also stops a zero step from looping
// without end.
std::vector<double> Spaced(double first, double step, double limit) {
  if (limit - first > kMaxJointCount * step) return {};
  std::vector<double> distances;
  for (int i = 0; limit - (first + i * step) > kEndMargin; ++i) distances.push_back(first + i * step);
  return distances;
}

// Both ends of the range are exclusive. The second test serves ranges that run across the seam: on
// a curve whose last parameter is 4, a joint at 0.2 is also tried as 4.2, and so is found in the
// range 3.5 to 4.5.
bool StartsInside(const TZorMicroConnect& joint, const TCurveRange& range, const TZorCurve& curve) {
  const auto holds = [&](double param) { return fGreat(param, range.StartParam) && fSmall(param, range.EndParam); };
  return holds(joint.StartParam) || holds(joint.StartParam + curve.EndParam());
}

// Tells whether the joint covers param, ends included. An end parameter below the start means that
// the joint runs across the seam: from 3.9 to 0.1 it covers 3.95 and 0.05, but not 2. An entry
// without size covers nothing.
bool Spans(const TZorMicroConnect& joint, double param, const TZorCurve& curve) {
  if (joint.Size == 0) return false;
  const double end = curve.ParamAtLength(joint.Size, joint.StartParam);
  const bool isAfterStart = !fSmall(param, joint.StartParam);
  const bool isBeforeEnd = !fGreat(param, end);
  return end < joint.StartParam ? isAfterStart || isBeforeEnd : isAfterStart && isBeforeEnd;
}

}  // namespace

TLongSizeMicroConnectEngine::TLongSizeMicroConnectEngine(const TMicroInLongLineParam& param,
                                                         const std::vector<TInsertPtr>& parts,
                                                         TChangeRecords<>& changes)
    : FMicroInLongLineParam(param), FSize(std::abs(param.FMiconSize)), FCommonLines(parts), FChangeList(changes) {}

void TLongSizeMicroConnectEngine::Excute(const TCurveNodes& curves) {
  std::unordered_set<TNodePtr> groups;
  // This needs a pass of its own, since every group must be known before the first curve is split.
  // The set keeps a group with many curves from being asked for its edges repeatedly.
  for (const auto& [curve, group] : curves) {
    if (FMicroInLongLineParam.FOnlyCoedge && group && groups.insert(group).second) FSharedEdges.AddGroup(*group);
  }
  for (const auto& [curve, group] : curves) {
    if (!HasEdges(curve)) continue;
    const TTarget target{curve, group.get()};
    // The ranges are computed once per curve, before its joints change.
    for (const TCurveRange& range : splitOneCurve(*curve)) {
      FChangeList.Track(curve);
      if (FMicroInLongLineParam.IsIngoreOriMicroConnect) ClearOriShape(target, range);
      AssignMicons(target, range);
    }
  }
}

bool TLongSizeMicroConnectEngine::JudgeLength(double length) const {
  const TPoint2D window = FMicroInLongLineParam.FLengthSize;
  return fGreat(length, window.X - kWindowSlack) && fSmall(length, window.Y + kWindowSlack);
}

std::vector<TCurveRange> TLongSizeMicroConnectEngine::splitOneCurve(const TZorCurve& curve) const {
  std::vector<TCurveRange> ranges;
  const TLABPolyline& edges = curve.Geometry();
  for (int i = 0; i < edges.Count(); ++i) {
    if (FMicroInLongLineParam.FIsDealWithLine && !edges[i].IsStraight()) continue;
    if (!FMicroInLongLineParam.FOnlyCoedge) {
      // Segment i covers the parameters from i to i + 1, so a whole edge is that range with its
      // own length.
      if (JudgeLength(edges[i].Length())) ranges.push_back({1.0 * i, i + 1.0, edges[i].Length()});
      continue;
    }
    for (const TCurveRange& shared : FSharedEdges.RangesOn(curve, i)) {
      const auto isSame = [&](const TCurveRange& known) {
        return fEqual(known.StartParam, shared.StartParam) && fEqual(known.EndParam, shared.EndParam);
      };
      // Here the shared stretch is measured against the length window, not the edge it lies on. A
      // shared arc can be reported from several segments of the curve, and without the comparison
      // it would get its joints more than once.
      if (JudgeLength(shared.Length) && std::ranges::none_of(ranges, isSame)) ranges.push_back(shared);
    }
  }
  return ranges;
}

// Spreads the joints evenly if the even step respects the clearance: length 600 and amount 2 give
// 200 and 400. With clearance 250 the step of 200 is too short, so the joints go to 250 and 350.
// Steps shorter than a joint give none, as the joints would overlap.
std::vector<double> TLongSizeMicroConnectEngine::AutoMiconsByAmount(double length) const {
  const double amount = FMicroInLongLineParam.Amount;
  const double clearance = FMicroInLongLineParam.FAvoidPoints;
  if (amount < 1) return {};
  const double evenStep = length / (amount + 1);
  if (fSmall(evenStep, FSize)) return {};
  if (!fSmall(evenStep, clearance)) return Spaced(evenStep, evenStep, length);

  // The outermost joints would come too near the ends, so they are put at the clearance and the others between them.
  if (amount < 2) return {};
  const double step = (length - 2 * clearance) / (amount - 1);
  if (fSmall(step, FSize)) return {};
  // The joint size is added to the limit so that the last joint, which starts exactly at length -
  // clearance, is not dropped by the end margin.
  return Spaced(clearance, step, length - clearance + FSize);
}

// Repeats the set distance from the start of the edge, with the first joint no nearer than the
// clearance. Length 500, distance 100, clearance 150 and size 2 give a limit of 352 and joints at
// 150, 250 and 350. The distance must exceed the joint size, or no joint is placed.
std::vector<double> TLongSizeMicroConnectEngine::AutoMiconsByLength(double length) const {
  const double step = FMicroInLongLineParam.Distance;
  const double clearance = FMicroInLongLineParam.FAvoidPoints;
  if (!fGreat(step, FSize)) return {};
  if (step < clearance && std::floor(length / step) == 1) return {};
  // No joint may start at or beyond the end of its edge.
  const double limit = std::min(length - clearance + FSize, length + kEndMargin - kDefaultEpsilon);
  return Spaced(std::max(step, clearance), step, limit);
}

void TLongSizeMicroConnectEngine::ClearOriShape(const TTarget& target, const TCurveRange& range) {
  TZorMiconList entries = target.Curve->GetMiconList();
  // Going backwards keeps the indices of the entries still to be visited valid after an erase.
  // Stop points stay, as they are not joints.
  for (int i = CountOf(entries) - 1; i >= 0; --i) {
    if (entries[i].IsStopPoint() || !StartsInside(entries[i], range, *target.Curve)) continue;
    // The twin is found through the start of this joint, so it is removed along with it.
    DeleteOriShapeMicro(target, entries[i].StartParam);
    entries.erase(entries.begin() + i);
  }
  target.Curve->AssignMiconList(std::move(entries));
}

void TLongSizeMicroConnectEngine::AssignMicons(const TTarget& target, const TCurveRange& range) {
  const TMicroInLongLineParam& param = FMicroInLongLineParam;
  TZorCurve& curve = *target.Curve;
  std::vector<double> distances;
  // A size of zero places nothing, but the steps after the loop still sort the entries and may
  // move the cut start.
  if (fGreat(FSize, 0)) {
    const bool byAmount = param.MiconType == TAutoMiconType::abAmount;
    distances = byAmount ? AutoMiconsByAmount(range.Length) : AutoMiconsByLength(range.Length);
  }

  std::optional<TZorLeadParam> leadIn;
  if (param.IsAddLeadIn) leadIn = param.MicroConnectLeadParam.LeadInFor(curve);
  for (const double distance : distances) {
    // The distance is mapped to the parameter in proportion to the length: 200 along a 600 long
    // edge from 2 to 3 gives about 2.333.
    const double start = range.StartParam + distance / range.Length * (range.EndParam - range.StartParam);
    // Beside a shared edge lies the neighbour, not scrap, so there is no room for a lead.
    if (AddOriShapeMicro(target, start) > 1) leadIn.reset();
    curve.AddMicroConnect(start, FSize, 0, leadIn);
  }

  // The new joints share the list with entries of other edges, so it is brought into order of
  // position before the start point is chosen.
  TZorMiconList entries = curve.GetMiconList();
  SortByPos(entries);
  curve.AssignMiconList(std::move(entries));
  if (param.OptimizeStartPoint) OptimizeStartPointWithMicroConnect(curve, FCommonLines);
}

std::vector<TPartContact> TLongSizeMicroConnectEngine::PartsAt(const TTarget& target, double param) const {
  // Without a group there are no contacts, so no twin is added or removed and the lead is kept.
  if (!target.Group) return {};
  return FCommonLines.PartsAt(target.Curve->PointAtParam(param), target.Group);
}

// The count includes the target's own part, so more than 1 means that another part is there. Only
// the first contact on a different curve receives a twin.
int TLongSizeMicroConnectEngine::AddOriShapeMicro(const TTarget& target, double param) {
  const std::vector<TPartContact> contacts = PartsAt(target, param);
  const auto neighbour =
      std::ranges::find_if(contacts, [&](const TPartContact& contact) { return contact.Curve != target.Curve; });
  if (neighbour != contacts.end()) {
    FChangeList.Track(neighbour->Curve);
    neighbour->Curve->AddMicroConnect(neighbour->Param, FSize);
  }
  return CountOf(contacts);
}

void TLongSizeMicroConnectEngine::DeleteOriShapeMicro(const TTarget& target, double param) {
  const TPoint2D point = target.Curve->PointAtParam(param);
  for (const TPartContact& contact : PartsAt(target, param)) {
    TZorCurve& neighbour = *contact.Curve;
    // A contact may merely lie near; the neighbour loses a joint only if its tool path really
    // passes through the point.
    if (contact.Curve == target.Curve || !neighbour.ToolPath().IsOn(point)) continue;
    TZorMiconList entries = neighbour.GetMiconList();
    // The search runs from the back, so of several joints that cover the point the last in the
    // list goes.
    const auto twin = std::find_if(entries.rbegin(), entries.rend(), [&](const TZorMicroConnect& entry) {
      return Spans(entry, contact.Param, neighbour);
    });
    if (twin == entries.rend()) continue;
    // The base of a reverse iterator points one element past the one it stands for, so it is
    // advanced first to erase the twin itself.
    entries.erase(std::next(twin).base());
    FChangeList.Track(contact.Curve);
    neighbour.AssignMiconList(std::move(entries));
  }
}

}  // namespace dravik::microjoints
