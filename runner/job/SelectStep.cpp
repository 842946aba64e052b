/*
 * Reads a select step into a function that picks shapes, and replaces the view's selection with
 * its result when the step runs. ReadChoice settles the form while the job is read: the text
 * "none" or "all", or an object with a point or a box. The functions capture copies of these
 * values, so they do not need the JSON later, and they look up the shapes only at run time.
 */
#include "host/runtime/Text.h"
#include "runner/job/Session.h"

namespace dravik::runner {
namespace {

using TChoice = std::function<TZorShapeList(TSession&)>;

TZorShapeList ShapesAt(TSession& session, TPoint2D point) {
  if (TShapePtr shape = session.ShapeAt(point)) return {shape};
  session.Say(Format("No shape lies at [{}, {}].", point.X, point.Y));
  return {};
}

TZorShapeList ShapesInside(TSession& session, const TRect2D& box) {
  TZorShapeList shapes = session.View().AllShapes();
  std::erase_if(shapes, [&](const TShapePtr& shape) { return !box.Contains(shape->GetBoundBox(), kDefaultEpsilon); });
  if (shapes.empty()) session.Say("No shape lies wholly inside the box.");
  return shapes;
}

TChoice ReadChoice(const TJsonPlace& select) {
  if (!select.IsObject()) {
    const bool takesAll = select.AsOneOf({"none", "all"}) == 1;
    return [=](TSession& session) { return takesAll ? session.View().AllShapes() : TZorShapeList{}; };
  }
  if (select.OnlyKey({"at", "box"}) == "at")
    return [point = select.Member("at").AsPoint()](TSession& session) { return ShapesAt(session, point); };
  const std::vector<double> corners = select.Member("box").AsCoordinates(4, "[x0, y0, x1, y1]");
  const TRect2D box = TRect2D::CreateNormalize({corners[0], corners[1]}, {corners[2], corners[3]});
  return [=](TSession& session) { return ShapesInside(session, box); };
}

}  // namespace

TStep ReadSelectStep(const TJsonPlace& step) {
  step.AllowKeys({"select"});
  return {"select", [choose = ReadChoice(step.Member("select"))](TSession& session) {
            // Clearing comes first, so the old selection does not survive a choice that finds no
            // shape.
            session.View().ClearSelection();
            session.View().Select(choose(session));
            return TStepStatus::Done;
          }};
}

}  // namespace dravik::runner
