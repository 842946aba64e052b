#pragma once

#include <cstdint>

#include "host/kernel/Handles.h"

namespace dravik {
class TCADView;
}

namespace dravik::leads {

/// The kind of drawing that is checked. On the two kinds of sheet, leads must also keep out of the fill area.
enum class TCheckEnvironment { Drawing = 0, Part = 1, NestResult = 2, Plate = 3 };

/// Who runs the lead check. It decides whether a repair is offered and how loudly the outcome is told.
enum class TCheckFrom {
  CheckLead = 0,  ///< Offers a repair; every outcome in a message box.
  Sort = 1,       ///< Offers a repair; a failure in a message box, with the sort's own text.
  External = 2,   ///< Another package: as SetLeads.
  Edit = 3,       ///< A start point or a joint placed by hand, or an unattended sort: only marks.
  DrawnLead = 4,  ///< A lead drawn by hand: only marks, and never touches a cut start.
  SetLeads = 5,   ///< Leads or joints set by rule: offers a repair; a failure in a message box.
};

/// What a check of the leads covers, and who asks for it.
struct TCheckLeadProcedureParam {
  TCADView* CADView = nullptr;
  /// The check of a drawing covers all of it, whatever ApplyAll, ApplyPlates, CheckShapes and PartGroupPointer say.
  bool ApplyAll = false;
  std::vector<TPortionPtr> ApplyPlates{};
  TCheckEnvironment EnvironmentType = TCheckEnvironment::Drawing;
  TCheckFrom FromType = TCheckFrom::CheckLead;
  TZorShapeList CheckShapes{};
  std::int64_t PartGroupPointer = 0;
  /// The repair may move leads along their contours.
  bool AllowEditPos = true;
  /// Moving is switched off in the question to the user, who may switch it on again.
  bool TryMaintainPos = false;

  /// The defaults, with the view, the environment that it shows, and the caller.
  static TCheckLeadProcedureParam For(TCADView& view, TCheckFrom fromType);
  void SetDefault() { *this = {}; }
};

}  // namespace dravik::leads
