/*
 * Lets a test act on a document as a user would: it starts commands, sends mouse and key input
 * through a view and records the messages. Run marks the point that UndoAndRedoRestore later goes
 * back to. The settings, the configuration, the message sink and the dialog callback belong to the
 * whole process, so only one TestDrawing may live at a time: a second takes over the callbacks,
 * and the end of either clears them.
 */
#include "tests/kit/TestDrawing.h"

#include <algorithm>

#include "CAD/Dravik/package.h"
#include "host/app/AppSystem.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/kernel/Cadcfg.h"
#include "host/runtime/Guid.h"

namespace dravik::test {
namespace {

std::unique_ptr<TCADDocument> NewDocument(const std::string& xml = {}) {
  // The resets come before the document is made or loaded, so that it starts from the defaults and
  // not from what an earlier drawing set.
  RegisterCutPathEngine();
  InitializePackage();
  AppSys().ResetSettings();
  CADConfig() = {};
  ResetGuidSequence();
  return xml.empty() ? std::make_unique<TCADDocument>() : TCADDocument::LoadFromXml(xml);
}

bool IsRestored(const std::string& actual, const std::string& expected, std::string_view step) {
  if (actual == expected) return true;
  // Where one text is the start of the other, this is the shorter length, so both substr calls
  // stay in range. A difference at 1000 prints 800 to 1200; one at 50 prints from the start.
  const auto at = static_cast<std::size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin());
  const std::size_t from = at - std::min<std::size_t>(at, 200);
  fmt::print(stderr, "{} gave\n{}\nin place of\n{}\n", step, actual.substr(from, 400), expected.substr(from, 400));
  return false;
}

}  // namespace

// The delegated constructor has finished before the shapes go in, so the destructor still clears
// the callbacks if adding one throws.
TestDrawing::TestDrawing(const TZorShapeList& shapes) : TestDrawing(NewDocument()) {
  for (const TShapePtr& shape : shapes) Add(shape);
}

TestDrawing::TestDrawing(const std::string& xml) : TestDrawing(NewDocument(xml)) {}

TestDrawing::TestDrawing(std::unique_ptr<TCADDocument> document) : FDocument(std::move(document)), FView(*FDocument) {
  const auto record = [this](const std::string& text) { FMessages.push_back(text); };
  FView.OnMessage = record;
  FView.OnTempMessage = record;
  // The flag is read when a dialog opens, so a test can change its answer between commands.
  FView.OnDialog = [this](const std::string&, const std::string&) { return ConfirmsDialogs ? 1 : 0; };
  AppSys().SetMessageSink([record](const std::string& text, TMessageKind) { record(text); });
  AppSys().SetDialogCallback([this](const TMessageDialog&) { return ConfirmsDialogs; });
}

TestDrawing::~TestDrawing() {
  AppSys().SetMessageSink({});
  AppSys().SetDialogCallback({});
}

TestDrawing& TestDrawing::Select(const TZorShapeList& shapes) {
  FView.ClearSelection();
  FView.Select(shapes);
  return *this;
}

TestDrawing& TestDrawing::Run(const std::string& command, const TCmdParam& param) {
  // Cancelling comes first, so that neither the old command's last messages nor its undo entries
  // count for the new one. The state is recorded before BeginCommand, because whatever the command
  // does or says within that call belongs to this run.
  Manager().CancelCommand();
  FMessages.clear();
  if (KeepsSnapshots) FXmlBeforeRun = Xml();
  FUndoCountBeforeRun = Manager().UndoCount();
  FCommand = Manager().BeginCommand(command, param);
  return *this;
}

TestDrawing& TestDrawing::Move(TPoint2D point, TShiftState shift) {
  Manager().MouseMove(point, shift);
  Manager().Paint();
  return *this;
}

TestDrawing& TestDrawing::Click(TPoint2D point, TShiftState shift) {
  Manager().Click(TMouseButton::Left, point, shift);
  return *this;
}

TestDrawing& TestDrawing::RightClick(TPoint2D point) {
  Manager().Click(TMouseButton::Right, point);
  return *this;
}

TestDrawing& TestDrawing::Drag(TPoint2D from, TPoint2D to) {
  Move(from);
  Manager().MouseDown(TMouseButton::Left, from);
  Move(to, {.Left = true});
  Manager().MouseUp(TMouseButton::Left, to);
  return *this;
}

TestDrawing& TestDrawing::Type(const std::string& text) {
  Manager().UserCommand(text);
  return *this;
}

TestDrawing& TestDrawing::Key(TKey key) {
  Manager().KeyDown(key);
  return *this;
}

TestDrawing& TestDrawing::Confirm() {
  Manager().ConfirmCommand();
  return *this;
}

TestDrawing& TestDrawing::Undo() {
  Manager().Undo();
  return *this;
}

TestDrawing& TestDrawing::Redo() {
  Manager().Redo();
  return *this;
}

bool TestDrawing::Said(const std::string& text) const {
  return std::any_of(FMessages.begin(), FMessages.end(),
                     [&](const std::string& message) { return message.find(text) != std::string::npos; });
}

TCurveList TestDrawing::Curves() const {
  TCurveList curves;
  for (const TShapePtr& shape : Shapes()) {
    if (const auto insert = As<TZorInsert>(shape)) {
      const TCurveList leaves = insert->GetLeafCurves();
      curves.insert(curves.end(), leaves.begin(), leaves.end());
    } else if (auto curve = As<TZorCurve>(shape)) {
      curves.push_back(std::move(curve));
    }
  }
  return curves;
}

TZorCurve& TestDrawing::OnlyCurve() const {
  const TCurveList curves = Curves();
  Assert(curves.size() == 1, fmt::format("The drawing has {} curves, not one.", curves.size()));
  return *curves.front();
}

bool TestDrawing::UndoAndRedoRestore() {
  Manager().CancelCommand();
  // With 3 entries before Run and 5 now, two undos lead back to the text that Run saved, which
  // needs KeepsSnapshots to have been on.
  const int steps = Manager().UndoCount() - FUndoCountBeforeRun;
  Assert(steps > 0, "Nothing was committed.");
  const std::string xmlAfterRun = Xml();
  for (int i = 0; i < steps; ++i) Undo();
  // Kept until the end, so that the work is redone and compared even when the undo has failed.
  const bool isUndone = IsRestored(Xml(), FXmlBeforeRun, "Undo");
  for (int i = 0; i < steps; ++i) Redo();
  return IsRestored(Xml(), xmlAfterRun, "Redo") && isUndone;
}

}  // namespace dravik::test
