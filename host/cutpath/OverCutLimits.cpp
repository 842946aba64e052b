#include "host/cutpath/OverCutLimits.h"

#include <algorithm>

#include "host/types/Tolerance.h"

namespace dravik {
namespace {

/// An over-cut takes at most this share of its neighbour, so that one from each end leaves some of it.
constexpr double kMaxOverCutShare = 0.4;

}  // namespace

std::optional<TOverCutSize> LimitOverCut(TOverCutSize wanted, double neighbourLength) {
  // A negative overlap would leave the neighbour's own cut to start with a fast pierce in uncut sheet.
  wanted.LightDis = std::max(wanted.LightDis, 0.0);
  const double room = kMaxOverCutShare * neighbourLength;
  if (!fGreat(neighbourLength, kMinOverCut) || fSmall(room, wanted.LightDis + kMinOverCut)) return std::nullopt;
  // A neighbour that stopped short of the tip would leave a bridge, and be pierced fast in whole sheet.
  TOverCutSize size{wanted.Length, std::max(wanted.LightDis, 0.0)};
  if (!fGreat(room - size.Length, kMinOverCut)) size.Length = room;
  if (fGreat(size.LightDis - size.Length, -kMinOverCut)) size.LightDis = size.Length - kMinOverCut;
  return size;
}

double LeastLightDis(TOverCutSize wanted) {
  return std::max(std::min(wanted.LightDis, wanted.Length - kMinOverCut), 0.0);
}

}  // namespace dravik
