#pragma once

#include "host/kernel/ZorPolyCurve.h"

namespace dravik {

/// A curve of cubic Bezier segments. Closing one whose ends are apart appends the straight segment between them.
/// An index out of range throws.
class TZorPolyBezier : public TZorPolyCurve {
 public:
  TZorPolyBezier() = default;
  explicit TZorPolyBezier(std::vector<TBezierSegment2D> segments, bool closed = false);

  const std::vector<TBezierSegment2D>& Segments() const { return FSegments; }
  int GetSegCount() const { return CountOf(FSegments); }
  const TBezierSegment2D& GetSegment(int index) const { return FSegments.at(index); }

  // These edits leave the parameters of the cut start and the joints as they are, and the neighbouring segments too.
  void SetSegments(std::vector<TBezierSegment2D> segments);
  void SetSegment(int index, const TBezierSegment2D& segment);
  void AddSegment(const TBezierSegment2D& segment);
  void AddLineSegment(TPoint2D start, TPoint2D end) { AddSegment(TBezierSegment2D::Straight(start, end)); }
  void InsertSegment(int index, const TBezierSegment2D& segment);
  void DeleteSegment(int index);
  void ConnectWith(const TZorCurve& other) override;
  bool CheckClosed(double tol = kDefaultEpsilon) override;

  std::string GetFilerName() const override { return "PolyBezier"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TLABPolyline BuildGeometry() const override;
  TCurvePtr SubGeometry(double from, double to) const override;
  void ReverseGeometry() override;
  bool TransformGeometry(const TMatrix2D& matrix) override;

 private:
  std::vector<TBezierSegment2D> FSegments;
};

}  // namespace dravik
