/*
 * Reads a "commonLine" step and, when it runs, plans shared-edge groups among the selected parts
 * and commits them through one command. The path generator is created and configured while the
 * step is read; the closure then shares it with the run.
 */
#include <nlohmann/json.hpp>

#include "host/nesting/CommonLinePlan.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/view/CoedgeGroupsCmd.h"
#include "runner/job/Session.h"
#include "runner/parameters/SortStyles.h"

namespace dravik::runner {
namespace {

// Names a group by the lower bounds of its first member's box, not of the whole group; the group
// must have at least one member.
std::string GroupName(const TPlannedGroup& group) {
  const TPoint2D corner = group.Members.front()->GetBoundBox().Min;
  return Format("group of {} parts at [{:g}, {:g}]", group.Members.size(), corner.X, corner.Y);
}

TStepStatus MakeCommonLines(TSession& session, const IPathGenerator& generator) {
  TCADView& view = session.View();
  // The planner gets both lists, so the selection is filtered in a copy and the full list stays
  // intact.
  const TZorShapeList all = view.AllShapes();
  TZorShapeList selected = all;
  std::erase_if(selected, [](const TShapePtr& shape) { return !shape->IsSelected(); });
  const std::vector<TPlannedGroup> groups = PlanCommonLines(selected, generator, view.Portion().Settings.Extent, all);
  if (groups.empty()) session.Say("No two selected parts share an edge.");

  const auto command = std::make_shared<TCADCoedgeGroupsCmd>();
  for (const TPlannedGroup& group : groups) {
    // A group without a usable path is left out, and the others still go ahead. A usable path with
    // a verdict other than kOk is only reported, and its group is added below.
    if (!group.Path.IsOk()) {
      session.Say(Format("The {} keeps its own contours: {}.", GroupName(group), group.Path.StatusName));
      continue;
    }
    if (group.Path.Verdict != TCommonLinePath::kOk)
      session.Say(Format("The route of the {} has the verdict {}.", GroupName(group), group.Path.Verdict));
    command->AddGroup(group.Members, group.Path.Shapes);
  }
  view.CommandManager().BeginCommand(command);
  // The command takes no input here, so any state other than Committed right after the start
  // counts as cancelled. Holding the shared pointer keeps the command readable at this point.
  return command->State() == TCmdState::Committed ? TStepStatus::Committed : TStepStatus::Cancelled;
}

}  // namespace

TStep ReadCommonLineStep(const TJsonPlace& step) {
  step.AllowKeys({"commonLine"});
  const TJsonPlace call = step.Member("commonLine");
  call.AllowKeys({"generator", "param"});
  const std::vector<std::string> names = PathGeneratorNames();
  const std::shared_ptr<IPathGenerator> generator =
      NewPathGenerator(names.at(call.Member("generator").AsOneOf({names.begin(), names.end()})));
  // Without a param, the generator keeps the settings it was created with.
  if (const auto param = call.Find("param")) {
    param->ReadWith([&](const TJson& given) {
      ReadRecord(given, generator->Settings(), {});
      // Nothing resolves the heat style on the way to the sorter.
      const auto sorts = TJsonPlace(given).Find("InnerSorts");
      if (const auto style = sorts ? sorts->Find("SortType") : std::nullopt) CheckSortStyle(*style);
    });
  }
  return {"commonLine", [generator](TSession& session) { return MakeCommonLines(session, *generator); }};
}

}  // namespace dravik::runner
