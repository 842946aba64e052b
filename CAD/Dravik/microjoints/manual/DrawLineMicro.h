#pragma once

#include <vector>

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/MicroParam.h"
#include "host/geometry/BoxIndex.h"
#include "host/kernel/Intersection.h"
#include "host/types/Arc2D.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Starts a micro-joint wherever a line crosses a cutting curve, and can take that back. It indexes the curves once,
/// so that the crossings can be shown at every move of the pointer.
class TDrawLineMicro {
 public:
  /// Inserts among `shapes` are opened through all levels. `inserts` are the parts whose common lines count.
  TDrawLineMicro(const TZorShapeList& shapes, const std::vector<TInsertPtr>& inserts);

  /// The curves of the live shapes in order, through all levels of inserts but the fly-cuts.
  static TCurveList CurvesOf(const TZorShapeList& shapes);

  /// The crossings that get a joint, in order along the line.
  std::vector<TZorLineShapeIntersect> GetInsertPos(const TLine2D& line, const drawn::TMicroParam& param) const;
  void Execute(const TLine2D& line, const drawn::TMicroParam& param);
  /// The curves that Execute has touched.
  TZorShapeList GetChangeList() const;
  void Undo() const { FChanges.Undo(); }
  void Redo() const { FChanges.Redo(); }

  /// How many parts of common-line groups are cut through `point`.
  int PtInCommonInsert(TPoint2D point) const { return CountOf(FCommonLines.PartsAt(point)); }
  bool PtNotInCommonLine(TPoint2D point) const { return !FCommonLines.Contains(point); }

  /// For a caller that knows the shared edges themselves: adds them, and asks whether a point lies on one.
  void SetCoedgeRTree(const std::vector<TLine2D>& lines, const std::vector<TArc2D>& arcs,
                      const std::vector<TCircle2D>& circles);
  bool PtIsOnCoedges(TPoint2D point) const;

 private:
  TCurveList FCurves;
  TBoxIndex FshapeTree;
  TCommonLines FCommonLines;
  TCurveList FCoedges;
  TBoxIndex FCoedgeTree;
  TChangeRecords<> FChanges;
};

}  // namespace dravik::microjoints
