/*
 * Keeps the drawing tree of a portion: it has no order of its own but reads it from the portion's
 * shapes. Nodes for single shapes are made on demand and cached, while groups are entered both by
 * address and under each member, so that a shape leads to its group. AddGroup builds a group and
 * lets RestoreGroup enter it; RemoveGroup undoes the entry. Changes of presence must arrive
 * through PresenceChanged, because groups cache whether they are dormant.
 */
#include "host/kernel/VyNode.h"

#include <algorithm>

#include "containers/OrderedMap.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/VyShapeNode.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik {

using TGroupPtr = std::shared_ptr<TVyCoedgeNode>;

TCurveList TVyNode::GetCurves() const { return OfClass<TZorCurve>(GetShapes()); }

std::optional<TNearestCurve> TVyNode::GetNearestCurve(TPoint2D point) const { return NearestOf(GetCurves(), point); }

struct TVyTopNode::TState {
  TZorDocPortion& Portion;
  /// Made when first asked for.
  std::unordered_map<const TZorShape*, TNodePtr> ShapeNodes;
  TOrderedMap<const TVyCoedgeNode*, TGroupPtr> Groups;
  /// A member of a dormant group is free to join another, so a shape may be in several.
  std::unordered_map<const TZorShape*, std::vector<TGroupPtr>> GroupsByMember;
};

TVyTopNode::TVyTopNode(TZorDocPortion& portion) : FState(std::make_unique<TState>(TState{portion})) {}

// Others may still hold a group by shared pointer; without its portion it is dormant instead of
// pointing at one that may be gone.
TVyTopNode::~TVyTopNode() {
  for (const auto& entry : FState->Groups) entry.second->FPortion = nullptr;
}

TZorDocPortion& TVyTopNode::Portion() const { return FState->Portion; }

std::vector<TNodePtr> TVyTopNode::GetSubNodes() const {
  std::vector<TNodePtr> nodes;
  for (const TShapePtr& shape : Portion().GetShapes()) {
    if (shape->IsDeleted()) continue;
    const TGroupPtr group = GroupOf(*shape);
    // A group appears once, at its first member's place, and its other members are passed over.
    // With shapes A, B, C and a group of A and C, the result is the group, then B.
    if (!group || group->Members().front() == shape) nodes.push_back(NodeOf(*shape));
  }
  return nodes;
}

TNodePtr TVyTopNode::NodeOf(const TZorShape& shape) const {
  if (!Portion().GetShapes().Contains(shape)) return nullptr;
  if (TGroupPtr group = GroupOf(shape)) return group;
  // The reference is to the slot in the map, so filling it also caches the node.
  TNodePtr& node = FState->ShapeNodes[&shape];
  if (!node) node = std::make_shared<TVyShapeNode>(std::const_pointer_cast<TZorShape>(HandleOf(shape)));
  return node;
}

TGroupPtr TVyTopNode::GroupOf(const TZorShape& shape) const {
  const auto groups = FState->GroupsByMember.find(&shape);
  if (groups == FState->GroupsByMember.end()) return nullptr;
  // Dormant groups are passed over, so a shape can have entries here and still be cut by itself.
  const auto active = std::ranges::find_if_not(groups->second, &TVyCoedgeNode::IsDormant);
  return active == groups->second.end() ? nullptr : *active;
}

// The span looks into the node's own storage, so it must not outlive the node or a change of its
// members.
std::span<const TShapePtr> TVyTopNode::PlacesOf(const TVyNode& node) const {
  if (const auto* group = dynamic_cast<const TVyCoedgeNode*>(&node)) {
    if (group->GetPortion() == &Portion() && !group->IsDormant()) return group->Members();
  } else if (const auto* single = dynamic_cast<const TVyShapeNode*>(&node)) {
    if (Portion().GetShapes().Contains(*single->Shape())) return {&single->Shape(), 1};
  }
  return {};
}

int TVyTopNode::GetNodeID(const TVyNode& node) const {
  const auto shapes = PlacesOf(node);
  return shapes.empty() ? -1 : Portion().GetShapes().IndexOf(*shapes.front());
}

