#include <algorithm>

#include "host/geometry/PolylineFitting.h"

namespace dravik {
namespace {

constexpr double kFinestTolerance = 1e-7;
/// Bounds the number of arcs for a huge Bezier.
constexpr double kFinestShareOfSize = 1e-11;
constexpr int kMaxDepth = 24;
constexpr int kProbeCount = 16;
/// The largest error may lie between two probes.
constexpr double kProbeMargin = 0.9;
/// Directions that differ by less are one (rad).
constexpr double kSameDirection = 1e-9;

double SignedAngle(TPoint2D from, TPoint2D to) { return std::atan2(from.CrossMul(to), from.DotMul(to)); }

/// The one or two arcs that have the ends and end tangents of `bezier`; none when it turns too far for that.
std::vector<TLABSegline> Biarc(const TBezierSegment2D& bezier) {
  const TPoint2D chord = bezier.EndPt - bezier.StartPt;
  const double leaving = SignedAngle(chord, bezier.TangentVector(0));
  const double arriving = SignedAngle(chord, bezier.TangentVector(1));
  if (chord == TPoint2D{} || std::max(std::abs(leaving), std::abs(arriving)) > kHalfPi) return {};
  const double lean = (leaving - arriving) / 4;
  if (std::abs(leaving + arriving) < kSameDirection)
    return {TLABSegline::FromBulge(bezier.StartPt, bezier.EndPt, -std::tan(lean))};
  // Of all joints that give a common tangent, this is the one equally far from both ends.
  const TPoint2D joint = MidPoint(bezier.StartPt, bezier.EndPt) + chord.RotateCcw90() * (std::tan(lean) / 2);
  return {TLABSegline::FromBulge(bezier.StartPt, joint, std::tan((lean - leaving) / 2)),
          TLABSegline::FromBulge(joint, bezier.EndPt, std::tan((lean + arriving) / 2))};
}

bool Follows(const std::vector<TLABSegline>& arcs, const TBezierSegment2D& bezier, double tolerance) {
  for (int probe = 1; probe < kProbeCount; ++probe) {
    const TPoint2D point = bezier.EvalPoint(static_cast<double>(probe) / kProbeCount);
    const auto isNear = [&](const TLABSegline& arc) {
      return arc.GetClosedPointTo(point).Distance <= tolerance * kProbeMargin;
    };
    if (std::none_of(arcs.begin(), arcs.end(), isNear)) return false;
  }
  return true;
}

void AppendArcs(const TBezierSegment2D& bezier, double tolerance, int depth, std::vector<TLABSegline>& chain) {
  const std::vector<TLABSegline> arcs = Biarc(bezier);
  if (Follows(arcs, bezier, tolerance)) {
    chain.insert(chain.end(), arcs.begin(), arcs.end());
  } else if (depth == kMaxDepth || bezier.ControlLength() <= tolerance) {
    // Only a cusp gets here, and it has no tangent to keep.
    chain.emplace_back(TLine2D{bezier.StartPt, bezier.EndPt});
  } else {
    const auto [first, second] = bezier.Split(0.5);
    AppendArcs(first, tolerance, depth + 1, chain);
    AppendArcs(second, tolerance, depth + 1, chain);
  }
}

}  // namespace

TLABPolyline TPolylineFitting::FitBezierSmoothly(const TLABPolyline& chain, double tolerance) {
  std::vector<TLABSegline> fitted;
  fitted.reserve(chain.Count());
  for (const TLABSegline& segment : chain.Segments()) {
    if (!segment.IsBezier()) {
      fitted.push_back(segment);
      continue;
    }
    const TBezierSegment2D bezier = segment.ToBezier();
    const double size = bezier.ControlLength() + bezier.StartPt.Length();
    if (!std::isfinite(size + tolerance)) throw ERangeError("Cannot fit arcs with a number that is not finite.");
    const double finest = std::max(kFinestTolerance, size * kFinestShareOfSize);
    if (bezier.IsLinear(finest))
      fitted.emplace_back(segment.ToLine());
    else
      AppendArcs(bezier, std::max(tolerance, finest), 0, fitted);
  }
  return TLABPolyline(std::move(fitted));
}

}  // namespace dravik
