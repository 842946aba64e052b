// What a host does with the installed library: it loads the package, calls a service and drives a path generator.

#include <cstdlib>

#include <fmt/core.h>

#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"
#include "CAD/Dravik/package.h"
#include "host/app/AppSystem.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/kernel/OffsetServiceIntf.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLwPolyline.h"

using namespace dravik;

namespace {

/// A plate of 100 by 50 mm.
TBlockPtr MakePlate() {
  // The closed flag supplies the fourth side, from (0, 50) back to (0, 0), so the four corners
  // give a perimeter of 300 mm.
  const auto outline = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, 0}}, {{100, 0}}, {{100, 50}}, {{0, 50}}}, /*closed=*/true);
  outline->SetKind(kOutlineKind);
  outline->SetIsFill(true);
  const auto plate = std::make_shared<TZorBlock>();
  plate->GetShapes().Add(outline);
  return plate;
}

bool ShrinkOutline(const TZorBlock& plate) {
  ICADOffsetService* offsets = AppSys().Supports<ICADOffsetService>();
  const TCurvePtr inner = offsets->CalcOffset(*plate.GetBound(), -5, /*sampleTol=*/0.05, /*roundCorners=*/false).Curve;
  fmt::print("5 mm inside the outline lie {:.0f} square mm.\n", inner->Area());
  // Moving every side inwards by 5 mm takes 10 mm off each dimension: 100 by 50 becomes 90 by 40,
  // or 3600 square mm.
  return fEqual(inner->Area(), 90 * 40);
}

bool CutTwoPlatesInCommon(TZorBlock& plate) {
  const TInsertPtr left = plate.NewInsert({0, 0});
  // Shifted by exactly one plate width, so that the right side of the first insert and the left
  // side of this one both lie on x = 100.
  const TInsertPtr right = plate.NewInsert({100, 0});
  const TLine2D sharedSide{{100, 0}, {100, 50}};

  commonline::TSinglePartPathGenerator generator(commonline::TCoedgeParam{});
  generator.AddSrcShape(left);
  generator.AddSrcShape(right);
  generator.AddLineResult(
      commonline::TCoedgeLineResult{{left->GetBound(), right->GetBound(), left, right}, sharedSide, sharedSide});
  const TBlockPtr path = generator.GeneratePath();

  double length = 0;
  for (const TCurvePtr& cut : path->GetShapes().LiveCurves()) {
    fmt::print("Cut {:.0f} mm from {}{}.\n", cut->Length(), cut->GetPathStart().ToString(),
               cut->GetFastPierce() ? ", pierced fast" : "");
    length += cut->Length();
  }
  // Each plate has a perimeter of 300 mm. The common side of 50 mm must be cut once instead of
  // twice, so the cuts have to add up to 550 mm.
  return generator.Status() == commonline::TCoedgeStatus::CpOk && fEqual(length, 2 * 300 - 50);
}

}  // namespace

int main() {
  RegisterCutPathEngine();
  InitializePackage();

  const TBlockPtr plate = MakePlate();
  // The common cut is not tried when the offset check fails; either failure shows in the exit
  // code.
  return ShrinkOutline(*plate) && CutTwoPlatesInCommon(*plate) ? EXIT_SUCCESS : EXIT_FAILURE;
}
