#pragma once

#include <unordered_set>

#include "CAD/Dravik/mapping/MapRecs.h"
#include "host/app/Settings.h"
#include "host/kernel/Handles.h"

namespace dravik::mapping {

/// Gives shapes their channel ports, or removes them, by a table. A derived class makes the table's records, indexes
/// them and looks each shape up; this class walks the drawing.
class TDxfMapOperator {
 public:
  explicit TDxfMapOperator(const TAppSettingSection& settings) : FDlgSettings(settings) {}
  virtual ~TDxfMapOperator() = default;

  /// Reaches the shapes of inserts and the members of their blocks too. Without records it does nothing.
  void DoMap(TCADDocument& document, const TZorShapes& shapes);
  /// The rows that the import dialog shows for a drawing. Nothing changes but that colours are resolved.
  virtual TMapRecs GenerateNewMapRecs(TCADDocument& document, const TZorShapes& shapes) const;

 protected:
  virtual TMapRecs GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const = 0;
  virtual void BuildDic(const TMapRecs& records) = 0;
  /// The port, or kRemovalPort; nothing leaves the shape as it is.
  virtual std::optional<int> ProvideProcessMode(TCADDocument& document, TZorShape& shape) const = 0;

  const TAppSettingSection& FDlgSettings;

 private:
  void DoMapShapes(TCADDocument& document, const TZorShapes& shapes);
  void DoMapOneShape(TCADDocument& document, const TShapePtr& shape);

  std::unordered_set<const TZorBlock*> FMappedBlocks;
};

TObjectType ObjectTypeOf(const TZorShape& shape);

/// Writes the colour of its layer into a shape that is coloured by layer, and answers the shape's colour. By block,
/// and by a layer that the document lacks, is 255.
int NormalizeColor(TCADDocument& document, TZorShape& shape);

enum class TNestedInserts { Opened, OpenedAndCounted };

/// The live shapes that the records count, through all levels. An insert of `shapes` itself is only ever opened.
TZorShapeList CountedShapes(const TZorShapes& shapes, TNestedInserts nested = TNestedInserts::Opened);

}  // namespace dravik::mapping
