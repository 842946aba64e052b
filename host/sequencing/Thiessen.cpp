/*
 * Builds a raster in which each cell names the contour nearest to it, and answers questions about
 * nearness and neighbourhood from that. AddData marks the cells that a contour passes through or
 * fills, and GenerateThiessen then spreads these owners over the remaining cells. Both go through
 * Offer, which keeps the nearer site for a cell, so FOwners and FSites have to change together.
 * All contours should be added before the raster is generated.
 */
#include "host/sequencing/Thiessen.h"

#include <algorithm>

#include "host/sequencing/route/Stop.h"

namespace dravik {
namespace {

/// The x of each place where the line at `y` enters or leaves the polygon, ascending.
std::vector<double> BordersAt(const TVHPolygon& polygon, double y) {
  std::vector<double> borders;
  for (const TVPolyline2D& loop : polygon.Loops) {
    if (!loop.IsClosed()) continue;
    for (int edge = 0; edge < loop.SegmentCount(); ++edge) {
      const auto [from, to] = loop.Line(edge);
      // A corner exactly at `y` counts as below, so a line through it is not counted twice, and
      // level edges drop out before the division. An edge from (0, 0) to (10, 20) is crossed at y
      // 5 a quarter of the way along, at x 2.5.
      if ((from.Y > y) != (to.Y > y)) borders.push_back(Lerp(from, to, (y - from.Y) / (to.Y - from.Y)).X);
    }
  }
  std::sort(borders.begin(), borders.end());
  return borders;
}

}  // namespace

// A point outside the raster gets the answer of the border cell it is clamped to. There is no
// answer if no contour was added.
std::optional<int> TThiessen::NearestTo(TPoint2D point) const {
  return FOwners[RowAt(point.Y) * FColumns + ColumnAt(point.X)];
}

std::vector<std::pair<int, int>> TThiessen::Neighbours() const {
  std::vector<std::pair<int, int>> pairs;
  const auto add = [&](const std::optional<int>& a, const std::optional<int>& b) {
    // The smaller id goes first, so that a pair met from both sides is the same pair and the
    // duplicates can be removed after sorting.
    if (a && b && a != b) pairs.emplace_back(std::minmax(*a, *b));
  };
  for (int cell = 0; cell < CountOf(FOwners); ++cell) {
    if (cell % FColumns > 0) add(FOwners[cell], FOwners[cell - 1]);
    if (cell >= FColumns) add(FOwners[cell], FOwners[cell - FColumns]);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

TPoint2D TThiessen::CellCenter(int column, int row) const {
  return FOrigin + TPoint2D{(column + 0.5) * FCellSize.X, (row + 0.5) * FCellSize.Y};
}

int TThiessen::ColumnAt(double x) const {
  // With 10 columns of width 5 from 0, x 12 gives 2.4 and so column 2, while x 50 on the far edge
  // gives 10 and is held at 9. Clamping comes before the conversion, so a far-off value cannot
  // overflow the integer.
  return Floor(std::clamp((x - FOrigin.X) / FCellSize.X, 0.0, FColumns - 1.0));
}

int TThiessen::RowAt(double y) const { return Floor(std::clamp((y - FOrigin.Y) / FCellSize.Y, 0.0, FRows - 1.0)); }

TThiessenAlgo::TThiessenAlgo(const TRect2D& box, int columns, int rows) {
  // Dividing instead of multiplying keeps the check itself from overflowing; the tests before it
  // rule out a division by zero.
  if (columns < 1 || rows < 1 || columns > std::numeric_limits<int>::max() / rows)
    throw ERangeError("The size of a raster is out of range.");
  FRaster.FColumns = fGreat(box.Width(), 0) ? columns : 1;
  FRaster.FRows = fGreat(box.Height(), 0) ? rows : 1;
  FRaster.FOrigin = box.IsValid() ? box.Min : TPoint2D{};
  // The lower limit keeps the cell size above zero for a flat or invalid box, as ColumnAt and
  // RowAt divide by it.
  FRaster.FCellSize = {std::max(box.Width(), kDefaultEpsilon) / FRaster.FColumns,
                       std::max(box.Height(), kDefaultEpsilon) / FRaster.FRows};
  FRaster.FOwners.assign(FRaster.FColumns * FRaster.FRows, std::nullopt);
  FSites.resize(FRaster.FOwners.size());
}

void TThiessenAlgo::AddData(int id, const TVHPolygon& polygon, bool filled) {
  for (const TVPolyline2D& loop : polygon.Loops) {
    sequencing::RequireOnSheet(loop);
    if (loop.Count() == 1) DrawLine(id, {loop.Points.front(), loop.Points.front()});
    for (int edge = 0; edge < loop.SegmentCount(); ++edge) DrawLine(id, loop.Line(edge));
  }
  if (filled) Fill(id, polygon);
}

void TThiessenAlgo::DrawLine(int id, const TLine2D& line) {
  // A line over 3 columns and 1 row takes 1 + 2 * 3 = 7 steps, thus 8 points. Within the raster no
  // step is longer than a cell, so no column or row is skipped.
  const int steps = 1 + 2 * std::max(std::abs(FRaster.ColumnAt(line.EndPt.X) - FRaster.ColumnAt(line.StartPt.X)),
                                     std::abs(FRaster.RowAt(line.EndPt.Y) - FRaster.RowAt(line.StartPt.Y)));
  for (int step = 0; step <= steps; ++step) {
    const TPoint2D point = line.EvalPoint(static_cast<double>(step) / steps);
    const int column = FRaster.ColumnAt(point.X);
    const int row = FRaster.RowAt(point.Y);
    // The site is the point of the line closest to the cell's centre, not the sampled point, so
    // the distance does not depend on where the steps fall.
    Offer(id, line.GetClosedPointTo(FRaster.CellCenter(column, row)).Point, column, row);
  }
}

void TThiessenAlgo::Fill(int id, const TVHPolygon& polygon) {
  const TRect2D box = polygon.BoundBox();
  if (!box.IsValid() || !polygon.Loops.front().IsClosed()) return;
  for (int row = FRaster.RowAt(box.Min.Y); row <= FRaster.RowAt(box.Max.Y); ++row) {
    const std::vector<double> borders = BordersAt(polygon, FRaster.CellCenter(0, row).Y);
    // Borders pair up as entry and exit, which leaves holes out: 0, 4, 6 and 10 fill 0 to 4 and 6
    // to 10.
    for (int border = 0; border + 1 < CountOf(borders); border += 2) {
      for (int column = FRaster.ColumnAt(borders[border]); column <= FRaster.ColumnAt(borders[border + 1]); ++column) {
        const TPoint2D center = FRaster.CellCenter(column, row);
        // The cells at both ends may have their centres outside the polygon, and clamping can add
        // border cells, so the centre is tested again.
        if (center.X >= borders[border] && center.X <= borders[border + 1]) Offer(id, center, column, row);
      }
    }
  }
}

void TThiessenAlgo::Offer(int id, TPoint2D site, int column, int row) {
  const int cell = row * FRaster.FColumns + column;
  const TPoint2D center = FRaster.CellCenter(column, row);
  // At equal distance the present owner stays, so the order of the AddData calls decides ties.
  if (FRaster.FOwners[cell] && (FSites[cell] - center).SquaredLength() <= (site - center).SquaredLength()) return;
  FRaster.FOwners[cell] = id;
  FSites[cell] = site;
}

// Works in place, so a site travels on through cells that have just learned it. `row - step` is
// the row finished before this one; the run to the right and the one back then carry sites along
// the row in both directions.
void TThiessenAlgo::Spread(int step) {
  const int columns = FRaster.FColumns;
  const auto learnFrom = [&](int column, int row, int fromColumn, int fromRow) {
    if (fromColumn < 0 || fromColumn >= columns || fromRow < 0 || fromRow >= FRaster.FRows) return;
    const int from = fromRow * columns + fromColumn;
    if (const std::optional<int> owner = FRaster.FOwners[from]) Offer(*owner, FSites[from], column, row);
  };
  for (int row = step > 0 ? 0 : FRaster.FRows - 1; row >= 0 && row < FRaster.FRows; row += step) {
    for (int column = 0; column < columns; ++column) {
      for (const int aside : {-1, 0, 1}) learnFrom(column, row, column + aside, row - step);
      learnFrom(column, row, column - 1, row);
    }
    for (int column = columns - 1; column >= 0; --column) learnFrom(column, row, column + 1, row);
  }
}

TThiessen TThiessenAlgo::GenerateThiessen() {
  // One pass carries sites towards higher rows and the other towards lower ones; either alone
  // would leave cells without owners from the other side.
  Spread(1);
  Spread(-1);
  return FRaster;
}

}  // namespace dravik
