/*
 * Builds kernel shapes from the entity data of dxflib, and returns null where nothing would show,
 * such as a circle without radius or a blank text. Ellipses and splines become cubic Bezier
 * curves, while circles, arcs and polylines keep shapes of their own. A text is made upright at
 * the origin and formatted first, and only then moved to its place, because fitting it between two
 * points needs its unmoved width. PlaneMatrix projects the plane of an extrusion onto the drawing
 * as seen from above.
 */
#include "runner/dxf/DxfShapes.h"

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfText.h"

namespace dravik::runner {
namespace {

/// Programs round the angles that they write: a sweep this near to a full turn is one.
constexpr double kFullTurnSlack = 1e-5;
/// So is one that overshoots by this much, as an end written "6.284" does. Falling that short may be meant.
constexpr double kFullTurnOvershoot = 1e-3;
/// Smaller radii and text heights are none.
constexpr double kLeastSize = 1e-9;

// The order is that of the numbers in the file, which are cast to this type: 0 is Left and 5 is
// Fit. Any other number matches no case and is treated like Left.
enum class TDxfHAlign { Left, Center, Right, Aligned, Middle, Fit };
constexpr int kBackwardFlag = 2;
constexpr int kUpsideDownFlag = 4;

struct TVector3D {
  double X, Y, Z;

