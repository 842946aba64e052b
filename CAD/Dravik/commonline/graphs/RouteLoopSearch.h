#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"
#include "host/types/GeInterval.h"

namespace dravik::commonline {

/// A closed loop of a route.
struct TRouteLoop {
  TVPolyline2D Outline;
  /// The stretches of the route that make it, as ascending ranges of route positions.
  std::vector<TGeInterval> Stretches;
};

struct TWalkMemory;

/// Searches a route for loops, one crossing at a time, keeping its memory from one search to the next.
class TRouteLoopSearch {
 public:
  TRouteLoopSearch();
  ~TRouteLoopSearch();

  /// The loop that the last crossing of `segment` closes, if it closes one.
  ///
  /// The search walks the route depth first from that crossing, backward to begin with, until it is back where it
  /// began. At every crossing that it meets it turns onto the other segments through it. Only when that finds no loop
  /// does a second search also go straight on past a crossing, where a turn may lead into a dead end, so that both find
  /// the same loop wherever turning finds any. The second one tries the rightmost way first, which follows the outline
  /// of the piece on that side, and leaves each point that it reaches once. Where that has turned back at a point that
  /// it had reached by another way and found nothing, a third one takes each way into a point once instead, as a loop
  /// may pass a point twice: at the far end of a stretch cut there and back, or where a stretch is cut twice. A walk
  /// from the other side of the crossing ends either of them early where that side is closed off, and then no third one
  /// is needed, so that a search that fails costs what the smaller side holds.
  std::optional<TRouteLoop> operator()(const TRouteCrossings& crossings, TTreeData segment);

 private:
  /// For the walk of a search and the walk from the other side of its crossing.
  std::unique_ptr<std::array<TWalkMemory, 2>> FMemory;
};

}  // namespace dravik::commonline
