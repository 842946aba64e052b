/*
 * Builds the parameters for a check started from a view, translating the view's kind of
 * environment into that of the check; fields not named keep their defaults.
 */
#include "CAD/Dravik/leads/CheckLeadProcedureParam.h"

#include "host/view/CADView.h"

namespace dravik::leads {
namespace {

TCheckEnvironment EnvironmentOf(TEnvironmentKind kind) {
  switch (kind) {
    case TEnvironmentKind::Part: return TCheckEnvironment::Part;
    case TEnvironmentKind::NestResult: return TCheckEnvironment::NestResult;
    case TEnvironmentKind::Plate: return TCheckEnvironment::Plate;
    // Kinds without a counterpart are checked as a plain drawing.
    default: return TCheckEnvironment::Drawing;
  }
}

}  // namespace

TCheckLeadProcedureParam TCheckLeadProcedureParam::For(TCADView& view, TCheckFrom fromType) {
  return {.CADView = &view, .EnvironmentType = EnvironmentOf(view.EnvironmentKind), .FromType = fromType};
}

}  // namespace dravik::leads
