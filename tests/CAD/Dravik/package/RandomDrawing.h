#pragma once

#include "host/kernel/CADDocument.h"
#include "tests/CAD/Dravik/package/Dice.h"

namespace dravik::test {

/// Fills an empty document with a few motifs that give the commands something to do: parts, touching nests, rows of
/// holes, loose curves and texts, some with leads, joints and compensation. Every third drawing also has degenerate
/// shapes, and some are empty or lie a kilometre from the origin.
void DrawAtRandom(TCADDocument& document, TDice& dice);

}  // namespace dravik::test
