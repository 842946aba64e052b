#include "host/geometry/offset/Reach.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The source is swept where the disc comes within reach of it. Along a stretch of a line, the distance to a line of the
// offset has no maximum but at its ends, and along an arc the distance to a concentric arc is the same everywhere:
// so a stretch whose two ends lie within reach of one such piece of the offset is swept whole, and the others are
// halved until they are. Only where the offset bends away, at its own corners and at a spur, are stretches halved
// often; elsewhere each segment costs the nearest points of its two ends.

namespace dravik::offset {
namespace {

/// Corners that turn less than this leave no tip that the disc misses (rad).
constexpr double kNearlyTangent = 1e-3;
/// Two arcs whose centres are this near share them (mm).
constexpr double kSameCentre = 1e-7;
/// Halving goes no deeper than this.
constexpr int kMaxDepth = 40;
/// A segment no longer than this share of the distance is too short to be a side of its own, whichever way its ends
/// turn: the disc beside it touches the sides beyond it, as at a chamfer of a few microns or the closing gap of a
/// spline.
constexpr double kShortSide = 0.1;
/// A run of segments longer than this many distances turns more than one corner: the half round about a disc that fits
/// is as long.
constexpr double kLongestRun = kPi;
/// Where the offset runs into a corner between lines, its corner lies no further than this many distances from their
/// mitre; one further off is that of a notch too shallow for the offset to reach the mitre, whose walls the disc does
/// not enter.
constexpr double kOffMiter = 0.25;

/// The ground round a corner's tip that the disc cannot reach, from the corner of the offset that faces it.
struct TTip {
  TPoint2D Corner;
  double Radius = 0;

  bool Holds(TPoint2D point) const { return point.DistanceTo(Corner) <= Radius; }
};

/// What is known of one point of the source.
struct TProbe {
  TPoint2D Point;
  TNearestPoint Nearest;
  /// The offset's segment on which the nearest point lies.
  int Segment = 0;
  /// The tip that it lies in, beyond reach; none where it is within reach.
  const TTip* Tip = nullptr;
  bool IsSwept = true;
};

class TSweep {
 public:
  /// Finds the tips that the disc run along `offset` cannot enter.
  TSweep(const TLABPolyline& source, bool closed, const TLABPolyline& offset, double distance, double reach)
      : FSource(source), FOffset(offset), FReach(reach), FSlack(reach - std::abs(distance)) {
    const int count = source.Count();
    for (int i = closed ? 0 : 1; i < count; ++i) {
      const TLABSegline& arriving = source[(i + count - 1) % count];
      const TLABSegline& leaving = source[i];
      AddTip(arriving.TangentVector(1), leaving.TangentVector(0), leaving.StartPoint(), 0, distance,
             arriving.IsLine() && leaving.IsLine());
      if (leaving.IsArc()) AddTip(leaving.ToArc(), distance);
    }
    AddRunTips(closed, distance);
  }

  /// Every point of the source lies within reach of the offset, or in a tip.
  bool IsSwept() const {
    if (FSource.IsEmpty() || FOffset.IsEmpty()) return FSource.IsEmpty();
    TProbe start = Probe(FSource[0].StartPoint());
    for (const TLABSegline& segment : FSource.Segments()) {
      TProbe end = Probe(segment.EndPoint());
      if (!IsSwept(segment, 0, 1, start, end, 0)) return false;
      start = end;
    }
    return true;
  }

  /// The same of the listed segments, each probed as IsSwept() probes it.
  bool AreSwept(const std::vector<int>& segments) const {
    if (FSource.IsEmpty() || FOffset.IsEmpty()) return FSource.IsEmpty();
    return std::ranges::all_of(segments, [&](int index) {
      const TLABSegline& segment = FSource[index];
      const TPoint2D start = index == 0 ? segment.StartPoint() : FSource[index - 1].EndPoint();
      return IsSwept(segment, 0, 1, Probe(start), Probe(segment.EndPoint()), 0);
    });
  }

 private:
  /// An arc too tight for the disc that turns towards the offset is a corner rounded off round its centre.
  void AddTip(const TArc2D& arc, double distance) {
    if (arc.Radius >= std::abs(distance) || std::abs(arc.SweepAngle) >= kPi) return;
    AddTip(arc.TangentVector(0), arc.TangentVector(1), arc.Center, arc.Radius, distance, false);
  }

