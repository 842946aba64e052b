// Finding the two legs between which a sharp corner is to be restored.

#include <algorithm>

#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/geometry/CadBasicAlgo.h"

namespace dravik::corners {
namespace {

/// Within this, the cubics of a fillet follow one circle (mm).
constexpr double kFilletTolerance = 0.001;
/// Two legs and something between them.
constexpr int kLeastSegments = 3;

/// A picked corner and the segments around it.
class TPickedCorner {
 public:
  TPickedCorner(const TZorCurve& curve, int index, TPoint2D pick)
      : FChain(curve.Geometry()), FIsClosed(curve.GetIsClosed()), FIndex(index) {
    const double param = curve.ParamAtPoint(pick);
    // At the seam, a pick on the first segment lies after the vertex although its parameter is the lowest.
    FPickOffset = index == FChain.Count() && param < 1 ? param : param - index;
  }

  const TLABSegline& SegIn() const { return FChain[FIndex - 1]; }
  const TLABSegline& SegOut() const { return FChain[FIndex % FChain.Count()]; }
  bool IsBetweenStraights() const { return SegIn().IsStraight() && SegOut().IsStraight(); }

  /// A right angle is the inner corner of a notch; any other ends a chamfer, which lies on the side of the pick.
  std::optional<TLegIndices> LegsOfChamferOrNotch() const {
    if (IsRightAngle(SegIn().ToLine().Vector(), SegOut().ToLine().Vector())) return LegsPast(1, 1);
    return FPickOffset <= 0 ? LegsPast(1, 0) : LegsPast(0, 1);
  }

  /// The fillet is the one arc at the corner, and the pick must lie on it.
  std::optional<TLegIndices> LegsOfArc() const {
    if (SegOut().IsStraight()) return FPickOffset <= 0 ? LegsPast(1, 0) : std::nullopt;
    return SegIn().IsStraight() && FPickOffset >= 0 ? LegsPast(0, 1) : std::nullopt;
  }

  /// The fillet is a run of cubics that all follow one circle.
  std::optional<TLegIndices> LegsOfCubics() const {
    std::vector<TArc2D> arcs;
    const auto before = CurvedRun(FIndex - 1, -1, arcs);
    const auto after = CurvedRun(FIndex, 1, arcs);
    const auto followsFirst = [&](const TArc2D& arc) {
      return arc.Center.Equals(arcs.front().Center, kFilletTolerance) &&
             fEqual(arc.Radius, arcs.front().Radius, kFilletTolerance);
    };
    return before && after && std::ranges::all_of(arcs, followsFirst) ? LegsPast(*before, *after) : std::nullopt;
  }

 private:
  bool Exists(int segment) const { return FIsClosed || (segment >= 0 && segment < FChain.Count()); }

  /// The legs that remain when so many segments before and after the corner are passed over.
  std::optional<TLegIndices> LegsPast(int before, int after) const {
    const int in = FIndex - 1 - before;
    const int out = FIndex + after;
    if (out - in >= FChain.Count() || !Exists(in) || !Exists(out)) return std::nullopt;
    return TLegIndices{Wrap(in, FChain.Count()), Wrap(out, FChain.Count())};
  }

  /// The number of curved segments from `first` up to a straight one, if one comes. Their arcs are added to `arcs`.
  std::optional<int> CurvedRun(int first, int step, std::vector<TArc2D>& arcs) const {
    for (int count = 0; count < FChain.Count() && Exists(first + count * step); ++count) {
      const TLABSegline& segment = FChain[Wrap(first + count * step, FChain.Count())];
      if (segment.IsStraight()) return count;
      for (const TArc2D& arc : TCadBasicAlgo::Bezier2Arcs(segment.ToBezier(), kFilletTolerance)) arcs.push_back(arc);
    }
    return std::nullopt;
  }

  const TLABPolyline& FChain;
  bool FIsClosed;
  int FIndex;
  /// The parameter of the pick, counted from the corner.
  double FPickOffset;
};

/// The segments that reach into `box`, in the order of travel. A curved one counts by its own box.
std::vector<int> SegmentsInBox(const TZorCurve& curve, const TRect2D& box) {
  const TLABPolyline& chain = curve.Geometry();
  std::vector<int> hits = chain.SegmentsNear(box.InflatedRect(kDefaultEpsilon));
  std::erase_if(hits, [&](int hit) { return chain[hit].IsStraight() && !chain[hit].ToLine().IntersectWith(box); });
  if (curve.GetIsClosed() && !hits.empty() && hits.front() == 0 && hits.back() == chain.Count() - 1) {
    // The run that starts at the seam is the continuation of the one that ends there.
    int leading = 0;
    while (leading < CountOf(hits) && hits[leading] == leading) ++leading;
    std::rotate(hits.begin(), hits.begin() + leading, hits.end());
  }
  return hits;
}

}  // namespace

std::optional<TLegIndices> TSingleCorner::CalcSegInOut(int index, TPoint2D pick, const TZorLwPolyline& polyline) {
  const TPickedCorner corner(polyline, index, pick);
  return corner.IsBetweenStraights() ? corner.LegsOfChamferOrNotch() : corner.LegsOfArc();
}

std::optional<TLegIndices> TSingleCorner::BezierCalcSegInOut(int index, TPoint2D pick, const TZorPolyBezier& bezier) {
  const TPickedCorner corner(bezier, index, pick);
  return corner.IsBetweenStraights() ? corner.LegsOfChamferOrNotch() : corner.LegsOfCubics();
}

std::optional<TLegIndices> TSingleCorner::CalcSegInOut(TPoint2D pick1, TPoint2D pick2, const TZorPolyCurve& curve) {
  std::vector<int> hits = SegmentsInBox(curve, TRect2D::CreateNormalize(pick1, pick2));
  if (CountOf(hits) < kLeastSegments) return std::nullopt;
  std::erase_if(hits, [&](int hit) { return !curve.Geometry()[hit].IsStraight(); });
  if (hits.size() < 2) return std::nullopt;
  return TLegIndices{hits.front(), hits.back()};
}

}  // namespace dravik::corners
