/*
 * Turns short lists of diameters and ports into countersink parameters and reads a countersink
 * back as such a list, so that tests can compare the two with ==.
 */
#pragma once

#include "CAD/Dravik/countersink/ZorCountersink.h"

namespace dravik::countersink {

struct TRing {
  double Diameter;
  int Port;

  friend bool operator==(const TRing&, const TRing&) = default;
};
using TRings = std::vector<TRing>;

/// Circles numbered from 1, without leads.
inline TCADSetCntSinkPrm PrmOf(const TRings& rings, std::string name = "M5", std::string config = "Steel-Hex-3mm") {
  TCADSetCntSinkPrm prm{std::move(name), "Steel", std::move(config), 2, CountOf(rings)};
  // The size is read before the push, so the first circle gets number 1.
  for (const TRing& ring : rings) prm.Prms.push_back({CountOf(prm.Prms) + 1, ring.Port, ring.Diameter});
  return prm;
}

// Doubles each radius, so the result compares directly with the rings given to PrmOf.
inline TRings RingsOf(const TZorCountersink& countersink) {
  TRings rings;
  for (const TCirclePtr& circle : countersink.GetCircles())
    rings.push_back({2 * circle->GetRadius(), circle->GetChannelPort()});
  return rings;
}

}  // namespace dravik::countersink
