#include "host/kernel/ZorText.h"

#include <pugixml.hpp>

#include "host/kernel/Font.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Text.h"
#include "host/types/XmlGeometry.h"

namespace dravik {
namespace {

/// The share of a line's width that lies left of the alignment point.
double ShareOnLeft(TTextHAlign align) {
  return align == TTextHAlign::Left ? 0 : align == TTextHAlign::Center ? 0.5 : 1;
}

/// How far the first baseline lies above the alignment point, in heights.
double FirstBaseline(const TTextFormat& format, int lineCount, double descent) {
  const double toLastBaseline = (lineCount - 1) * format.LineSpacing;
  switch (format.VAlign) {
    case TTextVAlign::Baseline: return 0;
    case TTextVAlign::Bottom: return toLastBaseline + descent;
    case TTextVAlign::Middle: return (toLastBaseline - 1) / 2;
    case TTextVAlign::Top: return -1;
  }
  return 0;
}

/// Formats are compared exactly, so a value that differs only by rounding stays as it was.
void Update(double& value, double computed) {
  constexpr double kRounding = 1e-11;
  if (std::abs(computed - value) > kRounding * std::max(1.0, std::abs(value))) value = computed;
}

}  // namespace

TZorText::TZorText(std::string text, TPoint2D alignPos, double height)
    : FText(std::move(text)), FFormat{.Height = height}, FAlignPos(alignPos) {}

void TZorText::SetText(std::string text) {
  FText = std::move(text);
  ShapeChanged();
}

void TZorText::SetFormat(TTextFormat format) {
  FFormat = std::move(format);
  ShapeChanged();
}

void TZorText::SetTextHeight(double height) {
  FFormat.Height = height;
  ShapeChanged();
}

void TZorText::SetAlignPos(TPoint2D position) {
  FAlignPos = position;
  ShapeChanged();
}

TMatrix2D TZorText::Frame() const {
  const double forward = FFormat.IsMirrored ? -FFormat.Height : FFormat.Height;
  const TMatrix2D upright{
      {forward * FFormat.WidthFactor, 0}, {forward * std::tan(DegToRad(FFormat.ObliqueAngle)), FFormat.Height}, {}};
  return upright.Then(TMatrix2D::Rotation(DegToRad(FRotation))).Then(TMatrix2D::Translation(FAlignPos));
}

void TZorText::ForEachContour(const std::function<void(TLABPolyline, bool)>& visit) const {
  if (FText.empty()) return;
  TFont& font = TFont::Named(FFormat.FontName);
  const TMatrix2D frame = Frame();
  const std::vector<std::string> lines = Split(FText, '\n');
  double baseline = FirstBaseline(FFormat, CountOf(lines), font.Descent());
  for (const std::string& text : lines) {
    const TGlyphLine line = font.SetLine(text);
    const double left = -ShareOnLeft(FFormat.HAlign) * line.Width;
    for (const auto& [glyph, offset] : line.Glyphs) {
      const TMatrix2D placement = TMatrix2D::Translation({left + offset, baseline}).Then(frame);
      for (const TGlyphContour& contour : glyph->Contours)
        visit(contour.Path.Transformed(placement), contour.IsOutline);
    }
    baseline -= FFormat.LineSpacing;
  }
}

bool TZorText::CheckEqual(const TZorShape& other, double tol) const {
  const auto* text = dynamic_cast<const TZorText*>(&other);
  return text && HasSameLettering(*text) && TZorShape::CheckEqual(other, tol) &&
         Frame().XAxis.Equals(text->Frame().XAxis, tol);
}

double TZorText::DistanceTo(TPoint2D point) const {
  double distance = std::numeric_limits<double>::infinity();
  ForEachContour(
      [&](const TLABPolyline& path, bool) { distance = std::min(distance, path.GetClosedPointTo(point).Distance); });
  return std::isfinite(distance) ? distance : FAlignPos.DistanceTo(point);
}

TShapePtr TZorText::TransformBy(const TMatrix2D& matrix) {
  const TMatrix2D frame = Frame().Then(matrix);
  FAlignPos = frame.Origin;
  const double width = frame.XAxis.Length();
  const double height = width > 0 ? std::abs(frame.Determinant()) / width : 0;
  if (height > 0) {
    FFormat.IsMirrored = frame.IsMirror();
    Update(FFormat.Height, height);
    Update(FFormat.WidthFactor, width / height);
    Update(FFormat.ObliqueAngle, RadToDeg(std::atan2(frame.YAxis.DotMul(frame.XAxis) / width, height)));
    const double rotation = RadToDeg((FFormat.IsMirrored ? -frame.XAxis : frame.XAxis).Angle());
    if (!fEqual(std::remainder(rotation - FRotation, 360), 0, 1e-11)) FRotation = rotation;
  } else {
    FFormat.Height = 0;
  }
  ShapeChanged();
  return nullptr;
}

void TZorText::ExplodeTo(TZorShapes& pieces) const {
  ForEachContour([&](const TLABPolyline& path, bool isOutline) {
    TCurvePtr curve = MakePolyCurve(path, true);
    curve->AssignStyle(*this);
    curve->SetIsFill(isOutline);
    pieces.Add(std::move(curve));
  });
}

bool TZorText::IsWithinBound() const {
  return TZorShape::IsWithinBound() && IsBounded(FFormat.Height) && std::isfinite(FFormat.WidthFactor) &&
         std::isfinite(FFormat.ObliqueAngle) && std::isfinite(FFormat.LineSpacing) && std::isfinite(FRotation);
}

TRect2D TZorText::CalcBoundBox() const {
  TRect2D box;
  ForEachContour([&](const TLABPolyline& path, bool) { box.Extend(path.BoundBox()); });
  return box.IsValid() ? box : TRect2D::Around(FAlignPos);
}

void TZorText::InternalDrawPath(TGeoGeometry& geometry) const {
  ForEachContour([&](TLABPolyline path, bool) { geometry.Path(std::move(path)); });
}

void TZorText::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  WriteAttributeString(node, "Text", FText);
  WriteAttributeString(node, "Font", FFormat.FontName);
  WriteAttributeFloat(node, "Height", FFormat.Height);
  WriteAttributeFloat(node, "WidthFactor", FFormat.WidthFactor);
  WriteAttributeFloat(node, "ObliqueAngle", FFormat.ObliqueAngle);
  WriteAttributeFloat(node, "LineSpacing", FFormat.LineSpacing);
  WriteAttributeInteger(node, "HAlign", static_cast<int>(FFormat.HAlign));
  WriteAttributeInteger(node, "VAlign", static_cast<int>(FFormat.VAlign));
  WriteAttributeBool(node, "Mirrored", FFormat.IsMirrored);
  WriteAttributeFloat(node, "Rotation", FRotation);
  WritePoint(node, "AlignPos", FAlignPos);
}

