/*
 * Levels nearly horizontal or vertical segments of a polyline or poly-Bezier, moves single
 * vertices, and rounds the size of a shape. For levelling, TStraightener walks the segments, tries
 * a move of either end against the record of self-contacts, and applies the one it prefers.
 * CorrectCurveOfHorVer and ModifySegPt change the curve they are given, whereas ShapeSizeRound
 * works on a clone.
 */
#include "CAD/Dravik/editing/ModifyShapes.h"

#include <algorithm>

#include "CAD/Dravik/editing/AxisScale.h"
#include "CAD/Dravik/editing/SelfContacts.h"
#include "CAD/Dravik/editing/StraightSegment.h"
#include "CAD/Dravik/editing/VertexEdit.h"
#include "host/kernel/Intersection.h"

namespace dravik::editing {
namespace {

// In degrees; CorrectCurveOfHorVer converts it to radians after capping the caller's value with
// it.
constexpr double kLargestAngleTolerance = 0.5;
constexpr double kLargestOffset = 2;

/// Levels the segments of one curve, each by the cheaper move of its ends that keeps the curve clear of itself.
class TStraightener {
 public:
  TStraightener(TZorPolyCurve& curve, double angleTolerance, double maxOffset)
      : FCurve(curve), FAngleTolerance(angleTolerance), FMaxOffset(maxOffset) {}

  bool Run() {
    bool changed = false;
    for (int i = 0; i < SegmentCountOf(FCurve); ++i) {
      const std::optional<TVertexEdit> edit = ChooseEdit(i);
      if (!edit) continue;
      Apply(*edit);
      changed = true;
      // A jog adds segments before or after the levelled one. If two segments became three, this
      // skips one index, and the loop goes on with the segment that followed originally.
      i += std::max(CountOf(edit->Added()) - CountOf(edit->Removed()), 0);
    }
    return changed;
  }

 private:
  /// How far the end of a nearly axis-parallel line lies off the axis through its start.
  std::optional<TPoint2D> SkewOf(const TLine2D& line) const {
    const TPoint2D vector = line.Vector();
    const TPoint2D skew = std::abs(vector.Y) < std::abs(vector.X) ? TPoint2D{0, vector.Y} : TPoint2D{vector.X, 0};
    const double angle = std::atan2(skew.Length(), (vector - skew).Length());
    // For the vector (100, 0.5) the skew is (0, 0.5) and the angle about 0.29 degrees, so it is
    // levelled. The offset has its own limit because a small angle adds up: 0.4 degrees over 1000
    // is nearly 7. A line of no length has angle 0 and is left alone.
    if (angle <= kDefaultEpsilon || angle > FAngleTolerance || skew.Length() > FMaxOffset) return std::nullopt;
    return skew;
  }

  std::optional<TVertexEdit> ChooseEdit(int index) {
    const std::optional<TLine2D> line = TPreModifyShape::CheckASegIsLine(FCurve, index);
    const std::optional<TPoint2D> skew = line ? SkewOf(*line) : std::nullopt;
    if (!skew) return std::nullopt;

    const auto [start, end] = *line;
    // The exact comparison works because SkewOf writes a literal zero there for a horizontal line,
    // and rejects a line without skew.
    const bool isHorizontal = skew->X == 0;
    const TPoint2D underEnd{end.X, start.Y};
    const TPoint2D overStart{start.X, end.Y};
    // From (0, 0) to (100, 0.5), the start would move to (0, 0.5) or the end to (100, 0).
    const TVertexEdit atStart(FCurve, index, isHorizontal ? overStart : underEnd, FMaxOffset, true);
    const TVertexEdit atEnd(FCurve, index, isHorizontal ? underEnd : overStart, FMaxOffset, false);
    const bool canMoveStart = KeepsClear(atStart);
    const bool canMoveEnd = KeepsClear(atEnd);
    if (!canMoveStart && !canMoveEnd) return std::nullopt;
    const bool movesStart = canMoveStart && (!canMoveEnd || PrefersStart(index, atStart.Cost(), atEnd.Cost()));
    return movesStart ? atStart : atEnd;
  }

