/*
 * Joins open curves end to end and books the outcome as a swap of shapes in the drawing. Create
 * reads the distance, BeginCommand narrows the selection and commits at once, and InternalCommit
 * fills FSwap. Undo and Redo work from that swap, so the joining is not computed again.
 */
#include "CAD/Dravik/cleanup/ConnectNearCmd.h"

#include "CAD/Dravik/cleanup/Thousandths.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ConnectNearOptimizer.h"
#include "host/kernel/CurveCleanup.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/runtime/Fields.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

namespace {

constexpr double kDefaultDistance = 0.1;
constexpr double kDistanceLimit = 100;

}  // namespace

void TCADConnectNearCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADShapeQueueCmd::Create(view, param);
  // A parameter of 250 gives 0.25 mm; 100000 would reach the limit and falls back to 0.1 mm.
  FAutoConnectDistance = LengthBelow(kDistanceLimit, param).value_or(kDefaultDistance);
}

void TCADConnectNearCmd::BeginCommand() {
  FCurveList = OfClass<TZorCurve>(View().Selection());
  // A closed curve has no free end to join; with nothing else selected the command is cancelled.
  std::erase_if(FCurveList, [](const TCurvePtr& curve) { return curve->GetIsClosed(); });
  if (FCurveList.empty()) return Cancel();
  Commit();
}

void TCADConnectNearCmd::InternalCommit() {
  TCADShapeQueueCmd::InternalCommit();
  const TViewUpdate update(View());
  // As the import joins them: a bending mark or a fly gap never becomes part of a cut, and a lone loop is closed.
  const std::vector<TJoinedCurve> results = JoinNearEnds(FCurveList, FAutoConnectDistance);
  View().ClearSelection();
  for (const TJoinedCurve& joined : results) {
    if (const auto polyline = As<TZorLwPolyline>(joined.Curve)) CheckNosetoTail(*polyline);
    // The result is placed by its first source, so it goes in before the sources are taken out.
    FSwap.AddAfter(*joined.Sources.front(), joined.Curve);
    for (const TCurvePtr& source : joined.Sources) FSwap.Remove(source);
  }
  FSwap.SelectAdded();
}

void TCADConnectNearCmd::Undo() {
  FSwap.Undo();
  View().Select({FSwap.Removed().rbegin(), FSwap.Removed().rend()});
  TCADShapeQueueCmd::Undo();
}

void TCADConnectNearCmd::Redo() {
  FSwap.Redo();
  FSwap.SelectAdded();
  TCADShapeQueueCmd::Redo();
}

std::string TCADConnectNearCmd::GetCommandDesc() const { return Cadstrs::SCmdConnectNear; }

std::string TCADConnectNearCmd::GetCmdParamToStr() const {
  double distance = FAutoConnectDistance;
  return FieldsToText({BindField("AutoConnectDistance", distance)});
}

}  // namespace dravik::cleanup