void TZorText::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  const TTextFormat usual;
  FText = ReadAttributeString(node, "Text");
  FRotation = ReadAttributeFloat(node, "Rotation");
  FAlignPos = ReadPoint2D(node, "AlignPos");
  SetFormat({
      .FontName = ReadAttributeString(node, "Font"),
      .Height = ReadAttributeLength(node, "Height", usual.Height),
      .WidthFactor = ReadAttributeFloat(node, "WidthFactor", usual.WidthFactor),
      .ObliqueAngle = ReadAttributeFloat(node, "ObliqueAngle"),
      .LineSpacing = ReadAttributeFloat(node, "LineSpacing", usual.LineSpacing),
      .HAlign = static_cast<TTextHAlign>(ReadAttributeOrdinal(node, "HAlign", static_cast<int>(TTextHAlign::Right))),
      .VAlign = static_cast<TTextVAlign>(ReadAttributeOrdinal(node, "VAlign", static_cast<int>(TTextVAlign::Top))),
      .IsMirrored = ReadAttributeBool(node, "Mirrored"),
  });
}

std::shared_ptr<TZorObject> TZorText::NewInstance() const { return std::make_shared<TZorText>(); }

void TZorText::AssignTo(TZorObject& dest) const {
  TZorShape::AssignTo(dest);
  auto* text = dynamic_cast<TZorText*>(&dest);
  if (!text) return;
  text->FText = FText;
  text->FFormat = FFormat;
  text->FAlignPos = FAlignPos;
  text->FRotation = FRotation;
}

}  // namespace dravik
