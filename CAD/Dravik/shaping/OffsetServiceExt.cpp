#include "CAD/Dravik/shaping/OffsetServiceExt.h"

#include "CAD/Dravik/shaping/OffsetDump.h"
#include "CAD/Dravik/shaping/SampledOffset.h"
#include "host/geometry/OffsetTool.h"
#include "host/geometry/PolylineFitting.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/CurveCleanup.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::shaping {
namespace {

constexpr double kCollinearTolerance = 0.001;

/// The curve in lines and arcs. A circle is taken counter-clockwise from angle 0, however it is cut.
TLABPolyline TransToGeCurve(const TZorCurve& curve, double sampleTol) {
  if (const auto* circle = dynamic_cast<const TZorCircle*>(&curve))
    return TLABPolyline({TLABSegline(circle->ToCircle2D())});
  std::vector<TLABSegline> segments = TPolylineFitting::FitBezierSmoothly(curve.Geometry(), sampleTol).Segments();
  std::erase_if(segments, [](const TLABSegline& segment) { return segment.IsLine() && segment.IsPoint(); });
  return TLABPolyline(std::move(segments));
}

TCurvePtr TransToZorCurve(const TZorCurve& reference, const TLABPolyline& piece) {
  if (piece.Count() == 1 && piece[0].IsCircle()) {
    const auto circle = std::make_shared<TZorCircle>(piece[0].ToArc().Circle());
    circle->SetClockWise(piece[0].ToArc().IsClockwise());
    return circle;
  }
  const auto polyline = std::make_shared<TZorLwPolyline>();
  polyline->AddChain(piece);
  RemoveColinear(*polyline, kCollinearTolerance);
  if (reference.GetIsClosed() && !polyline->CheckClosed()) polyline->AddPoint(polyline->GetStartPoint());
  polyline->CheckClosed();
  return polyline;
}

std::vector<TLABPolyline> DoCalcOffsetUnClosed(const TZorCurve& curve, double distance, double sampleTol,
                                               bool roundCorners) {
  const TVPolyline2DList pieces = OffsetSampled(curve, distance, sampleTol, roundCorners).Pieces;
  return {pieces.begin(), pieces.end()};
}

TCADOffsetTool::TResult DoCalcOffset(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) {
  const TLABPolyline chain = TransToGeCurve(curve, sampleTol);
  if (chain.IsEmpty()) return {};
  const TCADOffsetTool tool(DistanceForChain(curve, chain, distance), sampleTol, JoinOf(roundCorners));
  TCADOffsetTool::TResult result = tool.CalcOffset(chain);
  if (!result.IsClosedOutline) result.Curves = DoCalcOffsetUnClosed(curve, distance, sampleTol, roundCorners);
  return result;
}

/// Of equal areas the first; null for no pieces. The areas are exact, so the choice is the same at any sampling
/// tolerance, and a fine one costs nothing here.
const TLABPolyline* LargestOf(const std::vector<TLABPolyline>& pieces) {
  const TLABPolyline* largest = nullptr;
  double largestArea = -1;
  for (const TLABPolyline& piece : pieces) {
    const double area = std::abs(piece.Area());
    if (area <= largestArea) continue;
    largest = &piece;
    largestArea = area;
  }
  return largest;
}

}  // namespace

TOffsetResult TCADOffsetServiceExt::CalcOffset(const TZorCurve& curve, double distance, double sampleTol,
                                               bool roundCorners) {
  const auto* const polyline = dynamic_cast<const TZorLwPolyline*>(&curve);
  if (polyline && CADConfig().OffsetDebugDump) TOffsetDump::SaveToFile(*polyline, distance, sampleTol);
  const TCADOffsetTool::TResult result = DoCalcOffset(curve, distance, sampleTol, roundCorners);
  const TLABPolyline* const largest = LargestOf(result.Curves);
  return {largest ? TransToZorCurve(curve, *largest) : nullptr, result.FurtherCount};
}

int TCADOffsetServiceExt::CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                                         TCurveList& offsets) {
  const TCADOffsetTool::TResult result = DoCalcOffset(curve, distance, sampleTol, roundCorners);
  for (const TLABPolyline& piece : result.Curves) offsets.push_back(TransToZorCurve(curve, piece));
  return CountOf(offsets);
}

}  // namespace dravik::shaping
