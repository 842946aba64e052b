#include "host/geometry/offset/Weld.h"

namespace dravik::offset {
namespace {

/// A gap that is only the rounding of an arc's end point (mm).
constexpr double kRounding = 2e-9;
constexpr double kMaxWeld = 10 * kDefaultEpsilon;
/// An end may move by this share of its segment's length without turning the segment noticeably.
constexpr double kMaxShare = 0.1;

/// An arc of more than half a turn swings about wildly when one of its ends is moved, so it is halved first.
void AppendWithEnds(const TLABSegline& segment, TPoint2D start, TPoint2D end, std::vector<TLABSegline>& chain) {
  const bool stays = segment.StartPoint().Equals(start, kRounding) && segment.EndPoint().Equals(end, kRounding);
  if (segment.IsLine()) {
    chain.emplace_back(TLine2D{start, end});
  } else if (stays) {
    chain.push_back(segment);
  } else if (std::abs(segment.ToArc().SweepAngle) <= kPi) {
    chain.push_back(TLABSegline::FromBulge(start, end, segment.Bulge()));
  } else {
    const TPoint2D middle = segment.PointByParam(0.5);
    const double bulge = segment.Sub(0, 0.5).Bulge();
    chain.push_back(TLABSegline::FromBulge(start, middle, bulge));
    chain.push_back(TLABSegline::FromBulge(middle, end, bulge));
  }
}

/// Where `before` is to end and `after` to start.
TLine2D Joint(const TLABSegline& before, const TLABSegline& after) {
  const TLine2D gap{before.EndPoint(), after.StartPoint()};
  const bool beforeYields = before.IsLine() != after.IsLine() ? before.IsLine() : before.Length() > after.Length();
  const double reach = std::min(kMaxWeld, kMaxShare * (beforeYields ? before : after).Length());
  if (gap.Length() > std::max(reach, kDefaultEpsilon)) return gap;
  const TPoint2D joint = beforeYields ? gap.EndPt : gap.StartPt;
  return {joint, joint};
}

}  // namespace

std::vector<TLABSegline> Weld(const std::vector<TLABSegline>& chain, bool closed) {
  std::vector<TLABSegline> welded;
  if (chain.empty()) return welded;
  welded.reserve(chain.size());
  const TLine2D seam =
      closed ? Joint(chain.back(), chain.front()) : TLine2D{chain.back().EndPoint(), chain.front().StartPoint()};
  TPoint2D start = seam.EndPt;
  for (int i = 0; i < CountOf(chain); ++i) {
    const bool isLast = i + 1 == CountOf(chain);
    const TLine2D joint = isLast ? seam : Joint(chain[i], chain[i + 1]);
    AppendWithEnds(chain[i], start, joint.StartPt, welded);
    if (joint.StartPt != joint.EndPt && (closed || !isLast)) welded.emplace_back(joint);
    start = joint.EndPt;
  }
  return welded;
}

}  // namespace dravik::offset
