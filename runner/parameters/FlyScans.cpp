/*
 * Registers the fly-scan commands; both start positions fall back to 3, which is the bottom left
 * in either numbering.
 */
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kFlyScanParameters{
    Number("FlyScan", "the start position, 1 to 9 down the columns from the top left", 3),
    Number("RunwayShapeFly", "the start corner: 1 top left, 3 bottom left, 7 top right, 9 bottom right", 3),
    Number("JudgeRadarScan", "1 cuts the outermost ring first, 0 the innermost"),
    Unused("ungroup"),
    Unused("ScanMark"),
};

}  // namespace dravik::runner
