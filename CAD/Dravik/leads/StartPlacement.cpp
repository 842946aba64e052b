#include "CAD/Dravik/leads/StartPlacement.h"

#include "host/kernel/ZorPolyCurve.h"
#include "host/types/MathUtils.h"

namespace dravik::leads {
namespace {

/// As a fraction of a segment.
constexpr double kVertexSnap = 0.1;
constexpr double kSharpAngle = DegToRad(5);

bool HasVertices(const TZorCurve& curve) { return dynamic_cast<const TZorPolyCurve*>(&curve) != nullptr; }

TPoint2D ReferencePoint(const TRect2D& box, TStartLocation location) {
  switch (location) {
    case TStartLocation::Left: return box.XMinCenter();
    case TStartLocation::BottomLeft: return box.Min;
    case TStartLocation::Top: return box.YMaxCenter();
    case TStartLocation::Bottom: return box.YMinCenter();
    case TStartLocation::TopRight: return box.Max;
    case TStartLocation::Right: return box.XMaxCenter();
    case TStartLocation::BottomRight: return box.XMaxYMin();
    default: return box.XMinYMax();
  }
}

bool IsMiddleOfSide(TStartLocation location) {
  using enum TStartLocation;
  return location == Left || location == Top || location == Bottom || location == Right;
}

/// The vertex of a closed curve that `index` stands for.
int CheckParam(const TZorCurve& curve, int index) { return Wrap(index, curve.Geometry().Count()); }

/// Walks over flat vertices, no further than `last`. Nothing when the first real corner is no normal one.
std::optional<int> NormalVertexFrom(const TZorCurve& curve, int vertex, int step, int last) {
  while (vertex != last && CheckVertex(curve, vertex) == TCornerType::ctFlat) vertex = CheckParam(curve, vertex + step);
  return CheckVertex(curve, vertex) == TCornerType::ctNormal ? std::optional(vertex) : std::nullopt;
}

double VertexAround(const TZorCurve& curve, double param, TPoint2D reference) {
  const int start = CheckParam(curve, Trunc(param));
  const int end = CheckParam(curve, start + 1);
  const auto before = NormalVertexFrom(curve, start, -1, end);
  const auto after = NormalVertexFrom(curve, end, 1, start);
  if (!before || !after) return before ? *before : after ? *after : param;
  const auto distance = [&](int vertex) { return curve.PointAtParam(vertex).DistanceTo(reference); };
  return fSmall(distance(*before), distance(*after)) ? *before : *after;
}

bool ArcTouchesVertex(const TZorCurve& curve, int index) {
  const TLABPolyline& edges = curve.Geometry();
  const auto isCurved = [&](int edge) {
    if (curve.GetIsClosed()) edge = Wrap(edge, edges.Count());
    return edge >= 0 && edge < edges.Count() && !edges[edge].IsStraight();
  };
  return !edges.IsEmpty() && (isCurved(index) || isCurved(index - 1));
}

}  // namespace

void LocateByRate(TZorCurve& curve, double rate) {
  curve.SetPathStartParam(curve.ParamAtLength(curve.Length() * rate));
}

void LocateByLocation(TZorCurve& curve, TStartLocation location, bool locateVertex) {
  if (!curve.GetIsClosed()) return;
  const TPoint2D reference = ReferencePoint(curve.GetBoundBox(), location);
  double param = curve.ParamAtPoint(reference);
  if (fEqual(param, Round(param), kVertexSnap)) {
    param = Round(param);
  } else if (locateVertex && !IsMiddleOfSide(location) && HasVertices(curve)) {
    param = VertexAround(curve, param, reference);
  }
  curve.SetPathStartParam(param);
}

TCornerType CheckVertex(const TZorCurve& curve, int index) {
  if (!HasVertices(curve)) return TCornerType::ctNormal;
  if (index < 0) return TCornerType::ctFlat;
  const double angle = curve.TangentAfter(index).AngleFrom(-curve.TangentBefore(index));
  if (fEqual(angle, kPi)) return ArcTouchesVertex(curve, index) ? TCornerType::ctNormal : TCornerType::ctFlat;
  return TMathUtils::IsInRange(angle, kSharpAngle, kTwoPi - kSharpAngle) ? TCornerType::ctNormal : TCornerType::ctSharp;
}

}  // namespace dravik::leads
