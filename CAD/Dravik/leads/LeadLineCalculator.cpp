#include "CAD/Dravik/leads/LeadLineCalculator.h"

#include "host/kernel/ZorCurve.h"
#include "host/types/MathUtils.h"

namespace dravik::leads::TLeadLineCalculator {
namespace {

constexpr double kSearchMargin = 0.001;
constexpr double kCrossTolerance = 1e-4;
constexpr double kZeroLength = 1e-4;
/// How far from its contact a lead may touch a contour: a straight lead on a straight edge, and all other cases.
constexpr double kStraightContactReach = 0.005;
constexpr double kContactReach = 0.01;
constexpr double kStraightEdgeLength = 1;
/// Tangents that differ by no more than this angle make a cusp.
constexpr double kCuspAngle = 0.01;
constexpr double kLongEdgeLength = 5;
/// How far a corner of the tool path may project from a vertex of its curve, in parameter units.
constexpr double kCornerSnap = 0.1;

bool RadianEquals(double a, double b, double tol) { return fEqual(a, b, tol) || fEqual(std::abs(a - b), kTwoPi, tol); }

std::optional<int> FitToInteger(double value, double tol) {
  const int nearest = Round(value);
  return std::abs(nearest - value) < tol ? std::optional(nearest) : std::nullopt;
}

/// The point is a real crossing, not the lead's own contact.
bool CrossPtIsValid(const TLeadLine& lead, TPoint2D point, const TLABSegline& segment) {
  const bool isStraight = lead.Kind == TLeadKind::Line && segment.IsLine() && segment.Length() >= kStraightEdgeLength;
  return !point.Equals(lead.Contact(), isStraight ? kStraightContactReach : kContactReach);
}

bool LeavesOnScrapSide(const TLeadLine& lead, const TLABPolyline& contour, double param) {
  const TTangentVecs tangents = GetTangentVecs(contour, param);
  const double backward = NormalAngle(tangents.Backward.Angle());
  const double forward = NormalAngle(tangents.Forward.Angle());
  return !RadianEquals(backward, forward, kCuspAngle) &&
         TMathUtils::IsInFloatCircleRange(NormalAngle(lead.InnerSegment().Angle()), backward, forward);
}

bool CheckSeglineCross(const TLine2D& piece, const TLeadLine& lead, const TLABPolyline& contour, int index,
                       bool sideCheck) {
  const TLABSegline& segment = contour[index];
  const TCrossings shared = CrossSegments(segment, piece, kCrossTolerance);
  if (shared.IsEmpty() || segment.IsPoint()) return false;

  const auto isReal = [&](const TCrossing& at) { return CrossPtIsValid(lead, at.Point, segment); };
  if (!shared.Overlaps.empty()) {
    return std::ranges::any_of(shared.Overlaps,
                               [&](const TOverlap& overlap) { return isReal(overlap.From) || isReal(overlap.To); });
  }
  if (std::ranges::any_of(shared.Points, isReal)) return true;
  if (!sideCheck || !contour.IsClosed()) return false;

  const double within = std::clamp(shared.Points.front().ParamA, 0.0, 1.0);
  return !LeavesOnScrapSide(lead, contour, index + (TMathUtils::IsInteger(within) ? Round(within) : within));
}

/// The first segment with a length, from `index` on in the direction `step`. Nothing when an open contour ends first.
std::optional<int> SegmentWithLength(const TLABPolyline& contour, int index, int step) {
  const int count = contour.Count();
  for (int passed = 0; passed < count; ++passed, index += step) {
    if (contour.IsClosed()) index = Wrap(index, count);
    if (index < 0 || index >= count) break;
    if (contour[index].Length() > kZeroLength) return index;
  }
  return std::nullopt;
}

/// The indices below `count` by ascending key; equal ones keep their order.
template <class TKeyOf>
std::vector<int> SortedIndices(int count, const TKeyOf& keyOf) {
  std::vector<std::pair<double, int>> keyed;
  keyed.reserve(count);
  for (int i = 0; i < count; ++i) keyed.emplace_back(keyOf(i), i);
  std::ranges::sort(keyed);
  std::vector<int> indices;
  indices.reserve(count);
  for (const auto& entry : keyed) indices.push_back(entry.second);
  return indices;
}

std::vector<double> SpreadOverSegments(const TZorCurve& curve, const TLABPolyline& contour, int count) {
  std::vector<double> params;
  for (int i = 0; i < count; ++i) {
    const double place = static_cast<double>(i) * contour.Count() / count;
    const double within = fEqual(Frac(place), 0) ? 0.5 : Frac(place);
    params.push_back(curve.ParamAtPoint(contour[Floor(place)].PointByParam(within)));
  }
  return params;
}

/// The directions at the contact cannot tell the side of a lead that leaves a bend on its tangent; its free end can.
bool EndsInMaterial(const TLeadLine& lead, const TLABPolyline& contour) {
  if (!contour.IsClosed()) return false;
  const TPointRelation material = contour.IsClockwise() ? TPointRelation::Outside : TPointRelation::Inside;
  return contour.RelationWithPoint(lead.FreeEnd()) == material;
}

}  // namespace

bool CheckCross(const TLeadLine& lead, const TLABPolyline& contour, bool sideCheck) {
  if (!lead.HasExtent()) return false;
  // Piece by piece, so that a long slanting lead asks about the segments along it rather than all those in its box.
  for (int i = 0; i < lead.Line.SegmentCount(); ++i) {
    const TLine2D piece = lead.Line.Line(i);
    for (const int index : contour.SegmentsNear(piece, kSearchMargin)) {
      if (contour[index].BoundBox().IntersectWith(piece.GetBoundBox(), kSearchMargin) &&
          CheckSeglineCross(piece, lead, contour, index, sideCheck))
        return true;
    }
  }
  return sideCheck && EndsInMaterial(lead, contour);
}

TTangentVecs GetTangentVecs(const TLABPolyline& contour, double param) {
  if (TMathUtils::IsInteger(param)) param = Round(param);
  const int index = Floor(param);
  const bool isVertex = index == param;
  const std::optional<int> before = SegmentWithLength(contour, isVertex ? index - 1 : index, -1);
  const std::optional<int> after = SegmentWithLength(contour, index, +1);
  return {.Backward = -contour.LeftTangentVector(before && (isVertex || *before != index) ? *before + 1 : param),
          .Forward = contour.RightTangentVector(after && *after != index ? *after : param)};
}

std::vector<double> CalcCandidateLeadPossInLongEdge(const TZorCurve& curve, const TLABPolyline& contour, int count) {
  if (contour.IsEmpty()) return {};
  const auto straightLength = [&](int i) { return contour[i].IsLine() ? contour[i].Length() : 0; };
  std::vector<double> params;
  for (const int i : SortedIndices(contour.Count(), [&](int edge) { return -straightLength(edge); })) {
    if (CountOf(params) >= count || straightLength(i) < kLongEdgeLength) break;
    params.push_back(curve.ParamAtPoint(contour[i].ToLine().MidPoint()));
  }
  return params.empty() ? SpreadOverSegments(curve, contour, count) : params;
}

std::vector<double> CalcCandidateLeadPossInCorner(const TZorCurve& curve, const TLABPolyline& contour, int count) {
  TLABPolyline loop = contour;
  loop.SetIsClockwise(false);
  const auto bluntness = [&](int vertex) {
    const TPoint2D arriving = loop[Wrap(vertex - 1, loop.Count())].TangentVector(1);
    return std::abs(kPi - loop[vertex].TangentVector(0).AngleFrom(arriving));
  };
  std::vector<double> params;
  for (const int vertex : SortedIndices(loop.Count(), bluntness)) {
    if (CountOf(params) >= count) break;
    const std::optional<int> param = FitToInteger(curve.ParamAtPoint(loop[vertex].StartPoint()), kCornerSnap);
    if (param && std::ranges::find(params, *param) == params.end()) params.push_back(*param);
  }
  return params;
}

}  // namespace dravik::leads::TLeadLineCalculator
