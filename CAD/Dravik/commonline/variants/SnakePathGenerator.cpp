/*
 * Turns the segments left by the base class into a cutting order. BuildResult must first call
 * AddExpandedInsert, which returns copies of the inner members and, as a side effect, gathers the
 * unsplit outlines in FOutLines for the last sweep. ConnectSegs then replaces the common and iso
 * segments with joined runs, and SweptRightward puts these in order. SetGapDis shortens the common
 * runs in place just before they are added.
 */
#include "CAD/Dravik/commonline/variants/SnakePathGenerator.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline {
namespace {

bool ShortenLine(TZorLine& line, double startGap, double endGap) {
  // With both gaps 2, a line of 100 is cut from 2 to 98, while one of 3 is refused and stays
  // untouched. Both ends are measured on the copy `whole`, as setting the start already changes
  // the line.
  if (line.Length() < startGap + endGap) return false;
  const TLine2D whole = line.ToLine2D();
  line.SetStartPoint(whole.StartPt + whole.GetDirection() * startGap);
  line.SetEndPoint(whole.EndPt - whole.GetDirection() * endGap);
  return true;
}

/// The ends move along the chords of their segments.
bool ShortenPolyline(TZorLwPolyline& polyline, double startGap, double endGap) {
  const int last = polyline.GetSemgentCount() - 1;
  if (last < 0 || polyline.GetSegment(last).CurveLength() < endGap || polyline.GetSegment(0).CurveLength() < startGap) {
    return false;
  }
  // A ring is opened at its seam. Moving one of its corners would bend a side into the part.
  if (polyline.GetIsClosed()) {
    // The first corner is appended before any end moves, so the closing side keeps its full
    // length. A ring of three corners has three segments, so `last` is 2 and the new end is point
    // 3, which is `last + 1` as in an open polyline.
    polyline.SetClosed(false);
    polyline.AddPoint(polyline.GetPoint(0).Point);
  }
  polyline.SetPoint(0, polyline.GetSegment(0).Line().Stretch(startGap).EndPt);
  polyline.SetPoint(last + 1, polyline.GetSegment(last).Line().Reversed().Stretch(endGap).EndPt);
  return true;
}

}  // namespace

void TSnakePathGenerator::BuildResult() {
  for (const TShapePtr& shape : AddExpandedInsert()) AddToResult(shape);
  FCommonSegs = ConnectSegs(FCommonSegs);
  FIsoSegs = ConnectSegs(FIsoSegs);

  if (FCommonSegs.size() == 1 && FIsoSegs.size() == 1) {
    // The head goes straight on from the one run into the one contour, so there is no gap.
    FIsoSegs.front()->SetPathStart(FCommonSegs.front()->GetEndPoint());
    AddToResult(FCommonSegs.front());
    AddToResult(FIsoSegs.front());
    for (const TCurvePtr& outline : FOutLines) AddToResult(outline);
    return;
  }
  for (const TCurvePtr& run : SweptRightward(FCommonSegs)) {
    SetGapDis(FParam.Cuts.FGapDis, run);
    AddToResult(run);
  }
  AddOutlineSweep(FIsoSegs);
}

TZorShapeList TSnakePathGenerator::AddExpandedInsert() {
  TZorShapeList inners;
  for (const TShapePtr& part : FSrcShapes) {
    for (const TShapePtr& member : MembersOf(part)) {
      const auto curve = As<TZorCurve>(member);
      if (curve && IsSplit(curve)) continue;
      if (!curve) {
        inners.push_back(CopyOfMember(member));
        continue;
      }
      // A circle that two parts share is cut once, as the second of them, with the joints of the first.
      const TCurvePtr toolPath = curve->GetCompensationPathIfExist();
      // The first circle of a pair is passed over here, and its partner finds it in
      // FCoedgeCircleDict by tool path.
      if (IsFirstCommonCircle(toolPath)) continue;
      const TCurvePtr* firstCircle = FCoedgeCircleDict.TryGetValue(toolPath);
      TCurvePtr copy = firstCircle ? CommonCircleCut(**firstCircle, *toolPath) : As<TZorCurve>(CopyOfMember(curve));
      // CopyOfMember carries the deleted state over by itself, but a cut made by CommonCircleCut
      // must be given it here.
      if (firstCircle && curve->IsDeleted()) copy->Remove();
      if (curve->GetKind() == kOutlineKind) {
        FOutLines.push_back(std::move(copy));
      } else {
        inners.push_back(std::move(copy));
      }
    }
  }
  return inners;
}

void TSnakePathGenerator::AddOutlineSweep(TCurveList runs) {
  runs.insert(runs.end(), FOutLines.begin(), FOutLines.end());
  for (const TCurvePtr& run : SweptRightward(runs)) AddToResult(run);
}

void TSnakePathGenerator::SetGapDis(double gap, const TCurvePtr& run) {
  if (!fGreat(gap, 0)) return;
  const double startGap = FParam.Cuts.FIsTwoTermGap ? gap : 0;
  // The copy is taken before the shortening because AssignPlaces needs the curve at its old
  // length.
  const TCurvePtr whole = CloneOf(run);
  const auto line = As<TZorLine>(run);
  const auto polyline = As<TZorLwPolyline>(run);
  const bool isShortened =
      line ? ShortenLine(*line, startGap, gap) : polyline && ShortenPolyline(*polyline, startGap, gap);
  // Hook is reached only after a real shortening, so an override can count gaps by its calls.
  if (!isShortened) return;
  run->AssignPlaces(*whole);
  Hook();
}

TCurveList TSnakePathGenerator::ConnectSegs(const TCurveList& curves) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(curves, kJoinTol);
  TCurveList runs = LoneCurves(curves, joined);
  for (const auto& [run, sources] : joined) {
    run->SetIsFill(std::ranges::all_of(sources, &TZorCurve::GetIsFill));
    runs.push_back(run);
  }
  return runs;
}

TShapePtr TSnakePathGenerator::CopyOfMember(const TShapePtr& member) {
  TShapePtr copy = CloneOf(member);
  if (member->IsDeleted()) copy->Remove();
  return copy;
}

}  // namespace dravik::commonline
