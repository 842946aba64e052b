#pragma once

#include "host/kernel/ZorShape.h"

namespace dravik::flycut {

/// One scan line as a shape: straight cuts in cutting order, with a fly gap between every two. No command makes one;
/// they come with loaded documents.
class TZorScanLines : public TZorShape {
 public:
  static constexpr const char* kFilerName = "ScanLines";

  const std::vector<TLine2D>& Lines() const { return FLines; }
  void AddLine(const TLine2D& line);
  /// Appends the lines of `other`.
  void ConnectWith(const TZorScanLines& other);

  /// All four are zero when there are no lines.
  TPoint2D GetStartPoint() const override { return FirstLine().StartPt; }
  TPoint2D GetEndPoint() const override { return LastLine().EndPt; }
  TPoint2D VectorStart() const { return FirstLine().GetDirection(); }
  TPoint2D VectorEnd() const { return LastLine().GetDirection(); }
  /// Without the gaps.
  double GetSimulateLength() const;

  bool CheckEqual(const TZorShape& other, double tol) const override;
  /// The ends of each line.
  bool IsWithinBound() const override;
  std::vector<TZorKeyPoint> GetKeyPoints() const override;
  std::string ToString() const override;
  TShapePtr TransformBy(const TMatrix2D& matrix) override;
  void ReverseDir() override;
  /// Plain lines, with straight fly gaps between them when the collection asks for those.
  void ExplodeTo(TZorShapes& pieces) const override;

  std::string GetFilerName() const override { return kFilerName; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  /// Appends to the lines that it has.
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override { return std::make_shared<TZorScanLines>(); }
  void AssignTo(TZorObject& dest) const override;
  TRect2D CalcBoundBox() const override;
  void InternalDrawPath(TGeoGeometry& geometry) const override;

 private:
  TLine2D FirstLine() const { return FLines.empty() ? TLine2D{} : FLines.front(); }
  TLine2D LastLine() const { return FLines.empty() ? TLine2D{} : FLines.back(); }

  std::vector<TLine2D> FLines;
};

}  // namespace dravik::flycut
