// Tidying a curve whose corners were all treated: used-up legs go, and pieces that continue each other become one.

#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/kernel/CurveCleanup.h"

namespace dravik::corners {
namespace {

// Stretches up to this length count as empty in a polyline; the limit for cubics below is ten
// times finer.
constexpr double kEmptyPolySegment = 1e-4;
constexpr double kEmptyCubic = 1e-5;
/// A closed polyline keeps at least a triangle.
constexpr int kLeastClosedVertices = 3;

}  // namespace

// The work is done on a clone, so the source keeps its vertices. The first vertex and an open
// curve's last one are kept in the loop, because no segment pair inside the list meets there.
TPolylinePtr TSingleCorner::PolyRemoveZeroSegAndConnect(const TZorLwPolyline& polyline) {
  if (polyline.GetPointCount() < 3) return nullptr;
  const bool closed = polyline.GetIsClosed();
  const auto work = CloneOf(polyline);
  work->CompressPoints(kEmptyPolySegment);
  const TPolySegments segments = SegmentsOf(*work);

  std::vector<TZorPolyPoint> vertices;
  for (int k = 0; k < work->GetPointCount(); ++k) {
    const bool isInner = k > 0 && k < CountOf(segments);
    if (!isInner || !ContinuesStraight(segments[k - 1], segments[k])) vertices.push_back(work->GetPoint(k));
  }
  auto result = std::make_shared<TZorLwPolyline>(std::move(vertices), closed);
  const int count = result->GetPointCount();
  // The loop never tests the seam of a closed curve, so it is tested here. A rectangle whose
  // vertex 0 lies in the middle of an edge has five vertices and ends with four.
  if (closed && count > kLeastClosedVertices && ContinuesStraight(result->GetSegment(count - 1), result->GetSegment(0)))
    result->DeletePoint(0);
  return result;
}

TPolyBezierPtr TSingleCorner::BezierRemoveZeroSegAndConnect(const TZorPolyBezier& bezier) {
  if (bezier.GetSegCount() < 2) return nullptr;
  const auto compressed = As<TZorPolyBezier>(RemoveCompressPoint(bezier, kEmptyCubic));

  TBezierSegments segments;
  // Each segment is compared with the already joined last one, so a straight run of any length
  // shrinks to one segment. Without a usable compressed copy the source's own segments are taken.
  for (const TBezierSegment2D& next : SegmentsOf(compressed ? *compressed : bezier)) {
    if (!segments.empty() && ContinuesStraight(segments.back(), next)) {
      segments.back() = Joined(segments.back(), next);
    } else {
      segments.push_back(next);
    }
  }
  // The size test keeps a lone segment from being joined to itself. The joined piece goes to the
  // front, so the open result still starts and ends at the same point.
  if (bezier.GetIsClosed() && segments.size() > 1 && ContinuesStraight(segments.back(), segments.front())) {
    segments.front() = Joined(segments.back(), segments.front());
    segments.pop_back();
  }
  return CurveOf(std::move(segments), false);
}

}  // namespace dravik::corners
