#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// A circle. Its parameter runs once round from its start angle, in its direction.
class TZorCircle : public TZorCurve {
 public:
  TZorCircle() = default;
  explicit TZorCircle(const TCircle2D& circle) : FCircle(circle) {}
  TZorCircle(TPoint2D center, double radius) : FCircle{center, radius} {}

  const TCircle2D& ToCircle2D() const { return FCircle; }
  void SetByCircle(const TCircle2D& circle);
  TPoint2D GetCenterPoint() const { return FCircle.Center; }
  void SetCenterPoint(TPoint2D center);
  double GetRadius() const { return FCircle.Radius; }
  void SetRadius(double radius);
  double GetStartAngle() const { return FStartAngle; }
  void SetStartAngle(double angle);
  TPoint2D PointAtAngle(double angle) const { return FCircle.PointAtAngle(angle); }
  /// Reverses the circle when it runs the other way.
  void SetClockWise(bool clockwise);
  bool IsClockwise() const override { return FClockwise; }
  bool GetIsClosed() const override { return true; }
  /// The start angle and the direction do not count.
  bool CheckEqual(const TZorShape& other, double tol) const override;

  std::string GetFilerName() const override { return "Circle"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TLABPolyline BuildGeometry() const override;
  TCurvePtr SubGeometry(double from, double to) const override;
  void ReverseGeometry() override;
  bool TransformGeometry(const TMatrix2D& matrix) override;
  /// A circle that has not collapsed lies at the distance from every point of this one.
  TBareOffset OffsetGeometry(double distance, bool roundCorners) const override;

 private:
  TArc2D FullTurn() const { return {FCircle.Center, FCircle.Radius, FStartAngle, FClockwise ? -kTwoPi : kTwoPi}; }

  TCircle2D FCircle;
  double FStartAngle = 0;
  bool FClockwise = false;
};

}  // namespace dravik
