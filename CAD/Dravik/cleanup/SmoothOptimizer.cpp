/*
 * Picks the curves that look densely sampled and swaps each for the result of SmoothReplacement.
 * Optimize takes the switch and the tolerance from a configuration and hands over to
 * OptimizeParam, which does the work. Polylines are judged by NeedSmooth, poly-Beziers by their
 * segment count, and other curves are left alone.
 */
#include "CAD/Dravik/cleanup/SmoothOptimizer.h"

#include <algorithm>

#include "CAD/Dravik/cleanup/CurveSmoothing.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::cleanup {

namespace {

constexpr int kFewestVertices = 5;
/// A polyline with more vertices is smoothed whatever they look like.
constexpr int kManyVertices = 500;
/// A segment counts as fine when its cross product with the first one is smaller (mm²).
constexpr double kFineCrossProduct = 1;
/// More fine segments in a row make a sampled curve.
constexpr int kLongestFineRun = 5;

bool StartsRealArc(const TZorPolyPoint& vertex) {
  // Bulges outside this range, on either side, do not count as arcs.
  return std::abs(vertex.Bulge) > 1e-5 && std::abs(vertex.Bulge) < 1e8;
}

bool IsCandidate(const TCurvePtr& curve) {
  if (const auto polyline = As<TZorLwPolyline>(curve)) return TZorSmoothOptimizer::NeedSmooth(*polyline);
  const auto bezier = As<TZorPolyBezier>(curve);
  const TSmoothConfig& section = CADConfig().Smooth;
  // Three control points are counted per segment: with a threshold of 30, a curve of 10 segments
  // is left alone and one of 11 is taken.
  return bezier && !section.ExcludePolyBeziers && 3 * bezier->GetSegCount() > section.ControlPointThreshold;
}

}  // namespace

void TZorSmoothOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (config && config->Smooth.Enabled) OptimizeParam(shapes, config->Smooth.Tolerance);
}

void TZorSmoothOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance) {
  Caption = Cadstrs::SCmdSmooth;
  AppSys().ShowMsg(Caption + "...");
  SetProgress(Caption, shapes.GetCount(), 0);

  // The list is fixed before the loop, so curves added below are not smoothed again in the same
  // run.
  TCurveList candidates = shapes.LiveCurves();
  std::erase_if(candidates, std::not_fn(IsCandidate));
  for (int i = 0; i < CountOf(candidates); ++i) {
    if (const TCurvePtr replacement = SmoothReplacement(*candidates[i], tolerance)) {
      shapes.Add(replacement);
      candidates[i]->Remove();
    }
    SetProgress({}, CountOf(candidates), i);
  }
  SetProgress(Cadstrs::SFinished, 0, 0);
  AppSys().ShowMsgFmt(Cadstrs::SSmoothCurveResult, CountOf(candidates), tolerance);
}

bool TZorSmoothOptimizer::NeedSmooth(const TZorLwPolyline& polyline) {
  const std::vector<TZorPolyPoint>& vertices = polyline.Points();
  if (CountOf(vertices) < kFewestVertices) return false;
  if (CountOf(vertices) > kManyVertices) return true;
  if (std::any_of(vertices.begin() + 1, vertices.end(), StartsRealArc)) return false;

  const auto chord = [&](int index) { return vertices[index + 1].Point - vertices[index].Point; };
  int fineRun = 0;
  for (int i = 1; i + 1 < CountOf(vertices); ++i) {
    // The product grows with both lengths and the sine of the angle between them. Two chords of 2
    // mm at 10 degrees give about 0.69 and are fine; at 20 degrees they give about 1.37 and reset
    // the run.
    fineRun = std::abs(chord(0).CrossMul(chord(i))) < kFineCrossProduct ? fineRun + 1 : 0;
    // It takes six fine segments in a row after the first one, and so at least eight vertices.
    if (fineRun > kLongestFineRun) return true;
  }
  return false;
}

}  // namespace dravik::cleanup
