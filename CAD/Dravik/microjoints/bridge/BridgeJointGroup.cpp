/*
 * Opens gaps in the contours at both ends of each bridge and joins what is left of them with the
 * bridge sides into new contours. AddBridge records gaps and sides; JointResult does the cutting
 * and joining, so it is to be called once all the group's bridges are in. FWidth is half a
 * bridge's width: a gap reaches that far to either side of its crossing.
 */
#include "CAD/Dravik/microjoints/bridge/BridgeJointGroup.h"

#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::microjoints {
namespace {

constexpr double kJoinTolerance = 0.01;

void AddPiece(const TZorCurve& curve, double from, double to, TCurveList& pieces) {
  if (!fSmall(from, to)) return;
  if (TCurvePtr piece = curve.Sub(from, to)) pieces.push_back(std::move(piece));
}

/// In two pieces when `to` lies before `from`.
void AddWayForward(const TZorCurve& curve, double from, double to, TCurveList& pieces) {
  // On a closed curve with parameters 0 to 4, the way from 3.8 to 0.5 becomes 3.8 to 4 and 0 to
  // 0.5.
  if (from <= to) return AddPiece(curve, from, to, pieces);
  AddPiece(curve, from, curve.EndParam(), pieces);
  AddPiece(curve, curve.StartParam(), to, pieces);
}

}  // namespace

TLine2D TBridgeJointGroup::Open(const TRefShapeInter& crossing) {
  const TZorCurve& curve = *crossing.ShapeInter->Curve;
  const TGap gap{curve.ParamAtLength(-FWidth, crossing.ParamOnShape),
                 curve.ParamAtLength(FWidth, crossing.ParamOnShape)};
  FJointShapeList[crossing.ShapeInter].push_back(gap);
  return {curve.PointAtParam(gap.Start), curve.PointAtParam(gap.End)};
}

void TBridgeJointGroup::AddBridge(const TRefShapeInter& from, const TRefShapeInter& to) {
  const TLine2D near = Open(from);
  TLine2D far = Open(to);
  // The two sides of a bridge must not cross.
  const TSegContact contact = TLine2D{near.StartPt, far.StartPt}.RelationWithSegLine({near.EndPt, far.EndPt});
  if (contact.Relation != TSegRelation::Apart) far = far.Reversed();
  AddLine({near.StartPt, far.StartPt}, *to.ShapeInter->Curve);
  AddLine({near.EndPt, far.EndPt}, *to.ShapeInter->Curve);
}

void TBridgeJointGroup::AddLine(const TLine2D& line, const TZorShape& style) {
  const auto side = std::make_shared<TZorLwPolyline>();
  side->AddLine(line.StartPt, line.EndPt);
  side->AssignStyle(style);
  FConnectList.push_back(side);
}

std::vector<const TRefShape*> TBridgeJointGroup::RefShapes() const {
  std::vector<const TRefShape*> shapes;
  for (const auto& [shape, gaps] : FJointShapeList) shapes.push_back(shape);
  return shapes;
}

// The last gap is followed by the first one again. On a closed curve that gives the piece across
// the seam, on an open one the tail and the head.
void TBridgeJointGroup::Split(const TZorCurve& curve, std::vector<TGap> gaps, TCurveList& pieces) const {
  std::ranges::sort(gaps);
  for (int i = 0; i < CountOf(gaps); ++i) {
    const bool isLast = i + 1 == CountOf(gaps);
    const TGap& gap = gaps[i];
    const TGap& next = isLast ? gaps.front() : gaps[i + 1];
    // Parameters cannot tell gaps that overlap from a piece across the seam; lengths can.
    const double pitch =
        curve.LengthAtParam(next.Start) - curve.LengthAtParam(gap.Start) + (isLast ? curve.Length() : 0);
    // Take a closed curve of length 100, FWidth 1 and gaps that start at lengths 10 and 11. The
    // first pitch is 1, not above 2, so no piece lies between them; the last is 10 - 11 + 100 =
    // 99, so the rest of the curve is kept.
    const bool overlaps = curve.GetIsClosed() ? !fGreat(pitch, 2 * FWidth) : !isLast && gap.End >= next.Start;
    if (!overlaps) AddWayForward(curve, gap.End, next.Start, pieces);
  }
}

TCurveList TBridgeJointGroup::JointResult() const {
  TCurveList pieces = FConnectList;
  for (const auto& [shape, gaps] : FJointShapeList) Split(*shape->Curve, gaps, pieces);
  TCurveList contours;
  for (const TJoinedCurve& joined : TZorConnear::Join(pieces, kJoinTolerance)) contours.push_back(joined.Curve);
  return contours;
}

}  // namespace dravik::microjoints
