#include "host/nesting/Scanmark.h"

#include <algorithm>

namespace dravik {
namespace {

/// Two for each stroke: a million strokes, as many shapes as an imported drawing may hold.
constexpr double kMaxCrossings = 2e6;

/// Collects the edges of the loops, then goes up the rows that they cross, holding only the edges that cross the row at
/// hand, so that the work and the memory go with the strokes made.
class TRowCrossings {
 public:
  TRowCrossings(double originY, double step) : FOriginY(originY), FStep(step) {}

  void AddLoop(const TVPolyline2D& loop) {
    // The edge back to the first point too: the ends may lie a rounding error apart, on either side of a row.
    for (int i = 0; i < loop.Count(); ++i) AddEdge({loop.Points[i], loop.Points[(i + 1) % loop.Count()]});
  }

  /// From left to right.
  std::vector<TScanMarkRow> TakeRows() {
    std::ranges::sort(FEdges, {}, &TEdgeRows::First);
    std::vector<TScanMarkRow> rows;
    std::vector<const TEdgeRows*> crossing;
    std::vector<double> places;
    std::int64_t index = 0;
    for (auto next = FEdges.cbegin(); next != FEdges.cend() || !crossing.empty(); ++index) {
      if (crossing.empty()) index = next->First;
      for (; next != FEdges.cend() && next->First == index; ++next) crossing.push_back(&*next);
      places.clear();
      for (const TEdgeRows* edge : crossing)
        places.push_back(edge->Edge.EvalPoint(std::clamp(edge->Edge.CalculateX(RowY(index)), 0.0, 1.0)).X);
      std::ranges::sort(places);
      TScanMarkRow row = StrokesBetween(places, RowY(index));
      if (!row.empty()) rows.push_back(std::move(row));
      std::erase_if(crossing, [&](const TEdgeRows* edge) { return edge->End == index + 1; });
    }
    return rows;
  }

 private:
  /// An edge and the rows that it crosses, from `First` up to before `End`.
  struct TEdgeRows {
    TLine2D Edge;
    std::int64_t First;
    std::int64_t End;
  };

  double RowY(std::int64_t index) const { return FOriginY + FStep * static_cast<double>(index); }
  std::int64_t FirstRowFrom(double y) const { return Trunc64(std::ceil((y - FOriginY) / FStep)); }

  /// An edge owns its lower end and not its upper one, so every row has an even number of crossings.
  void AddEdge(const TLine2D& edge) {
    const TRect2D box = edge.GetBoundBox();
    FCount += box.Height() / FStep;
    if (!(FCount <= kMaxCrossings))
      throw ERangeError("The area is too large to be marked at this step: it would take more than a million strokes.");
    const std::int64_t first = FirstRowFrom(box.Min.Y);
    const std::int64_t end = FirstRowFrom(box.Max.Y);
    if (first < end) FEdges.push_back({edge, first, end});
  }

  static TScanMarkRow StrokesBetween(const std::vector<double>& places, double y) {
    TScanMarkRow row;
    for (int i = 0; i + 1 < CountOf(places); i += 2) {
      if (!row.empty() && fEqual(row.back().EndPt.X, places[i])) {
        row.back().EndPt.X = places[i + 1];
      } else if (fGreat(places[i + 1], places[i])) {
        row.push_back({{places[i], y}, {places[i + 1], y}});
      }
    }
    return row;
  }

  double FOriginY;
  double FStep;
  double FCount = 0;
  std::vector<TEdgeRows> FEdges;
};

}  // namespace

std::vector<TScanMarkRow> TScanMarkAlgo::Calc(const std::vector<TVHPolygon>& polygons, TPoint2D origin, double step,
                                              TScanMarkMode mode) {
  if (!(step > 0)) throw ERangeError("The step of a scan marking must be positive.");
  TRowCrossings crossings(origin.Y, step);
  for (const TVHPolygon& polygon : polygons) {
    for (const TVPolyline2D& loop : polygon.Loops) {
      if (loop.IsClosed()) crossings.AddLoop(loop);
    }
  }
  std::vector<TScanMarkRow> rows = crossings.TakeRows();
  if (rows.empty()) return rows;

  bool runsLeft = origin.X > MidPoint(rows.front().front().StartPt, rows.front().back().EndPt).X;
  for (TScanMarkRow& row : rows) {
    if (runsLeft) {
      std::ranges::reverse(row);
      for (TLine2D& stroke : row) stroke = stroke.Reversed();
    }
    if (mode == TScanMarkMode::BackAndForth) runsLeft = !runsLeft;
  }
  return rows;
}

}  // namespace dravik
