#pragma once

#include "host/kernel/CADDocument.h"
#include "tests/CAD/Dravik/package/Dice.h"

namespace dravik::test {

/// Fills an empty document with a few motifs that give the commands something to do: parts, touching nests, rows of
/// holes, loose curves and texts, some with leads, joints and compensation, some on layers and in colours and line
/// types. Every third drawing also has degenerate shapes, and some are empty or lie a kilometre from the origin. Every
/// third document has further sheets, drawn in the same way.
void DrawAtRandom(TCADDocument& document, TDice& dice);

}  // namespace dravik::test
