#include "host/geometry/Offset.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik {
namespace {

/// Unit tangents that differ by more than this make a corner.
constexpr double kCornerTolerance = 1e-6;
/// The beam cuts a stretch of the contour that lies within this of its reach, the kerf (mm).
constexpr double kReachSlack = 0.01;

/// The way from a corner to its counterpart on the path at `distance` to the left: the tip of the mitre, or, where
/// the path has none, the start of the side that leaves.
TPoint2D CornerOffset(TPoint2D arriving, TPoint2D leaving, double distance, bool roundCorners) {
  const bool opens = arriving.CrossMul(leaving) * distance < 0;
  const double closeness = 1 + arriving.DotMul(leaving);
  const bool isTipCut = closeness < 2 / Sqr(TOffsetOptions{}.MiterLimit);
  if (closeness < kCornerTolerance || (opens && (roundCorners || isTipCut))) return leaving.RotateCcw90() * distance;
  return (arriving + leaving).RotateCcw90() * (distance / closeness);
}

}  // namespace

void TZorCurve::SetCompensation(const TCompensation& compensation) { Set(FTech.Compensation, compensation); }

double TZorCurve::OffsetToLeftOfTravel() const {
  const double size = std::abs(FTech.Compensation.Size);
  switch (FTech.Compensation.Style) {
    case TCompensationStyle::TowardScrap: return IsScrapOnRight() ? -size : size;
    case TCompensationStyle::Inward: return IsClockwise() ? -size : size;
    case TCompensationStyle::Outward: return IsClockwise() ? size : -size;
    default: return 0;
  }
}

TZorCurve::TBareOffset TZorCurve::OffsetGeometry(double distance, bool roundCorners) const {
  const TSweptOffset offset = OffsetToLeftSweeping(Geometry(), distance, kReachSlack,
                                                   {.Join = roundCorners ? TOffsetJoin::Round : TOffsetJoin::Miter});
  TBareOffset bare{.SweepsAll = offset.SweepsAll};
  for (const TLABPolyline& path : offset.Curves) bare.Pieces.push_back(MakePolyCurve(path, GetIsClosed()));
  return bare;
}

TCurvePtr TZorCurve::BareToolPath() const {
  const double distance = OffsetToLeftOfTravel();
  if (!fGreat(std::abs(distance), 0)) return nullptr;
  const bool roundCorners = FTech.Compensation.Corner > 0;
  if (!FOffset || FOffset->Distance != distance || FOffset->RoundCorners != roundCorners) {
    // A path that keeps only some of the pieces, or one that passes by a slot too narrow for the beam, would leave the
    // rest of the contour uncut: then the contour is cut as drawn, as one whose path collapses.
    TBareOffset offset = OffsetGeometry(distance, roundCorners);
    TCurveList& pieces = offset.Pieces;
    if (pieces.size() == 1 &&
        (offset.SweepsAll || OffsetSweepsAll(Geometry(), pieces.front()->Geometry(), distance, kReachSlack))) {
      FOffset = std::make_shared<const TOffsetCache>(TOffsetCache{distance, roundCorners, std::move(pieces.front())});
    } else {
      const TToolPathFault fault = pieces.empty()      ? TToolPathFault::Collapses
                                   : pieces.size() > 1 ? TToolPathFault::PinchesApart
                                                       : TToolPathFault::MissesASpur;
      FOffset = std::make_shared<const TOffsetCache>(TOffsetCache{distance, roundCorners, nullptr, fault});
    }
  }
  return FOffset->Curve;
}

TToolPathFault TZorCurve::ToolPathFault() const {
  // Without a compensation there is no offset to ask, and the last one may be left over from an earlier size.
  if (BareToolPath() || !fGreat(std::abs(OffsetToLeftOfTravel()), 0)) return TToolPathFault::None;
  return FOffset->Fault;
}

double TZorCurve::ParamBeside(double param, const TZorCurve& toolPath) const {
  param = Canonical(param);
  if (&toolPath == this) return param;
  if (!GetIsClosed() && (param == 0 || param == EndParam())) return param == 0 ? 0 : toolPath.EndParam();

  const double distance = OffsetToLeftOfTravel();
  const TPoint2D arriving = TangentBefore(param);
  const TPoint2D leaving = TangentAfter(param);
  const TPoint2D beside =
      PointAtParam(param) + CornerOffset(arriving, leaving, distance, FTech.Compensation.Corner > 0);
  // Between curved sides the path's corner lies a little off the mitre of the tangents.
  const double snap = arriving.Equals(leaving, kCornerTolerance) ? kDefaultEpsilon : std::abs(distance);
  return toolPath.Canonical(toolPath.ParamAtPoint(beside), snap);
}

TCurvePtr TZorCurve::CompensationPath() const {
  const TCurvePtr bare = BareToolPath();
  if (!bare) return nullptr;
  if (FToolPath && FToolPathRevision == Revision()) return FToolPath;

  if (FToolPath && FToolPath->GetFilerName() == bare->GetFilerName()) {
    FToolPath->Assign(*bare);
  } else {
    FToolPath = CloneOf(bare);
  }
  TZorCurve& path = *FToolPath;
  path.AssignAttributes(*this);
  path.SetCompensation({});
  if (const auto poly = As<TZorPolyCurve>(FToolPath); poly && !GetIsClosed()) poly->SetGivenDirection(IsClockwise());
  path.SetPathStartParam(ParamBeside(PathStartParam(), path));
  for (const TZorMicroConnect& joint : GetMiconList()) {
    if (auto placed = path.PlacedAt(joint, ParamBeside(joint.StartParam, path)))
      path.FPlaces.Micons.push_back(std::move(*placed));
  }
  FToolPathRevision = Revision();
  return FToolPath;
}

TCurvePtr TZorCurve::GetCompensationPathIfExist() {
  const TCurvePtr path = CompensationPath();
  return path ? path : HandleOf(*this);
}

const TZorCurve& TZorCurve::ToolPath() const { return CompensationPath() ? *FToolPath : *this; }

TCurvePtr TZorCurve::CopyOfToolPath() const {
  TCurvePtr copy = CloneOf(ToolPath());
  copy->SetCompensation({});
  return copy;
}

}  // namespace dravik
