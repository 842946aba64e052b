#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// An open circular arc. Its sweep is signed, counter-clockwise positive.
class TZorArc : public TZorCurve {
 public:
  TZorArc() = default;
  explicit TZorArc(const TArc2D& arc) : FArc(arc) {}

  const TArc2D& ToArc2D() const { return FArc; }
  void SetByArc(const TArc2D& arc);
  TPoint2D GetCenterPoint() const { return FArc.Center; }
  void SetCenterPoint(TPoint2D center);
  double GetRadius() const { return FArc.Radius; }
  void SetRadius(double radius);
  /// Both in [0, 2π).
  double GetStartAngle() const { return FitRadian(FArc.StartAngle); }
  double GetEndAngle() const { return FitRadian(FArc.EndAngle()); }
  double GetAngleSweep() const { return FArc.SweepAngle; }
  /// Keeps the sweep.
  void SetStartAngle(double angle);
  /// Sets the sign of the sweep. The sense outlasts a sweep of zero.
  void SetClockWise(bool clockwise);
  bool IsClockwise() const override { return std::signbit(FArc.SweepAngle); }
  /// Its centre and radius too, which its file keeps.
  bool IsWithinBound() const override;

  std::string GetFilerName() const override { return "Arc"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TLABPolyline BuildGeometry() const override;
  TCurvePtr SubGeometry(double from, double to) const override;
  void ReverseGeometry() override;
  bool TransformGeometry(const TMatrix2D& matrix) override;
  /// An arc that has not collapsed lies at the distance from every point of this one.
  TBareOffset OffsetGeometry(double distance, bool roundCorners) const override;

 private:
  TArc2D FArc;
  /// As it was before the last reversal, so that the next one can restore it without a rounding error.
  std::optional<TArc2D> FUnreversed;
};

}  // namespace dravik
