#include "CAD/Dravik/shaping/PolyOfst.h"

#include "CAD/Dravik/shaping/SampledOffset.h"
#include "host/geometry/PolylineSimplify.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::shaping {
namespace {

/// A piece is thinned when it has more vertices than this, and more than this many for each one of its source.
constexpr int kManyVertices = 800;
constexpr int kManyVerticesPerSourceVertex = 5;

TPolylinePtr StraightPolyline(const TVPolyline2D& piece) {
  std::vector<TZorPolyPoint> points;
  for (const TPoint2D point : piece.Points) points.push_back({point});
  return std::make_shared<TZorLwPolyline>(std::move(points));
}

void ThinOut(TVPolyline2D& piece, const TVPolyline2D& source, double distance) {
  if (piece.Count() <= kManyVertices || piece.Count() <= kManyVerticesPerSourceVertex * source.Count()) return;
  std::vector<TPoint2D> kept = DPSimplify(piece.Points, SimplifyTolerance(distance));
  if (kept.size() > 2) piece.Points = std::move(kept);
}

/// Tells the pieces of an offset that are wanted from those on the wrong side and from slivers.
class TPieceSelector {
 public:
  TPieceSelector(const TZorCurve& curve, const TVPolyline2D& polyline, double distance)
      : FCurve(curve), FPolyline(polyline), FToInnerSide((distance < 0) != curve.IsClockwise()) {}

  /// Null for a piece that is rejected.
  TCurvePtr ProcessPoly(TVPolyline2D piece) const {
    if (piece.Count() < 2 || FPolyline.Count() < 2) return nullptr;
    if (!piece.IsClosed()) {
      const TPoint2D start = FCurve.GetStartPoint();
      // Where a curve bends back on itself, both ends of its offset are equally far from its start.
      if (fGreat(piece.Points.front().DistanceTo(start), piece.Points.back().DistanceTo(start))) piece.Reverse();
      const bool startsOnTheLeft = FCurve.TangentAfter(0).CrossMul(piece.Points.front() - start) > 0;
      if (startsOnTheLeft != FToInnerSide) return nullptr;
    }
    if (!FToInnerSide && IsShorterThanEndSegments(piece)) return nullptr;
    const TPolylinePtr polyline = StraightPolyline(piece);
    polyline->CheckClosed();
    return polyline->GetPointCount() >= 2 ? polyline : nullptr;
  }

 private:
  bool IsShorterThanEndSegments(const TVPolyline2D& piece) const {
    const double first = FPolyline.Line(0).Length();
    const double last = FPolyline.Line(FPolyline.SegmentCount() - 1).Length();
    // The offset of a single line is as long as that line, but for rounding.
    return fSmall(piece.TotalLength(), std::min(first, last));
  }

  const TZorCurve& FCurve;
  const TVPolyline2D& FPolyline;
  /// The offset lies to the left of the direction of travel.
  bool FToInnerSide;
};

}  // namespace

TOffsetResult TCADOffsetService::CalcOffset(const TZorCurve& curve, double distance, double sampleTol,
                                            bool roundCorners) {
  auto [source, pieces] = OffsetSampled(curve, distance, sampleTol, roundCorners);
  if (pieces.empty()) return {};
  const int furtherCount = CountOf(pieces) - 1;
  ThinOut(pieces.front(), source, distance);
  if (!source.IsClosed()) return {StraightPolyline(pieces.front()), furtherCount};

  const TPieceSelector selector(curve, source, distance);
  for (TVPolyline2D& piece : pieces) {
    if (TCurvePtr accepted = selector.ProcessPoly(std::move(piece))) return {std::move(accepted), furtherCount};
  }
  return {nullptr, furtherCount};
}

int TCADOffsetService::CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                                      TCurveList& offsets) {
  auto [source, pieces] = OffsetSampled(curve, distance, sampleTol, roundCorners);
  const TPieceSelector selector(curve, source, distance);
  for (TVPolyline2D& piece : pieces) {
    if (TCurvePtr accepted = selector.ProcessPoly(std::move(piece))) offsets.push_back(std::move(accepted));
  }
  return CountOf(offsets);
}

}  // namespace dravik::shaping