  /// Each run of segments that the offset passes by between two that it follows is one corner, seen with the
  /// tangents of those two: its own vertices turn it in steps, none of which alone makes the tip. The offset passes by
  /// a segment far shorter than the distance, and a line whose two ends turn towards it so that its offset vanishes,
  /// as a flat at the bottom of a V-notch does.
  void AddRunTips(bool closed, double distance) {
    const int count = FSource.Count();
    // How far the source turns towards the offset at the start of each segment.
    std::vector<double> turns(count);
    for (int i = closed ? 0 : 1; i < count; ++i) {
      const TPoint2D in = FSource[(i + count - 1) % count].TangentVector(1);
      const TPoint2D out = FSource[i].TangentVector(0);
      turns[i] = std::atan2(in.CrossMul(out), in.DotMul(out)) * (distance > 0 ? 1 : -1);
    }
    const auto isPassedBy = [&](int i) {
      const TLABSegline& segment = FSource[i];
      const double before = turns[i];
      const double after = closed || i + 1 < count ? turns[(i + 1) % count] : 0;
      const double length = segment.Length();
      return length <= kShortSide * std::abs(distance) ||
             (segment.IsLine() && before > 0 && after > 0 &&
              length < std::abs(distance) * (std::tan(before / 2) + std::tan(after / 2)));
    };
    std::vector<int> sides;
    for (int i = 0; i < count; ++i)
      if (!isPassedBy(i)) sides.push_back(i);
    for (int k = 0; k < (closed ? CountOf(sides) : CountOf(sides) - 1); ++k) {
      const int from = sides[k];
      const int to = sides[(k + 1) % CountOf(sides)];
      if ((to - from + count) % count == 1) continue;
      AddRunTip(from, to, distance);
    }
  }

  /// The tip of the corner that the segments after `from` and before `to` turn. The sides beside them make the corner
  /// that they would make without the run, as a V-notch does that its flat cuts off; where they cross beside a run,
  /// as the ends of a spline that overshoot, the run's middle stands for it. It is a corner only where the offset
  /// runs into it as far as the disc allows, to the mitre of those sides: walls that meet far off, or not at all, are
  /// those of a slot, which the offset passes by.
  void AddRunTip(int from, int to, double distance) {
    double run = 0;
    for (int i = (from + 1) % FSource.Count(); i != to; i = (i + 1) % FSource.Count()) run += FSource[i].Length();
    if (run > kLongestRun * std::abs(distance)) return;
    const TPoint2D start = FSource[from].EndPoint();
    const TPoint2D end = FSource[to].StartPoint();
    const TPoint2D in = FSource[from].TangentVector(1);
    const TPoint2D out = FSource[to].TangentVector(0);
    const double turn = in.CrossMul(out);
    if (turn == 0) return;
    const TPoint2D way = end - start;
    const double along = way.CrossMul(out) / turn;
    const double back = way.CrossMul(in) / turn;
    const TPoint2D middle = Lerp(start, end, 0.5);
    const bool straight = FSource[from].IsLine() && FSource[to].IsLine();
    TPoint2D corner = start + in * along;
    double spread = 0;
    if (along < 0 || back > 0) {
      corner = middle;
      // No point of the run lies further than half its length from the middle of its ends.
      spread = run / 2;
    } else if (!straight && corner.DistanceTo(middle) > std::abs(distance)) {
      // Curved sides whose tangents meet far off are the walls of a slot: the offset's corner lies too far off their
      // mitre to tell whether it reaches into them.
      return;
    }
    if (const auto pathCorner = PathCornerOf(in, out, corner, 0, distance, straight)) {
      const double radius = std::max(
          {pathCorner->DistanceTo(corner) + spread, pathCorner->DistanceTo(start), pathCorner->DistanceTo(end)});
      FTips.push_back({*pathCorner, radius + FSlack});
    }
  }

  /// The tip of a corner at `corner` between the tangents `in` and `out`, rounded off by `radius`, that turns towards
  /// the offset, as far as the offset runs into it; `straight` where both its sides are lines.
  void AddTip(TPoint2D in, TPoint2D out, TPoint2D corner, double radius, double distance, bool straight) {
    if (const auto pathCorner = PathCornerOf(in, out, corner, radius, distance, straight))
      FTips.push_back({*pathCorner, pathCorner->DistanceTo(corner) + radius + FSlack});
  }

  /// The offset's corner that faces such a corner, if it runs into it.
  std::optional<TPoint2D> PathCornerOf(TPoint2D in, TPoint2D out, TPoint2D corner, double radius, double distance,
                                       bool straight) const {
    const double closeness = 1 + in.DotMul(out);
    if (in.CrossMul(out) * distance <= 0 || in.AngleBetween(out) < kNearlyTangent || closeness < kDefaultEpsilon)
      return std::nullopt;
    const double inset = distance - std::copysign(radius, distance);
    const TPoint2D miter = corner + (in + out).RotateCcw90() * (inset / closeness);
    // Between lines the offset's corner is the mitre, and between curved sides it lies off the mitre of the tangents,
    // the more the sharper the corner; one that lies further off is not this corner's: the offset stops short of the
    // corner, whose walls are too near for the disc to enter.
    const TPoint2D pathCorner = FOffset.GetClosedPointTo(miter).Point;
    const double offMiter = straight ? kOffMiter * std::abs(distance) : (miter.DistanceTo(corner) + radius) / 2;
    if (pathCorner.DistanceTo(miter) > offMiter) return std::nullopt;
    return pathCorner;
  }

