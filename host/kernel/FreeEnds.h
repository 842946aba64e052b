#pragma once

#include <functional>
#include <set>
#include <utility>

#include "host/geometry/BoxIndex.h"

namespace dravik {

/// The ends of curves that the joiner has not used yet, found by position. An end is its index in the given list.
///
/// Where a crowd of ends shares one point, a search answers only those that can win the choice of a direction, so that
/// it does not grow with the crowd.
class TFreeEnds {
 public:
  TFreeEnds() = default;
  /// `directionOf` tells which way an end's curve leaves it. It is asked only about the ends in a crowd.
  TFreeEnds(const std::vector<TPoint2D>& points, const std::function<TPoint2D(int end)>& directionOf);

  void Take(int end);
  /// The free ends in the square that reaches `reach` from `point`, ascending. Of a crowd, those that leave nearest to
  /// `direction` on either side of it, and of several that leave the same way the first.
  std::vector<int> Near(TPoint2D point, double reach, TPoint2D direction) const;

 private:
  struct TCrowd {
    std::set<int> Ends;
    /// The same, each after its direction, counted in small steps.
    std::set<std::pair<int, int>> ByHeading;

    void AppendLikeliest(int heading, std::vector<int>& ends) const;
  };
  struct TEnd {
    bool IsTaken = false;
    int Crowd = -1;
    int Heading = 0;
  };

  std::vector<TEnd> FEnds;
  std::vector<TCrowd> FCrowds;
  /// A crowd is filed once, under its first end.
  TBoxIndex FIndex;
};

}  // namespace dravik
