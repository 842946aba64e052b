#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// A raster that tells for each cell of a box which polygon lies nearest. Made by TThiessenAlgo.
class TThiessen {
 public:
  /// The id of the polygon nearest to `point`, to the size of a cell. A point outside the box gets the answer of the
  /// nearest cell; a diagram without polygons has none.
  std::optional<int> NearestTo(TPoint2D point) const;
  /// The ids of every two polygons whose regions touch, the lower first, ascending.
  std::vector<std::pair<int, int>> Neighbours() const;

 private:
  friend class TThiessenAlgo;

  TPoint2D CellCenter(int column, int row) const;
  int ColumnAt(double x) const;
  int RowAt(double y) const;

  TPoint2D FOrigin;
  TPoint2D FCellSize{1, 1};
  int FColumns = 1;
  int FRows = 1;
  /// Row by row.
  std::vector<std::optional<int>> FOwners{std::nullopt};
};

/// Draws polygons into a raster and grows their regions until they meet: AddData for each, then GenerateThiessen.
class TThiessenAlgo {
 public:
  /// The box may be invalid or flat; it then has a single row or column. What lies outside it is drawn on its border.
  TThiessenAlgo(const TRect2D& box, int columns, int rows);

  /// With `filled` the inside of a closed polygon belongs to it, whatever else is near; otherwise only its lines count.
  void AddData(int id, const TVHPolygon& polygon, bool filled);
  TThiessen GenerateThiessen();

 private:
  void DrawLine(int id, const TLine2D& line);
  void Fill(int id, const TVHPolygon& polygon);
  /// Gives the cell to `id` unless it knows a nearer site.
  void Offer(int id, TPoint2D site, int column, int row);
  /// Hands the sites on from row to row, upward (1) or downward (-1), and both ways within each row.
  void Spread(int step);

  TThiessen FRaster;
  /// For each cell with an owner, the point of that polygon that lies nearest to its centre.
  std::vector<TPoint2D> FSites;
};

}  // namespace dravik
