#pragma once

#include "containers/OrderedMap.h"
#include "host/app/Settings.h"
#include "host/kernel/Handles.h"

namespace dravik::mapping {

enum class TLinearMode { Plain = 0, Bending = 1 };

/// What is done with the lines of a line type. A bending line that is Unprocessed only moves to the layer
/// "BendingLine".
enum class TLinearProcess { Cut = 0, Unprocessed = 1, Mark = 2 };

/// The row of one line type in the import dialog.
struct TLinearRec {
  /// Spelt as it was first met.
  std::string FLinearName;
  int FCount = 0;
  TLinearMode FProcessMode = TLinearMode::Plain;
  TLinearProcess FProcessType = TLinearProcess::Cut;

  friend bool operator==(const TLinearRec&, const TLinearRec&) = default;
};

/// Sets ports, layers and bending marks by line type. Both operations resolve the line type "ByBlock" in the shapes.
class TDxfLinearOperator {
 public:
  explicit TDxfLinearOperator(const TAppSettingSection& settings) : FDlgSettings(settings) {}

  /// Changes the shapes of the collection itself, and none inside an insert.
  void DoMap(const TZorShapes& shapes) const;
  /// Counts inside inserts too.
  std::vector<TLinearRec> GenerateNewMapRecs(const TZorShapes& shapes) const;

 private:
  /// By the name in upper case.
  using TRecords = TOrderedMap<std::string, TLinearRec>;

  void Count(const TZorShapes& shapes, TRecords& records) const;
  TLinearRec NewRecord(const std::string& lineType) const;

  const TAppSettingSection& FDlgSettings;
};

}  // namespace dravik::mapping
