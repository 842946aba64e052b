#pragma once

#include "host/runtime/Json.h"
#include "host/view/CADView.h"
#include "tests/CAD/Dravik/package/Dice.h"

namespace dravik::test {

/// Varies the sections of the configuration from which commands take their settings, and answers what it set.
std::string ConfigureAtRandom(const TCADView& view, TDice& dice);

/// Changes the selection and answers a step of a job to follow the one named `previous`: any registered command or
/// action, or a common-line generator. Its parameters are sensible in two steps of three and otherwise partly zero,
/// negative or huge; its input is aimed at the geometry of the view.
TJson RandomStep(TCADView& view, const std::string& previous, TDice& dice);

}  // namespace dravik::test
