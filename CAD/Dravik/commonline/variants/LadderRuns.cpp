/*
 * Collects successive cuts into runs and replaces the members that join by their joined cut.
 * JoinLadderRuns feeds the shapes to a TRunJoiner, whose Add extends the open run or closes it and
 * begins anew. Finish must follow the last Add, since the last run is still open until then.
 */
#include "CAD/Dravik/commonline/variants/LadderRuns.h"

#include <unordered_map>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "host/cutpath/IndexedList.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

/// Takes the shapes in cutting order and hands them on, run by run.
class TRunJoiner {
 public:
  TRunJoiner(const TCodgeLeadlnParams& leadIns, TPoint2D firstEnd) : FLeadIns(leadIns), FLastPt(firstEnd) {}

  void Add(const TShapePtr& shape) {
    const auto curve = As<TZorCurve>(shape);
    // The run is closed before a shape that is not a curve is handed on, or that shape would
    // overtake the cuts before it.
    if (!curve || !TurnToContinue(*curve)) CloseRun();
    if (curve) {
      FRun.push_back(curve);
    } else {
      FResult.push_back(shape);
    }
  }

  TZorShapeList Finish() {
    CloseRun();
    return FResult;
  }

 private:
  bool TurnToContinue(TZorCurve& curve) const {
    if (FRun.empty() || curve.GetChannelPort() != FRun.back()->GetChannelPort()) return false;
    const TPoint2D runEnd = FRun.back()->GetPathEnd();
    if (curve.GetPathStart().Equals(runEnd)) return true;
    // With the run ending at (10, 0), a cut from (20, 0) to (10, 0) is turned. The first cut of a
    // run is never turned.
    if (!curve.GetPathEnd().Equals(runEnd)) return false;
    curve.ReverseDir();
    return true;
  }

  /// A joined cut takes the place of its first member; a closed one, which joins nothing, keeps its own.
  void CloseRun() {
    if (FRun.empty()) return;
    // Read before anything of this run is added, so all its joined cuts are oriented from the same
    // point.
    if (!FResult.empty()) FLastPt = FResult.back()->GetPathEnd();
    std::unordered_map<TCurvePtr, TCurvePtr> joinedOf;
    for (const TJoinedCurve& joined : TZorConnear::Join(FRun, kJoinTol)) {
      for (const TCurvePtr& source : joined.Sources) joinedOf[source] = joined.Curve;
    }
    TCurveList placed;
    for (const TCurvePtr& member : std::exchange(FRun, {})) {
      const auto joined = joinedOf.find(member);
      if (joined == joinedOf.end()) {
        Append(member);
      } else if (!Holds(placed, joined->second)) {
        // If a, b and c make up one joined cut, it is placed at a, and b and c are passed over.
        placed.push_back(joined->second);
        Append(Oriented(joined->second));
      }
    }
  }

  const TCurvePtr& Oriented(const TCurvePtr& joined) const {
    if (EndIsNearer(*joined, FLastPt)) joined->ReverseDir();
    // The joined cut must not be in FEarlier yet, or its start would be found on the cut itself.
    if (joined->GetFastPierce() && !IsOnAny(FEarlier, joined->GetPathStart(), kJoinTol)) {
      joined->SetFastPierce(false);
      SetCurveLeadIn(*joined, FLeadIns);
    }
    return joined;
  }

  void Append(const TCurvePtr& cut) {
    FResult.push_back(cut);
    FEarlier.Add(cut);
  }

  const TCodgeLeadlnParams& FLeadIns;
  /// Where the head stands before the run; for the first run, the end of its first cut.
  TPoint2D FLastPt;
  TCurveList FRun;
  TZorShapeList FResult;
  TIndexedCurves FEarlier;
};

}  // namespace

TZorShapeList JoinLadderRuns(const TZorShapeList& shapes, const TCodgeLeadlnParams& leadIns) {
  if (shapes.empty()) return {};
  TRunJoiner joiner(leadIns, shapes.front()->GetPathEnd());
  for (const TShapePtr& shape : shapes) joiner.Add(shape);
  return joiner.Finish();
}

}  // namespace dravik::commonline
