/*
 * Registers the cleanup commands, whose numeric tolerances and gaps are in thousandths of a
 * millimetre. ConnectNear without a parameter gets 100, which is 0.1 mm. The three commands
 * sharing a record type still need separate entries, because lookup goes by command name.
 */
#include "CAD/Dravik/cleanup/RemoveTrivialCmdParam.h"
#include "CAD/Dravik/cleanup/ReplaceParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kCleanupParameters{
    Number("RemoveDup", "the tolerance in thousandths of a millimetre; 0 for the configured one"),
    Record<cleanup::TRemoveTrivialCmdParam>("RemoveTrivial"),
    Number("ConnectNear", "the widest gap in thousandths of a millimetre", 100),
    Number("Smooth", "the tolerance in thousandths of a millimetre; 0 for the one typed last"),
    Record<cleanup::TReplaceParam>("PointReplace"),
    Record<cleanup::TReplaceParam>("CircleReplace"),
    Record<cleanup::TReplaceParam>("CrossLineReplace"),
    Record<cleanup::TShortenBendingParam>("ShortenBending"),
};

}  // namespace dravik::runner
