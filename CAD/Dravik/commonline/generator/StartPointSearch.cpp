/*
 * Chooses where a closed cut starts. The pieces of the curve are first stripped of over-cuts; a
 * vertex search then scores their corners if corners are preferred, and a run search over segment
 * middles takes over when that is not wanted or finds nothing. In both, candidates compete by a
 * score that falls with distance, and the first of equals wins. Separately, a start that already
 * sits on a spike can be moved along the curve to a segment middle.
 */
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/geometry/PointSets.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::commonline {
namespace {

/// The room (mm) that a start needs: from the end of a common edge, from a spike, and as the length of a side.
constexpr double kClearance = 3.0;
constexpr double kMinHeatDistance = 10.0;
// Also the bonus for a vertex with enough room, which puts it ahead of those without.
constexpr double kFullScore = 1000;
constexpr double kCuspAngle = DegToRad(175);
constexpr double kSameDirectionAngle = DegToRad(5);
constexpr double kCornerAngle = DegToRad(30);
// In radians, about 2 degrees.
constexpr double kSpikeAngle = 0.035;
/// The step in parameter by which a direction is read off a curve.
constexpr double kProbeStep = 0.01;

// Distance 0 gives 1000 and distance 100 about 905. The score does not go below 0, so a first
// candidate beats the initial -1 of TBestPoint.
double ScoreOf(double distance) { return std::pow(0.999, distance) * kFullScore; }

/// The piece without the segments that it runs through twice. Those are over-cuts, which lie on a neighbour's contour.
TLABPolyline WithoutOverCuts(const TZorCurve& piece) {
  const TLABPolyline& chain = piece.Geometry();
  TLABPolyline own;
  for (const TLABSegline& segment : chain.Segments()) {
    const TPoint2D middle = segment.PointByParam(0.5);
    // A segment counts as retraced when another one has the same middle and swapped ends. The test
    // holds for both of them, so the way out and the way back are both dropped.
    const bool isRetraced = std::ranges::any_of(chain.SegmentsNear(TRect2D::Around(middle, kJoinTol)), [&](int index) {
      const TLABSegline& other = chain[index];
      return &other != &segment && other.PointByParam(0.5).Equals(middle, kJoinTol) &&
             other.StartPoint().Equals(segment.EndPoint(), kJoinTol) &&
             other.EndPoint().Equals(segment.StartPoint(), kJoinTol);
    });
    if (!isRetraced) own.Add(segment);
  }
  return own;
}

/// A piece's own stretches, which offer the candidates of a start.
struct TOwnChain {
  TLABPolyline Chain;
  // Not owned. It refers to the full piece, whose box and ends Score needs, not to the stripped
  // chain.
  const TZorCurve* Piece = nullptr;
};

/// Of every piece, what is not an over-cut. Where nothing is left, as of a loop that only runs there and back, the
/// curve itself, so that a start always lies on it.
std::vector<TOwnChain> OwnChains(const TZorCurve& curve, const TCurveList& pieces) {
  std::vector<TOwnChain> chains;
  for (const TCurvePtr& piece : pieces) {
    TLABPolyline chain = WithoutOverCuts(*piece);
    if (!chain.IsEmpty()) chains.push_back({std::move(chain), piece.get()});
  }
  if (chains.empty()) chains.push_back({curve.Geometry(), &curve});
  return chains;
}

/// The first of the candidates with the highest score.
struct TBestPoint {
  std::optional<TPoint2D> Point;
  double Score = -1;

  void Offer(TPoint2D point, double score) {
    // The strict comparison keeps the earlier of two equal candidates, so the order of offering
    // decides ties.
    if (score > Score) *this = {point, score};
  }
};

class TVertexSearch {
 public:
  TVertexSearch(const TZorCurve& curve, const TStartPointSearch& search) : FCurve(curve), FSearch(search) {
    for (const TCurvePtr& edge : search.Edges) {
      FEdgeEnds.Add(edge->GetStartPoint());
      FEdgeEnds.Add(edge->GetEndPoint());
    }
    FEdgeEnds.SortByXY();
  }

  std::optional<TPoint2D> Run(const std::vector<TOwnChain>& chains) const {
    TBestPoint best;
    for (const TOwnChain& own : chains) {
      const auto offer = [&](TPoint2D vertex, const TLABSegline& segment) {
        if (!IsCusp(vertex) && !IsSharedWithNeighbour(vertex, segment)) best.Offer(vertex, Score(vertex, *own.Piece));
      };
      // The loop below offers only the ends of segments, so the start of the chain needs an offer
      // of its own. Chain[0] relies on OwnChains leaving out empty chains.
      offer(own.Chain.StartPoint(), own.Chain[0]);
      for (const TLABSegline& segment : own.Chain.Segments()) offer(segment.EndPoint(), segment);
    }
    return best.Point;
  }

 private:
  bool IsCusp(TPoint2D vertex) const {
    if (!dynamic_cast<const TZorPolyCurve*>(&FCurve)) return false;
    // Tangents that differ by more than 175 degrees mean that the curve all but reverses here.
    const auto turnsBackAt = [&](int param) {
      return FCurve.PointAtParam(param).Equals(vertex, kPointTol) &&
             FCurve.TangentBefore(param).AngleBetween(FCurve.TangentAfter(param)) > kCuspAngle;
    };
    const TLABPolyline& chain = FCurve.Geometry();
    return std::ranges::any_of(chain.SegmentsNear(TRect2D::Around(vertex, kPointTol)), [&](int index) {
      // Segment `index` runs from parameter `index` to `index + 1`, so both its ends are tested. A
      // sharp turn between two straight segments is no cusp here.
      return !chain[index].IsStraight() && (turnsBackAt(index) || turnsBackAt(index + 1));
    });
  }

  bool IsSharedWithNeighbour(TPoint2D vertex, const TLABSegline& segment) const {
    if (!FSearch.NeighbourPiecesAt) return false;
    const bool startsHere = segment.StartPoint().Equals(vertex, kPointTol);
    // Points from the vertex into the segment, whichever end the vertex is, so that it can be
    // compared with the neighbour's direction from the same vertex.
    const TPoint2D direction = segment.PointByParam(startsHere ? kProbeStep : 1 - kProbeStep) - vertex;
    return std::ranges::any_of(FSearch.NeighbourPiecesAt(vertex), [&](const TCurvePtr& piece) {
      if (!EndsAt(*piece, vertex, kPointTol)) return false;
      const double probe = piece->GetStartPoint().Equals(vertex, kPointTol)
                               ? piece->ParamAtPoint(piece->GetStartPoint()) + kProbeStep
                               : piece->ParamAtPoint(piece->GetEndPoint()) - kProbeStep;
      // Less than 5 degrees apart, the two leave the vertex along the same line, and a start there
      // would lie on the neighbour's cut as well.
      return (piece->PointAtParam(probe) - vertex).AngleBetween(direction) < kSameDirectionAngle;
    });
  }

  double Score(TPoint2D vertex, const TZorCurve& piece) const {
    const TRect2D box = piece.GetBoundBox();
    // For a single member the best vertex is not the nearest to Ref but one at this distance: a
    // box of 300 by 200 wants 50, so a vertex at 60 is off by 10 and scores about 990 before the
    // bonus. Otherwise the nearest wins.
    const double wanted = FSearch.IsSingleMember ? std::max((box.Width() + box.Height()) / 10, kMinHeatDistance) : 0;
    const bool isNearEnd =
        FEdgeEnds.IndexOfByXY(vertex, kClearance) >= 0 || (!piece.Geometry().IsClosed() && EndsAt(piece, vertex));
    return ScoreOf(std::abs(vertex.DistanceTo(FSearch.Ref) - wanted)) + (isNearEnd ? 0 : kFullScore);
  }

  const TZorCurve& FCurve;
  const TStartPointSearch& FSearch;
  TVPoint2DList FEdgeEnds;
};

/// Offers the middles of long segments and, while there is none, of runs of short ones between corners.
class TRunSearch {
 public:
  explicit TRunSearch(TPoint2D ref) : FRef(ref) {}

  void Scan(const TLABPolyline& chain) {
    // A run does not continue into the next chain, whereas FBest and FLongFound carry over from
    // chain to chain.
    int runStart = kNoRun;
    double runLength = 0;
    for (int i = 0; i < chain.Count(); ++i) {
      const double length = chain[i].Length();
      if (length >= kClearance) {
        runStart = kNoRun;
        // The first long segment discards what short runs have offered so far; later ones compete
        // with it.
        if (!std::exchange(FLongFound, true)) FBest = {};
        Offer(chain[i], length);
      } else if (runStart == kNoRun) {
        runStart = i;
        runLength = length;
      } else if (!FLongFound) {
        // An open run always has a segment before this one, so `i - 1` is valid.
        if (chain[i].TangentVector(0).AngleBetween(chain[i - 1].TangentVector(1)) > kCornerAngle) {
          // The segment halfway by index stands for the run: one of segments 4 to 9 that ends at a
          // corner before 10 offers the middle of segment 7.
          Offer(chain[(runStart + i) / 2], runLength);
          runStart = i;
          runLength = 0;
        }
        runLength += length;
      }
    }
    if (runStart != kNoRun) Offer(chain[(runStart + chain.Count()) / 2], runLength);
  }

  std::optional<TPoint2D> Best() const { return FBest.Point; }

 private:
  static constexpr int kNoRun = -1;

  void Offer(const TLABSegline& segment, double weight) {
    // Protects the division below from a run or segment without length.
    if (fEqual(weight, 0)) return;
    const TPoint2D middle = segment.PointByParam(0.5);
    // Length makes up for distance: a middle 30 away on a length of 20 counts as 1.5 and beats one
    // 10 away on a length of 5, which counts as 2.
    FBest.Offer(middle, ScoreOf(middle.DistanceTo(FRef) / weight));
  }

  TPoint2D FRef;
  TBestPoint FBest;
  bool FLongFound = false;
};

bool StartsOnSpike(const TZorCurve& curve) {
  // On curves shorter than 0.5 the reach shrinks with the length, so that the two probes do not
  // run into each other on the far side.
  const double reach = std::min(0.1, 0.2 * curve.Length());
  const auto toward = [&](double length) {
    return curve.PointAtParam(curve.ParamAtLength(length, curve.PathStartParam())) - curve.GetPathStart();
  };
  // Seen from the start, the ways ahead and back point in nearly the same direction on a spike,
  // and in opposite directions on a smooth stretch.
  return toward(reach).AngleBetween(toward(-reach)) <= kSpikeAngle;
}

}  // namespace

TPoint2D FindStartPoint(const TZorCurve& curve, const TStartPointSearch& search) {
  const std::vector<TOwnChain> chains = OwnChains(curve, search.Pieces);
  if (search.PreferVertex) {
    if (const auto vertex = TVertexSearch(curve, search).Run(chains)) return *vertex;
  }
  TRunSearch runs(search.Ref);
  for (const TOwnChain& own : chains) runs.Scan(own.Chain);
  // The present start remains when no chain has offered a candidate.
  return runs.Best().value_or(curve.GetPathStart());
}

TPoint2D NearestToMinCorner(const TZorCurve& curve) { return curve.GetClosedPointTo(curve.GetBoundBox().Min).Point; }

bool HasSingleMember(const TZorShape& part) {
  const auto* insert = dynamic_cast<const TZorInsert*>(&part);
  // A part that is no insert counts as a single member, and so does an insert with one shape or
  // none.
  return !insert || insert->GetShapeCount() < 2;
}

bool MoveStartOffSpike(TZorCurve& curve, const std::function<bool(TPoint2D)>& isOnOverCut) {
  if (!curve.GetIsClosed() || !StartsOnSpike(curve)) return false;
  const TRect2D box = curve.GetBoundBox();
  // Small curves ask for less room than 3 mm: a box of 4 by 2 needs only 1.5.
  const double minDistance = std::min(kClearance, (box.Width() + box.Height()) / 4);
  const TPoint2D tip = curve.GetPathStart();
  TPoint2D best = tip;
  for (int step = 0; step < curve.Geometry().Count(); ++step) {
    // The parameter wraps at the seam.
    const TPoint2D middle = curve.PointAtParam(curve.PathStartParam() + step + 0.5);
    if (isOnOverCut(middle)) continue;
    // Remembered even when it is too close, so that a curve without a middle far enough away still
    // gets one off the over-cuts. If there is none, the start stays at the tip.
    best = middle;
    if (middle.DistanceTo(tip) >= minDistance) break;
  }
  curve.SetPathStart(best);
  return true;
}

}  // namespace dravik::commonline
