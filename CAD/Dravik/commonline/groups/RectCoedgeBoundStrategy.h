#pragma once

#include "CAD/Dravik/commonline/groups/RectCoedgeStrategy.h"

namespace dravik::commonline::groups {

/// Cuts the boundary of the grid as one contour, and the inner lines row after row, there and back. It has no bridges.
class TRectCoedgeBoundStrategy : public TRectCoedgeStrategy {
 public:
  using TRectCoedgeStrategy::TRectCoedgeStrategy;

 protected:
  /// The number of the TRectCoedgeCorner where the boundary starts.
  virtual int BoundStartIdx() const = 0;
  void GenerateBound();
  void GenerateInner();

  /// The boundary is cut already, so a row may start on it.
  bool FNewRowPierce = false;

 private:
  void GenerateInnerRow(bool isFirst);
  void GenerateLastRow();
};

/// "BoundFirst"
class TRectCoedgeBoundFirstStrategy : public TRectCoedgeBoundStrategy {
 public:
  using TRectCoedgeBoundStrategy::TRectCoedgeBoundStrategy;

  TBlockPtr BlockResult() override;

 protected:
  int BoundStartIdx() const override { return static_cast<int>(FStartCorner); }
};

/// "BoundLast": the boundary starts at the corner where the walk over the inner lines ends.
class TRectCoedgeBoundLastStrategy : public TRectCoedgeBoundStrategy {
 public:
  using TRectCoedgeBoundStrategy::TRectCoedgeBoundStrategy;

  TBlockPtr BlockResult() override;

 protected:
  int BoundStartIdx() const override;
};

}  // namespace dravik::commonline::groups
