/*
 * Sorts a copy of the candidates by their distance from the click, then highlights and asks about
 * each in turn until one is confirmed or none is left.
 */
#include "host/view/ContourChooser.h"

#include <algorithm>

#include "host/kernel/ZorCurve.h"
#include "host/runtime/Finally.h"
#include "host/view/CADView.h"

namespace dravik {

std::optional<TContourCandidate> TContourChooser::Choose(TCADView& view, TPoint2D screenPoint,
                                                         const TContourCandidates& candidates,
                                                         const std::string& prompt) {
  constexpr int kConfirmed = 1;
  constexpr int kHighlightWidth = 2;
  const TPoint2D point = view.GetViewport().ScreenToWcs(screenPoint);
  TContourCandidates offers = candidates;
  // Counted in steps, so that rounding noise does not reorder contours that share an edge.
  std::ranges::stable_sort(offers, {}, [&](const TContourCandidate& offer) {
    // Distances of 3.9 and 4.2 steps both round to 4, so the stable sort leaves those two in the
    // order they came in.
    return std::round(offer.Curve->DistanceTo(point) / kDefaultEpsilon);
  });
  for (const TContourCandidate& offer : offers) {
    // Runs on a return or an exception too, so no highlight outlives its question.
    const Finally clearHighlight([&] { view.Canvas().Clear(); });
    view.Canvas().DrawShape(*offer.Curve, {offer.Color, kHighlightWidth});
    if (view.ExecCmd("ChooseContour", prompt) == kConfirmed) return offer;
  }
  return std::nullopt;
}

}  // namespace dravik
