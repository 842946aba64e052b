/*
 * Maps joints from part contours to the nearest curve of the group path and writes them there in
 * one go at the end. PathOf caches each group's curves with a box index and clears their old
 * joints on first use. Collect fills FWaiting, keyed by path curve, and notes in FTouched which
 * parts a contour's joints lie on, which later Collect calls consult. WritePaths then places the
 * waiting joints and copies them to neighbouring curves of the same group.
 */
#include "CAD/Dravik/microjoints/JointCarryOver.h"

#include <algorithm>
#include <set>

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/microjoints/OtherPasses.h"
#include "host/kernel/VyNode.h"

namespace dravik::microjoints {

namespace {

/// Near the end of an open path the joint moves back until it fits: cut short, it might not hold the part.
void AddJoint(TZorCurve& path, double param, const TZorMicroConnect& joint) {
  // On an open path 100 long, a joint of size 5 due at length 98 starts at 95 instead.
  if (!path.GetIsClosed()) param = std::min(param, path.ParamAtLength(-joint.Size, path.EndParam()));
  path.AddMicroConnect(param, joint.Size, joint.Flags, joint.LeadIn);
}

}  // namespace

// FParts is declared before FCommonLines and so is filled first; swapping the two members would
// build FCommonLines from an empty list.
TJointCarryOver::TJointCarryOver(std::vector<TInsertPtr> parts, bool oneSideOnly, TChangeRecords<>& changes)
    : FParts(std::move(parts)), FOneSideOnly(oneSideOnly), FChangeList(changes), FCommonLines(FParts) {}

// PathOf is called just for its clearing. This way a group loses its old joints even when Collect
// finds no new ones for it.
void TJointCarryOver::ClearPaths() {
  for (const TInsertPtr& part : FParts) {
    if (const TNodePtr group = CommonLineNodeOf(*part)) PathOf(*group);
  }
}

const TJointCarryOver::TGroupPath& TJointCarryOver::PathOf(const TVyNode& group) {
  // The entry is made once, so a second part of the same group does not clear the path again.
  // References to map elements survive a rehash, which lets TWaiting keep a pointer to the result.
  const auto [entry, isNew] = FPaths.try_emplace(&group);
  TGroupPath& path = entry->second;
  if (!isNew) return path;
  path.Curves = group.GetCurves();
  FChangeList.Track(path.Curves);
  for (const TCurvePtr& curve : path.Curves) curve->ClearMicroConnects(TMiconKind::Joint);
  path.Index = TBoxIndex::Of(path.Curves, [](const TCurvePtr& curve) {
    // The box spans the curve and its tool path, since searches are made with points of either.
    TRect2D box = curve->GetBoundBox();
    box.Extend(curve->ToolPath().GetBoundBox());
    return box;
  });
  return path;
}

TCurvePtr TJointCarryOver::GetNearCommonShape(TPoint2D point, const TVyNode& group) {
  const TGroupPath& path = PathOf(group);
  const auto nearestWithin = [&](double reach) {
    TCurveList candidates;
    for (const int id : path.Index.Search(point, reach + kDefaultEpsilon)) candidates.push_back(path.Curves[id]);
    return NearestOf(candidates, point);
  };
  // The boxes at the point give a first guess, and its distance bounds the search for the nearest of all.
  auto nearest = nearestWithin(kCommonLineTolerance);
  // When the first search finds no box at the point there is no distance to widen to, and the
  // result is null.
  if (nearest && nearest->At.Distance > kCommonLineTolerance) nearest = nearestWithin(nearest->At.Distance);
  // A shared edge is cut along one of its two sides, which need not coincide exactly.
  return nearest && nearest->Curve->ToolPath().IsOn(point, kCommonLineTolerance) ? nearest->Curve : nullptr;
}

// The outcome depends on the order of the Collect calls. If A and B share an edge and A is
// collected first with a joint on it, A's set holds B, so B's joint there is dropped.
bool TJointCarryOver::IsServedByNeighbour(const TZorInsert& part, const std::vector<TPartContact>& contacts) const {
  return std::ranges::any_of(contacts, [&](const TPartContact& contact) {
    const auto touched = FTouched.find(contact.Insert.get());
    return contact.Insert.get() != &part && touched != FTouched.end() && touched->second.contains(&part);
  });
}

void TJointCarryOver::Collect(const TCurvePtr& curve, const TZorInsert& part, const TAutoMicroConnectParam& rule) {
  const TNodePtr group = CommonLineNodeOf(part);
  if (!group) return;
  const bool takesPathLead =
      rule.IsAddLeadIn && rule.MicroConnectLeadParam.AddLeadInType == TMicroConnectLeadParam::kCurveLeadIn;
  // This is a copy; the curve itself changes only at the end, after it has been tracked.
  TZorMiconList entries = curve->GetMiconList();
  TPartSet touched;
  // Going backwards lets an entry be erased without shifting those still to be visited.
  for (int i = CountOf(entries) - 1; i >= 0; --i) {
    TZorMicroConnect& joint = entries[i];
    if (joint.IsStopPoint()) continue;
    const TPoint2D point = curve->ToolPath().GetClosedPointTo(curve->PointAtParam(joint.StartParam)).Point;
    const TCurvePtr path = GetNearCommonShape(point, *group);
    // A joint that no path curve passes through stays on the contour and is not carried over.
    if (!path) continue;
    if (takesPathLead) {
      // The entry is changed before it is copied into the record, so contour and path both get the
      // path's lead-in.
      joint.LeadIn = path->GetLeadIn();
      joint.SecondMark = false;
    }

    const std::vector<TPartContact> contacts = FCommonLines.PartsAt(point, group.get());
    for (const TPartContact& contact : contacts) touched.insert(contact.Insert.get());
    const bool isShared = contacts.size() >= 2;
    if (isShared && FOneSideOnly && IsServedByNeighbour(part, contacts)) {
      entries.erase(entries.begin() + i);
      continue;
    }

    TWaiting& waiting = FWaiting[path];
    waiting.Group = &PathOf(*group);
    TMicroPosRecord& record = waiting.Joints.emplace_back(TMicroPosRecord{path->ParamAtPoint(point), joint});
    // Only the copy for the path loses its lead; the entry on the contour keeps it.
    if (isShared) {
      // There is no scrap beside a common line for a lead to lie in.
      record.Micro.LeadIn = TZorLeadParam::Default();
    } else if (rule.OptimizeStartPoint && path->GetIsClosed() && fEqual(joint.StartParam, curve->PathStartParam())) {
      // A joint at the contour's own start takes that start and its lead-in along to the path. If
      // several qualify for one path, the last one collected wins.
      waiting.Start = {record.Pos, curve->GetLeadIn()};
    }
  }
  FTouched[&part] = std::move(touched);
  FChangeList.Track(curve);
  curve->AssignMiconList(std::move(entries));
}

void TJointCarryOver::WritePaths() {
  for (auto& [path, waiting] : FWaiting) {
    std::ranges::stable_sort(waiting.Joints, {}, &TMicroPosRecord::Pos);
    for (const TMicroPosRecord& record : waiting.Joints) AddJoint(*path, record.Pos, record.Micro);
    if (waiting.Start) {
      path->SetPathStartParam(waiting.Start->Param);
      path->SetLeadIn(waiting.Start->LeadIn);
    }
  }
  // The second loop begins only when every path has its own joints, because it reads them back
  // from the path.
  for (const auto& [path, waiting] : FWaiting) SpareOnOtherPasses(*path, *waiting.Group);
}

void TJointCarryOver::SpareOnOtherPasses(const TZorCurve& path, const TGroupPath& group) {
  const TCurvePtr source = WithBareJoints(path, path.GetMiconList());
  // A set, so that a curve near several joints is copied to once.
  std::set<int> nearby;
  for (const TZorMicroConnect& joint : source->GetMiconList()) {
    // No point of a joint is further from its start than its size, so this reach covers the whole
    // joint.
    const auto ids = group.Index.Search(source->PointAtParam(joint.StartParam), joint.Size + kCommonLineTolerance);
    nearby.insert(ids.begin(), ids.end());
  }
  for (const int id : nearby) {
    if (IsCuttingShape(*group.Curves[id])) group.Curves[id]->CopyMicroConnects(*source, false);
  }
}

}  // namespace dravik::microjoints
