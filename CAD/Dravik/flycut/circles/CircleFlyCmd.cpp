/*
 * Chains the selected circles into fly-cuts. BeginCommand does the calculation: it collects the
 * shapes, groups the circles by port and, if asked, by layer, sorts each group and builds a
 * TCircleList from it. Only then does it commit, and InternalCommit merely applies the finished
 * lists. FOrgCurves, filled while collecting, links each circle to its source curve and is needed
 * by the later steps.
 */
#include "CAD/Dravik/flycut/circles/CircleFlyCmd.h"

#include <algorithm>
#include <map>

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/PortionState.h"
#include "CAD/Dravik/flycut/circles/ContainmentLayers.h"
#include "CAD/Dravik/flycut/circles/FuzzyCircle.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/Sorter.h"
#include "host/kernel/VyShapeNode.h"
#include "host/kernel/ZorCircle.h"
#include "host/runtime/Finally.h"
#include "host/view/CADView.h"

namespace dravik::flycut {
namespace {

constexpr double kLeastMaxTangent = 10;
constexpr int kDrawingOrder = 0;
constexpr int kKeepFill = 0;
constexpr std::string_view kSource = "CAD\\Dravik\\flyscan";

}  // namespace

struct TCADCircleFlyCmd::TCollected {
  /// All that is cut, as the tool runs; a near-circle is here as its circle.
  TZorShapeList AllShapes;
  // Circles on different ports never share a group, and the map yields the ports in ascending
  // order.
  std::map<int, TCircles> CirclesByPort;
};

void TCADCircleFlyCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<TCircleFlyParam>()) FCircleFlyParam = *given;
  LoadFlyScanParams();
  // This must follow the load, which would overwrite it. A given length of 4 is raised to 10.
  FlyScanParams().MaxScanLineLength = std::max(kLeastMaxTangent, FCircleFlyParam.MaxCircleScanLineLength);
}

void TCADCircleFlyCmd::BeginCommand() {
  const TCollected collected = Collect();
  View().ShowProgress({}, 0, 0);
  // The obstacles have to be complete before the first list is created, and Collect must have run
  // so that the circles to be chained can be told apart.
  if (FCircleFlyParam.SafeFly) InitHoles(collected.AllShapes);
  for (const TCircles& group : GroupCircles(collected)) {
    TCircleList list = CreateCircleList(SortCircles(group));
    if (list.BuildResult(FOrgCurves)) FCircleGroups.push_back(std::move(list));
  }
  // This also holds when no list was kept. The command then ends without a commit.
  if (std::ranges::none_of(FCircleGroups, &TCircleList::HasFlight)) return Cancel();
  CommitKeepingState(*this, View().Portion());
}

std::string TCADCircleFlyCmd::GetCommandDesc() const { return Cadstrs::SCmdCircleFlyScan; }

void TCADCircleFlyCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (const TCircleList& list : FCircleGroups) list.Commit(FSwap);
}

TCADCircleFlyCmd::TCollected TCADCircleFlyCmd::Collect() {
  TCollected collected;
  for (const auto& node : OfClass<TVyShapeNode>(View().Portion().GetTopNode().GetSubNodes())) {
    const TShapePtr& shape = node->Shape();
    // Shapes on this port are neither chained nor treated as obstacles.
    if (shape->GetChannelPort() == kUncutPort) continue;
    const TCirclePtr circle = shape->IsSelected() ? CircleOf(shape) : nullptr;
    if (circle) {
      collected.CirclesByPort[shape->GetChannelPort()].push_back(circle);
      // The count is taken before the shape is appended, so it is the index that the circle is
      // about to get in AllShapes.
      FOrgCurves[circle.get()] = {As<TZorCurve>(shape), CountOf(collected.AllShapes)};
    }
    // A selected circle is stored as the very object that keys FOrgCurves, which lets InitHoles
    // recognise it by its address. Unselected circles end up here as ordinary shapes.
    collected.AllShapes.push_back(circle ? circle : shape->GetCompensationShapeIfExist());
  }
  return collected;
}

TCirclePtr TCADCircleFlyCmd::CircleOf(const TShapePtr& shape) const {
  // A true circle never goes through the fuzzy recognition. A null result leaves the shape among
  // the others, unchained.
  if (const auto circle = As<TZorCircle>(shape)) return As<TZorCircle>(circle->GetCompensationPathIfExist());
  return FCircleFlyParam.FuzzyCircleRecognition ? CreateFuzzyCircle(shape, FCircleFlyParam.FuzzyCircleOffset) : nullptr;
}

/// The circles to be chained are left out: each becomes an obstacle only once it is cut.
void TCADCircleFlyCmd::InitHoles(const TZorShapeList& allShapes) {
  for (const TShapePtr& shape : allShapes) {
    // For a shape that is no circle the cast gives null, which is never a key, so the shape is
    // added.
    if (!FOrgCurves.contains(As<TZorCircle>(shape).get())) FHoles.Add(shape);
  }
}

std::vector<TCircles> TCADCircleFlyCmd::GroupCircles(const TCollected& collected) const {
  std::vector<TCircles> groups;
  if (!FCircleFlyParam.FSplitByLayer) {
    for (const auto& [port, circles] : collected.CirclesByPort) groups.push_back(circles);
    return groups;
  }
  // The layers are derived from everything that is cut, not just from the circles, so other
  // contours also affect the split. The result is one set of groups per port.
  const TContainmentLayers layers(collected.AllShapes);
  for (const auto& [port, circles] : collected.CirclesByPort)
    std::ranges::move(layers.SplitByLayer(circles), std::back_inserter(groups));
  return groups;
}

TCircles TCADCircleFlyCmd::SortCircles(const TCircles& circles) const {
  // Drawing order needs no sorter, so this case works even when none is installed.
  if (FCircleFlyParam.FSortStyle == kDrawingOrder) return circles;
  Assert(GSorter != nullptr, "No sorter is installed.", kSource);
  const auto sorter = GSorter(FCircleFlyParam.FSortStyle, kKeepFill, false);
  // Puts the configuration's flag back however the function is left, so that sorting here has no
  // lasting effect on it.
  const Finally restoreFlag([saved = CADConfig().Sort.Sorted] { CADConfig().Sort.Sorted = saved; });
  TCircles sorted =
      OfClass<TZorCircle>(sorter->Sort(TZorShapeList(circles.begin(), circles.end()), View().Portion().GetHomeRef()));
  // OfClass passes on circles only, so a shape that the sorter dropped or replaced by another kind
  // shows up as a different count.
  Assert(sorted.size() == circles.size(), "Shape Count Changed in TCircleList.SortCircles!", kSource);
  return sorted;
}

TCircleList TCADCircleFlyCmd::CreateCircleList(TCircles circles) {
  return {std::move(circles), CADConfig().FlyCut.KeepMicroJoints, FCircleFlyParam.SafeFly, FHoles};
}

// A flight needs two circles, though the kind of the selected shapes is not examined here.
bool TCADCircleFlyAction::StateEnable(TCADView& view) const { return view.Selection().size() > 1; }

void TCADCircleFlyAction::ExecuteView(TCADView& view) {
  // The sort choice is stored in the configuration before the command is started by name.
  CADConfig().FlyCut.CircleSort = IsCircleSort();
  view.CommandManager().BeginCommand("CircleFly");
}

}  // namespace dravik::flycut
