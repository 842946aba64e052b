#include "CAD/Dravik/flycut/runway/RunwayShape.h"

#include <algorithm>

#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "host/kernel/CurveCleanup.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/runtime/Sorting.h"

namespace dravik::flycut {
namespace {

constexpr double kRepeatedVertexTol = 0.001;
/// Within this, segments carry each other on, and sides are equally long or opposite.
constexpr double kSideTol = 0.01;
/// How far the two sides may be out of true: as a sine, and as a fraction of their length.
constexpr double kSkewTol = 0.1;

/// The straight sides of an outline, each in one piece.
std::vector<TLine2D> GetLines(const TCurvePtr& outline) {
  if (!Is<TZorPolyCurve>(outline)) return {};
  const auto simplified = As<TZorPolyCurve>(CloneOf(outline));
  if (const auto polyline = As<TZorLwPolyline>(simplified)) {
    polyline->CompressPoints(kRepeatedVertexTol);
  } else {
    RemoveZeroLengthSeg(*simplified);
  }
  RemoveColinear(*simplified, kSideTol);

  std::vector<TLine2D> sides;
  for (const TLABSegline& segment : simplified->Geometry().Segments()) {
    if (segment.IsStraight()) sides.push_back(segment.ToLine());
  }
  return sides;
}

/// Leaves the two longest sides; of more that are equally long, the topmost and the one opposite.
void KeepLongSides(std::vector<TLine2D>& sides) {
  if (sides.size() <= 2) return;
  TolerantSort(sides, [](const TLine2D& a, const TLine2D& b) { return a.Length() > b.Length(); });
  const auto isShorter = [&](const TLine2D& side) { return !fEqual(side.Length(), sides[0].Length(), kSideTol); };
  sides.erase(std::find_if(sides.begin() + 2, sides.end(), isShorter), sides.end());
  if (sides.size() == 2) return;

  TolerantSort(sides, [](const TLine2D& a, const TLine2D& b) {
    const TPoint2D lead = a.MidPoint() - b.MidPoint();
    return fEqual(lead.Y, 0) ? lead.X > 0 : lead.Y > 0;
  });
  const auto opposite = std::find_if(sides.begin() + 1, sides.end(), [&](const TLine2D& side) {
    return side.GetDirection().Equals(-sides[0].GetDirection(), kSideTol);
  });
  if (opposite != sides.end()) sides = {sides[0], *opposite};
}

bool FaceEachOther(const TLine2D& a, const TLine2D& b) {
  return IsSameDirection(a.GetDirection(), -b.GetDirection(), kSkewTol) &&
         fEqual(a.Length(), b.Length(), b.Length() * kSkewTol) &&
         fEqual(a.GetDirection().DotMul((b.StartPt - a.EndPt).Normal()), 0, kSkewTol);
}

double YAtZero(const TLine2D& line) { return line.EvalPoint(line.CalculateY(0)).Y; }
double XAtZero(const TLine2D& line) { return line.EvalPoint(line.CalculateX(0)).X; }

/// The left one of two vertical sides comes first, else the upper one.
bool ComesFirst(const TLine2D& a, const TLine2D& b) {
  const bool areVertical = fEqual(a.GetDirection().X, 0) && fEqual(b.GetDirection().X, 0);
  return areVertical ? XAtZero(a) < XAtZero(b) : YAtZero(a) > YAtZero(b);
}

}  // namespace

bool IsSameDirection(TPoint2D a, TPoint2D b, double sine) {
  return a.DotMul(b) > 0 && Sqr(a.CrossMul(b)) <= Sqr(sine) * a.SquaredLength() * b.SquaredLength();
}

TRunwayShape::TRunwayShape(const TZorCurve& curve) : RefCurve(CloneOf(curve)) {
  if (!RefCurve->IsClockwise()) RefCurve->ReverseDir();
  std::vector<TLine2D> sides = GetLines(RefCurve);
  KeepLongSides(sides);
  if (sides.size() != 2 || !FaceEachOther(sides[0], sides[1])) throw EInvalidShape();
  if (ComesFirst(sides[1], sides[0])) std::swap(sides[0], sides[1]);

  CenterPoint = MidPoint(sides[0].StartPt, sides[1].StartPt);
  const TLine2D centerLine{CenterPoint, CenterPoint + sides[0].Vector()};
  const bool isUpright = fEqual(centerLine.Angle(), kHalfPi);
  Intercept = isUpright ? CenterPoint.X : YAtZero(centerLine);
  const TLine2D& top = sides[isUpright ? 1 : 0];
  const TLine2D& bottom = sides[isUpright ? 0 : 1];
  LeftTop = top.StartPt;
  RightTop = top.EndPt;
  RightBottom = bottom.StartPt;
  LeftBottom = bottom.EndPt;
}

void TRunwayShape::Orient(bool alongTop, bool rightward) {
  const TLine2D side = alongTop ? TLine2D{LeftTop, RightTop} : TLine2D{LeftBottom, RightBottom};
  TransitionPoint = rightward ? side.StartPt : side.EndPt;
  ConnectPoint = rightward ? side.EndPt : side.StartPt;
  ShapeVec = ConnectPoint - TransitionPoint;
  if (RefCurve->IsClockwise() != (alongTop == rightward)) RefCurve->ReverseDir();
  RefCurve->SetPathStart(ConnectPoint);
}

TCurvePtr TRunwayShape::RefShapeClone(bool keepJoints) const {
  TCurvePtr clone = CloneOf(RefCurve);
  clone->SetLeadIn({});
  clone->SetLeadOut({});
  CopyMicroConnects(*clone, keepJoints);
  return clone;
}

}  // namespace dravik::flycut
