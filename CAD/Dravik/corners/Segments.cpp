#include "CAD/Dravik/corners/Segments.h"

namespace dravik::corners {

TPolySegments SegmentsOf(const TZorLwPolyline& polyline) {
  TPolySegments segments;
  segments.reserve(polyline.Points().size());
  for (int i = 0; i < polyline.GetSemgentCount(); ++i) segments.push_back(polyline.GetSegment(i));
  return segments;
}

TBezierSegments SegmentsOf(const TZorPolyBezier& bezier) {
  TBezierSegments segments;
  for (const TLABSegline& segment : bezier.Geometry().Segments()) segments.push_back(segment.ToBezier());
  return segments;
}

std::vector<TZorPolyPoint> VerticesOf(const TPolySegments& segments, bool closed) {
  std::vector<TZorPolyPoint> vertices;
  vertices.reserve(segments.size() + 1);
  for (const TZorLwPolySegment& segment : segments) vertices.push_back({segment.StartPt, segment.Bulge});
  if (!closed && !segments.empty()) vertices.push_back({segments.back().EndPt});
  return vertices;
}

TPolylinePtr CurveOf(const TPolySegments& segments, bool closed) {
  return std::make_shared<TZorLwPolyline>(VerticesOf(segments, closed), closed);
}

TPolyBezierPtr CurveOf(TBezierSegments segments, bool closed) {
  return std::make_shared<TZorPolyBezier>(std::move(segments), closed);
}

void TakeOver(TZorPolyCurve& result, const TZorPolyCurve& source) {
  // Closing comes first: only a closed curve accepts a cut start.
  result.SetClosed(source.GetIsClosed());
  // The winding decides the side of the leads and of the kerf, and the area of an open curve need not tell it.
  const bool isDirectionGiven = source.GetFlagBit(TZorPolyCurve::kDirectionGivenBit);
  if (!source.GetIsClosed() && (isDirectionGiven || result.IsClockwise() != source.IsClockwise()))
    result.SetGivenDirection(source.IsClockwise());
  result.AssignStyle(source);
  result.AssignTech(source);
}

}  // namespace dravik::corners
