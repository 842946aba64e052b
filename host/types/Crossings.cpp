#include "host/types/Crossings.h"

#include <tuple>

#include "host/types/Contacts.h"
#include "host/types/CubicForm.h"
#include "host/types/Overlaps.h"

// The search has three steps. The contacts of the four ends give the overlaps; the equations of the two kinds of curve
// give crossings and tangencies; and contacts between which the curves never part are merged into one point.

namespace dravik {
namespace {

constexpr double kRoundingError = 8 * std::numeric_limits<double>::epsilon();
/// The foot of a point on a cubic is found no more exactly than this.
constexpr double kFinestCubicTol = 1e-9;
/// Beyond this the powers of a coordinate overflow.
constexpr double kLargestCoordinate = 1e30;

/// A box that holds the segment and is quick to find.
TRect2D RoughBox(const TLABSegline& segment) {
  TRect2D box = segment.ToLine().GetBoundBox();
  if (segment.IsBezier()) {
    const TBezierSegment2D bezier = segment.ToBezier();
    box.Extend(TRect2D::CreateNormalize(bezier.Control1, bezier.Control2));
  } else if (segment.IsArc()) {
    const TArc2D& arc = segment.ToArc();
    if (std::abs(arc.SweepAngle) > kPi) return arc.Circle().GetBoundBox();
    return box.InflatedRect(arc.Radius * Sqr(arc.SweepAngle) / 8);
  }
  return box;
}

/// The size of the numbers that define the segment; not finite if one of them is not.
double Magnitude(const TLABSegline& segment) {
  const auto size = [](TPoint2D point) { return std::abs(point.X) + std::abs(point.Y); };
  const double ends = size(segment.StartPoint()) + size(segment.EndPoint());
  if (segment.IsLine()) return ends / 2;
  if (segment.IsArc()) return ends / 2 + std::abs(segment.ToArc().Radius) + std::abs(segment.ToArc().SweepAngle);
  return (ends + size(segment.ToBezier().Control1) + size(segment.ToBezier().Control2)) / 4;
}

bool LiesToOneSide(const TLine2D& segment, const TLine2D& line, double tol) {
  const double start = line.Vector().CrossMul(segment.StartPt - line.StartPt);
  const double end = line.Vector().CrossMul(segment.EndPt - line.StartPt);
  return start * end > 0 && std::min(Sqr(start), Sqr(end)) > Sqr(tol) * line.Vector().SquaredLength();
}

/// The segments do not part between two contacts that follow each other on the first.
bool AreOnePlace(const TSegmentPair& pair, const TContact& first, const TContact& second) {
  if (first.ParamA == second.ParamA || (pair.A.IsLine() && pair.B.IsLine())) return true;
  const auto touchesAt = [&](double share) {
    const TPoint2D point = pair.A.PointByParam(first.ParamA + (second.ParamA - first.ParamA) * share);
    return pair.B.GetClosedPointTo(point).Distance <= pair.Tol + pair.Noise;
  };
  return touchesAt(0.5) && (first.Point.Equals(second.Point, pair.Tol) || (touchesAt(0.25) && touchesAt(0.75)));
}

void Absorb(TContact& place, const TContact& other) {
  const bool isTangent = place.IsTangent || other.IsTangent;
  if (std::tie(other.Kind, other.Gap) < std::tie(place.Kind, place.Gap)) place = other;
  place.IsTangent = isTangent;
}

/// One contact for each place where the segments meet, ascending on the first.
std::vector<TContact> MergeContacts(const TSegmentPair& pair, std::vector<TContact> contacts) {
  if (contacts.size() < 2) return contacts;
  std::sort(contacts.begin(), contacts.end(), [](const TContact& a, const TContact& b) {
    return std::tie(a.ParamA, a.ParamB) < std::tie(b.ParamA, b.ParamB);
  });
  std::vector<TContact> places{contacts.front()};
  for (int i = 1; i < CountOf(contacts); ++i) {
    if (AreOnePlace(pair, contacts[i - 1], contacts[i])) {
      Absorb(places.back(), contacts[i]);
    } else {
      places.push_back(contacts[i]);
    }
  }
  const bool meetAcrossSeam = contacts.front().ParamA == 0 && contacts.back().ParamA == 1 &&
                              pair.A.StartPoint().Equals(pair.A.EndPoint(), pair.Tol);
  if (meetAcrossSeam && places.size() > 1) {
    Absorb(places.front(), places.back());
    places.pop_back();
  }
  return places;
}

/// Adds `point` in its place along the first segment, unless it is known already or belongs to an overlap.
void AddPoint(TCrossings& shared, const TCrossing& point, double tol) {
  for (const TOverlap& overlap : shared.Overlaps) {
    if (point.ParamA >= overlap.From.ParamA && point.ParamA <= overlap.To.ParamA) return;
    if (point.Point.Equals(overlap.From.Point, tol) || point.Point.Equals(overlap.To.Point, tol)) return;
  }
  auto& points = shared.Points;
  if (std::any_of(points.begin(), points.end(),
                  [&](const TCrossing& known) { return known.Point.Equals(point.Point, tol); }))
    return;
  points.insert(
      std::find_if(points.begin(), points.end(), [&](const TCrossing& known) { return known.ParamA > point.ParamA; }),
      point);
}

TCrossings CrossPair(const TSegmentPair& pair) {
  std::vector<TContact> contacts;
  AddEndContacts(pair, contacts);
  TCrossings shared{{}, FindOverlaps(pair, contacts)};
  AddInnerContacts(pair, shared.Overlaps, contacts);
  for (const TOverlap& overlap : shared.Overlaps) {
    contacts.push_back({overlap.From, TContactKind::OverlapEnd});
    contacts.push_back({overlap.To, TContactKind::OverlapEnd});
  }
  for (const TContact& place : MergeContacts(pair, std::move(contacts))) AddPoint(shared, place, pair.Tol);
  return shared;
}

/// Where a cubic that lies on one straight line turns back along it. Overlaps can end there, as they do at ends.
TRoots Folds(const TLABSegline& segment, double tol) {
  if (!segment.IsBezier()) return {};
  const TBezierSegment2D bezier = segment.ToBezier();
  const auto isNearer = [&](TPoint2D a, TPoint2D b) {
    return (a - bezier.StartPt).SquaredLength() < (b - bezier.StartPt).SquaredLength();
  };
  const TLine2D carrier{bezier.StartPt, std::max({bezier.Control1, bezier.Control2, bezier.EndPt}, isNearer)};
  for (const TPoint2D point : {bezier.Control1, bezier.Control2, bezier.EndPt}) {
    if (carrier.DistanceDirect(point) > tol) return {};
  }
  TRoots folds;
  const TPolynomial advance = TCubicForm(bezier).Along(carrier.GetDirection());
  const TRoots stops = StationaryParams(advance);
  for (int i = 0; i < stops.size(); ++i) {
    const double before = advance(stops[i]) - advance(i > 0 ? stops[i - 1] : 0);
    const double after = advance(i + 1 < stops.size() ? stops[i + 1] : 1) - advance(stops[i]);
    if (before * after < 0 && std::min(std::abs(before), std::abs(after)) > tol) folds.Add(stops[i]);
  }
  return folds;
}

std::vector<double> WithEnds(const TRoots& folds) {
  std::vector<double> params{0};
  params.insert(params.end(), folds.begin(), folds.end());
  params.push_back(1);
  return params;
}

/// Crosses the pieces between the parameters `cutsA` with those between `cutsB`.
TCrossings CrossPiecewise(const TSegmentPair& pair, const std::vector<double>& cutsA,
                          const std::vector<double>& cutsB) {
  TCrossings shared;
  std::vector<TCrossing> points;
  for (int i = 1; i < CountOf(cutsA); ++i) {
    for (int j = 1; j < CountOf(cutsB); ++j) {
      const auto onWhole = [&](const TCrossing& at) {
        return TCrossing{at.Point, std::lerp(cutsA[i - 1], cutsA[i], at.ParamA),
                         std::lerp(cutsB[j - 1], cutsB[j], at.ParamB), at.IsTangent};
      };
      const TCrossings found =
          CrossPair({pair.A.Sub(cutsA[i - 1], cutsA[i]), pair.B.Sub(cutsB[j - 1], cutsB[j]), pair.Tol, pair.Noise});
      for (const TCrossing& point : found.Points) points.push_back(onWhole(point));
      for (const TOverlap& overlap : found.Overlaps)
        shared.Overlaps.push_back({onWhole(overlap.From), onWhole(overlap.To)});
    }
  }
  std::stable_sort(shared.Overlaps.begin(), shared.Overlaps.end(),
                   [](const TOverlap& a, const TOverlap& b) { return a.From.ParamA < b.From.ParamA; });
  for (const TCrossing& point : points) AddPoint(shared, point, pair.Tol);
  return shared;
}

}  // namespace

TCrossings CrossSegments(const TLABSegline& a, const TLABSegline& b, double tol) {
  const double magnitude = Magnitude(a) + Magnitude(b);
  if (!(magnitude < kLargestCoordinate) || !std::isfinite(tol)) return {};
  const double noise = kRoundingError * magnitude;
  tol = std::max({tol, noise, a.IsBezier() || b.IsBezier() ? kFinestCubicTol : 0});
  if (!RoughBox(a).IntersectWith(RoughBox(b), tol)) return {};
  if (a.IsLine() && b.IsLine() &&
      (LiesToOneSide(a.ToLine(), b.ToLine(), tol) || LiesToOneSide(b.ToLine(), a.ToLine(), tol)))
    return {};

  // The contacts tell the segments apart by identity, so one that is crossed with itself needs a twin.
  const TLABSegline second = b;
  const TSegmentPair pair{a, second, tol, noise};
  const TRoots foldsA = Folds(a, tol);
  const TRoots foldsB = Folds(b, tol);
  return foldsA.empty() && foldsB.empty() ? CrossPair(pair) : CrossPiecewise(pair, WithEnds(foldsA), WithEnds(foldsB));
}

}  // namespace dravik