  /// A free end comes first, then an end that needs no jog, then the shorter move; of equal ones the end.
  bool PrefersStart(int index, double startCost, double endCost) const {
    const int count = SegmentCountOf(FCurve);
    if (!FCurve.GetIsClosed() && (index == 0 || index == count - 1)) return index == 0;
    const auto isStraight = [&](int at) { return AsStraight(SegmentOf(FCurve, Wrap(at, count))).has_value(); };
    // Next to a curved neighbour the end with the straight one moves; if both are curved, the end
    // of the segment does. On a closed curve Wrap makes the last segment the neighbour of the
    // first.
    if (!isStraight(index - 1) || !isStraight(index + 1)) return isStraight(index - 1);
    if (endCost == TVertexEdit::kParallelNeighbour) return true;
    if (startCost == TVertexEdit::kParallelNeighbour) return false;
    return fSmall(startCost, endCost, kRoundingNoise);
  }

  bool KeepsClear(const TVertexEdit& edit) {
    if (!FContacts) FContacts.emplace(FCurve.Geometry());
    // The edit is tried on the contacts alone and then taken back, so that they match the
    // unchanged curve again for the next trial.
    FContacts->Exchange(edit.Removed(), edit.Added());
    const bool isClear = !FContacts->Any();
    FContacts->Exchange(edit.Added(), edit.Removed());
    return isClear;
  }

  void Apply(const TVertexEdit& edit) {
    edit.ApplyTo(FCurve);
    // The contacts exist by now, as ChooseEdit answers no edit without a trial. They must follow
    // the curve or later trials would test old segments.
    FContacts->Exchange(edit.Removed(), edit.Added());
    // A free end may have landed on the other one, and closing snaps them together.
    if (!FCurve.GetIsClosed() && FCurve.CheckClosed()) FContacts.reset();
  }

  static constexpr double kRoundingNoise = 1e-9;

  TZorPolyCurve& FCurve;
  double FAngleTolerance;
  double FMaxOffset;
  /// Made for the first trial: most curves need none.
  std::optional<TSelfContacts> FContacts;
};

}  // namespace

bool TPreModifyShape::CorrectCurveOfHorVer(TZorCurve& curve, double angleTolerance, double maxOffset) {
  auto* poly = dynamic_cast<TZorPolyCurve*>(&curve);
  if (!poly || !fGreat(angleTolerance, 0) || !fGreat(maxOffset, 0)) return false;
  poly->CheckClosed();
  // Copied after CheckClosed, so that a different segment count can only come from the levelling.
  const auto before = CloneOf(*poly);
  const bool changed = TStraightener(*poly, DegToRad(std::min(angleTolerance, kLargestAngleTolerance)),
                                     std::min(maxOffset, kLargestOffset))
                           .Run();
  // Each jog shifts the parameters behind it.
  if (SegmentCountOf(*poly) != SegmentCountOf(*before)) poly->AssignPlaces(*before);
  return changed;
}

double TPreModifyShape::ModifySegPt(TZorCurve& curve, int segIndex, TPoint2D newPoint, double maxOffset, bool isStart) {
  auto* poly = dynamic_cast<TZorPolyCurve*>(&curve);
  if (!poly) return 0;
  const TVertexEdit edit(*poly, segIndex, newPoint, maxOffset, isStart);
  // The move stays in the curve even when the answer is kSelfIntersecting; a caller that does not
  // want it has to restore the curve.
  edit.ApplyTo(*poly);
  // The ends of a closed curve meet at the seam, and those two entries are no self-intersection.
  const int seamPasses = poly->CheckClosed() ? 2 : 0;
  return CountOf(TZorCurveIntersects::CalcSelfIntersect(curve)) > seamPasses ? kSelfIntersecting : edit.Cost();
}

std::optional<TLine2D> TPreModifyShape::CheckASegIsLine(const TZorCurve& curve, int segIndex) {
  const auto* poly = dynamic_cast<const TZorPolyCurve*>(&curve);
  if (!poly || segIndex < 0 || segIndex >= SegmentCountOf(*poly)) return std::nullopt;
  return AsStraight(SegmentOf(*poly, segIndex));
}

TShapePtr TPreModifyShape::ShapeSizeRound(const TZorShape& shape, int digits) {
  TShapePtr clone = CloneOf(shape);
  const TRect2D box = clone->GetBoundBox();
  const TPoint2D size{RoundTo(box.Width(), -digits), RoundTo(box.Height(), -digits)};
  // A box without finite size offers nothing to round, and the clone goes back unscaled.
  if (!size.IsFinite()) return clone;
  const TShapePtr replacement = clone->TransformBy(ScalingToSize(box, size, box.CenterPoint()));
  // Null means that the clone itself was scaled.
  return replacement ? replacement : clone;
}

}  // namespace dravik::editing
