/*
 * Finds the corner that a picked point means, solves its treatment and builds the curve that
 * replaces the old one, or only the new pieces for a preview. Solve goes from the pick to a
 * vertex, from there to the two legs, and from the legs to the solved corner. Treated then puts
 * that corner into the segment list and copies the attributes over. A step that fails answers
 * nothing, and the public methods turn this into a null curve. Legs are indices into the segment
 * list, so both must be taken from the same state of the curve.
 */
#include "CAD/Dravik/corners/SingleCorner.h"

namespace dravik::corners {
namespace {

using enum TCornerType;

/// What the user asks for.
struct TRequest {
  TPoint2D Pick;
  TCornerType Type;
  double Param1;
  // Only the chamfer and the notch have a second size; the round types and the relief ignore it.
  double Param2;
  // The corner of the box opposite to Pick. It is read only when restoring, and its absence means
  // a click.
  std::optional<TPoint2D> BoxCorner;
};

/// A solved corner and its place among the segments of its curve.
template <class TSegment>
struct TSolution {
  std::vector<TSegment> Segments;
  // SegOut is smaller than SegIn when the corner lies across the seam of a closed curve.
  TLegIndices Legs;
  TCorner<TSegment> Corner;
};

/// The index of the vertex that `pick` means, from 0 to the segment count.
std::optional<int> PickedVertex(const TZorCurve& curve, TPoint2D pick, bool force) {
  const TLABPolyline& chain = curve.Geometry();
  if (chain.IsEmpty()) return std::nullopt;
  // The whole part of the parameter is the segment index. On four segments a parameter of 4, the
  // very end, would give index 4, so it is held at 3.
  const int index = std::min(Floor(curve.ParamAtPoint(pick)), chain.Count() - 1);
  const double toStart = pick.DistanceTo(chain[index].StartPoint());
  const double toEnd = pick.DistanceTo(chain[index].EndPoint());
  if (!force && std::min(toStart, toEnd) > TSingleCorner::kPickDistance) return std::nullopt;
  // For a pick on segment 3 this gives vertex 3 or 4, whichever is nearer, and 3 when both are
  // equally far. On the last segment the answer can equal the segment count.
  return toEnd < toStart ? index + 1 : index;
}

/// The ends of an open curve are no corners, and one segment makes none with itself.
std::optional<int> CornerAtVertex(const TZorCurve& curve, int vertex) {
  const int count = curve.Geometry().Count();
  if (vertex > 0 && vertex < count) return vertex;
  // On a closed curve of four segments, vertices 0 and 4 are the same place and both become 4. The
  // leg before is then segment 3, and the leg after wraps round to 0.
  return curve.GetIsClosed() && count > 1 ? std::optional(count) : std::nullopt;
}

// Two overloads under one name, so that the FindLegs template can serve both kinds of curve.
std::optional<TLegIndices> LegsBeside(int index, TPoint2D pick, const TZorLwPolyline& polyline) {
  return TSingleCorner::CalcSegInOut(index, pick, polyline);
}
std::optional<TLegIndices> LegsBeside(int index, TPoint2D pick, const TZorPolyBezier& bezier) {
  return TSingleCorner::BezierCalcSegInOut(index, pick, bezier);
}

template <class TCurve>
std::optional<TLegIndices> FindLegs(const TCurve& curve, std::optional<int> index, const TRequest& request) {
  const bool restores = request.Type == ssRestoreRight;
  // Comes before the test of `index`, because the box finds the legs by itself and works even
  // where no vertex lies near the pick.
  if (restores && request.BoxCorner) return TSingleCorner::CalcSegInOut(request.Pick, *request.BoxCorner, curve);
  if (!index) return std::nullopt;
  if (restores) return LegsBeside(*index, request.Pick, curve);
  return TSingleCorner::CornerLegs(curve, *index);
}

template <class TSegment>
std::optional<TSolution<TSegment>> SolveBetween(std::vector<TSegment> segments, std::optional<TLegIndices> legs,
                                                const TRequest& request) {
  if (!legs) return std::nullopt;
  const TSegment& in = segments[legs->SegIn];
  const TSegment& out = segments[legs->SegOut];
  // A click restores only a right angle, while a box also accepts other angles that the solver
  // allows.
  auto corner = request.Type == ssRestoreRight
                    ? TSingleCorner::TryRestoreRightCorner(in, out, !request.BoxCorner)
                    : TSingleCorner::TryCorner(in, out, request.Param1, request.Param2, request.Type);
  if (!corner) return std::nullopt;
  // `in` and `out` refer into `segments`, so the list is moved only after the corner has been
  // solved.
  return TSolution<TSegment>{std::move(segments), *legs, std::move(*corner)};
}

/// A relief runs round the wider side of its corner. Where the part is convex, as at an outer corner of an outline or
/// an inner one of a hole, that side is scrap, and the relief would add to the part in place of cutting into it. An
/// open curve has no side of its own, and keeps its reliefs.
bool ReliefWouldGrowThePart(const TZorLwPolyline& polyline, const TPolySegments& segments, TLegIndices legs) {
  if (!polyline.GetIsClosed()) return false;
  // Positive for a left turn. On a counterclockwise square with the part on its left, the
  // directions (1, 0) and (0, 1) give 1, so the corner is convex and the relief is refused.
  const double turn = segments[legs.SegIn].Line().GetDirection().CrossMul(segments[legs.SegOut].Line().GetDirection());
  // Legs in line with each other have no wider side, so there is nothing to refuse.
  if (fEqual(turn, 0)) return false;
  const bool isPartOnLeft = polyline.IsScrapOnRight();
  return (turn > 0) == isPartOnLeft;
}

auto Solve(TZorLwPolyline& polyline, const TRequest& request) {
  // This may shorten the polyline, so nothing is read before it.
  const auto index = TSingleCorner::CalcIdxOfSeg(polyline, request.Pick, request.Type == ssRestoreRight);
  TPolySegments segments = SegmentsOf(polyline);
  auto legs = FindLegs(polyline, index, request);
  // Without legs SolveBetween answers nothing, so a refused relief looks to the caller like any
  // corner that cannot be treated.
  if (legs && request.Type == ssRelease && ReliefWouldGrowThePart(polyline, segments, *legs)) legs.reset();
  return SolveBetween(std::move(segments), legs, request);
}

// Needs no test for reliefs, since TryCorner has none for cubics.
auto Solve(const TZorPolyBezier& bezier, const TRequest& request) {
  const auto index = TSingleCorner::CalcBezierIdxOfSeg(bezier, request.Pick);
  return SolveBetween(SegmentsOf(bezier), FindLegs(bezier, index, request), request);
}

/// The segments with the treated corner put in, and without those between its legs. A corner across the seam goes to
/// the end. With `joinsStraight`, a piece beside a used-up leg becomes one with the straight neighbour that it
/// continues.
template <class TSegment>
std::vector<TSegment> WithCorner(const TSolution<TSegment>& solution, bool joinsStraight) {
  const auto& [segments, legs, corner] = solution;
  const bool atSeam = legs.SegOut < legs.SegIn;
  // Takes the untouched segments before the first leg. With legs 1 and 2 of four, that is segment
  // 0, and segment 3 follows at the end. With legs 3 and 0 across the seam, it is 1 and 2, and the
  // result runs 1, 2, leg 3, the new pieces, leg 0.
  std::vector<TSegment> result(segments.begin() + (atSeam ? legs.SegOut + 1 : 0), segments.begin() + legs.SegIn);
  const auto appendAfterLeg = [&](const TSegment& leg, auto first, auto last) {
    // A treatment may use up a whole leg. Such a leg has no length and is left out, so that no
    // empty segment enters the curve.
    if (HasLength(leg)) {
      result.push_back(leg);
    } else if (joinsStraight && first != last && !result.empty() && ContinuesStraight(result.back(), *first)) {
      // Moves `first` past the joined piece, or the insertion below would add it a second time.
      result.back() = Joined(result.back(), *first++);
    }
    result.insert(result.end(), first, last);
  };
  appendAfterLeg(corner.SegIn, corner.Gap.begin(), corner.Gap.end());
  // Across the seam nothing may follow the second leg, as the segments after it already stand at
  // the front.
  appendAfterLeg(corner.SegOut, atSeam ? segments.end() : segments.begin() + legs.SegOut + 1, segments.end());
  return result;
}

/// The segments with the legs extended and all between them gone. Across the seam, the corner becomes the seam.
template <class TSegment>
std::vector<TSegment> WithRestoredCorner(const TSolution<TSegment>& solution) {
  const auto [in, out] = solution.Legs;
  std::vector<TSegment> result = solution.Segments;
  result[in] = solution.Corner.SegIn;
  result[out] = solution.Corner.SegOut;
  // With legs 4 and 1 of six segments, 1 to 4 remain. The end of 4 and the start of 1 now meet in
  // the restored corner, and 5 and 0 are gone.
  if (out < in) return {result.begin() + out, result.begin() + in + 1};
  // With legs 1 and 3 this removes segment 2; for neighbouring legs the range is empty.
  result.erase(result.begin() + in + 1, result.begin() + out);
  return result;
}

void SetSegmentsOf(TZorLwPolyline& polyline, const TPolySegments& segments) {
  polyline.SetPoints(VerticesOf(segments, polyline.GetIsClosed()));
}
void SetSegmentsOf(TZorPolyBezier& bezier, TBezierSegments segments) { bezier.SetSegments(std::move(segments)); }

// TCurve is const for a poly-Bezier but not for a polyline, which Solve may shorten. The result
// must be writable in both cases, hence the removed const.
template <class TCurve>
std::shared_ptr<std::remove_const_t<TCurve>> Treated(TCurve& curve, const TRequest& request) {
  const auto solution = Solve(curve, request);
  if (!solution) return nullptr;
  std::shared_ptr<std::remove_const_t<TCurve>> result;
  if (request.Type == ssRestoreRight) {
    // Restoring works on a clone and exchanges only its segments, while the other treatments build
    // a bare curve that gets its attributes from the steps below.
    result = CloneOf(curve);
    SetSegmentsOf(*result, WithRestoredCorner(*solution));
  } else {
    // Chamfers and notches add straight pieces, which can run on in line with a neighbour once a
    // leg is used up. The round types keep their pieces separate.
    result = CurveOf(WithCorner(*solution, request.Type == ssFlat || request.Type == ssRight), curve.GetIsClosed());
  }
  TakeOver(*result, curve);
  result->SetCornerMark(curve.GetCornerMark());
  return result;
}

}  // namespace

// Null means that the corner cannot be treated. Even then `polyline` may have lost an end point
// that repeated its first, as CalcIdxOfSeg removes it before the corner is solved.
TPolylinePtr TSingleCorner::LwPolyCorner(TZorLwPolyline& polyline, TPoint2D pick, TCornerType type, double param1,
                                         double param2, std::optional<TPoint2D> boxCorner) {
  return Treated(polyline, {pick, type, param1, param2, boxCorner});
}

TPolyBezierPtr TSingleCorner::BezierCorner(const TZorPolyBezier& bezier, TPoint2D pick, TCornerType type, double param1,
                                           double param2, std::optional<TPoint2D> boxCorner) {
  return Treated(bezier, {pick, type, param1, param2, boxCorner});
}

// Gives only the pieces between the legs, as an open curve without attributes. Curves other than
// polylines and poly-Beziers give null.
TCurvePtr TSingleCorner::CornerPieces(const TZorCurve& curve, TPoint2D pick, TCornerType type, double param1,
                                      double param2, std::optional<TPoint2D> boxCorner) {
  const TRequest request{pick, type, param1, param2, boxCorner};
  const auto piecesOf = [](const auto& solution) -> TCurvePtr {
    return solution ? CurveOf(solution->Corner.Gap, false) : nullptr;
  };
  if (const auto* polyline = dynamic_cast<const TZorLwPolyline*>(&curve))
    return piecesOf(Solve(*CloneOf(*polyline), request));
  if (const auto* bezier = dynamic_cast<const TZorPolyBezier*>(&curve)) return piecesOf(Solve(*bezier, request));
  return nullptr;
}

std::optional<int> TSingleCorner::CalcIdxOfSeg(TZorLwPolyline& polyline, TPoint2D pick, bool force) {
  const auto vertex = PickedVertex(polyline, pick, force);
  if (!vertex) return std::nullopt;
  const int last = polyline.GetPointCount() - 1;
  const bool repeatsFirst =
      polyline.GetIsClosed() && last > 0 && polyline.GetPoint(last).Point.Equals(polyline.GetPoint(0).Point);
  // A closed square stored with five points has a segment without length at its seam. For a pick
  // there, vertex 0, 4 or 5, the fifth point goes, and CornerAtVertex then reads a count of four
  // and answers 4 for each of them. Picks at other vertices leave the points alone, as their
  // numbers do not depend on the last one.
  if (repeatsFirst && (*vertex == 0 || *vertex >= last)) polyline.DeleteLastPoint();
  return CornerAtVertex(polyline, *vertex);
}

std::optional<int> TSingleCorner::CalcBezierIdxOfSeg(const TZorPolyBezier& bezier, TPoint2D pick) {
  const auto vertex = PickedVertex(bezier, pick, false);
  return vertex ? CornerAtVertex(bezier, *vertex) : std::nullopt;
}

// Walks back from the vertex for the first leg and on from it for the second, passing over
// segments without length. On a closed curve of four segments, index 4 starts at 3 and at 4, which
// wraps to 0; if 3 is a mere point, the first leg is 2.
std::optional<TLegIndices> TSingleCorner::CornerLegs(const TZorCurve& curve, int index) {
  const TLABPolyline& chain = curve.Geometry();
  const int count = chain.Count();
  const auto withLength = [&](int segment, int step) -> std::optional<int> {
    // At most one round, so the search also ends on a curve that consists of points alone.
    for (int passed = 0; passed < count; ++passed, segment += step) {
      // An open curve has nothing beyond its ends, so the index must not wrap there.
      if (!curve.GetIsClosed() && (segment < 0 || segment >= count)) return std::nullopt;
      if (!chain[Wrap(segment, count)].IsPoint()) return Wrap(segment, count);
    }
    return std::nullopt;
  };
  const auto in = withLength(index - 1, -1);
  const auto out = withLength(index, 1);
  // Both walks reach the same segment when it is the only one with length, and it makes no corner
  // with itself.
  if (!in || !out || *in == *out) return std::nullopt;
  return TLegIndices{*in, *out};
}

std::optional<TPolyCorner> TSingleCorner::TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                    double param1, double param2, TCornerType type) {
  switch (type) {
    case ssOutRound: return TRoundCorner::TryCorner(seg1, seg2, param1);
    // The mirrored fillet is solved for two straight legs only, whereas the plain fillet above
    // also takes arcs.
    case ssInRound: return TRoundCorner::TryCornerLineLine(seg1, seg2, param1, false);
    case ssFlat: return TFlatCorner::TryCornerLineLine(seg1, seg2, param1, param2);
    case ssRight: return TRightCorner::TryCornerLineLine(seg1, seg2, param1, param2);
    case ssRelease: return TReleaseCorner::TryCorner(seg1, seg2, param1);
    // Restoring ends here without a result, because it goes through TryRestoreRightCorner instead.
    default: return std::nullopt;
  }
}

