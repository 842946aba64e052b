#pragma once

#include "host/kernel/CADDocument.h"
#include "host/runtime/ShowProgressTool.h"
#include "host/view/CADCanvas.h"
#include "host/view/CommandManager.h"
#include "host/view/Viewport.h"

namespace dravik {

/// What kind of drawing a view shows.
enum class TEnvironmentKind { Drawing = 0, NestResult = 3, Part = 5, Plate = 6 };

enum class TCursorKind { Cross = 0, Pick = 3, StopPoint = 6, Erase = 7 };

/// What a view shows beside the shapes themselves.
struct TCADViewStyle {
  /// Each contour's cut start is marked.
  bool ShowPathStart = false;
};

/// The user's window on one portion of a document: what is selected, what lies under the pointer, the message line,
/// the progress display, and the commands with their history. Whoever shows it sets the callbacks.
///
/// The selection is the shapes' own selected marks, so it can never disagree with the drawing.
class TCADView : public TUpdatable {
 public:
  /// Shows the document's first portion. The document outlives the view.
  explicit TCADView(TCADDocument& document);
  ~TCADView() override;

  TCADDocument& Document() const { return FDocument; }
  TZorDocPortion& Portion() const { return *FPortion; }
  void SetPortion(TZorDocPortion& portion);
  TCADCommandManager& CommandManager() { return FCommandManager; }

  // Shapes. Each list is a copy, of live shapes only.

  TZorShapeList AllShapes() const { return Portion().GetShapes().Live(); }
  int GetShapeCount() const { return Portion().GetShapes().GetCountActive(); }
  /// In the order of selecting.
  TZorShapeList Selection() const;
  /// The selection, or all shapes when nothing is selected.
  TZorShapeList SelectionOrAll() const;
  TZorShapeList ShapesIn(TCmdApplyRange range) const;
  /// Adds to the selection.
  void Select(const TZorShapeList& shapes);
  void ClearSelection();

  // Picking

  const TCADViewport& GetViewport() const { return FViewport; }
  void SetViewport(const TCADViewport& viewport);
  /// The aperture as a length in the drawing.
  double GetPickTol() const { return Aperture / FViewport.Scale; }
  /// The shapes that pass within the aperture of a screen position, in drawing order.
  TZorShapeList ZorShapesAt(TPoint2D screenPoint) const;
  /// The nearest of them; null when there is none.
  TShapePtr ShapeAt(TPoint2D screenPoint) const;
  /// The shape's box on the screen.
  TRect2D ClipBox(const TZorShape& shape) const;
  /// Something that the shape draws lies in a rectangle of the screen.
  bool MeetsScreenRect(const TZorShape& shape, const TRect2D& screenRect) const;

  // Display

  TCADCanvas& Canvas() { return FCanvas; }
  TCADCanvas& CursorCanvas() { return FCursorCanvas; }
  void DrawCursor(TPoint2D screenPoint, TCursorKind kind);
  /// Asks for a repaint; inside an update bracket, at its end.
  void CADInvalid();

  /// A prompt or a result, on the message line. The modal box is the application's.
  void ShowMessage(const std::string& text);
  /// A passing status.
  void SetTempMsg(const std::string& text);
  /// (caption, n, 0) opens the display, ("", n, i) advances it, (text, 0, 0) closes it. See also TProgressScope.
  void ShowProgress(const std::string& caption, int max, int position);
  bool IsProgressOpen() const { return FIsProgressOpen; }
  /// Runs one of the host's dialogs by name; 1 means that the user confirmed. Without a callback nobody does.
  int ExecCmd(const std::string& name, const std::string& argument);

  TEnvironmentKind EnvironmentKind = TEnvironmentKind::Drawing;
  TCADViewStyle Style;
  /// How near the pointer must come to pick something, in pixels.
  int Aperture = 5;
  /// Where the pointer was last, in drawing coordinates.
  TPoint2D CursorPoint;

  std::function<void(const std::string& text)> OnMessage;
  std::function<void(const std::string& text)> OnTempMessage;
  TProgressProc OnProgress;
  std::function<int(const std::string& name, const std::string& argument)> OnDialog;
  std::function<void()> OnRepaint;

 protected:
  void Updated() override;

 private:
  TCADDocument& FDocument;
  TZorDocPortion* FPortion;
  TCADViewport FViewport;
  TCADCanvas FCanvas;
  TCADCanvas FCursorCanvas;
  bool FIsProgressOpen = false;
  bool FNeedsRepaint = false;
  TCADCommandManager FCommandManager{*this};
};

/// Brackets a change of the drawing: the document, the portion and the view's lists. The view repaints at its end.
class [[nodiscard]] TViewUpdate {
 public:
  explicit TViewUpdate(TCADView& view) : FDocument(view.Document()), FPortion(view.Portion()), FView(view) {
    view.CADInvalid();
  }

 private:
  TUpdateScope FDocument;
  TUpdateScope FPortion;
  TUpdateScope FView;
};

/// Keeps the view's progress display open for a scope.
class [[nodiscard]] TProgressScope {
 public:
  TProgressScope(TCADView& view, const std::string& caption, int max, std::string finishedText = {});
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
  ~TProgressScope() { FView.ShowProgress(FFinishedText, 0, 0); }

  void MoveTo(int position);
  void Step() { MoveTo(FPosition + 1); }
  /// For a stage that reports by itself, into the part of the display between two fractions.
  TShowProgressTool Tool(double from = 0, double to = 1) const;

 private:
  TCADView& FView;
  int FMax;
  int FPosition = 0;
  std::string FFinishedText;
};

}  // namespace dravik
