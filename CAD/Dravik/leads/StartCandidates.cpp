/*
 * Proposes places for the cut start as curve parameters, in which a whole number i is the vertex
 * before segment i and i + 0.5 the middle of that segment. PreferLongEdge gives one edge middle,
 * PreferVertex gives corners, and PreferVertexWithDis gives points a set distance past a vertex,
 * falling back to PreferVertex where that fails. Curves that are not polycurves count as having no
 * edges and yield an empty list.
 */
#include "CAD/Dravik/leads/StartCandidates.h"

#include "CAD/Dravik/leads/AvoidedEdges.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::leads {
namespace {

constexpr int kMostCandidates = 100;
constexpr double kLeastVertexDistance = 0.1;
/// The vertex at the end of a shorter segment is passed over.
constexpr double kLeastSegmentLength = 0.01;
constexpr double kLeastTurn = DegToRad(6);

/// A walk that visits about kMostCandidates items of a long list and all of a short one, the first excepted.
struct TIterParam {
  double Step = 1;
  double Start = 1;
};

TIterParam CalcIterParam(int count) {
  if (count <= kMostCandidates) return {};
  // For 250 items the step is 2.5 and the start 2.25. PreferVertex rounds up at each stop and so
  // visits 3, 6, 9 and so on.
  const double step = static_cast<double>(count) / kMostCandidates;
  return {step, step / 2 + 1};
}

int EdgeCount(const TZorCurve& curve) {
  return dynamic_cast<const TZorPolyCurve*>(&curve) ? curve.Geometry().Count() : 0;
}

}  // namespace

std::vector<double> PreferLongEdge(const TZorCurve& curve, const TAvoidedEdges& avoided) {
  std::vector<double> middle;
  std::pair<bool, double> best;
  for (int i = 0, count = EdgeCount(curve); i < count; ++i) {
    const TLABSegline& edge = curve.Geometry()[i];
    const bool isFree = !avoided.Overlaps(edge);
    const double chord = edge.ToLine().Length();
    // A free edge beats an avoided one of any length, and within a kind only a longer chord wins.
    // Chords of 50 (avoided), 20 and 30 (both free) give 2.5, the middle of the third.
    if (!middle.empty() && (isFree == best.first ? !fGreat(chord, best.second) : !isFree)) continue;
    best = {isFree, chord};
    middle = {i + 0.5};
  }
  return middle;
}

std::vector<double> PreferVertex(const TZorCurve& curve) {
  const int count = EdgeCount(curve);
  std::vector<double> params;
  // The walk below begins past vertex 0, so that one is tested on its own.
  if (count > 0 && IsVertex(curve, 0)) params.push_back(0);
  const auto [step, first] = CalcIterParam(count);
  for (auto start = first; start < count;) {
    int vertex = Ceil(start);
    while (vertex < count && curve.Geometry()[vertex - 1].Length() < kLeastSegmentLength) ++vertex;
    if (vertex < count && IsVertex(curve, vertex)) params.push_back(vertex);
    start = vertex + step;
  }
  return params;
}

std::vector<double> PreferVertexWithDis(const TZorCurve& curve, double distance) {
  if (distance < kLeastVertexDistance) return PreferVertex(curve);
  std::vector<int> longEdges;
  double longest = 0;
  double best = -1;
  for (int i = 0, count = EdgeCount(curve); i < count; ++i) {
    const double length = curve.Geometry()[i].Length();
    // Keeps the point in the first half of its edge: for a distance of 5, an edge of 10 is too
    // short and one of 12 will do.
    if (length <= 2 * distance) continue;
    longEdges.push_back(i);
    if (!fGreat(length, longest)) continue;
    longest = length;
    best = curve.ParamAtLength(distance, i);
  }
  // Also taken when no edge was long enough, as best is then still -1.
  if (best <= 0) return PreferVertex(curve);

  std::vector<double> params{best};
  for (auto [step, start] = CalcIterParam(CountOf(longEdges)); start < CountOf(longEdges) - 1;) {
    const int edge = longEdges[Ceil(start)];
    params.push_back(curve.ParamAtLength(distance, edge));
    start = edge + step;
  }
  return params;
}

bool IsVertex(const TZorCurve& curve, int index) {
  const TLABPolyline& edges = curve.Geometry();
  if (edges.IsEmpty()) return false;
  if (!curve.GetIsClosed() && (index == 0 || index == edges.Count())) return true;
  // A line that meets a curved segment counts even without a kink. Wrapping pairs the last edge of
  // a closed curve with its first.
  if (edges[Wrap(index - 1, edges.Count())].IsStraight() != edges[Wrap(index, edges.Count())].IsStraight()) return true;
  // A regular polygon of 36 sides turns 10 degrees at each corner and has vertices; one of 72
  // sides turns 5 and has none.
  return curve.TangentAfter(index).AngleBetween(curve.TangentBefore(index)) > kLeastTurn;
}

}  // namespace dravik::leads
