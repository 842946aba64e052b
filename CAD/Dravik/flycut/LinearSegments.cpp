/*
 * Sorts straight pieces into scan lines. AddLine turns each piece to a common half-plane and gives
 * it an angle and an intercept; SortAndGroupSegments orders the pieces by these, chains neighbours
 * that lie on one line and collects the lines into groups. A TLinearSegmentList measures positions
 * along the direction of its first piece, which serves for both the overlap test and the final
 * order.
 */
#include "CAD/Dravik/flycut/LinearSegments.h"

#include "host/kernel/ZorCurve.h"
#include "host/runtime/Sorting.h"
#include "host/types/GeInterval.h"

namespace dravik::flycut {
namespace {

/// A line that dips no more than this (radians) below the x axis still counts as pointing along it.
constexpr double kFoldMargin = 0.001;

}  // namespace

int TLinearSegment::Port() const { return RefCurve ? RefCurve->GetChannelPort() : 0; }

void TLinearSegment::ReverseLineParam() {
  Line = Line.Reversed();
  // A joint from 0.2 to 0.3 becomes one from 0.7 to 0.8, so its start stays below its end.
  for (TZorMicroConnect& joint : MiconList) joint.StartParam = 1 - std::exchange(joint.EndParam, 1 - joint.StartParam);
}

TLinearSegmentList::TLinearSegmentList(TLinearSegment first)
    : FIntercept(first.Intercept), FAngVec(TPoint2D::Polar(1, first.LineAngle)) {
  Add(std::move(first));
}

// Overlap is not tested here. Continues does so beforehand, and CheckOverlap relies on the stored
// extents being disjoint.
void TLinearSegmentList::Add(TLinearSegment piece) {
  const TGeInterval extent(Along(piece.Line.StartPt), Along(piece.Line.EndPt));
  if (fGreat(extent.GetLength(), 0)) FExtents.emplace(extent.Lower(), extent.Upper());
  FPieces.push_back(std::move(piece));
}

bool TLinearSegmentList::CheckOverlap(const TLine2D& line) const {
  const TGeInterval extent(Along(line.StartPt), Along(line.EndPt));
  const auto overlaps = [&](auto known) { return extent.Overlaps({known->first, known->second}); };
  // The known extents are disjoint, so only the two neighbours can tell.
  const auto next = FExtents.upper_bound(extent.Lower());
  return (next != FExtents.end() && overlaps(next)) || (next != FExtents.begin() && overlaps(std::prev(next)));
}

void TLinearSegmentList::SortByDM() {
  for (TLinearSegment& piece : FPieces) {
    if (Along(piece.Line.StartPt) > Along(piece.Line.EndPt)) piece.Line = piece.Line.Reversed();
  }
  TolerantSort(FPieces, [&](const TLinearSegment& a, const TLinearSegment& b) {
    return Along(a.Line.StartPt) < Along(b.Line.StartPt);
  });
}

void TLinearSegments::AddLine(TCurvePtr curve, const TLine2D& line, TZorMiconList joints) {
  if (line.Length() < kMinPieceLength) return;
  TLinearSegment piece{.Line = line,
                       .LineAngle = NormalAngle(line.Angle()),
                       .RefCurve = std::move(curve),
                       .MiconList = std::move(joints)};
  // An angle of 359.99° becomes -0.01° without a reversal, while 200° is reversed to 20° and
  // 179.99° to -0.01°. Lines that are almost horizontal thus sort next to each other.
  if (piece.LineAngle > kTwoPi - kFoldMargin) {
    piece.LineAngle -= kTwoPi;
  } else if (piece.LineAngle > kPi - kFoldMargin) {
    piece.ReverseLineParam();
    piece.LineAngle -= kPi;
  }
  const bool isVertical = fEqual(piece.LineAngle, kHalfPi, FAngleTolerance);
  // A steep line meets the reference x far away or not at all, so its x position serves instead.
  piece.Intercept = isVertical ? piece.Line.StartPt.X : piece.Line.EvalPoint(piece.Line.CalculateY(FRefLocation)).Y;
  FPieces.push_back(std::move(piece));
}

void TLinearSegments::SortByAngleIntercept() {
  // Equality within a tolerance is not transitive: at 1.5°, 0° matches 1° and 1° matches 2°, but
  // 0° does not match 2°. Such an order breaks the rules of std::sort.
  TolerantSort(FPieces, [&](const TLinearSegment& a, const TLinearSegment& b) {
    if (a.Port() != b.Port()) return a.Port() < b.Port();
    if (!fEqual(a.LineAngle, b.LineAngle, FAngleTolerance / 2)) return a.LineAngle < b.LineAngle;
    return fSmall(a.Intercept, b.Intercept);
  });
}

// The comparison is with the piece before, not with the first, so a line may drift.
bool TLinearSegments::Continues(const TLinearSegmentList& line, const TLinearSegment& piece) const {
  const TLinearSegment& previous = line.Pieces().back();
  return fEqual(piece.LineAngle, previous.LineAngle, FAngleTolerance) &&
         fEqual(piece.Intercept, previous.Intercept, FInterceptTolerance) && !line.CheckOverlap(piece.Line);
}

std::vector<TScanLineGroup> TLinearSegments::SortAndGroupSegments() {
  SortByAngleIntercept();
  std::vector<TScanLineGroup> groups;
  // A new group does not end the open line, which may therefore belong to an earlier one.
  int openGroup = -1;
  for (TLinearSegment& piece : std::exchange(FPieces, {})) {
    // The angle is compared with that of the group's first piece, so a group cannot drift. At a
    // tolerance of 3°, pieces at 0°, 2° and 4° make two groups.
    if (groups.empty() || groups.back().Port != piece.Port() ||
        !fEqual(groups.back().Angle, piece.LineAngle, FAngleTolerance))
      groups.push_back({piece.Port(), piece.LineAngle, {}});

    // In that case the piece at 4° can still continue the line of the piece at 2°, and its new
    // group may end up without lines.
    if (openGroup >= 0 && Continues(groups[openGroup].Lines.back(), piece)) {
      groups[openGroup].Lines.back().Add(std::move(piece));
    } else {
      // An index is kept because adding a group may move the others in memory.
      openGroup = CountOf(groups) - 1;
      groups.back().Lines.emplace_back(std::move(piece));
    }
  }
  for (TScanLineGroup& group : groups) {
    TolerantSort(group.Lines, [](const TLinearSegmentList& a, const TLinearSegmentList& b) {
      return fSmall(a.Intercept(), b.Intercept());
    });
    for (TLinearSegmentList& line : group.Lines) line.SortByDM();
  }
  return groups;
}

}  // namespace dravik::flycut
