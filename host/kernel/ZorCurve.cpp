// Geometry, attributes and the cut start. Leads, joints, compensation, drawing and XML have files of their own.
#include "host/kernel/ZorCurve.h"

#include <typeinfo>

#include "host/kernel/ZorPolyBezier.h"

namespace dravik {
namespace {

/// Points this close (mm) differ by rounding only.
constexpr double kRoundingNoise = 1e-9;
/// The chord tolerance of a curve's polygon (mm).
constexpr double kShapeChordTol = 0.01;

bool KeepsLengths(const TMatrix2D& matrix) {
  return matrix.IsUniform() && fEqual(matrix.XAxis.Length(), 1, kRoundingNoise);
}

void TurnAbsoluteLead(TZorLeadParam& lead, const TMatrix2D& matrix) {
  const bool isTranslation = matrix.XAxis == TPoint2D{1, 0} && matrix.YAxis == TPoint2D{0, 1};
  if (lead.IsByParam || lead.Kind != TLeadKind::Line || isTranslation) return;
  lead.Angle = matrix.TransformVector(TPoint2D::Polar(1, lead.Angle)).Angle();
}

bool SameSegment(const TLABSegline& a, const TLABSegline& b, double tol) {
  // Four points fix a cubic, and so a line or an arc.
  for (const double param : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
    if (!a.PointByParam(param).Equals(b.PointByParam(param), tol)) return false;
  }
  return true;
}

}  // namespace

const TLABPolyline& TZorCurve::Geometry() const {
  if (!FGeometry) FGeometry = BuildGeometry();
  return *FGeometry;
}

void TZorCurve::ShapeChanged() {
  FGeometry.reset();
  FOffset.reset();
  AttributesChanged();
  TZorShape::ShapeChanged();
}

double TZorCurve::InRange(double param) const {
  const double end = EndParam();
  if (param >= 0 && param <= end) return param;
  if (!GetIsClosed()) return param > 0 ? end : 0;
  if (end == 0 || !std::isfinite(param)) return 0;
  const double wrapped = std::fmod(param, end);
  return wrapped < 0 ? wrapped + end : std::abs(wrapped);
}

double TZorCurve::Canonical(double param, double snap) const {
  param = InRange(param);
  const double vertex = std::round(param);
  if (snap > 0 && vertex != param && PointAtParam(param).Equals(PointAtParam(vertex), snap)) param = vertex;
  return GetIsClosed() && param == EndParam() ? 0 : param;
}

TPoint2D TZorCurve::GetStartPoint() const { return Geometry().PointByParam(0); }

TPoint2D TZorCurve::GetEndPoint() const { return Geometry().PointByParam(EndParam()); }

bool TZorCurve::IsClockwise() const {
  // A straight run has an area of rounding errors, whose sign must not pick the scrap side.
  return Area() < (GetIsClosed() ? 0 : -kRoundingNoise * Length());
}

TPoint2D TZorCurve::PointAtParam(double param) const {
  return Geometry().IsEmpty() ? GetStartPoint() : Geometry().PointByParam(InRange(param));
}

// A chain wraps whenever its ends meet, a curve only when it is closed.
TPoint2D TZorCurve::TangentBefore(double param) const {
  param = InRange(param);
  if (!GetIsClosed() && param <= kRoundingNoise) return Geometry().RightTangentVector(0);
  return Geometry().LeftTangentVector(param);
}

TPoint2D TZorCurve::TangentAfter(double param) const {
  param = InRange(param);
  if (!GetIsClosed() && param >= EndParam() - kRoundingNoise) return Geometry().LeftTangentVector(EndParam());
  return Geometry().RightTangentVector(param);
}

TNearestPoint TZorCurve::GetClosedPointTo(TPoint2D point) const {
  if (Geometry().IsEmpty()) return {GetStartPoint(), 0, GetStartPoint().DistanceTo(point)};
  TNearestPoint nearest = Geometry().GetClosedPointTo(point);
  nearest.Param = Canonical(nearest.Param, kRoundingNoise);
  return nearest;
}

bool TZorCurve::IsOn(TPoint2D point, TGeTolerance tol) const { return DistanceTo(point) <= tol.EqualPoint; }

TPointRelation TZorCurve::RelationWithPoint(TPoint2D point, double tol) const {
  if (GetIsClosed()) return Geometry().RelationWithPoint(point, tol);
  return IsOn(point, tol) ? TPointRelation::OnBoundary : TPointRelation::Outside;
}

double TZorCurve::LengthAtParam(double param) const { return Geometry().LengthAtParam(InRange(param)); }

double TZorCurve::LengthBetween(double from, double to) const {
  const double length = LengthAtParam(to) - LengthAtParam(from);
  return GetIsClosed() && InRange(to) < InRange(from) ? length + Length() : length;
}

double TZorCurve::ParamAtLength(double length, double from) const {
  if (length == 0) return Canonical(from);
  double position = LengthAtParam(from) + length;
  if (const double total = Length(); GetIsClosed() && total > 0) position -= total * std::floor(position / total);
  return Canonical(Geometry().ParamOfLength(position), kRoundingNoise);
}

TCurvePtr TZorCurve::Sub(double from, double to) const {
  if (!(from < to)) return nullptr;
  TCurvePtr piece = SubGeometry(from, to);
  if (!piece) return nullptr;
  piece->AssignAttributes(*this);
  if (const auto poly = As<TZorPolyCurve>(piece)) poly->SetGivenDirection(IsClockwise());
  return piece;
}

TCurvePtr TZorCurve::SubForward(double from, double to) const {
  from = Canonical(from);
  to = InRange(to);
  if (!GetIsClosed() || from < to) return Sub(from, to);
  // A circle runs on past its seam, where the other classes stop.
  TCurvePtr piece = Sub(from, EndParam() + to);
  if (const auto poly = As<TZorPolyCurve>(piece)) poly->AddChain(Geometry().Sub(0, to));
  return piece;
}

TLABPolyline TZorCurve::GeometryForward(double from, double to) const {
  from = Canonical(from);
  to = InRange(to);
  if (!GetIsClosed() || from < to) return Geometry().Sub(from, to);
  TLABPolyline way = Geometry().Sub(from, EndParam());
  const TLABPolyline rest = Geometry().Sub(0, to);
  for (const TLABSegline& segment : rest.Segments()) way.Add(segment);
  return way;
}

std::pair<TCurvePtr, TCurvePtr> TZorCurve::SplitAt(TPoint2D point) const {
  const double param = ContactParam(point);
  return {Sub(0, param), Sub(param, EndParam())};
}

TZorCurve::TPlaces TZorCurve::Mirrored(TPlaces places) const {
  const auto mirror = [&](double param) { return Canonical(EndParam() - InRange(param)); };
  places.PathStartParam = GetIsClosed() ? mirror(places.PathStartParam) : 0;
  for (TZorMicroConnect& joint : places.Micons)
    std::tie(joint.StartParam, joint.EndParam) = std::pair(mirror(joint.EndParam), mirror(joint.StartParam));
  return places;
}

void TZorCurve::ReverseDir() {
  ReverseGeometry();
  ShapeChanged();
  if (FPlaces == TPlaces{}) return;
  const bool undoesLast = FUnreversedPlaces && Mirrored(*FUnreversedPlaces) == FPlaces;
  TPlaces reversed = undoesLast ? *FUnreversedPlaces : Mirrored(FPlaces);
  FUnreversedPlaces = std::make_shared<TPlaces>(std::exchange(FPlaces, std::move(reversed)));
}

TShapePtr TZorCurve::TransformBy(const TMatrix2D& matrix) {
  if (TransformGeometry(matrix)) {
    ShapeChanged();
    AdaptTechnologyTo(matrix);
    return nullptr;
  }
  const auto replacement = std::make_shared<TZorPolyBezier>();
  replacement->AddChain(Geometry().Transformed(matrix));
  replacement->SetClosed(GetIsClosed());
  replacement->AssignAttributes(*this);
  if (!GetIsClosed()) replacement->SetGivenDirection(IsClockwise() != matrix.IsMirror());

  const auto carry = [&](double param) { return replacement->ParamAtPoint(matrix.Transform(PointAtParam(param))); };
  TZorMiconList joints = GetMiconList();
  for (TZorMicroConnect& joint : joints) joint.StartParam = carry(joint.StartParam);
  replacement->AssignMiconList(std::move(joints));
  replacement->SetPathStartParam(carry(PathStartParam()));
  replacement->AdaptTechnologyTo(matrix);
  return replacement;
}

void TZorCurve::AdaptTechnologyTo(const TMatrix2D& matrix) {
  TurnAbsoluteLead(FTech.LeadIn, matrix);
  TurnAbsoluteLead(FTech.LeadOut, matrix);
  for (TZorMicroConnect& joint : FPlaces.Micons) TurnAbsoluteLead(joint.LeadIn, matrix);
  if (KeepsLengths(matrix)) return;
  // A joint keeps its size, so its end moves.
  TZorMiconList joints;
  for (const TZorMicroConnect& joint : FPlaces.Micons) {
    if (auto placed = PlacedAt(joint, joint.StartParam)) joints.push_back(std::move(*placed));
  }
  AssignMiconList(std::move(joints));
}

void TZorCurve::AssignStyle(const TZorShape& source) {
  TZorShape::AssignStyle(source);
  if (const auto* curve = dynamic_cast<const TZorCurve*>(&source)) SetIsFill(curve->GetIsFill());
}

void TZorCurve::AssignTech(const TZorShape& source) {
  TZorShape::AssignTech(source);
  const auto* curve = dynamic_cast<const TZorCurve*>(&source);
  if (!curve || curve == this) return;
  // The fill flag comes along, as it decides the side of the leads and of the kerf.
  TTechnology technology = curve->FTech;
  technology.CornerMark = FTech.CornerMark;
  technology.IsFlyGap = FTech.IsFlyGap;
  Set(FTech, technology);
  AssignPlaces(*curve);
}

void TZorCurve::AssignAttributes(const TZorCurve& source) {
  AssignShapeAttributes(source);
  Set(FTech, source.FTech);
}

void TZorCurve::AssignTo(TZorObject& dest) const {
  TZorShape::AssignTo(dest);
  auto* curve = dynamic_cast<TZorCurve*>(&dest);
  if (!curve) return;
  curve->FTech = FTech;
  curve->FPlaces = FPlaces;
  curve->FUnreversedPlaces = FUnreversedPlaces;
  curve->AttributesChanged();
}

void TZorCurve::Assigned(const TZorObject& source) {
  TZorShape::Assigned(source);
  // The source is of this class, so this geometry is now the source's, and so is its offset.
  FOffset = static_cast<const TZorCurve&>(source).FOffset;
}

double TZorCurve::PathStartParam() const {
  return FPlaces.PathStartParam != 0 && GetIsClosed() ? Canonical(FPlaces.PathStartParam) : 0;
}

bool TZorCurve::SetPathStartParam(double param) {
  if (!std::isfinite(param) || (!GetIsClosed() && fGreat(param, 0))) return false;
  Set(FPlaces.PathStartParam, GetIsClosed() ? Canonical(param) : 0);
  return true;
}

/// A point meant to be a corner must give the corner itself: a hair before it, the leads follow the other side.
double TZorCurve::ContactParam(TPoint2D point) const { return Canonical(ParamAtPoint(point), kDefaultEpsilon); }

bool TZorCurve::SetPathStart(TPoint2D point) { return point.IsFinite() && SetPathStartParam(ContactParam(point)); }

TPoint2D TZorCurve::GetPathStart() const {
  const double param = PathStartParam();
  return param == 0 ? GetStartPoint() : PointAtParam(param);
}

TPoint2D TZorCurve::GetPathEnd() const { return GetIsClosed() ? GetPathStart() : GetEndPoint(); }

TLABPolyline TZorCurve::GeometryFromCutStart() const {
  const double start = PathStartParam();
  return start == 0 ? Geometry() : GeometryForward(start, start);
}

TVHPolygon TZorCurve::GetShape() const { return {{GetPolyline2D(kShapeChordTol)}}; }

bool TZorCurve::IsTrivial(double size) const { return Length() < size; }

bool TZorCurve::IsWithinBound() const {
  const auto isBounded = [](const TZorLeadParam& lead) {
    return IsBounded(lead.Length) && IsBounded(lead.ArcRadius) && IsBounded(lead.HoleRadius) &&
           IsBounded(lead.OffsetPos);
  };
  const auto isJointBounded = [&](const TZorMicroConnect& joint) {
    return std::isfinite(joint.StartParam) && std::isfinite(joint.EndParam) && IsBounded(joint.Size) &&
           isBounded(joint.LeadIn);
  };
  return Geometry().IsWithin(BoundSquare()) && std::isfinite(FPlaces.PathStartParam) && isBounded(GetLeadIn()) &&
         isBounded(GetLeadOut()) && std::ranges::all_of(GetMiconList(), isJointBounded) &&
         IsBounded(GetCompensation().Size) && IsBounded(GetCornerRing().MinSideLength) &&
         IsBounded(GetCornerRing().RingSize);
}

bool TZorCurve::CheckEqual(const TZorShape& other, double tol) const {
  if (typeid(other) != typeid(*this) || other.GetIsClosed() != GetIsClosed()) return false;
  return std::ranges::equal(Geometry().Segments(), static_cast<const TZorCurve&>(other).Geometry().Segments(),
                            [&](const TLABSegline& a, const TLABSegline& b) { return SameSegment(a, b, tol); });
}

}  // namespace dravik
