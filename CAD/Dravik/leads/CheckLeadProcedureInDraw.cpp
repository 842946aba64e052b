#include <unordered_set>

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/leads/LeadCheckPart.h"
#include "CAD/Dravik/leads/LeadShapes.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::leads {
namespace {

/// Collecting fills one of this many shares of the progress display.
constexpr int kProgressShares = 4;

void AddShape(TLeadCheckPart& part, const TShapePtr& shape) {
  if (IsPassedOverBevel(*shape)) return;
  if (const auto curve = As<TZorCurve>(shape)) {
    part.Curves.push_back({curve});
    part.ClipShapes.push_back({curve->ToolPath().Geometry(), curve});
  } else if (const auto insert = As<TZorInsert>(shape)) {
    for (const TShapePtr& member : insert->GetShapes().Live()) AddShape(part, member);
  }
}

/// The curves that cut a common-line group are checked too. Their tool paths lie on the members' own, which are in
/// the way already.
void AddGroupPath(TLeadCheckPart& part, const TVyNode& group) {
  for (const TCurvePtr& curve : group.GetCurves()) {
    if (!IsPassedOverBevel(*curve)) part.Curves.push_back({curve, true});
  }
}

}  // namespace

std::vector<TLeadCheckPart> TCheckLeadProcedureInDraw::CollectPartShapes() {
  const TZorShapeList shapes = View().AllShapes();
  TProgressScope progress(View(), Cadstrs::SInLeadLineChecking, kProgressShares * CountOf(shapes));
  std::vector<TLeadCheckPart> parts(1);
  std::unordered_set<TNodePtr> groups;
  for (const TShapePtr& shape : shapes) {
    AddShape(parts.front(), shape);
    if (const TNodePtr group = CoedgeGroupOf(shape); group && groups.insert(group).second)
      AddGroupPath(parts.front(), *group);
    progress.Step();
  }
  return parts;
}

}  // namespace dravik::leads
