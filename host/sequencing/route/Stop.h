#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/sequencing/SortAlgoParam.h"
#include "host/sequencing/SortElement.h"
#include "host/sequencing/route/Outline.h"

namespace dravik::sequencing {

/// A point this near to an outline lies on it: outlines are only chords of the true curves (mm).
inline constexpr double kOnOutline = 0.1;

/// Where the cut of an element may start.
enum class TFreedom { Fixed, EitherEnd, Anywhere };

/// One way of cutting an element.
struct TPass {
  /// Where the head arrives and where it leaves.
  TPoint2D Entry;
  TPoint2D Exit;
  /// The start point that the caller must set for it.
  TPoint2D Start;
  /// The travel within the element, as far as it depends on the pass.
  double InnerTravel = 0;
};

/// An element on its way through a calculator, with the pass that is chosen for it so far.
struct TStop : TPass {
  int Id = 0;
  /// Null for a stop that is only a box.
  const TSortElement* Element = nullptr;
  TRect2D Box;
  TFreedom Freedom = TFreedom::Fixed;
  /// Set when it may start anywhere.
  TOutline Outline;
  /// Where the contours inside it begin and end, when the head cuts those on the way to its start.
  std::optional<TLine2D> InnerPath;

  TPoint2D Center() const { return Box.CenterPoint(); }
  TPass StartingAt(TPoint2D point) const;
  TPass Reversed() const { return {Exit, Entry, Exit}; }
  /// The pass that is entered nearest to `head`.
  TPass NearestTo(TPoint2D head) const;
  void Take(const TPass& pass) { static_cast<TPass&>(*this) = pass; }
};

using TStops = std::vector<TStop>;
/// The stops of a route, or of a stretch of one. Whatever orders stops does so in place.
using TStopSpan = std::span<TStop>;

/// Where the head comes from and, when that matters, where it goes afterwards.
struct TRouteEnds {
  TPoint2D From;
  std::optional<TPoint2D> To;

  /// The way from `exit` to the end.
  double LastLeg(TPoint2D exit) const { return To ? exit.DistanceTo(*To) : 0; }
};

/// Throws ERangeError for a point that is not finite, or so far out that distances from it would not be.
void RequireOnSheet(TPoint2D point);
void RequireOnSheet(const TVPolyline2D& loop);
/// Null when the polygon has no loop with a point.
const TVPolyline2D* FirstLoop(const TVHPolygon& polygon);
/// The element's outline if it is closed, else null.
const TVPolyline2D* ClosedOutline(const TSortElement& element);
TRect2D BoxOf(const TSortElement& element);
/// The elements in the order of `ids`. Throws ERangeError unless that names each of them once.
std::vector<const TSortElement*> ElementsInOrder(const TSortElements& elements, const std::vector<int>& ids);

TRouteEnds EndsOf(const TSortAlgoParam& param);
/// The stop refers to the element.
TStop MakeStop(const TSortElement& element, bool closedMayMove, bool openMayTurn);

TRect2D BoxOf(std::span<const TStop> stops);
double TravelOf(std::span<const TStop> stops, const TRouteEnds& ends);
std::vector<TNodePoint> StartsOf(std::span<const TStop> stops);
/// Puts stops[order[i]] in place i.
void Reorder(TStopSpan stops, const std::vector<int>& order);

}  // namespace dravik::sequencing
