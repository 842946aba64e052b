#pragma once

#include <initializer_list>

#include "host/view/CADView.h"
#include "tests/kit/Shapes.h"

namespace dravik::test {

/// A length as the parameter of a command that takes thousandths of a millimetre.
inline TCmdParam Thousandths(double millimetres) { return Round64(millimetres * 1000); }

/// A document in a view, with the package loaded, and a user who acts on it.
///
/// Making one puts the configuration and the application's settings back to their defaults, so change those after.
class TestDrawing {
 public:
  TestDrawing(std::initializer_list<TShapePtr> shapes = {}) : TestDrawing(TZorShapeList(shapes)) {}
  explicit TestDrawing(const TZorShapeList& shapes);
  /// Opens what Xml() saved.
  explicit TestDrawing(const std::string& xml);
  ~TestDrawing();

  TCADDocument& Document() { return *FDocument; }
  TZorDocPortion& Portion() { return FView.Portion(); }
  TCADView& View() { return FView; }

  template <class TShape>
  std::shared_ptr<TShape> Add(std::shared_ptr<TShape> shape) {
    Portion().GetShapes().Add(shape);
    return shape;
  }
  /// Both replace the selection.
  TestDrawing& Select(const TZorShapeList& shapes);
  TestDrawing& SelectAll() { return Select(Shapes()); }

  TestDrawing& Run(const std::string& command, const TCmdParam& param = {});
  template <class TRecord>
  TestDrawing& RunWith(const std::string& command, const TRecord& record) {
    return Run(command, TCmdParam::Of(record));
  }
  /// A move also repaints the preview. The view has 0.1 mm to the pixel.
  TestDrawing& Move(TPoint2D point, TShiftState shift = {});
  TestDrawing& Click(TPoint2D point, TShiftState shift = {});
  TestDrawing& RightClick(TPoint2D point);
  TestDrawing& Drag(TPoint2D from, TPoint2D to);
  TestDrawing& Type(const std::string& text);
  TestDrawing& Key(TKey key);
  TestDrawing& Confirm();
  TestDrawing& Undo();
  TestDrawing& Redo();

  /// The command that the last Run started.
  TCADCommand& Command() { return *FCommand; }
  bool Committed() const { return FCommand->State() == TCmdState::Committed; }
  bool Cancelled() const { return FCommand->State() == TCmdState::Cancelled; }
  /// Whether a message of any kind since the last Run holds `text`.
  bool Said(const std::string& text) const;
  const std::vector<std::string>& Messages() const { return FMessages; }

  /// The live shapes of the portion; its live curves with the inserts opened; and the one of those.
  TZorShapeList Shapes() const { return FView.AllShapes(); }
  TCurveList Curves() const;
  TZorCurve& OnlyCurve() const;
  std::string Xml() const { return FDocument->SaveToXml(); }

  /// Undoes all that was committed since the last Run began, redoes it, and compares the saved drawing each time.
  /// It prints the first difference, and ends with the work redone.
  bool UndoAndRedoRestore();

  /// The answer to every dialog.
  bool ConfirmsDialogs = true;
  /// Benchmarks switch this off: Run then saves nothing for UndoAndRedoRestore.
  bool KeepsSnapshots = true;

 private:
  explicit TestDrawing(std::unique_ptr<TCADDocument> document);
  TCADCommandManager& Manager() { return FView.CommandManager(); }

  std::unique_ptr<TCADDocument> FDocument;
  TCADView FView;
  std::shared_ptr<TCADCommand> FCommand;
  std::vector<std::string> FMessages;
  std::string FXmlBeforeRun;
  int FUndoCountBeforeRun = 0;
};

}  // namespace dravik::test