std::optional<TBezierCorner> TSingleCorner::TryCorner(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                      double param1, double param2, TCornerType type) {
  switch (type) {
    case ssOutRound: return TRoundCorner::TryCornerBezier(seg1, seg2, param1);
    case ssInRound: return TRoundCorner::TryInCornerBezier(seg1, seg2, param1);
    case ssFlat: return TFlatCorner::TryBezierCornerLineLine(seg1, seg2, param1, param2);
    case ssRight: return TRightCorner::TryBezierCornerLineLine(seg1, seg2, param1, param2);
    // Besides restoring, this also covers the relief, so a poly-Bezier gets none.
    default: return std::nullopt;
  }
}

std::optional<TPolyCorner> TSingleCorner::TryRestoreRightCorner(const TZorLwPolySegment& seg1,
                                                                const TZorLwPolySegment& seg2, bool needRightAngle) {
  return TRestoreRightCorner::TryRestoreRightLineLine(seg1, seg2, needRightAngle);
}

std::optional<TBezierCorner> TSingleCorner::TryRestoreRightCorner(const TBezierSegment2D& seg1,
                                                                  const TBezierSegment2D& seg2, bool needRightAngle) {
  return TRestoreRightCorner::TryBezierRestoreRightLineLine(seg1, seg2, needRightAngle);
}

}  // namespace dravik::corners
