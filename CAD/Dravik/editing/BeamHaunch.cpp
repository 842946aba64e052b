#include "CAD/Dravik/editing/BeamHaunch.h"

#include <algorithm>
#include <array>

#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/types/MathUtils.h"

namespace dravik::editing {
namespace {

/// The rotation that lays a rectangle's long sides along x, and its box in that position.
struct TRectParam {
  double Angle = 0;
  TPoint2D BasePoint;
  TRect2D Box;
};

/// A corner of the levelled rectangle.
struct TCorner {
  bool IsRight = false;
  bool IsTop = false;
};

constexpr std::array<TCorner, 4> kClockwiseCorners{{{false, false}, {false, true}, {true, true}, {true, false}}};

/// Straight sides with four right angles between them; further vertices on the sides do not matter.
bool IsRect(const TZorPolyCurve& outline) {
  constexpr double kAngleTolerance = 1e-4;
  const TLABPolyline& sides = outline.Geometry();
  int corners = 0;
  for (int i = 0; i < sides.Count(); ++i) {
    if (!sides[i].IsStraight()) return false;
    if (sides[i].IsPoint()) continue;
    const double turn = outline.TangentBefore(i).AngleBetween(outline.TangentAfter(i));
    if (fEqual(turn, kHalfPi, kAngleTolerance)) {
      ++corners;
    } else if (turn > kAngleTolerance) {
      return false;
    }
  }
  return corners == 4;
}

TRectParam GetCurveRect(const TZorCurve& outline) {
  const auto turnedBy = [&](double angle) {
    const TPoint2D base = outline.GetStartPoint();
    return TRectParam{angle, base, outline.Geometry().Transformed(TMatrix2D::Rotation(angle, base)).BoundBox()};
  };
  const double direction = outline.TangentAfter(0).Angle();
  const bool staysPut =
      std::ranges::any_of(std::array{0.0, kHalfPi, kPi, kTwoPi}, [&](double axis) { return fEqual(direction, axis); });
  const TRectParam rect = turnedBy(staysPut ? 0 : -direction);
  return rect.Box.Height() > rect.Box.Width() ? turnedBy(rect.Angle + kHalfPi) : rect;
}

/// The minimum-x end gets tabs unless the type is above 1, the maximum-x end unless it is 1.
bool HasTab(const TBeamHaunchParam& param, bool atRight) { return atRight ? param.AddType != 1 : param.AddType <= 1; }

/// Each chamfer lies within its tab, and each tab has a size and fits the beam's length, beside the other end's.
bool IsParamLegal(const TBeamHaunchParam& param, double width) {
  if (!std::isfinite(param.X + param.Y + param.B + param.A)) return false;
  if (!(0 < param.X && param.X <= param.A && 0 < param.Y && param.Y <= param.B)) return false;
  return width > (HasTab(param, false) + HasTab(param, true)) * param.B;
}

/// What a clockwise outline runs through at this corner: the corner itself, or the points of its tab.
std::vector<TPoint2D> GetHaunchPoints(const TRect2D& box, TCorner corner, const TBeamHaunchParam& param) {
  const TPoint2D at{corner.IsRight ? box.Max.X : box.Min.X, corner.IsTop ? box.Max.Y : box.Min.Y};
  if (!HasTab(param, corner.IsRight)) return {at};

  const TPoint2D along{corner.IsRight ? -1.0 : 1.0, 0};
  const TPoint2D out{0, corner.IsTop ? 1.0 : -1.0};
  std::vector<TPoint2D> points{at + along * param.B, at + along * param.B + out * (param.A - param.X),
                               at + along * (param.B - param.Y) + out * param.A, at + out * param.A};
  // A chamfer as deep or as wide as its tab starts or ends at the tab's corner, which is then one vertex.
  points.erase(std::unique(points.begin(), points.end(), [](TPoint2D a, TPoint2D b) { return a.Equals(b); }),
               points.end());
  if (corner.IsRight != corner.IsTop) std::reverse(points.begin(), points.end());
  return points;
}

/// Drops the joints that sit on a vertex or run across one.
void DeleteVertexTech(TZorCurve& curve) {
  TZorMiconList joints = curve.GetMiconList();
  std::erase_if(joints, [&](const TZorMicroConnect& joint) {
    const int segment = Trunc(joint.StartParam);
    return TMathUtils::IsInteger(joint.StartParam) || Trunc(joint.EndParam) != segment ||
           Trunc(curve.ParamAtLength(joint.Size, joint.StartParam)) != segment;
  });
  curve.AssignMiconList(std::move(joints));
}

/// Null when the tabs do not fit.
TCurvePtr GetHaunchShape(const TZorCurve& outline, const TBeamHaunchParam& param) {
  const TRectParam rect = GetCurveRect(outline);
  if (!rect.Box.IsValid() || !IsParamLegal(param, rect.Box.Width())) return nullptr;

  const auto haunched = std::make_shared<TZorLwPolyline>();
  for (const TCorner corner : kClockwiseCorners) {
    for (const TPoint2D point : GetHaunchPoints(rect.Box, corner, param)) haunched->AddPoint(point);
  }
  if (!outline.IsClockwise()) haunched->ReverseDir();
  haunched->SetClosed(true);
  haunched->RotateBy(-rect.Angle, rect.BasePoint);

  const TCurvePtr model = CloneOf(outline);
  DeleteVertexTech(*model);
  haunched->AssignStyle(*model);
  haunched->AssignTech(*model);
  DeleteVertexTech(*haunched);
  return haunched;
}

THaunchResult AddHaunchTo(const TPortionPtr& portion, const TBeamHaunchParam& param) {
  const auto block = As<TZorBlock>(portion);
  const auto outline = block && !block->IsDeleted() ? As<TZorPolyCurve>(block->GetBound()) : nullptr;
  if (!outline || !IsRect(*outline)) return THaunchResult::hrNotRect;
  const TCurvePtr haunched = GetHaunchShape(*outline, param);
  if (!haunched) return THaunchResult::hrParamIllegal;
  outline->Remove();
  block->GetShapes().Add(haunched);
  return THaunchResult::hrSuccess;
}

}  // namespace

std::vector<THaunchResult> TBeamHaunch::AddBeamHaunch(const std::vector<TPortionPtr>& portions,
                                                      const TBeamHaunchParam& param) {
  std::vector<THaunchResult> results;
  results.reserve(portions.size());
  for (const TPortionPtr& portion : portions) results.push_back(AddHaunchTo(portion, param));
  return results;
}

}  // namespace dravik::editing
