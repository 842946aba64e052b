#pragma once

#include <vector>

#include "host/kernel/CurveFillDictionary.h"
#include "host/kernel/SortParam.h"
#include "host/view/ChangeRecords.h"

namespace dravik::sequence {

/// Which way a curve is cut and from where: all that a sort changes of it but the fill flag.
struct TCurveCourse {
  /// A closed curve shows its direction by its winding, an open one by its start.
  bool IsClockwise = false;
  TPoint2D OpenStart;
  double PathStartParam = 0;

  static TCurveCourse Of(const TZorCurve& curve);
  void ApplyTo(TZorCurve& curve) const;
  friend bool operator==(const TCurveCourse&, const TCurveCourse&) = default;
};

/// What a sort command must be able to take back. Track the shapes, sort them, Finish; then Undo and Redo at will.
class TSortRecords {
 public:
  /// Remembers the direction, start and fill flag of every live curve, through all levels of inserts.
  void Track(const TZorShapes& shapes);
  /// Sorts the insert's own shapes, and remembers their order before and after.
  void SortShapesOf(const TInsertPtr& insert, const TZorShapesSortParam& param);
  void Finish();

  void Undo() const;
  void Redo() const;

 private:
  struct TInsertOrder {
    TInsertPtr Insert;
    TZorShapeList Old;
    TZorShapeList New;
  };

  TCurveFillDictionary FRevFillDict;
  TChangeRecords<TCurveCourse> FCourses;
  std::vector<TInsertOrder> FOrders;
};

}  // namespace dravik::sequence
