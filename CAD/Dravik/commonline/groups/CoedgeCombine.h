#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "CAD/Dravik/commonline/groups/SideLines.h"

namespace dravik::commonline::groups {

class TCoEdgeGroup;

/// Finds the straight sides that parts share, and makes one cutting path of each group of parts that such sides
/// connect. Set FCoedgeParam, then call TryCoedgeCombine. The source shapes stay as they are.
class TCoedgeCombine {
 public:
  explicit TCoedgeCombine(TCoedgePathType pathType) : FPathType(pathType) {}
  virtual ~TCoedgeCombine() = default;

  /// Appends a result for each group, and answers whether `results` holds any. Shapes other than curves and inserts are
  /// passed over. An unknown path type makes no group.
  bool TryCoedgeCombine(const TZorShapeList& sources, TCommonResults& results);

  /// The insert through which a group hands out its block.
  virtual TInsertPtr CreateInsert() const;
  const TZorShapeList& SrcShapes() const { return FSrcShapes; }

  /// Every group gets a copy. Its PathType is not read.
  TCoedgeParam FCoedgeParam;

 protected:
  virtual void GroupMatchLines(TCommonResults& results);
  /// Null for an unknown path type.
  std::unique_ptr<TCoEdgeGroup> GetCommonGroup() const;

  TMatchList FMatchList;

 private:
  /// Answers whether any sides match.
  bool PrepareEditRecords();

  TZorShapeList FSrcShapes;
  TCoedgePathType FPathType;
};

}  // namespace dravik::commonline::groups
