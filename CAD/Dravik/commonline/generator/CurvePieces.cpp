/*
 * Takes pieces out of curves by parameter and builds longer paths from pieces. Taking a piece can
 * give null, which callers have to expect. ChainEndToStart looks for an order in which the pieces
 * follow each other, while InternalCheckAndConnectCurves keeps the given order and merges
 * neighbours whose cut goes on. Both change the curves they are given: the first reverses them,
 * the second takes gaps off.
 */
#include "CAD/Dravik/commonline/generator/CurvePieces.h"

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "host/kernel/CurveCleanup.h"
#include "host/kernel/CurveConnect.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorConnear.h"
#include "host/runtime/Log.h"

namespace dravik::commonline {
namespace {

constexpr double kMicroSegLength = 0.001;
/// A cut that starts this close to where the last one ended is the same cut.
constexpr double kSameCutTol = 0.001;

constexpr double kFirstChainTol = 0.001;
constexpr double kChainTolStep = 0.005;
constexpr double kMaxChainTol = 0.1;

/// The index of the last curve of `pool` with an end at `point`, turned to start there; or -1.
int TurnLastCurveAt(const TCurveList& pool, TPoint2D point, double tol) {
  // The end is tested before the start, so a curve with both ends at the point, such as a closed
  // one, is reversed.
  for (int i = CountOf(pool) - 1; i >= 0; --i) {
    if (pool[i]->GetEndPoint().Equals(point, tol)) {
      pool[i]->ReverseDir();
      return i;
    }
    if (pool[i]->GetStartPoint().Equals(point, tol)) return i;
  }
  return -1;
}

int IndexOfPieceAt(TPoint2D point, const TZorCurve& joined, const TCurveList& pieces) {
  if (pieces.size() == 1) return 0;
  if (!dynamic_cast<const TZorPolyCurve*>(&joined)) {
    TCerr::W("wrong type of curve");
    return 0;
  }
  for (int i = 0; i < CountOf(pieces); ++i) {
    if (EndsAt(*pieces[i], point, kJoinTol)) return i;
  }
  return 0;
}

bool Continues(const TZorCurve& curve, const TZorCurve& next) {
  return curve.GetPathEnd().DistanceTo(next.GetPathStart()) < kSameCutTol &&
         curve.GetChannelPort() == next.GetChannelPort();
}

/// In pairs, round after round, so that a long run is not copied once for each of its curves.
TCurvePtr ConnectRun(TCurveList run) {
  // Five curves become three, then two, then one. An odd one out moves on unjoined, and the order
  // holds because only neighbours are paired. A run of one comes back as the same object, not a
  // copy; an empty run is not allowed.
  while (run.size() > 1) {
    TCurveList pairs;
    for (int i = 0; i < CountOf(run); i += 2) {
      pairs.push_back(i + 1 < CountOf(run) ? TZorCurveConnectExt::ConnectCurve(*run[i], *run[i + 1]) : run[i]);
    }
    run = std::move(pairs);
  }
  return run.front();
}

}  // namespace

TCurvePtr SubWithJoints(const TZorCurve& curve, double from, double to) {
  TCurvePtr piece = curve.Sub(from, to);
  if (piece) piece->CopyMicroConnects(curve, true);
  return piece;
}

TCurvePtr SubCurvePassedOrigin(const TZorCurve& curve, double fromParam, double toParam) {
  // On a range of 0 to 10, going from 8 to 2 takes 8 to 10 and appends 0 to 2. If one of the two
  // is empty, the other is the whole answer.
  TCurvePtr tail = curve.Sub(fromParam, curve.EndParam());
  TCurvePtr head = curve.Sub(0, toParam);
  if (!tail || !head) return tail ? tail : head;
  const auto joined = As<TZorPolyCurve>(tail);
  Assert(joined != nullptr, "Only a polyline or a poly-Bezier can be followed through its seam.");
  joined->ConnectWith(*head);
  return joined;
}

TCurvePtr ClipCurveWithOverCut(const TZorCurve& curve, TPoint2D point) {
  return curve.Sub(curve.ParamAtPoint(point), curve.EndParam());
}

TCurvePtr RemoveMicroSeg(const TCurvePtr& curve) {
  TCurvePtr cleaned = RemoveCompressPoint(*curve, kMicroSegLength);
  if (!cleaned) return curve;
  if (cleaned->Geometry().IsEmpty()) return nullptr;
  cleaned->SetPathStart(curve->GetPathStart());
  return cleaned;
}

TCurvePtr JoinIsoCurves(const TCurveList& members) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(members, kJoinTol);
  // Several curves can come back when there are gaps. Three members joined as two and one fail
  // here, because the first curve has only two sources.
  if (joined.empty() || joined.front().Sources.size() != members.size()) return nullptr;
  return joined.front().Curve;
}

TCurveList ChainEndToStart(const TCurvePtr& first, TCurveList pool) {
  TCurveList chain{first};
  // The tolerance goes 0.001, 0.006, 0.011 and so on up to 0.096; the next step passes the limit
  // and the first curve left is taken. It is not reset after a match, so later joints are tested
  // at the width already reached. Each pass widens it or empties the pool by one, so the loop
  // ends.
  double tol = kFirstChainTol;
  while (!pool.empty()) {
    int next = TurnLastCurveAt(pool, chain.back()->GetEndPoint(), tol);
    if (next < 0) {
      tol += kChainTolStep;
      if (tol <= kMaxChainTol) continue;
      next = 0;
    }
    chain.push_back(pool[next]);
    pool.erase(pool.begin() + next);
  }
  return chain;
}

int GetFirstSeg(const TZorCurve& joined, const TCurveList& pieces) {
  return IndexOfPieceAt(joined.GetStartPoint(), joined, pieces);
}

int GetLastSeg(const TZorCurve& joined, const TCurveList& pieces) {
  return IndexOfPieceAt(joined.GetEndPoint(), joined, pieces);
}

TZorShapeList InternalCheckAndConnectCurves(const TZorShapeList& shapes) {
  TZorShapeList result;
  TCurveList run;
  for (int i = 0; i < CountOf(shapes); ++i) {
    const auto curve = As<TZorCurve>(shapes[i]);
    if (!curve || curve->IsDeleted()) {
      // The run is empty at this point, because the curve before could not continue into this
      // shape and was written out. So the order of the shapes is kept.
      result.push_back(shapes[i]);
      continue;
    }
    const auto next = i + 1 < CountOf(shapes) ? As<TZorCurve>(shapes[i + 1]) : nullptr;
    const bool isContinued = next && !next->IsDeleted() && Continues(*curve, *next);
    if (isContinued) {
      TZorLeadParam leadOut = curve->GetLeadOut();
      // A gap here would leave an uncut stretch in the middle of a cut that goes on.
      leadOut.OffsetPos = 0;
      curve->SetLeadOut(leadOut);
    }
    run.push_back(curve);
    // A circle is written out alone: the run closes both at the circle and just before it. When
    // there is no next curve, the first condition already holds and the later ones are not
    // evaluated.
    if (!isContinued || Is<TZorCircle>(curve) || Is<TZorCircle>(next)) {
      result.push_back(ConnectRun(std::exchange(run, {})));
    }
  }
  return result;
}

}  // namespace dravik::commonline