  /// The offset's nearest point to `point`, and whether the disc reaches it there or a tip holds it.
  TProbe Probe(TPoint2D point) const {
    TProbe probe{.Point = point, .Nearest = FOffset.GetClosedPointTo(point)};
    probe.Segment = std::clamp(static_cast<int>(std::floor(probe.Nearest.Param)), 0, FOffset.Count() - 1);
    if (probe.Nearest.Distance > FReach) {
      const auto tip = std::ranges::find_if(FTips, [&](const TTip& each) { return each.Holds(point); });
      probe.Tip = tip == FTips.end() ? nullptr : &*tip;
      probe.IsSwept = probe.Tip != nullptr;
    }
    return probe;
  }

  /// The stretch of `segment` from `from` to `to`, whose ends are probed, is swept: halved until each part is covered.
  bool IsSwept(const TLABSegline& segment, double from, double to, const TProbe& start, const TProbe& end,
               int depth) const {
    if (!start.IsSwept || !end.IsSwept) return false;
    const double length = segment.Length() * (to - from);
    if (IsCovered(segment, to - from, start, end) || depth == kMaxDepth || length <= FSlack) return true;
    const double middle = (from + to) / 2;
    const TProbe probe = Probe(segment.PointByParam(middle));
    return IsSwept(segment, from, middle, start, probe, depth + 1) &&
           IsSwept(segment, middle, to, probe, end, depth + 1);
  }

  /// The stretch between the two probes is swept whole, as far as they tell.
  bool IsCovered(const TLABSegline& segment, double share, const TProbe& start, const TProbe& end) const {
    // A tip is round, and a stretch that starts and ends in it stays in it.
    if ((start.Tip && start.Tip->Holds(end.Point)) || (end.Tip && end.Tip->Holds(start.Point))) return true;
    if (start.Tip || end.Tip) return false;
    // No point between lies further from the nearer end's nearest point than half the way.
    const double length = segment.Length() * share;
    if (start.Nearest.Distance + end.Nearest.Distance + length <= 2 * FReach) return true;
    return IsAlong(segment, share, start, end, start.Segment) ||
           (end.Segment != start.Segment && IsAlong(segment, share, start, end, end.Segment));
  }

  /// The point of the offset's segment `index` nearest to the probe's: the one found already where it lies there.
  TNearestPoint NearestOn(int index, const TProbe& probe) const {
    if (probe.Segment != index) return FOffset[index].GetClosedPointTo(probe.Point);
    return {probe.Nearest.Point, probe.Nearest.Param - index, probe.Nearest.Distance};
  }

  /// The stretch runs within reach of the one piece of the offset: a line beside a line, or an arc round a concentric
  /// arc that takes in all its angles.
  bool IsAlong(const TLABSegline& segment, double share, const TProbe& start, const TProbe& end, int index) const {
    const TLABSegline& piece = FOffset[index];
    const TNearestPoint fromStart = NearestOn(index, start);
    const TNearestPoint fromEnd = NearestOn(index, end);
    if (std::max(fromStart.Distance, fromEnd.Distance) > FReach) return false;
    if (segment.IsLine() && piece.IsLine()) return true;
    if (!segment.IsArc() || !piece.IsArc()) return false;
    const TArc2D& source = segment.ToArc();
    const TArc2D& arc = piece.ToArc();
    if (!source.Center.Equals(arc.Center, kSameCentre)) return false;
    const bool inside = fromStart.Param > 0 && fromStart.Param < 1 && fromEnd.Param > 0 && fromEnd.Param < 1;
    const double sweep = std::abs(source.SweepAngle) * share + std::abs(arc.SweepAngle);
    return piece.IsCircle() || (inside && sweep < kTwoPi);
  }

  const TLABPolyline& FSource;
  const TLABPolyline& FOffset;
  double FReach;
  double FSlack;
  std::vector<TTip> FTips;
};

}  // namespace

bool SweepsAll(const TLABPolyline& source, bool closed, const TLABPolyline& offset, double distance, double reach) {
  return TSweep(source, closed, offset, distance, reach).IsSwept();
}

bool SegmentsSwept(const TLABPolyline& source, bool closed, const TLABPolyline& offset, double distance, double reach,
                   const std::vector<int>& segments) {
  return TSweep(source, closed, offset, distance, reach).AreSwept(segments);
}

}  // namespace dravik::offset
