/*
 * Keeps one scan line as an ordered list of straight cuts; the gaps are not stored but derived
 * from neighbouring lines whenever they are needed. Order and direction of the lines therefore
 * carry meaning, and comparing, reversing, saving and loading all respect them. Adding,
 * transforming and reversing report the change to the base class through ShapeChanged. Drawing
 * uses the same gap rules as the scan-line builder, while exploding makes straight gaps.
 */
#include "CAD/Dravik/flycut/linear/ZorScanLines.h"

#include <algorithm>

#include <pugixml.hpp>

#include "CAD/Dravik/flycut/linear/ScanLineResult.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorShapes.h"
#include "host/runtime/Text.h"
#include "host/runtime/Xml.h"
#include "host/types/XmlGeometry.h"

namespace dravik::flycut {
namespace {

constexpr const char* kLineElement = "Line";

// A gap that is neither smooth nor wide draws nothing. The path kind stays at FlyGap afterwards,
// so the caller has to set it again before a cut.
void DrawGap(TGeoGeometry& geometry, const TLine2D& previous, const TLine2D& next) {
  geometry.SetPathKind(TPathKind::FlyGap);
  if (const auto smooth = SmoothGap(previous, next)) {
    geometry.Bezier(*smooth);
  } else if (IsWideGap(previous, next)) {
    geometry.Line(previous.EndPt, next.StartPt);
  }
}

}  // namespace

void TZorScanLines::AddLine(const TLine2D& line) {
  FLines.push_back(line);
  ShapeChanged();
}

void TZorScanLines::ConnectWith(const TZorScanLines& other) {
  // A copy, as `other` may be this shape.
  for (const TLine2D& line : std::vector(other.FLines)) AddLine(line);
}

double TZorScanLines::GetSimulateLength() const {
  double length = 0;
  for (const TLine2D& line : FLines) length += line.Length();
  return length;
}

bool TZorScanLines::CheckEqual(const TZorShape& other, double tol) const {
  const auto* scanLines = dynamic_cast<const TZorScanLines*>(&other);
  // The same lines in another order, or one line running the other way, make the shapes unequal,
  // as does a different number of lines.
  return scanLines && std::ranges::equal(FLines, scanLines->FLines, [&](const TLine2D& a, const TLine2D& b) {
           return a.StartPt.Equals(b.StartPt, tol) && a.EndPt.Equals(b.EndPt, tol);
         });
}

std::vector<TZorKeyPoint> TZorScanLines::GetKeyPoints() const {
  std::vector<TZorKeyPoint> points;
  for (const TLine2D& line : FLines) {
    for (const TPoint2D end : {line.StartPt, line.EndPt})
      points.push_back({TZorKeyPointType::End, end, CountOf(points)});
  }
  return points;
}

std::string TZorScanLines::ToString() const { return Format(Cadstrs::SDescScanLinesFmt, FLines.size()); }

TShapePtr TZorScanLines::TransformBy(const TMatrix2D& matrix) {
  // Changes the lines in place, so there is no new shape to return.
  for (TLine2D& line : FLines) line = {matrix.Transform(line.StartPt), matrix.Transform(line.EndPt)};
  ShapeChanged();
  return nullptr;
}

void TZorScanLines::ReverseDir() {
  // Both steps are needed: A to B followed by C to D must become D to C followed by B to A.
  std::ranges::reverse(FLines);
  for (TLine2D& line : FLines) line = line.Reversed();
  ShapeChanged();
}

void TZorScanLines::ExplodeTo(TZorShapes& pieces) const {
  const auto add = [&](const TLine2D& line, bool isFlyGap) {
    const auto piece = std::make_shared<TZorLine>(line);
    piece->AssignStyle(*this);
    piece->SetIsFlyGap(isFlyGap);
    pieces.Add(piece);
  };
  for (int i = 0; i < CountOf(FLines); ++i) {
    // Three lines give five pieces with gaps and three without. Each gap goes in before the line
    // that it leads to, which keeps the pieces in cutting order.
    if (i > 0 && pieces.ExplodeWithFlyGaps) add({FLines[i - 1].EndPt, FLines[i].StartPt}, true);
    add(FLines[i], false);
  }
}

void TZorScanLines::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  for (const TLine2D& line : FLines) {
    const pugi::xml_node element = node.append_child(kLineElement);
    WriteAttributeFloat(element, "X0", line.StartPt.X);
    WriteAttributeFloat(element, "Y0", line.StartPt.Y);
    WriteAttributeFloat(element, "X1", line.EndPt.X);
    WriteAttributeFloat(element, "Y1", line.EndPt.Y);
  }
}

void TZorScanLines::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  for (const pugi::xml_node element : ChildElements(node)) {
    // Children with other names are skipped. Going through AddLine reports each loaded line as a
    // change.
    if (!SameText(element.name(), kLineElement)) continue;
    AddLine({{ReadAttributeLength(element, "X0"), ReadAttributeLength(element, "Y0")},
             {ReadAttributeLength(element, "X1"), ReadAttributeLength(element, "Y1")}});
  }
}

void TZorScanLines::AssignTo(TZorObject& dest) const {
  TZorShape::AssignTo(dest);
  // A destination of another class takes only what the base class assigns.
  if (auto* scanLines = dynamic_cast<TZorScanLines*>(&dest)) scanLines->FLines = FLines;
}

bool TZorScanLines::IsWithinBound() const {
  // Checking the ends is enough, because a straight line between two points in a square stays
  // within it. A shape without lines passes.
  const TRect2D bound = BoundSquare();
  return std::ranges::all_of(
      FLines, [&](const TLine2D& line) { return bound.Contains(line.StartPt) && bound.Contains(line.EndPt); });
}

TRect2D TZorScanLines::CalcBoundBox() const {
  // Starting from the first point keeps the origin out of the box unless a line reaches it.
  // Without lines the box lies around (0, 0), the start point of an empty shape.
  TRect2D box = TRect2D::Around(GetStartPoint());
  for (const TLine2D& line : FLines) box.Extend(line.GetBoundBox());
  return box;
}

void TZorScanLines::InternalDrawPath(TGeoGeometry& geometry) const {
  for (int i = 0; i < CountOf(FLines); ++i) {
    if (i > 0) DrawGap(geometry, FLines[i - 1], FLines[i]);
    // Set anew for every line, since drawing a gap leaves the kind at FlyGap.
    geometry.SetPathKind(TPathKind::Cut);
    geometry.Line(FLines[i].StartPt, FLines[i].EndPt);
  }
}

}  // namespace dravik::flycut
