/*
 * Filters shapes by their state and channel flags, and measures in drawing units before scaling to
 * pixels.
 */
#include "host/view/Picking.h"

#include "host/kernel/ZorShape.h"
#include "host/view/CADView.h"

namespace dravik {

bool CanSelect(const TCADView& view, const TZorShape& shape) {
  const TChannelTechnology& channels = view.Portion().Settings.Channels;
  const int port = shape.GetChannelPort();
  // A port outside the list, such as -1, or 5 with five channels, is judged by the flags of a
  // default record.
  const TDbTechParam tech = port >= 0 && port < CountOf(channels) ? channels[port] : TDbTechParam{};
  return !shape.IsDeleted() && tech.GetFlagBit(TDbTechParam::kShownBit) && !tech.GetFlagBit(TDbTechParam::kLockedBit);
}

double ScreenDistance(const TCADView& view, const TZorShape& shape, TPoint2D screenPoint) {
  const TCADViewport& viewport = view.GetViewport();
  // At a scale of 4, a shape 0.1 units away is 0.4 pixels off, which HitInPart accepts.
  return shape.DistanceTo(viewport.ScreenToWcs(screenPoint)) * viewport.Scale;
}

bool HitInPart(const TCADView& view, const TZorShape& shape, TPoint2D screenPoint) {
  constexpr double kHalfPixel = 0.5;
  return ScreenDistance(view, shape, screenPoint) <= kHalfPixel;
}

}  // namespace dravik
