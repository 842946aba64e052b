#include "CAD/Dravik/mapping/LinearOperator.h"

#include "CAD/Dravik/mapping/ImportSettings.h"
#include "CAD/Dravik/mapping/MapRecs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik::mapping {
namespace {

constexpr const char* kByBlock = "ByBlock";
constexpr const char* kDefaultBendingType = "CENTERX2";
/// A mode that says in one number that the lines are bending lines and are marked.
constexpr int kMarkedBendingMode = 2;
constexpr int kCutPort = 1;

void PassLineTypeDown(const TZorInsert& insert) {
  for (const TShapePtr& shape : insert.GetShapes().Live()) {
    if (shape->GetLineType().empty() || shape->GetLineType() == kByBlock) shape->SetLineType(insert.GetLineType());
  }
}

void MapBendingLine(const TShapePtr& shape, TLinearProcess process) {
  if (process == TLinearProcess::Unprocessed) {
    shape->SetlayerName(kBendingLineLayer);
  } else if (process == TLinearProcess::Cut || process == TLinearProcess::Mark) {
    shape->SetlayerName({});
    if (Is<TZorCurve>(shape)) shape->AddBendingInfo(process == TLinearProcess::Mark ? kMarkPort : kCutPort);
  }
}

void MapPlainLine(TZorShape& shape, TLinearProcess process) {
  if (process == TLinearProcess::Unprocessed) {
    shape.SetChannelPort(kUncutPort);
  } else if (process == TLinearProcess::Mark) {
    shape.SetlayerName({});
    shape.SetChannelPort(kMarkPort);
  }
}

}  // namespace

void TDxfLinearOperator::DoMap(const TZorShapes& shapes) const {
  TRecords records;
  Count(shapes, records);
  for (const TShapePtr& shape : shapes.Live()) {
    if (shape->GetLineType().empty()) continue;
    const TLinearRec& record = records.at(UpperCase(shape->GetLineType()));
    if (record.FProcessMode == TLinearMode::Bending) MapBendingLine(shape, record.FProcessType);
    if (record.FProcessMode == TLinearMode::Plain) MapPlainLine(*shape, record.FProcessType);
  }
}

std::vector<TLinearRec> TDxfLinearOperator::GenerateNewMapRecs(const TZorShapes& shapes) const {
  TRecords records;
  Count(shapes, records);
  return RecordsOf<std::vector<TLinearRec>>(records);
}

void TDxfLinearOperator::Count(const TZorShapes& shapes, TRecords& records) const {
  for (const TShapePtr& shape : shapes.Live()) {
    if (shape->GetLineType().empty()) continue;
    if (shape->GetLineType() == kByBlock) shape->SetLineType("Continuous");
    if (const auto insert = As<TZorInsert>(shape)) {
      PassLineTypeDown(*insert);
      Count(insert->GetShapes(), records);
    }
    const auto [entry, isNew] = records.try_emplace(UpperCase(shape->GetLineType()));
    if (isNew) entry->second = NewRecord(shape->GetLineType());
    ++entry->second.FCount;
  }
}

TLinearRec TDxfLinearOperator::NewRecord(const std::string& lineType) const {
  const std::string key = UpperCase(lineType);
  const TLinearMode defaultMode = key == kDefaultBendingType ? TLinearMode::Bending : TLinearMode::Plain;
  const int mode = ReadChoice(FDlgSettings, key, static_cast<int>(defaultMode));
  if (mode == kMarkedBendingMode) return {lineType, 0, TLinearMode::Bending, TLinearProcess::Mark};
  const int process = ReadChoice(FDlgSettings, key + "Type", mode);
  return {lineType, 0, static_cast<TLinearMode>(mode), static_cast<TLinearProcess>(process)};
}

}  // namespace dravik::mapping
