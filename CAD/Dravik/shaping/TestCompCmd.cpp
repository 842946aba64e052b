/*
 * Measures the compensation paths of the live curves when the command begins, and collects a
 * marker point for each finding. The commit only appends these points to the drawing. Each
 * polyline path gets its message even when nothing is marked and the command cancels.
 */
#include "CAD/Dravik/shaping/TestCompCmd.h"

#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPoint.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

constexpr double kSharpTurn = DegToRad(15);
constexpr double kShortSegment = 0.1;
/// What is drawn exactly at a limit is not beyond it.
constexpr double kRoundingNoise = 1e-9;
constexpr int kSharpVertexPort = 7;
constexpr int kShortSegmentPort = 9;

}  // namespace

void TCADTestCompCmd::BeginCommand() {
  for (const TCurvePtr& curve : View().Portion().GetShapes().LiveCurves()) {
    if (const auto path = As<TZorLwPolyline>(curve->CompensationPath())) TestPath(*path);
  }
  if (FAddList.empty()) return Cancel();
  Commit();
}

void TCADTestCompCmd::TestPath(const TZorLwPolyline& path) {
  double largestTurn = 0;
  // A turn needs a segment on either side of the vertex, so a path of three segments is measured
  // at points 1 and 2.
  for (int i = 1; i < path.GetSemgentCount(); ++i) {
    const double turn = path.TangentBefore(i).AngleBetween(path.TangentAfter(i));
    if (fGreat(turn, kSharpTurn, kRoundingNoise)) Mark(path.GetPoint(i).Point, kSharpVertexPort);
    largestTurn = std::max(largestTurn, turn);
  }

  double shortest = std::numeric_limits<int>::max();
  double longest = 0;
  for (int i = 0; i < path.GetSemgentCount(); ++i) {
    const double length = path.GetSegment(i).CurveLength();
    // The marker sits on the start of the segment, so one vertex can get both kinds of marker,
    // told apart by their port.
    if (fSmall(length, kShortSegment, kRoundingNoise)) Mark(path.GetPoint(i).Point, kShortSegmentPort);
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  View().ShowMessage(Format("最大转向角{:f}° 最小微线段{:f} 最大弦长{:f}", RadToDeg(largestTurn), shortest, longest));
}

void TCADTestCompCmd::Mark(TPoint2D location, int port) {
  FAddList.push_back(std::make_shared<TZorPoint>(location));
  FAddList.back()->SetChannelPort(port);
}

}  // namespace dravik::shaping