// With the order A, B, C, D, moving C behind a group of A and D first puts D behind A, then C
// behind D, which gives A, D, C, B.
void TVyTopNode::MoveAfter(const TVyNode& node, const TVyNode& reference) {
  const auto moved = PlacesOf(node);
  const auto leading = PlacesOf(reference);
  // A move behind itself, or one that involves a stranger or a dormant group, leaves the order
  // alone.
  if (&node == &reference || moved.empty() || leading.empty()) return;
  // The members of a group may lie scattered, so they are gathered at its place on the way.
  const TZorShape* last = leading.front().get();
  for (const auto shapes : {leading.subspan(1), moved}) {
    for (const TShapePtr& shape : shapes) {
      Portion().GetShapes().InsertAfter(shape, *last);
      last = shape.get();
    }
  }
}

TGroupPtr TVyTopNode::AddGroup(TZorShapeList members, const TZorShapeList& path) {
  // The temporary collection counts a repeated shape once, so a duplicate makes the two counts
  // differ.
  Assert(!members.empty() && TZorShapes(members).GetCount() == CountOf(members), "A group needs distinct members.");
  for (const TShapePtr& member : members) {
    Assert(Portion().GetShapes().Contains(*member), "A member of a group must be a shape of the portion.");
    Assert(!GroupOf(*member), "The shape is already in a group.");
  }
  auto group = std::make_shared<TVyCoedgeNode>(std::move(members));
  // The group answers for its portion while the path comes in, so that inserts find the document.
  group->FPortion = &Portion();
  for (const TShapePtr& shape : path) group->Path().Add(shape);
  // The portion is already set, which the assertion in RestoreGroup accepts as long as it is this
  // one.
  RestoreGroup(group);
  return group;
}

void TVyTopNode::RemoveGroup(const TVyCoedgeNode& group) {
  const auto entry = FState->Groups.find(&group);
  if (entry == FState->Groups.end()) return;
  // This copy keeps the group alive once the map lets go of it; `group` may refer to that very
  // object, so the code below uses `removed`.
  const TGroupPtr removed = entry->second;
  FState->Groups.erase(entry);
  removed->FPortion = nullptr;
  for (const TShapePtr& member : removed->Members()) {
    std::vector<TGroupPtr>& groups = FState->GroupsByMember[member.get()];
    std::erase(groups, removed);
    // An emptied list is dropped, so the map holds only shapes that belong to some group.
    if (groups.empty()) FState->GroupsByMember.erase(member.get());
  }
}

void TVyTopNode::RestoreGroup(TGroupPtr group) {
  Assert(!group->FPortion || group->FPortion == &Portion(), "The group belongs to another portion.");
  // A group that is already entered stays as it is; otherwise its members would list it twice.
  if (!FState->Groups.try_emplace(group.get(), group).second) return;
  group->FPortion = &Portion();
  // While dissolved, the group got no word of changes to its members, so an older answer may be
  // stale.
  group->FLacksMember.reset();
  for (const TShapePtr& member : group->Members()) FState->GroupsByMember[member.get()].push_back(group);
  if (TCADDocument* document = Portion().GetDocument()) document->NoteChanges(group->Path());
}

std::vector<TGroupPtr> TVyTopNode::Groups() const {
  std::vector<TGroupPtr> groups;
  for (const auto& entry : FState->Groups) groups.push_back(entry.second);
  return groups;
}

std::vector<TGroupPtr> TVyTopNode::ActiveGroups() const {
  std::vector<TGroupPtr> groups = Groups();
  // Dormant groups must go before the sort, as GetNodeID gives -1 for them.
  std::erase_if(groups, [](const TGroupPtr& group) { return group->IsDormant(); });
  std::ranges::stable_sort(groups, {}, [&](const TGroupPtr& group) { return GetNodeID(*group); });
  return groups;
}

// Only resets the cached answers; IsDormant looks at the members again when next asked.
void TVyTopNode::PresenceChanged(const TZorShape& shape) {
  if (const auto groups = FState->GroupsByMember.find(&shape); groups != FState->GroupsByMember.end()) {
    for (const TGroupPtr& group : groups->second) group->FLacksMember.reset();
  }
  // A deleted shape that is still in the portion keeps its node, so the same node answers if the
  // shape comes back.
  if (!FState->ShapeNodes.empty() && !Portion().GetShapes().Contains(shape)) FState->ShapeNodes.erase(&shape);
}

}  // namespace dravik