  TVector3D Cross(TVector3D b) const { return {Y * b.Z - Z * b.Y, Z * b.X - X * b.Z, X * b.Y - Y * b.X}; }
  double Length() const { return std::hypot(X, Y, Z); }
  /// The z axis for a vector without length.
  TVector3D Unit() const {
    return Length() > kLeastSize ? TVector3D{X / Length(), Y / Length(), Z / Length()} : TVector3D{0, 0, 1};
  }
  TPoint2D FromAbove() const { return {X, Y}; }
};

TVector3D NormalOf(const DL_Extrusion& extrusion) {
  const double* direction = extrusion.getDirection();
  return TVector3D{direction[0], direction[1], direction[2]}.Unit();
}

/// Counter-clockwise from one angle to the other; whole turns give one, equal angles none.
double SweepBetween(double from, double to) {
  const double sweep = FitRadian(to - from);
  // Angles less than half a turn apart are taken as they stand: 0 to 0.0005 is a short arc, which
  // the test below would turn into a full one. From 0 to 6.284 the difference wraps to about
  // 0.0008, below the overshoot, and gives a full turn.
  if (std::abs(to - from) < kPi) return sweep;
  // From just below a full turn to just above zero is a short arc across the x axis.
  const double overshoot = to > from ? kFullTurnOvershoot : kLeastSize;
  return sweep < overshoot || kTwoPi - sweep < kFullTurnSlack ? kTwoPi : sweep;
}

TShapePtr MakePolyBezier(std::vector<TBezierSegment2D> cubics) {
  if (cubics.empty()) return nullptr;
  const auto curve = std::make_shared<TZorPolyBezier>(std::move(cubics));
  curve->CheckClosed();
  return curve;
}

/// Null for a text that shows nothing.
std::shared_ptr<TZorText> MakeLettering(std::string content, const TTextFormat& format) {
  if (Trim(content).empty() || format.Height < kLeastSize) return nullptr;
  auto text = std::make_shared<TZorText>(std::move(content), TPoint2D{}, format.Height);
  text->SetFormat(format);
  return text;
}

TTextFormat FormatOf(const DL_TextData& data) {
  TTextFormat format{.Height = data.height, .WidthFactor = data.xScaleFactor > kLeastSize ? data.xScaleFactor : 1};
  // Without a second point there is nothing to align to, so the text stays left on its baseline.
  if (std::isnan(data.apx) || std::isnan(data.apy)) return format;
  const auto horizontal = static_cast<TDxfHAlign>(data.hJustification);
  // These two are left at the default alignment because PlacementOf stretches the text from the
  // first point to the second.
  if (horizontal == TDxfHAlign::Aligned || horizontal == TDxfHAlign::Fit) return format;
  if (horizontal == TDxfHAlign::Center || horizontal == TDxfHAlign::Middle) format.HAlign = TTextHAlign::Center;
  if (horizontal == TDxfHAlign::Right) format.HAlign = TTextHAlign::Right;
  // Middle centres the text in both directions, whatever the vertical value says. Other values are
  // clamped, so 7 counts as 3.
  format.VAlign = horizontal == TDxfHAlign::Middle ? TTextVAlign::Middle
                                                   : static_cast<TTextVAlign>(std::clamp(data.vJustification, 0, 3));
  return format;
}

/// Takes `text`, which stands upright at the origin, to where the entity has it.
TMatrix2D PlacementOf(const TZorText& text, const DL_TextData& data) {
  const TPoint2D first{data.ipx, data.ipy};
  const TPoint2D second{data.apx, data.apy};
  const auto horizontal = static_cast<TDxfHAlign>(data.hJustification);
  // The text starts at x = 0, so its right edge is its width.
  const double width = text.GetBoundBox().Max.X;
  if ((horizontal == TDxfHAlign::Aligned || horizontal == TDxfHAlign::Fit) && second.IsFinite() &&
      !second.Equals(first) && width > kLeastSize) {
    // The x axis is scaled so that the text spans both points. For a width of 50 and points 100
    // apart its length is 2; Aligned gives the y axis the same length and doubles the height,
    // while Fit keeps it at 1.
    const TPoint2D along = (second - first) / width;
    return {along, (horizontal == TDxfHAlign::Fit ? along.Normal() : along).RotateCcw90(), first};
  }
  // FormatOf sets another alignment only when the second point is given, so that point can be used
  // here.
  const bool isAligned =
      text.GetFormat().HAlign != TTextHAlign::Left || text.GetFormat().VAlign != TTextVAlign::Baseline;
  return TMatrix2D::Rotation(data.angle).Then(TMatrix2D::Translation(isAligned ? second : first));
}

}  // namespace

TMatrix2D PlaneMatrix(const DL_Extrusion& extrusion) {
  // The format's rule for choosing the x axis of a plane.
  constexpr double kNearPole = 1.0 / 64;
  const TVector3D normal = NormalOf(extrusion);
  const bool isNearPole = std::abs(normal.X) < kNearPole && std::abs(normal.Y) < kNearPole;
  // For the normal (0, 0, 1) the axes come out as (1, 0) and (0, 1). For (0, 0, -1) they are (-1,
  // 0) and (0, 1), which mirrors the entity.
  const TVector3D xAxis = (isNearPole ? TVector3D{0, 1, 0} : TVector3D{0, 0, 1}).Cross(normal).Unit();
  // The elevation runs along the normal, so it shifts the result only where the plane is tilted.
  return {xAxis.FromAbove(), normal.Cross(xAxis).FromAbove(), normal.FromAbove() * extrusion.getElevation()};
}

TShapePtr MakeCircle(const DL_CircleData& circle) {
  if (std::abs(circle.radius) < kLeastSize) return nullptr;
  return std::make_shared<TZorCircle>(TPoint2D{circle.cx, circle.cy}, std::abs(circle.radius));
}

TShapePtr MakeArc(const DL_ArcData& arc) {
  const double sweep = SweepBetween(DegToRad(arc.angle1), DegToRad(arc.angle2));
  // An exact comparison works, as SweepBetween returns this very constant for a full turn.
  if (sweep == kTwoPi) return MakeCircle({arc.cx, arc.cy, arc.cz, arc.radius});
  if (sweep == 0 || std::abs(arc.radius) < kLeastSize) return nullptr;
  return std::make_shared<TZorArc>(
      TArc2D{{arc.cx, arc.cy}, std::abs(arc.radius), FitRadian(DegToRad(arc.angle1)), sweep});
}

TShapePtr MakePolyline(std::vector<TZorPolyPoint> vertices, bool closed) {
  // Of a repeated vertex the last is kept, as its bulge is that of the segment that follows.
  const auto isRepeat = [](const TZorPolyPoint& a, const TZorPolyPoint& b) { return a.Point == b.Point; };
  // Run backwards, unique keeps the last of each group of equals and gathers the kept ones at the
  // back; the erase then clears the front. A, B1, B2, C becomes A, B2, C.
  vertices.erase(vertices.begin(), std::unique(vertices.rbegin(), vertices.rend(), isRepeat).base());
  // An end that meets the start becomes the closing of the polyline. The bulge dropped with it
  // belonged to a segment without length. Two vertices are left alone, as one would remain.
  if (vertices.size() > 2 && vertices.back().Point.Equals(vertices.front().Point)) {
    vertices.pop_back();
    closed = true;
  }
  if (vertices.size() < 2) return nullptr;
  return std::make_shared<TZorLwPolyline>(std::move(vertices), closed);
}

TShapePtr MakeText(const DL_TextData& data) {
  const auto text = MakeLettering(PlainText(data.text), FormatOf(data));
  if (!text) return nullptr;
  const auto flip = [&](int flag) { return (data.textGenerationFlags & flag) != 0 ? -1.0 : 1.0; };
  // The flip happens at the origin, before the placement, so the text is mirrored about its own
  // alignment point. Flags of 6 flip both axes, which is half a turn.
  text->TransformBy(TMatrix2D::Scaling(flip(kBackwardFlag), flip(kUpsideDownFlag)).Then(PlacementOf(*text, data)));
  return text;
}

TShapePtr MakeEllipse(const DL_EllipseData& ellipse, const DL_Extrusion& extrusion) {
  const TVector3D major{ellipse.mx, ellipse.my, ellipse.mz};
  // The unit circle's x axis goes to the major axis and its y axis to the minor one. A major axis
  // (10, 0, 0) with ratio 0.5 and normal (0, 0, 1) gives (10, 0) and (0, 5); a normal pointing
  // down reverses the sense of the angles.
  const TMatrix2D fromUnitCircle{
      major.FromAbove(), NormalOf(extrusion).Cross(major).FromAbove() * ellipse.ratio, {ellipse.cx, ellipse.cy}};
  const double radius = std::max(fromUnitCircle.XAxis.Length(), fromUnitCircle.YAxis.Length());
  if (radius < kLeastSize) return nullptr;
  if (radius > kMaxCoordinate) throw EConvertError(Format("expected an ellipse of at most {:g} mm", kMaxCoordinate));

  const double sweep = SweepBetween(ellipse.angle1, ellipse.angle2);
  // Equal angles mean a whole ellipse here, while MakeArc makes nothing of them.
  const TLABSegline arc(TArc2D{{}, 1, FitRadian(ellipse.angle1), sweep > 0 ? sweep : kTwoPi});
  // The arc is approximated on the unit circle and enlarged afterwards, so the tolerance is
  // divided by the radius by which its errors will grow.
  std::vector<TBezierSegment2D> cubics = arc.ToBeziers(CubicTolerance(2 * radius) / radius);
  for (TBezierSegment2D& cubic : cubics) cubic = TLABSegline(cubic).Transformed(fromUnitCircle).ToBezier();
  return MakePolyBezier(std::move(cubics));
}

TShapePtr MakeSpline(const TSpline& spline) {
  return MakePolyBezier(spline.ControlPoints.empty() ? FitPointsToCubics(spline) : NurbsToCubics(spline));
}

TShapePtr MakeMText(const DL_MTextData& data, std::string_view content, const DL_Extrusion& extrusion) {
  // The attachment counts the nine points of the text's box row by row from the top left.
  const int attachment = std::clamp(data.attachmentPoint, 1, 9) - 1;
  constexpr std::array kRows{TTextVAlign::Top, TTextVAlign::Middle, TTextVAlign::Bottom};
  TTextFormat format{
      .Height = data.height, .HAlign = static_cast<TTextHAlign>(attachment % 3), .VAlign = kRows[attachment / 3]};
  if (data.lineSpacingFactor > kLeastSize) format.LineSpacing *= data.lineSpacingFactor;
  const auto text = MakeLettering(PlainMText(content), format);
  if (!text) return nullptr;

  TPoint2D along = TPoint2D{data.dirx, data.diry}.Normal();
  // A direction vector, where given, wins over the angle. The angle is measured in the plane of
  // the entity, so it has to go through PlaneMatrix.
  if (along == TPoint2D{}) along = PlaneMatrix(extrusion).TransformVector(TPoint2D::Polar(1, data.angle)).Normal();
  // Still zero when the direction is seen end on, and then there is no line to write along.
  if (along == TPoint2D{}) return nullptr;
  text->TransformBy(
      {along, NormalOf(extrusion).Z < 0 ? along.RotateCw90() : along.RotateCcw90(), {data.ipx, data.ipy}});
  return text;
}

TShapePtr StraightenedIfCentredBeyond(TShapePtr shape) {
  const auto arc = As<TZorArc>(shape);
  // Only an arc that is drawn within the bound while its centre or radius lies beyond it goes on
  // from here.
  if (!arc || arc->IsWithinBound() || !arc->Geometry().IsWithin(BoundSquare())) return shape;
  const double sweep = std::abs(arc->GetAngleSweep());
  // Equals r * (1 - cos(sweep / 2)), but keeps its digits for tiny sweeps. A radius of 1e9 and a
  // sweep of 1e-6 give 0.000125.
  const double sagitta = 2 * arc->GetRadius() * Sqr(std::sin(sweep / 4));
  // Written as a negation so that a value that is not a number leaves the shape as it is. Beyond
  // half a turn an arc bulges past the ends of its chord, and no line can stand for it.
  if (!(sweep <= kPi && sagitta <= DefTol.EqualPoint)) return shape;
  return std::make_shared<TZorLine>(arc->GetStartPoint(), arc->GetEndPoint());
}

// Only words the refusal; the caller has already found the shape to lie beyond the bound.
std::string BeyondBoundReason(const TZorShape& shape) {
  if (dynamic_cast<const TZorArc*>(&shape)) {
    return Format(
        "expected an arc whose centre and radius lie within {:g} mm of the origin, or one that is straight "
        "within {:g} mm",
        kMaxCoordinate, DefTol.EqualPoint);
  }
  if (dynamic_cast<const TZorInsert*>(&shape)) {
    return Format("expected an insert whose shapes lie within {:g} mm of the origin, arcs with their centres and radii",
                  kMaxCoordinate);
  }
  return Format("expected an entity within {:g} mm of the origin", kMaxCoordinate);
}

}  // namespace dravik::runner
