#include "CAD/Dravik/flycut/radar/RadarScanCmd.h"

#include <algorithm>

#include "CAD/Dravik/flycut/Connectors.h"
#include "CAD/Dravik/flycut/FlyScanBlock.h"
#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "CAD/Dravik/flycut/radar/RadarPattern.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::flycut::radar {
namespace {

constexpr int kOutermostFirst = 1;
constexpr int kConnectorPort = 1;

TCurvePtr OnPort(TCurvePtr cut, int port) {
  cut->SetChannelPort(port);
  return cut;
}

TCurvePtr ConnLine(const TLine2D& from, const TLine2D& to) {
  constexpr double kReach = 3;
  return AsFlyGap(CurveOf({from.EndPt, from.EndPt + from.GetDirection() * kReach,
                           to.StartPt - to.GetDirection() * kReach, to.StartPt}),
                  kConnectorPort);
}

TCurvePtr ConnectBezier(TPoint2D from, TPoint2D to) {
  constexpr TPoint2D kUp{0, 1};
  return AsFlyGap(CurveOf({from, from + kUp, to - kUp, to}), kConnectorPort);
}

std::vector<TLine2D> GetLineList(const TLinearSegmentList& scanLine, bool backward) {
  std::vector<TLine2D> lines;
  for (const TLinearSegment& piece : scanLine.Pieces()) lines.push_back(backward ? piece.Line.Reversed() : piece.Line);
  if (backward) std::ranges::reverse(lines);
  return lines;
}

/// Appends the scan lines, the first against its direction and each further one the other way.
void FlycanLine(const TSegmentGroups& scanLines, int port, TZorShapeList& path) {
  std::optional<TLine2D> previous;
  bool backward = true;
  for (const TLinearSegmentList& scanLine : scanLines) {
    const std::vector<TLine2D> lines = GetLineList(scanLine, backward);
    if (previous) path.push_back(ConnLine(*previous, lines.front()));
    for (int i = 0; i < CountOf(lines); ++i) {
      if (i > 0) path.push_back(AsFlyGap(std::make_shared<TZorLine>(lines[i - 1].EndPt, lines[i].StartPt), port));
      path.push_back(OnPort(std::make_shared<TZorLine>(lines[i]), port));
    }
    previous = lines.back();
    backward = !backward;
  }
}

TCurvePtr GapArc(const TArc2D& from, const TArc2D& to) {
  // Arcs that touch, give or take a rounding error, must not get a full turn between them.
  const double sweep = NormalAngle(to.StartAngle - from.EndAngle());
  return std::make_shared<TZorArc>(TArc2D{from.Center, from.Radius, FitRadian(from.EndAngle()), sweep});
}

/// Appends the rings, each counter-clockwise.
void FLycanArc(const std::vector<TArcs::TArcList>& rings, int port, TZorShapeList& path) {
  std::optional<TPoint2D> previousEnd;
  for (const TArcs::TArcList& ring : rings) {
    if (previousEnd) path.push_back(ConnectBezier(*previousEnd, ring.front().StartPoint()));
    for (int i = 0; i < CountOf(ring); ++i) {
      if (i > 0) path.push_back(AsFlyGap(GapArc(ring[i - 1], ring[i]), port));
      path.push_back(OnPort(std::make_shared<TZorArc>(ring[i]), port));
    }
    previousEnd = ring.back().EndPoint();
  }
}

TInsertPtr BuildRadarScan(const TRadarPattern& pattern, bool outermostFirst) {
  const int port = pattern.Port();
  std::vector<TArcs::TArcList> rings = pattern.Arcs().SortedRings();
  if (outermostFirst) std::ranges::reverse(rings);
  TZorShapeList path;
  FlycanLine(pattern.ScanLines(), port, path);
  FLycanArc(rings, port, path);

  const TBlockPtr block = NewFlyScanBlock();
  block->SetName("RadarScan");
  block->SetFlyScanArea(pattern.GetArea());
  return PlaceFlyScanBlock(block, path, port);
}

}  // namespace

void TCADFlyScanCutCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  FCircleSortStyle = static_cast<int>(param.AsInteger());
}

std::string TCADFlyScanCutCmd::GetCommandDesc() const { return Cadstrs::SCmdRadarScan; }

std::string TCADFlyScanCutCmd::GetCmdParamToStr() const {
  return Format(R"({{"CircleSortStyle":{}}})", FCircleSortStyle);
}

void TCADFlyScanCutCmd::BeginCommand() {
  const auto pattern = TRadarPattern::Of(View().Selection());
  if (!pattern) return Refuse(Cadstrs::SAddRadarErrorShapes);
  if (!pattern->CheckRadarLocation()) return Refuse(Cadstrs::SAddRadarErrorLocation);
  if (pattern->HasSingleSegment()) return Refuse(Cadstrs::SAddRadarErrorLine);

  Deleteshapes = pattern->Sources();
  AddShape = BuildRadarScan(*pattern, FCircleSortStyle == kOutermostFirst);
  Commit();
}

void TCADFlyScanCutCmd::Refuse(const std::string& message) {
  AppSys().ShowMessageBox(message);
  Cancel();
}

void TCADFlyScanCutCmd::InternalCommit() {
  const TViewUpdate update(View());
  FSwap.Remove(Deleteshapes);
  FSwap.Add(View().Portion().GetShapes(), AddShape);
}

}  // namespace dravik::flycut::radar
