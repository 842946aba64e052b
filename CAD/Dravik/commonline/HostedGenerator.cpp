/*
 * Translates between the host's common-line groups and a path generator. Run copies the settings,
 * builds a generator, feeds it through AddGroup, lets it make the path and returns the shapes with
 * the status and the route check.
 */
#include "CAD/Dravik/commonline/HostedGenerator.h"

#include "host/kernel/ZorBlock.h"

namespace dravik::commonline {
namespace {

std::string NameOf(TCoedgeStatus status) {
  // The names must stay in the order of the TCoedgeStatus values, which serve as the index. A
  // value past the end makes at() throw.
  constexpr std::array kNames{"CpNested",  "CpOk",          "CpMethodLadder", "CpMethodRuler",    "CpFailed",
                              "CpNoShape", "CpMissingPath", "CpDupliCate",    "CpFastPierceWrong"};
  return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace

void AddGroup(TCoedgePathGenerator& generator, const TCommonLineGroup& group) {
  for (const TShapePtr& part : group.Parts) generator.AddSrcShape(part);
  for (const TShapePtr& part : group.Neighbours) generator.AddNeighbourShape(part);
  for (const TCommonEdge& edge : group.Edges) {
    // The edge refers to its parts by index into the group, and an index out of range throws.
    TCoedgeResult sides{edge.CurveA, edge.CurveB, group.Parts.at(edge.PartA), group.Parts.at(edge.PartB)};
    if (const auto* line = std::get_if<TLine2D>(&edge.Course)) {
      generator.AddLineResult(TCoedgeLineResult{sides, *line, *line});
    } else if (const auto* arc = std::get_if<TArc2D>(&edge.Course)) {
      generator.AddLineResult(TCoedgeArcResult{sides, *arc, *arc});
    } else {
      // Full circles are matched on the compensation paths where these exist, unlike lines and
      // arcs, which keep the curves of the edge.
      sides.CoedgeCurveA = edge.CurveA->GetCompensationPathIfExist();
      sides.CoedgeCurveB = edge.CurveB->GetCompensationPathIfExist();
      generator.AddCircleResult({sides, std::get<TCircle2D>(edge.Course)});
    }
  }
}

TCommonLinePath THostedGenerator::Run(const TCommonLineGroup& group) const {
  TCoedgeParam param = Param;
  // The plate may point into this polygon, so it must outlive the generator. The pointer goes into
  // the local copy of the settings, as Param would keep it after the return.
  const TVHPolygon sheet = BoxPolygon(group.Sheet);
  if (!param.AlgParams.Plate && group.Sheet.IsValid()) param.AlgParams.Plate = &sheet.Loops.front();

  const std::unique_ptr<TCoedgePathGenerator> generator = FFactory(param);
  AddGroup(*generator, group);
  const TBlockPtr block = generator->GeneratePath();
  TCommonLinePath path{static_cast<int>(generator->Status()), NameOf(generator->Status()), generator->CheckCutRoute(),
                       block->GetShapes().Live()};
  block->GetShapes().Clear();
  return path;
}

}  // namespace dravik::commonline
