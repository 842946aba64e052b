#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"
#include "host/view/CADCanvas.h"

namespace dravik {

class TCADView;

/// A curve under the pointer, with the insert through which it was found (null for a loose one).
struct TContourCandidate {
  TCurvePtr Curve;
  TInsertPtr Insert{};
  /// What the chooser shows it in.
  TColor Color = clYellow;
};

using TContourCandidates = std::vector<TContourCandidate>;

/// Lets the user say which of several contours a click was meant for.
struct IContourChooser : IInterface {
  static constexpr std::string_view kGuid = "{06FE1238-1558-4DF0-86D9-1E1A8CBFE050}";

  /// Nothing when the user chooses none. `prompt` may be empty.
  virtual std::optional<TContourCandidate> Choose(TCADView& view, TPoint2D screenPoint,
                                                  const TContourCandidates& candidates, const std::string& prompt) = 0;
};

/// Highlights the candidates one after the other, the nearest first, and asks about each through the view's dialog
/// "ChooseContour", whose argument is the prompt. The first that the user confirms is the choice.
class TContourChooser : public IContourChooser {
 public:
  std::optional<TContourCandidate> Choose(TCADView& view, TPoint2D screenPoint, const TContourCandidates& candidates,
                                          const std::string& prompt) override;
};

}  // namespace dravik
