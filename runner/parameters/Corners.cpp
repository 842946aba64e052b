/*
 * Registers the corner commands, which take a radius, a record or nothing. A Rounding step without
 * a parameter gets 1000, which is 1 mm, while the other two radii fall back to 0 and so keep the
 * last one.
 */
#include "CAD/Dravik/corners/BevelCornerParam.h"
#include "host/kernel/Technology.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kCornerParameters{
    Number("Rounding", "the radius in thousandths of a millimetre", 1000),
    Number("RoundCorner", "the radius in thousandths of a millimetre; 0 keeps the last one"),
    Number("ReleaseCorner", "the radius in thousandths of a millimetre; 0 keeps the last one"),
    Unused("AutoRoundCorner"),
    Record<TCornerRingParams>("CornerRing"),
    Record<corners::TBevelCornerParam>("BevelCorner"),
    Record<corners::TBevelCornerParam>("AutoBevelCorner"),
};

}  // namespace dravik::runner
