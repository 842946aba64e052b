#pragma once

#include <map>
#include <vector>

#include "host/types/Arc2D.h"

namespace dravik::flycut::radar {

/// An arc whose ends lie closer (mm) is either a speck or a full turn.
inline constexpr double kMinArcChord = 0.0001;

inline bool HasChord(const TArc2D& arc) { return arc.StartPoint().DistanceTo(arc.EndPoint()) >= kMinArcChord; }

/// Gathers concentric arcs into rings.
class TArcs {
 public:
  /// Counter-clockwise arcs of exactly one radius.
  using TArcList = std::vector<TArc2D>;

  /// The arc joins the oldest ring whose radius is within 0.001 mm of its own, and takes that radius. An arc without a
  /// chord is ignored.
  void Add(TArc2D arc);
  /// From the inside out, each by ascending start angle.
  std::vector<TArcList> SortedRings() const;

 private:
  /// The index of the ring that takes arcs of this radius.
  std::optional<int> checkRadius(double radius) const;

  std::vector<TArcList> FRings;
  std::map<double, int> FRadiusDic;
};

}  // namespace dravik::flycut::radar
