#pragma once

#include "host/kernel/ZorShape.h"

namespace dravik {

enum class TTextHAlign { Left = 0, Center = 1, Right = 2 };
/// Baseline is that of the first line; Bottom lies below the descenders of the last; Middle is halfway between the top
/// of the first line's capitals and the last baseline.
enum class TTextVAlign { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

/// How a text is set, wherever it stands and however it is turned.
struct TTextFormat {
  /// A font family. DejaVu Sans stands in for an empty or unknown one.
  std::string FontName;
  /// Of a capital letter.
  double Height = 10;
  double WidthFactor = 1;
  /// The forward slant, in degrees.
  double ObliqueAngle = 0;
  /// From one baseline to the next, in heights.
  double LineSpacing = 5.0 / 3;
  TTextHAlign HAlign = TTextHAlign::Left;
  TTextVAlign VAlign = TTextVAlign::Baseline;
  /// It reads backwards, as from the other side of the sheet.
  bool IsMirrored = false;

  friend bool operator==(const TTextFormat&, const TTextFormat&) = default;
};

/// Lettering of one or more lines, parted by '\n'. What it draws and explodes into are the outlines of its glyphs.
class TZorText : public TZorShape {
 public:
  TZorText() = default;
  TZorText(std::string text, TPoint2D alignPos, double height);

  const std::string& GetText() const { return FText; }
  void SetText(std::string text);
  const TTextFormat& GetFormat() const { return FFormat; }
  void SetFormat(TTextFormat format);
  void SetTextHeight(double height);
  /// The point that the alignment refers to, and that the text turns about.
  void SetAlignPos(TPoint2D position);
  /// In degrees, counter-clockwise.
  double GetTextRotation() const { return FRotation; }
  /// The content and the whole format are exactly equal. Moving and turning a text changes neither.
  bool HasSameLettering(const TZorText& other) const { return FText == other.FText && FFormat == other.FFormat; }

  TPoint2D GetStartPoint() const override { return FAlignPos; }
  TPoint2D GetEndPoint() const override { return FAlignPos; }
  bool CheckEqual(const TZorShape& other, double tol) const override;
  /// Its sizes and angles too: glyphs that are no numbers leave no box.
  bool IsWithinBound() const override;
  double DistanceTo(TPoint2D point) const override;
  /// Exact for any matrix: what a turn cannot express goes into height, width factor, slant and mirror.
  TShapePtr TransformBy(const TMatrix2D& matrix) override;
  /// Closed curves in the text's style, each glyph's holes before its outlines, which have the fill flag.
  void ExplodeTo(TZorShapes& pieces) const override;

  std::string GetFilerName() const override { return "Text"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TRect2D CalcBoundBox() const override;
  void InternalDrawPath(TGeoGeometry& geometry) const override;

 private:
  /// From the plane in which the text is set, with capitals of height 1, to the drawing.
  TMatrix2D Frame() const;
  /// Calls `visit(path, isOutline)` for every contour, in drawing coordinates.
  void ForEachContour(const std::function<void(TLABPolyline, bool)>& visit) const;

  std::string FText;
  TTextFormat FFormat;
  TPoint2D FAlignPos;
  double FRotation = 0;
};

}  // namespace dravik
