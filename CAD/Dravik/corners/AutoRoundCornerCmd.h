#pragma once

#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::corners {

/// "AutoRoundCorner": fillets the corners of every polyline of the portion with a radius of 2 mm, vertex by vertex.
/// A polyline none of whose corners takes it is left alone.
class TCADAutoRoundCornerCmd : public TCADCommand {
 public:
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  void InternalCommit() override;

 private:
  /// A copy with the corner at `location` filleted, or null.
  static TPolylinePtr SingleCorner(TZorLwPolyline& polyline, TPoint2D location);

  /// The sources and their replacements, pairwise.
  TZorShapeList FOriCurves;
  TZorShapeList FNewCurves;
  TShapeSwap FSwap;
};

}  // namespace dravik::corners
