/*
 * Declares a shape whose whole geometry is one location: start, end and bounding box are all
 * derived from it, so they cannot disagree. Code that changes the location goes through
 * SetLocation, which also reports the change.
 */
#pragma once

#include "host/kernel/ZorShape.h"

namespace dravik {

/// A single pierce or mark.
class TZorPoint : public TZorShape {
 public:
  TZorPoint() = default;
  explicit TZorPoint(TPoint2D location) : FLocation(location) {}

  TPoint2D GetLocation() const { return FLocation; }
  void SetLocation(TPoint2D location);

  TPoint2D GetStartPoint() const override { return FLocation; }
  TPoint2D GetEndPoint() const override { return FLocation; }
  /// Never: it is meant to have no extent.
  bool IsTrivial(double) const override { return false; }
  TShapePtr TransformBy(const TMatrix2D& matrix) override;

  std::string GetFilerName() const override { return "Point"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  // Built from the location alone, with no margin added here.
  TRect2D CalcBoundBox() const override { return TRect2D::Around(FLocation); }
  void InternalDrawPath(TGeoGeometry& geometry) const override;

 private:
  // Constructors set it directly, as nothing can depend on a new point yet.
  TPoint2D FLocation;
};

}  // namespace dravik
