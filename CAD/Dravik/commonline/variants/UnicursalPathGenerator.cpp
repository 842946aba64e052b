// Finding a route, and writing it into the block.
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/OpenCutGap.h"
#include "CAD/Dravik/commonline/graphs/CutRoute.h"
#include "CAD/Dravik/commonline/variants/GreedyRoute.h"
#include "CAD/Dravik/commonline/variants/LadderRoute.h"
#include "CAD/Dravik/commonline/variants/RouteRuns.h"
#include "CAD/Dravik/commonline/variants/RulerRoute.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/runtime/Log.h"

namespace dravik::commonline {
namespace {

// How far a chord may stray from a curved run when CheckValid turns it into a polyline.
constexpr double kRouteChordTol = 0.5;
constexpr double kMinBoxArea = 0.01;

/// The direction of a polyline whose vertices lie on the closed `cut`.
bool RunsClockwise(const TVPolyline2D& junctions, const TCurvePtr& cut) {
  if (!cut) return junctions.IsClockwise();
  // Laid on a circle by their parameters, three points turn right exactly when they run against the cut.
  TVPolyline2D triangle;
  // Vertex 0 comes twice to close the triangle. If the junctions lie at 0, a quarter and a half of
  // a clockwise cut, the points stand at 0, 90 and 180 degrees and turn left, so the answer is
  // clockwise, like the cut.
  for (const int vertex : {0, 1, 2, 0}) {
    triangle.Add(TPoint2D::Polar(1, kTwoPi * cut->ParamAtPoint(junctions.Points[vertex]) / cut->EndParam()));
  }
  return cut->IsClockwise() != triangle.IsClockwise();
}

bool HasRoomForGaps(const TCurvePtr& run, double startGap, double endGap) {
  // On a line or an arc both gaps come off the same piece, so their sum counts: gaps of 2 and 5
  // need a length of 7. On a polyline each gap must fit into its own end segment. Other kinds of
  // curve are refused.
  if (Is<TZorLine>(run) || Is<TZorArc>(run)) return startGap + endGap <= run->Length();
  const std::vector<TLABSegline>& segments = run->Geometry().Segments();
  return Is<TZorLwPolyline>(run) && !segments.empty() && segments.front().Length() >= startGap &&
         segments.back().Length() >= endGap;
}

/// The curve less a length at each end; null when nothing is left.
TCurvePtr Trimmed(const TZorCurve& curve, double atStart, double atEnd) {
  const TLABPolyline& chain = curve.Geometry();
  return SubWithJoints(curve, chain.ParamOfLength(atStart), chain.ParamOfLength(chain.Length() - atEnd));
}

}  // namespace

TUnicursalPathGenerator::TUnicursalPathGenerator(TCoedgeParam param) : TSnakePathGenerator(std::move(param)) {
  FIsoOverCut = FParam.Cuts.IsoOverCut && fGreat(FParam.Cuts.FOverCutLength, 0);
}

void TUnicursalPathGenerator::BuildResult() {
  if (FParam.AlgParams.FIsArray && !FParam.AlgParams.FIsCoedgeBoth) return BuildArray();
  FStatus = BuildResultNew();
  // CpNested can also be found after the inner shapes and iso cuts have gone into the block, so
  // these are taken out again.
  if (FStatus == TCoedgeStatus::CpNested || FStatus == TCoedgeStatus::CpFailed) {
    FConnectOuter = nullptr;
    TakeResultShapesFrom(0);
  }
}

TCoedgeStatus TUnicursalPathGenerator::BuildResultNew() {
  if (!FCoedgeCircleResults.empty()) return TCoedgeStatus::CpNested;
  if (FCommonSegs.empty()) return TCoedgeStatus::CpNoShape;
  // FConnectOuter stays null without an outer loop and is null when the loop does not join, so the
  // one test below covers both.
  if (FOuter) FConnectOuter = JoinIsoCurves(*FOuter);
  if (!FConnectOuter) return TCoedgeStatus::CpNested;

  // This must come before the graph and the search on the outer contour: over-cuts may change the
  // common segments, and LastPathEnd is to be the end of the last inner cut.
  const std::vector<TIsoCut> isoCuts = AddInnersAndIsoCuts();
  const TRulerGraph graph = MakeGraph(isoCuts);
  if (!graph.FIsOk) return TCoedgeStatus::CpNested;
  const std::vector<TCurveInfo> infos = FindCoedgeOnOuter(FCommonSegs, *FConnectOuter, LastPathEnd());
  std::optional<TCurveList> route = TryBuild(graph, infos, FHaveArc);
  if (!route) return TCoedgeStatus::CpNested;

  TCoedgeStatus method = TCoedgeStatus::CpOk;
  // The status names the order being tried. SortByLadder and SortByRuler check their own routes,
  // so a route that is still set after them is valid. With 500 common segments the ruler order is
  // tried, with 501 the result is CpFailed.
  if (!CheckValid(*route)) {
    method = TCoedgeStatus::CpMethodLadder;
    route = SortByLadder();
  }
  if (!route && CountOf(FCommonSegs) <= kMaxRulerSegments) {
    method = TCoedgeStatus::CpMethodRuler;
    route = SortByRuler(graph);
  }
  if (!route) return TCoedgeStatus::CpFailed;

  TIndexedCurves cutSoFar;
  for (const TIsoCut& isoCut : isoCuts) {
    if (isoCut.Curve) cutSoFar.Add(isoCut.Curve);
  }
  // The greedy route keeps its directions; the runs of the two other orders may be turned.
  AddRoute(*route, method != TCoedgeStatus::CpOk, std::move(cutSoFar));

  TCurveList edgesOnOuter;
  for (const TCurveInfo& info : infos) edgesOnOuter.push_back(info.Curve);
  SetCurveLeadIn(*FConnectOuter);
  ChoseCurveStartPoint(FConnectOuter, FConnectOuter, TStartMode::AwayFromCuts, &edgesOnOuter);
  AddToResult(FConnectOuter);
  return method;
}

TRulerGraph TUnicursalPathGenerator::MakeGraph(const std::vector<TIsoCut>& isoCuts) const {
  TVPolyline2DList polylines;
  std::vector<bool> directions;
  // Both lists get one entry for each iso cut, in the same order, so an index means the same iso
  // part in either.
  for (const auto& [cut, junctions] : isoCuts) {
    polylines.push_back(junctions);
    directions.push_back(RunsClockwise(junctions, cut));
  }
  TRulerGraph graph(FCommonSegs, std::move(polylines));
  graph.FCLockWiseList = std::move(directions);
  graph.FOuter = FConnectOuter;
  return graph;
}

std::optional<TCurveList> TUnicursalPathGenerator::SortByLadder() const {
  TCurveList outlines;
  TRect2D box;
  for (const TShapePtr& part : FSrcShapes) {
    // A box that is still almost flat is started afresh with the next part. One of 0.05 by 0.1 has
    // an area of 0.005 and is dropped, while one of 100 by 50 is extended.
    if (box.Area() < kMinBoxArea) box = {};
    box.Extend(part->GetBoundBox());
    for (const TCurvePtr& curve : OfClass<TZorCurve>(MembersOf(part))) {
      if (FCoedgeListDic.contains(curve)) outlines.push_back(curve);
    }
  }
  std::optional<TCurveList> route = LadderRoute(outlines, FCoedgeLineArcResults, FCommonSegs, box.XMinYMax());
  if (!route || !CheckValid(*route)) return std::nullopt;
  TDebugOutput::W("Ladder Success");
  return route;
}

std::optional<TCurveList> TUnicursalPathGenerator::SortByRuler(const TRulerGraph& graph) const {
  const TCurveList walked = RulerRoute(graph);
  // The count is compared before ConnectCurves, because joined runs are fewer than the segments
  // they are made of. A walk of 9 out of 10 segments is given up.
  if (walked.size() != FCommonSegs.size()) {
    TDebugOutput::W("Ruler Missing Path");
    return std::nullopt;
  }
  TCurveList route = ConnectCurves(walked);
  if (!CheckValid(route)) {
    TDebugOutput::W("Ruler In-Out Error");
    return std::nullopt;
  }
  TDebugOutput::W("Ruler Success");
  return route;
}

bool TUnicursalPathGenerator::CheckValid(const TCurveList& route) const {
  // FPts goes first because the iso parts are cut before the route. AddInnersAndIsoCuts must have
  // filled it by now.
  TVPolyline2DList cuts = FPts;
  for (const TCurvePtr& run : route) cuts.push_back(run->GetPolyline2D(kRouteChordTol));
  return TRouteRational(std::move(cuts), false, false).JudgeRational();
}

void TUnicursalPathGenerator::AddRoute(const TCurveList& route, bool reorient, TIndexedCurves cutSoFar) {
  for (const TCurvePtr& run : route) {
    // LastPathEnd is the end of the run added just before, so runs are turned and added one at a
    // time. Turning comes before the gaps, since the start and the end are treated differently.
    if (reorient && run != route.front() && EndIsNearer(*run, LastPathEnd())) run->ReverseDir();
    const TPoint2D pierce = SetGapsAndJoints(run);
    const bool startsOnOuter = FConnectOuter->IsOn(pierce, kPointTol);
    if (startsOnOuter) SetCurveLeadIn(*run, true);
    // A fast pierce needs a start on something already cut, and is never set for a start on the
    // outer contour. The run joins `cutSoFar` only after this test, so it cannot count as its own
    // earlier cut.
    run->SetFastPierce(!startsOnOuter && IsOnAny(cutSoFar, pierce));
    AddToResult(run);
    cutSoFar.Add(run);
  }
}

TPoint2D TUnicursalPathGenerator::SetGapsAndJoints(const TCurvePtr& run) {
  const TCurvePtr stretch = SetGapDisByCutLight(FParam.Cuts.FGapDis, run, FParam.Cuts.FLightDis);
  // The joints are laid out afresh on the stretch that is really cut, so that none is placed in a
  // gap, and are then copied to the run.
  stretch->ClearMicroConnects(TMiconKind::All);
  AddMicroConnect(*stretch, FParam.Cuts.Micros);
  run->CopyMicroConnects(*stretch, false);
  return stretch->GetPathStart();
}

TCurvePtr TUnicursalPathGenerator::SetGapDisByCutLight(double gap, const TCurvePtr& run, double light) {
  if (gap < kMinGap) return CloneOf(run);
  const double startGap = FParam.Cuts.FIsTwoTermGap ? gap : 0;
  const double lightCut = EndsOnOverCut(*run) ? light : 0;
  if (!HasRoomForGaps(run, startGap, gap + lightCut)) return CloneOf(run);

  // Take a run of 100 that ends on an over-cut, with a gap of 2 at both ends and `light` 5. The
  // stretch goes from 2 to 93, the run itself is cut back to 95, and its end gap covers 93 to 95.
  TCurvePtr stretch = Trimmed(*run, startGap, gap + lightCut);
  if (!stretch) {
    const TPoint2D pierce = run->PointAtParam(run->ParamAtLength(startGap));
    // When the gaps use up the whole run, as two gaps of 2 do on a run of 4, a line of no length
    // stands in at 2, so the caller still gets a start point.
    stretch = std::make_shared<TZorLine>(pierce, pierce);
  }
  if (lightCut > 0) {
    // Something is always left here, as HasRoomForGaps has found room for the gap besides the
    // light cut. The stretch had to be taken from the run before this. TUnicursalChecker subtracts
    // the sum in FTakenLightDis from the excess it expects.
    run->Assign(*Trimmed(*run, 0, lightCut));
    FTakenLightDis += lightCut;
  }
  Hook();
  if (startGap > 0) run->AddMicroConnect(0, startGap);
  SetUnClosedCutGap(run, gap);
  return stretch;
}

/// The last stretch of the run is cut already, by an over-cut that comes to meet it.
bool TUnicursalPathGenerator::EndsOnOverCut(const TZorCurve& run) const {
  const std::vector<TLine2D> overCuts = OverCutsAtEnd(run, FParam.Cuts.FLightDis, FOverCurEndPosList);
  return !overCuts.empty() && !run.IsOn(overCuts.front().StartPt, kPointTol);
}

void TUnicursalPathGenerator::ResetCurveStartPos(TZorCurve& curve, TPoint2D point) const {
  const auto isTaken = [&](TPoint2D end) {
    return (FConnectOuter && FConnectOuter->IsOn(end, kPointTol)) || HaveCuted(end);
  };
  // If just one end is taken, the curve starts there and `point` plays no part. If neither is, a
  // curve from (10,0) to (2,0) with `point` at (0,0) is turned to start at (2,0).
  const bool isEndTaken = isTaken(curve.GetEndPoint());
  const bool isTied = isTaken(curve.GetStartPoint()) == isEndTaken;
  if (isTied ? EndIsNearer(curve, point) : isEndTaken) curve.ReverseDir();
}

}  // namespace dravik::commonline
