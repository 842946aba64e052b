/*
 * Works out which contours a line can bridge and what would replace them. The portion's curves are
 * listed, those of inserts from exploded copies, and crossed with the line; neighbouring crossings
 * are paired into bridges, and bridges that share shapes are collected into groups. Each group's
 * joined contours go into the plan together with the shapes they replace. Crossings and groups
 * point into FExpShapes, so that list must be complete before CalcInters runs and must not grow
 * afterwards.
 */
#include "CAD/Dravik/microjoints/bridge/BridgeJoint.h"

#include <unordered_map>
#include <unordered_set>

#include "host/kernel/Cadstrs.h"
#include "host/kernel/Intersection.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {
namespace {

struct TBridge {
  TRefShapeInter From;
  TRefShapeInter To;
};

/// Each crossing serves one bridge at most.
std::vector<TBridge> PairCrossings(const std::vector<TRefShapeInter>& inters, double maxFrac) {
  std::vector<TBridge> bridges;
  for (int i = 0; i + 1 < CountOf(inters);) {
    // The crossings must come in ascending order, as a negative distance would pass too. With
    // maxFrac 0.02, crossings at 0.10, 0.11 and 0.12 give one bridge from the first two, and the
    // third is left over.
    const bool isNear = inters[i + 1].ParamOnLine - inters[i].ParamOnLine <= maxFrac;
    if (isNear) bridges.push_back({inters[i], inters[i + 1]});
    i += isNear ? 2 : 1;
  }
  return bridges;
}

/// Which shapes of the portion hang together by bridges.
class TLinkedShapes {
 public:
  /// The same shape for all that are linked.
  const TZorShape* Leader(const TRefShapeInter& crossing) const {
    // OrgShape is the key, so all curves of one insert count as one shape.
    const TZorShape* shape = crossing.ShapeInter->OrgShape.get();
    while (FLinks.contains(shape)) shape = FLinks.at(shape);
    return shape;
  }

  void Link(const TBridge& bridge) {
    const TZorShape* const from = Leader(bridge.From);
    const TZorShape* const to = Leader(bridge.To);
    // Both are leaders, so `to` has no entry yet and the new link cannot close a ring, in which
    // Leader would never end. After A-B and C-B, B leads to A and A to C, so all three share C.
    if (from != to) FLinks.emplace(to, from);
  }

 private:
  std::unordered_map<const TZorShape*, const TZorShape*> FLinks;
};

TShapePtr BlockResult(const TZorShapeList& shapes) {
  TZorShapes content(shapes);
  content.ExplodeAllInserts();
  const auto block = std::make_shared<TZorBlock>();
  block->SetName(Cadstrs::SBridgedPart);
  for (const TShapePtr& shape : content.Live()) block->GetShapes().Add(shape);
  return std::make_shared<TZorCADInsert>(block);
}

}  // namespace

TBridgeJointPlan TBridgeJoint::BridgeJoin(const TZorDocPortion& portion, const TLine2D& line, double lenMax,
                                          double width, bool supportInsert) {
  if (!fGreat(lenMax, 0) || !fGreat(width, 0) || !fGreat(line.Length(), 0)) return {};
  TBridgeJoint run;
  run.ExpandShapes(portion, supportInsert);
  const double maxFrac = (lenMax + kDefaultEpsilon) / line.Length();
  for (const TBridgeJointGroup& group : ExtractGroups(run.CalcInters(line), maxFrac, width / 2)) run.DoJoin(group);
  return std::move(run.FPlan);
}

void TBridgeJoint::ExpandShapes(const TZorDocPortion& portion, bool supportInsert) {
  for (const TShapePtr& shape : portion.GetShapes().Live()) {
    if (const auto curve = As<TZorCurve>(shape))
      FExpShapes.push_back({curve->GetCompensationPathIfExist(), curve, shape, nullptr});
    const auto insert = As<TZorInsert>(shape);
    if (!supportInsert || !insert || !insert->GetBlock()) continue;
    // All curves of one insert share this container, which is how DoJoin finds what remains of the
    // insert once the opened curves are out.
    const auto content = std::make_shared<TZorShapes>();
    insert->ExplodeTo(*content);
    for (const TCurvePtr& curve : content->LiveCurves())
      FExpShapes.push_back({curve->GetCompensationPathIfExist(), curve, shape, content});
  }
}

std::vector<TRefShapeInter> TBridgeJoint::CalcInters(const TLine2D& line) const {
  TCurveList curves;
  std::unordered_map<TCurvePtr, const TRefShape*> refOfCurve;
  for (const TRefShape& shape : FExpShapes) {
    curves.push_back(shape.Curve);
    refOfCurve.emplace(shape.Curve, &shape);
  }
  TZorLineShapeIntersects crossings;
  crossings.CheckIntersect(curves, line);
  std::vector<TRefShapeInter> inters;
  for (const TZorLineShapeIntersect& crossing : crossings.Items)
    inters.push_back({refOfCurve.at(crossing.Shape), crossing.ParamOnLine, crossing.ParamOnShape});
  return inters;
}

std::vector<TBridgeJointGroup> TBridgeJoint::ExtractGroups(const std::vector<TRefShapeInter>& inters, double maxFrac,
                                                           double halfWidth) {
  const std::vector<TBridge> bridges = PairCrossings(inters, maxFrac);
  // A late bridge may link two sets that were apart until then, so all links are known before any group is made.
  TLinkedShapes links;
  for (const TBridge& bridge : bridges) links.Link(bridge);

  std::vector<TBridgeJointGroup> groups;
  std::unordered_map<const TZorShape*, int> groupOfLeader;
  for (const TBridge& bridge : bridges) {
    // The groups are counted before the new one is added, so a new leader gets the index that its
    // group is about to take.
    const auto [entry, isNew] = groupOfLeader.try_emplace(links.Leader(bridge.From), CountOf(groups));
    if (isNew) groups.emplace_back(halfWidth);
    groups[entry->second].AddBridge(bridge.From, bridge.To);
  }
  return groups;
}

void TBridgeJoint::DoJoin(const TBridgeJointGroup& group) {
  const TCurveList contours = group.JointResult();
  if (contours.empty()) return;

  const std::vector<const TRefShape*> opened = group.RefShapes();
  std::unordered_set<TShapePtr> replaced;
  std::vector<const TZorShapes*> untouched;
  for (const TRefShape* shape : opened) {
    // This comes before the test for repeats: a second opened curve of the same insert must leave
    // the content as well, though the insert is deleted only once.
    if (shape->AttatchShapes) shape->AttatchShapes->Remove(*shape->OrgCurve);
    if (!replaced.insert(shape->OrgShape).second) continue;
    FPlan.DeletedList.push_back(shape->OrgShape);
    if (shape->AttatchShapes) untouched.push_back(shape->AttatchShapes.get());
  }

  TZorShapeList shapes(contours.begin(), contours.end());
  // Only now have all opened curves left the contents, so none comes back beside the contour that
  // replaces it.
  for (const TZorShapes* content : untouched) shapes.insert(shapes.end(), content->begin(), content->end());
  // One insert in the group is enough to put the whole result, loose contours included, into a
  // single block.
  if (!untouched.empty()) shapes = {BlockResult(shapes)};
  for (const TShapePtr& shape : shapes) FPlan.AddList.push_back({shape, opened.front()->OrgShape});
}

}  // namespace dravik::microjoints
