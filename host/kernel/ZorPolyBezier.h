#pragma once

#include "host/kernel/ZorPolyCurve.h"

namespace dravik {

/// `segment` with its ends moved a little. It keeps its end tangents, or, if it is straight, stays so.
TBezierSegment2D WithEnds(const TBezierSegment2D& segment, TPoint2D start, TPoint2D end);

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
  void AddChain(const TLABPolyline& chain) override;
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
  void ClearGeometry() override { SetSegments({}); }
  void JoinEnds() override;

 private:
  /// What a closed curve lacks between its last segment and its first.
  std::optional<TBezierSegment2D> ClosingSegment() const;

  std::vector<TBezierSegment2D> FSegments;
};

}  // namespace dravik
