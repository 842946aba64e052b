// The corners of a cell, and the pieces between them.
#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline {
namespace {

/// The ends of an upright or a level side differ by no more than this (mm).
constexpr double kSideTol = 0.0001;

using TCorners = std::array<TPoint2D, 4>;
using TAxis = double TPoint2D::*;

/// The corners in the order near-low, far-low, far-high, near-high, where the far side lies square to the axis `out`
/// and height is measured along `up`. Nothing when the farthest corner has no such side.
std::optional<TCorners> SortFromFarSide(TCorners corners, TAxis out, TAxis up) {
  std::ranges::stable_sort(corners, {}, out);
  auto [nearLow, nearHigh, farLow, farHigh] = corners;
  if (!fEqual(farLow.*out, farHigh.*out, kSideTol)) return std::nullopt;
  if (nearLow.*up > nearHigh.*up) std::swap(nearLow, nearHigh);
  if (farLow.*up > farHigh.*up) std::swap(farLow, farHigh);
  return TCorners{nearLow, farLow, farHigh, nearHigh};
}

/// The first four vertices, counter-clockwise from the bottom left.
std::optional<TCorners> CornersOf(const TLABPolyline& outline) {
  if (outline.Count() < 4) return std::nullopt;
  const TCorners vertices{outline[0].StartPoint(), outline[1].StartPoint(), outline[2].StartPoint(),
                          outline[3].StartPoint()};
  if (const auto corners = SortFromFarSide(vertices, &TPoint2D::X, &TPoint2D::Y)) return corners;
  auto corners = SortFromFarSide(vertices, &TPoint2D::Y, &TPoint2D::X);
  if (corners) std::swap((*corners)[1], (*corners)[3]);
  return corners;
}

}  // namespace

std::optional<TWavePathGenerator::TArrayOriCurve> TWavePathGenerator::TArrayOriCurve::Create(int xIdx, int yIdx,
                                                                                             const TCurvePtr& outline,
                                                                                             int arrayDirection) {
  const auto corners = CornersOf(outline->Geometry());
  if (!corners || arrayDirection < 1 || arrayDirection > 4) return std::nullopt;
  const auto [bottomLeft, bottomRight, topRight, topLeft] = *corners;
  const std::array<TCorners, 4> byDirection{{{bottomLeft, bottomRight, topRight, topLeft},
                                             {bottomRight, bottomLeft, topLeft, topRight},
                                             {topRight, topLeft, bottomLeft, bottomRight},
                                             {topLeft, topRight, bottomRight, bottomLeft}}};
  return TArrayOriCurve{xIdx, yIdx, byDirection[arrayDirection - 1], outline};
}

TCurvePtr TWavePathGenerator::TArrayOriCurve::GetSubCurveOf(const std::vector<TEndPointType>& corners,
                                                            bool midStart) const {
  std::vector<TZorPolyPoint> points;
  points.reserve(corners.size());
  for (const TEndPointType corner : corners) points.push_back({EndPts[static_cast<int>(corner)]});
  if (midStart) points[0].Point = MidPoint(points[0].Point, points[1].Point);

  const auto piece = std::make_shared<TZorLwPolyline>(std::move(points));
  piece->AssignStyle(*OriCurve);
  if (!piece->CheckClosed()) {
    piece->SetFlagBit(TZorPolyCurve::kDirectionGivenBit, true);
    CalcClockwiseWhenNotClosed(*piece, *OriCurve);
  }
  piece->CopyMicroConnects(*OriCurve, true);
  return piece;
}

}  // namespace dravik::commonline
