/*
 * Registers the manual micro-joint commands, mostly as records with member-initialiser defaults.
 * ClearMicon instead copies a named constant for each step, and DrawLineMicro uses the record from
 * the nested drawn namespace, a different type from its neighbours'.
 */
#include "CAD/Dravik/microjoints/ClearAllMicroCmd.h"
#include "CAD/Dravik/microjoints/MicroParam.h"
#include "CAD/Dravik/microjoints/stops/AutoCurveStopParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kManualMicroJointParameters{
    Record<microjoints::TMicroParam>("MicroConnect"),
    Record<microjoints::TMicroParam>("MicroConnectClear"),
    Record<microjoints::TMicroParam>("CurveBreak"),
    Record("ClearMicon", [] { return microjoints::TClearAllMicroCmd::kDefaultParam; }),
    Record<microjoints::drawn::TMicroParam>("DrawLineMicro"),
    Record<microjoints::TCADAutoCurveStopParam>("AutoCurveStop"),
    Unused("ExplodeMicon"),
};

}  // namespace dravik::runner
