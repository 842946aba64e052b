/*
 * Turns selected lines and straight-sided contours into one block of scan passes. Starting the
 * command measures the selection, splits it into straight pieces and groups those by the line they
 * share; nothing in the drawing has changed by then. The commit takes the groups over, builds the
 * passes while following the position of the head, and replaces the source curves by one insert. A
 * curve that fails the side check gives no piece, and so is not among the sources that are
 * removed.
 */
#include "CAD/Dravik/flycut/linear/FlyScanCutCmd.h"

#include <algorithm>
#include <unordered_set>

#include "CAD/Dravik/flycut/FlyScanBlock.h"
#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/PortionState.h"
#include "CAD/Dravik/flycut/linear/ScanLineResult.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"

namespace dravik::flycut {
namespace {

/// What the progress display keeps in hand for placing the result.
constexpr int kPlacingSteps = 5;

/// A line keeps its stop points; its joints lose their leads.
TZorMiconList JointsOfLine(const TZorCurve& line) {
  TZorMiconList joints = line.GetMiconList();
  for (TZorMicroConnect& joint : joints) {
    if (joint.IsStopPoint()) continue;
    joint.Flags = 0;
    joint.LeadIn = TZorLeadParam::Default();
  }
  return joints;
}

/// The joints that lie wholly on the straight segment `index`, with the parameters of its chord.
TZorMiconList JointsOfSide(const TZorCurve& path, int index) {
  const TLABSegline& side = path.Geometry()[index];
  // The parameter of a straight Bezier need not grow evenly with the length.
  const auto onChord = [&](double param) { return side.ToLine().ParamOfPoint(side.PointByParam(param - index)); };
  TZorMiconList joints;
  for (const TZorMicroConnect& joint : path.GetMiconList()) {
    // On a closed path the seam is both 0 and the end parameter. With an end parameter of 4, a
    // joint from 3.9 to 0 is read as 3.9 to 4 and so belongs to side 3.
    const bool endsAtSeam = path.GetIsClosed() && fEqual(joint.EndParam, 0);
    const double end = endsAtSeam ? path.EndParam() : joint.EndParam;
    // A joint that reaches over a corner fits no side and is lost. The second comparison drops
    // joints that run on across the seam, whose end is smaller than their start.
    if (joint.IsStopPoint() || joint.StartParam < index || end < joint.StartParam || fGreat(end, index + 1)) continue;
    TZorMicroConnect& copy = joints.emplace_back();
    copy.StartParam = onChord(joint.StartParam);
    copy.EndParam = onChord(end);
    copy.Size = joint.Size;
  }
  return joints;
}

/// The curves that gave a piece, each once, in the order of their first pieces.
TCurveList SourcesOf(const TSegmentGroups& scanLines) {
  TCurveList sources;
  std::unordered_set<const TZorCurve*> known;
  for (const TLinearSegmentList& scanLine : scanLines) {
    for (const TLinearSegment& piece : scanLine.Pieces()) {
      // A rectangle can give four pieces but must count once, both in the area and when the
      // sources are removed.
      if (known.insert(piece.RefCurve.get()).second) sources.push_back(piece.RefCurve);
    }
  }
  return sources;
}

double GetArea(const TCurveList& sources) {
  double area = 0;
  for (const TCurvePtr& source : sources) area += ClosedCurveArea(source);
  return area;
}

// Needs at least one cut. If the cuts run from X = 100 to X = 0 and the head is at 0, the pass is
// turned to run from 0 to 100; at equal distance it stays as it is.
void EnterFromNearerEnd(TCutLines& cuts, TPoint2D head) {
  if (cuts.back()->GetEndPoint().DistanceTo(head) >= cuts.front()->GetStartPoint().DistanceTo(head)) return;
  std::ranges::reverse(cuts);
  // Turning the order alone would leave each line running against the new direction of the pass.
  for (const auto& cut : cuts) cut->ReverseDir();
}

TCurvePtr CreateConnectCurve(const TCutLines& previous, const TCutLines& next) {
  const TLine2D& from = previous.back()->ToLine2D();
  const TLine2D& to = next.front()->ToLine2D();
  TCurvePtr connector =
      ConnectCurve({previous.front(), from.EndPt, to.StartPt, from.GetDirection(), to.GetDirection()});
  connector->SetIsFlyGap(true);
  return connector;
}

}  // namespace

void TCADFlyScanCutExCmd::BeginCommand() {
  const TZorShapeList selection = View().Selection();
  if (selection.empty()) return Cancel();
  for (const TShapePtr& shape : selection) FExtBox.Extend(shape->GetBoundBox());

  PrepareSegments();
  // Comes before the check for pieces, so a selection that is refused as a whole still gets its
  // reason. If only some curves are refused, the command goes on with the rest.
  View().ShowMessage(RefusalMessage());
  if (FSegmentGroups.empty()) return Cancel();
  CommitKeepingState(*this, View().Portion());
}

void TCADFlyScanCutExCmd::PrepareSegments() {
  TLinearSegments pieces(FlyScanParams().AngleTolerance, FlyScanParams().InterceptTolerance);
  AnalyzeSelection([&](const TCurvePtr& curve) { SplitCurve(curve, pieces); });

  for (TScanLineGroup& group : pieces.SortAndGroupSegments()) {
    const bool isRising = fSmall(group.Angle, kHalfPi);
    // Only the lines within a group change order; the groups stay as sorted. Horizontal lines, at
    // angle 0, are turned round for a start in the top row, vertical ones for a start in the right
    // column.
    if (isRising ? IsInTopRow(FHomeRefType) : IsInRightColumn(FHomeRefType)) std::ranges::reverse(group.Lines);
    std::ranges::move(group.Lines, std::back_inserter(FSegmentGroups));
  }
}

void TCADFlyScanCutExCmd::SplitCurve(const TCurvePtr& curve, TLinearSegments& pieces) {
  // The geometry comes from the compensation path where there is one, while the selected curve
  // itself is handed on as the source.
  const TCurvePtr path = curve->GetCompensationPathIfExist();
  if (const auto line = As<TZorLine>(path)) {
    pieces.AddLine(curve, line->ToLine2D(), JointsOfLine(*line));
  } else if (Is<TZorPolyCurve>(path) && CheckSides(*path)) {
    for (int i = 0; i < path->Geometry().Count(); ++i)
      pieces.AddLine(curve, path->Geometry()[i].ToLine(), JointsOfSide(*path, i));
  }
}

bool TCADFlyScanCutExCmd::CheckSides(const TZorCurve& path) {
  const bool isPolyBezier = dynamic_cast<const TZorPolyBezier*>(&path) != nullptr;
  for (const TLABSegline& side : path.Geometry().Segments()) {
    const double length = side.ToLine().Length();
    const bool isShort = fSmall(length, FlyScanParams().MinScanLineLength);
    // A short side in a poly-Bezier is reported as not straight, whatever its shape. In other
    // curves a short side is refused as too short, unless it is below kMinPieceLength, which is
    // let through.
    if (!side.IsStraight() || (isPolyBezier && isShort)) {
      FHasNonLinear = true;
      return false;
    }
    if (isShort && length >= kMinPieceLength) {
      FHasShort = true;
      return false;
    }
  }
  return true;
}

// Checking a curve stops at its first bad side, so one curve sets one flag; both reasons appear
// when different curves set them. Without a reason the text is empty.
std::string TCADFlyScanCutExCmd::RefusalMessage() const {
  std::string reasons;
  if (FHasNonLinear) reasons += Cadstrs::SNonLinearSegment + ", ";
  if (FHasShort) reasons += Format(Cadstrs::SShortSegment, FlyScanParams().MinScanLineLength) + ", ";
  return reasons.empty() ? reasons : Cadstrs::SInvalidFound + reasons;
}

// The corners are those of the selection's bounds, so FExtBox must be filled before this is
// called. Any other setting falls back to the home reference of the portion.
TPoint2D TCADFlyScanCutExCmd::HomePoint() const {
  switch (FHomeRefType) {
    case TStartPosition::TopLeft: return FExtBox.XMinYMax();
    case TStartPosition::BottomLeft: return FExtBox.Min;
    case TStartPosition::TopRight: return FExtBox.Max;
    case TStartPosition::BottomRight: return FExtBox.XMaxYMin();
    default: return View().Portion().GetHomeRef();
  }
}

TZorShapeList TCADFlyScanCutExCmd::BuildResult(const TSegmentGroups& scanLines, TProgressScope& progress) const {
  TZorShapeList path;
  TPoint2D head = HomePoint();
  TCutLines previous;
  for (const TLinearSegmentList& scanLine : scanLines) {
    TCutLines cuts = BuildLinesResult(scanLine, FReserveMicon);
    // Has to come before the connector, since it decides which cut is first and where the pass
    // starts. Measuring from the end of the pass before is what makes the passes go back and
    // forth.
    EnterFromNearerEnd(cuts, head);
    // The first pass has nothing to connect to. From MaxConnectDistance upwards two passes follow
    // each other without a connector.
    if (!previous.empty() && head.DistanceTo(cuts.front()->GetStartPoint()) < FlyScanParams().MaxConnectDistance)
      path.push_back(CreateConnectCurve(previous, cuts));
    std::ranges::move(BuildFlyScan(cuts), std::back_inserter(path));
    head = cuts.back()->GetEndPoint();
    previous = std::move(cuts);
    progress.Step();
  }
  return path;
}

void TCADFlyScanCutExCmd::InternalCommit() {
  // The command lives on in the history, which needs none of the pieces.
  const TSegmentGroups scanLines = std::exchange(FSegmentGroups, {});
  // Ten passes make a total of 15 steps, of which BuildResult takes ten, one for each pass.
  TProgressScope progress(View(), Cadstrs::SBuildingResult, CountOf(scanLines) + kPlacingSteps, Cadstrs::SFinished);
  const TCurveList sources = SourcesOf(scanLines);
  const TBlockPtr block = NewFlyScanBlock();
  block->SetFlyScanArea(GetArea(sources));
  // There is a first source because BeginCommand cancels when no pieces were found.
  const TInsertPtr insert =
      PlaceFlyScanBlock(block, BuildResult(scanLines, progress), sources.front()->GetChannelPort());

  const TViewUpdate update(View());
  // The selection still holds the sources, which are removed below; the new insert takes their
  // place in it.
  View().ClearSelection();
  FSwap.Add(View().Portion().GetShapes(), insert);
  FSwap.SelectAdded();
  for (const TCurvePtr& source : sources) FSwap.Remove(source);
}

}  // namespace dravik::flycut
