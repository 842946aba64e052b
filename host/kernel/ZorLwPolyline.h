#pragma once

#include "host/kernel/ZorPolyCurve.h"

namespace dravik {

/// A vertex, with the bulge of the segment that starts there: the tangent of a quarter of its signed sweep.
struct TZorPolyPoint {
  TPoint2D Point;
  double Bulge = 0;

  friend bool operator==(const TZorPolyPoint&, const TZorPolyPoint&) = default;
};

/// One segment of a polyline: straight, or an arc given by its bulge.
struct TZorLwPolySegment {
  TPoint2D StartPt;
  TPoint2D EndPt;
  double Bulge = 0;

  TLABSegline ToSegline() const { return TLABSegline::FromBulge(StartPt, EndPt, Bulge); }
  bool IsLine() const { return ToSegline().IsLine(); }
  /// The chord.
  TLine2D Line() const { return {StartPt, EndPt}; }
  /// Only when it is no line.
  TArc2D Arc() const { return ToSegline().ToArc(); }
  double CurveLength() const { return ToSegline().Length(); }
  TPoint2D EvalPoint(double param) const { return ToSegline().PointByParam(param); }
  TRect2D GetBoundBox() const { return ToSegline().BoundBox(); }
};

/// A curve of lines and arcs. A closed one has as many segments as vertices and does not repeat its first vertex.
/// An index out of range throws.
class TZorLwPolyline : public TZorPolyCurve {
 public:
  TZorLwPolyline() = default;
  explicit TZorLwPolyline(std::vector<TZorPolyPoint> points, bool closed = false);

  const std::vector<TZorPolyPoint>& Points() const { return FPoints; }
  int GetPointCount() const { return CountOf(FPoints); }
  const TZorPolyPoint& GetPoint(int index) const { return FPoints.at(index); }
  int GetSemgentCount() const;
  TZorLwPolySegment GetSegment(int index) const;

  // These edits leave the parameters of the cut start and the joints as they are.
  void SetPoints(std::vector<TZorPolyPoint> points);
  void SetPoint(int index, TPoint2D point);
  void SetBulge(int index, double bulge);
  void AddPoint(TPoint2D point, double bulge = 0);
  void InsertPoint(int index, TPoint2D point, double bulge = 0);
  void DeletePoint(int index);
  void DeleteLastPoint() { DeletePoint(GetPointCount() - 1); }
  /// Adds both points to an empty polyline, else the end. It never merges or closes.
  void AddLine(TPoint2D start, TPoint2D end);
  /// Likewise; a full turn becomes two halves.
  void AddArc(const TArc2D& arc);
  void AddChain(const TLABPolyline& chain) override;

  // These keep the cut start and the joints at their points.
  /// Closing drops a last vertex that repeats the first.
  bool CheckClosed(double tol = kDefaultEpsilon) override;
  /// Drops the vertices within `tol` of their neighbour; the segment that survives keeps its bulge.
  void CompressPoints(double tol);

  TPoint2D GetStartPoint() const override;
  TPoint2D GetEndPoint() const override;
  std::string GetFilerName() const override { return "LwPolyline"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TLABPolyline BuildGeometry() const override;
  TCurvePtr SubGeometry(double from, double to) const override;
  void ReverseGeometry() override;
  bool TransformGeometry(const TMatrix2D& matrix) override;
  void ClearGeometry() override { SetPoints({}); }

 private:
  /// Goes on from the last vertex, of which there must be one.
  void AddSegline(const TLABSegline& segment);

  std::vector<TZorPolyPoint> FPoints;
};

}  // namespace dravik
