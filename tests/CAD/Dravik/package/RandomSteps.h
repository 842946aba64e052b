#pragma once

#include "host/runtime/Json.h"
#include "host/view/CADView.h"
#include "tests/CAD/Dravik/package/Dice.h"

namespace dravik::test {

/// Selects nothing, everything, one shape or several.
void SelectAtRandom(TCADView& view, TDice& dice);

/// A step of a job: any registered command or action, or a common-line generator. Its parameters are sensible in two
/// steps of three and otherwise partly zero, negative or huge; its input is aimed at the geometry of the view.
TJson RandomStep(const TCADView& view, TDice& dice);

}  // namespace dravik::test
