#include "runner/Import.h"

#include "host/app/AppSystem.h"
#include "host/app/TechLibrary.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ContourNesting.h"
#include "host/kernel/DxfColorLayerMap.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorOptimizer.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "host/view/AutoTechIntf.h"
#include "host/view/CADView.h"

namespace dravik::runner {
namespace {

/// Room for the leads of the outermost parts.
constexpr double kSheetMargin = 10;

bool KeepsLengths(const TMatrix2D& matrix) { return matrix.IsUniform() && fEqual(matrix.XAxis.Length(), 1); }

/// Runs the optimisers on every level of a drawing.
///
/// A block is cleaned once and then placed anew, so that the shapes of its placements stay linked to its members. A
/// scaled placement is cleaned by itself, because the tolerances are lengths on the sheet.
class TCleanUp {
 public:
  void CleanPortion(TZorDocPortion& portion, const TProgressProc& progress = {}) {
    TZorShapes& shapes = portion.GetShapes();
    for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) {
      if (KeepsLengths(insert->GetBlockTransform())) {
        PlaceCleanBlock(*insert, shapes);
      } else {
        CleanOwnShapes(*insert);
      }
    }
    Optimize(shapes, progress);
  }

 private:
  void PlaceCleanBlock(TZorInsert& insert, TZorShapes& owner) {
    if (FCleanBlocks.insert(insert.GetBlock().get()).second) CleanPortion(*insert.GetBlock());
    const auto placement = std::make_shared<TZorInsert>(insert.GetBlock(), insert.GetBlockTransform());
    placement->AssignStyle(insert);
    owner.InsertAfter(placement, insert);
    insert.Remove();
  }

  static void CleanOwnShapes(TZorInsert& insert) {
    for (const TInsertPtr& inner : OfClass<TZorInsert>(insert.GetShapes().Live())) CleanOwnShapes(*inner);
    Optimize(insert.GetShapes(), {});
  }

  static void Optimize(TZorShapes& shapes, const TProgressProc& progress) {
    TCADDocument::FOptimizers().Optimize(shapes, &CADConfig(), progress);
  }

  std::unordered_set<const TZorBlock*> FCleanBlocks;
};

/// An import cannot be undone, so what it removed goes for good, and with it any insert that is left empty.
void Purge(TZorShapes& shapes) {
  for (const TShapePtr& shape : shapes.All()) {
    const auto insert = As<TZorInsert>(shape);
    if (insert) Purge(insert->GetShapes());
    if (shape->IsDeleted() || (insert && insert->GetShapeCount() == 0)) shapes.Remove(*shape);
  }
}

void SetMaterial(TCADDocument& document) {
  const TTechnologyConfig& config = CADConfig().Technology;
  document.GetActiveTechParam() = {config.Material, config.MaterialId, config.Gas, config.Thickness,
                                   config.NamesASet()};
}

/// What automatic technology may change on a part.
auto TechnologyOf(const TZorBlock& part) {
  std::vector<std::tuple<TZorLeadParam, TZorLeadParam, TCompensation, TZorMiconList, TCornerRingParams, TPoint2D>>
      curves;
  for (const TCurvePtr& curve : part.GetShapes().LiveCurves()) {
    curves.emplace_back(curve->GetLeadIn(), curve->GetLeadOut(), curve->GetCompensation(), curve->GetMiconList(),
                        curve->GetCornerRing(), curve->GetPathStart());
  }
  return std::pair(part.GetShapes().GetCountActive(), std::move(curves));
}

/// Why a set of technology that the job names changed no part. Without a text of its own, the set is the library's
/// for the material.
std::string NoTechnologyNote(const TZorFileTechParam& tech) {
  if (!CADConfig().Technology.Xml.empty()) return "the technology set gave no part any technology";
  ITechLibraryService* const library = AppSys().Supports<ITechLibraryService>();
  std::string material = library ? library->GetMaterialName(tech.MaterialId) : "";
  if (material.empty()) material = tech.GetMaterialName();
  if (library && !library->GetTechXml(material, tech.Gas, tech.Thickness).empty())
    return Format("the technology set of {} gave no part any technology", material);
  return Format("the technology library has no set for {}, so no part has technology",
                material.empty() ? Format("material {}", tech.MaterialId) : material);
}

/// Answers what the user should hear when no part came of it, or none got technology.
std::optional<std::string> MakePartsWithTechnology(TCADDocument& document) {
  ICADAutoTechService* const service = AppSys().Supports<ICADAutoTechService>();
  TCADView view(document);
  bool changedAny = false;
  const bool madeAny = !MakeParts(document.Drawing(), [&](TZorBlock& part) {
                          if (!service) return;
                          const auto before = TechnologyOf(part);
                          service->SetAllAutoTech(view, {&part}, CADConfig().Technology.Xml);
                          changedAny = changedAny || TechnologyOf(part) != before;
                        }).empty();
  if (madeAny) {
    const TZorFileTechParam& tech = document.GetActiveTechParam();
    if (!service || !tech.AutoTech || changedAny) return std::nullopt;
    return NoTechnologyNote(tech);
  }
  const auto holdsOutline = [](const TInsertPtr& insert) {
    return std::ranges::any_of(insert->GetLeafCurves(), &TZorCurve::GetIsClosed);
  };
  return std::ranges::any_of(OfClass<TZorInsert>(document.Drawing().GetShapes().Live()), holdsOutline)
             ? "no part was made: every outline lies inside an insert"
             : "no part was made: the drawing has no closed outline";
}

/// The sheet leaves the margin round the drawing, but only as far as a file can keep it.
void SetSheet(TZorDocPortion& portion) {
  const TRect2D box = portion.GetBoundBox();
  if (!box.IsValid()) return;
  const TRect2D sheet = box.InflatedRect(kSheetMargin);
  const auto within = [](TPoint2D point) {
    return TPoint2D{std::clamp(point.X, -kMaxCoordinate, kMaxCoordinate),
                    std::clamp(point.Y, -kMaxCoordinate, kMaxCoordinate)};
  };
  portion.Settings.Extent = {within(sheet.Min), within(sheet.Max)};
  portion.Settings.HomeRef = portion.Settings.Extent.Min;
}

}  // namespace

std::vector<std::string> PrepareImported(TCADDocument& document, const TImportOptions& options,
                                         const TProgressProc& progress) {
  std::vector<std::string> notes;
  TZorDocPortion& drawing = document.Drawing();
  TZorShapes& shapes = drawing.GetShapes();
  IDxfColorLayerMap* const mapping = AppSys().Supports<IDxfColorLayerMap>();

  // The colour mapping needs the layers that the line-type mapping clears, and would overwrite its ports.
  if (mapping && options.Mapping) {
    mapping->DoColorLayMap(document);
    mapping->DoLinearMap(shapes);
  }
  if (options.CleanUp) {
    AppSys().CallProc("InitRemoveOptimizer");
    if (TCADDocument::FOptimizers().ListCount() > 0) TCleanUp().CleanPortion(drawing, progress);
  }
  // Only a hole can become a countersink, so outlines are marked first.
  MarkOutlinesAndHoles(shapes);
  if (mapping && options.Mapping) mapping->DoCntSinkLayerMap(shapes);
  if (mapping && options.ShortenBending) mapping->DoShortenBending(shapes);
  SetMaterial(document);
  if (options.Parts) {
    if (auto note = MakePartsWithTechnology(document)) notes.push_back(std::move(*note));
  }

  Purge(shapes);
  for (const TBlockPtr& block : document.Blocks()) Purge(block->GetShapes());
  SetSheet(drawing);
  return notes;
}

}  // namespace dravik::runner
