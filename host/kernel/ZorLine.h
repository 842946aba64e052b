#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// One straight segment as a shape of the drawing.
class TZorLine : public TZorCurve {
 public:
  TZorLine() = default;
  explicit TZorLine(const TLine2D& line) : FLine(line) {}
  TZorLine(TPoint2D start, TPoint2D end) : FLine{start, end} {}

  const TLine2D& ToLine2D() const { return FLine; }
  void SetStartPoint(TPoint2D point);
  void SetEndPoint(TPoint2D point);

  std::string GetFilerName() const override { return "Line"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TLABPolyline BuildGeometry() const override;
  TCurvePtr SubGeometry(double from, double to) const override;
  void ReverseGeometry() override;
  bool TransformGeometry(const TMatrix2D& matrix) override;
  /// A line lies at the distance from every point of this one.
  TBareOffset OffsetGeometry(double distance, bool roundCorners) const override;

 private:
  TLine2D FLine;
};

}  // namespace dravik
