#pragma once

#include <map>

#include "host/kernel/CADDocument.h"
#include "runner/dxf/DxfScreening.h"

namespace dravik::runner {

/// An INSERT: a block placed once, or in rows and columns.
struct TDxfPlacement {
  std::string BlockName;
  /// Takes a point, measured from the block's base point, to its place in the first row and column.
  TMatrix2D Matrix;
  int Columns = 1;
  int Rows = 1;
  TPoint2D ColumnStep;
  TPoint2D RowStep;
};

/// An entity with its style as the file gives it, before anything is inherited.
struct TDxfEntity {
  int Line = 0;
  std::string Layer;
  std::string LineType;
  int ColorIndex = kColorByLayer;
  /// One of the two is set.
  TShapePtr Shape;
  std::unique_ptr<TDxfPlacement> Placement;
};

struct TDxfBlock {
  std::string Name;
  TPoint2D BasePoint;
  std::vector<TDxfEntity> Entities;
};

/// What a DXF file holds, with its geometry turned into shapes and its blocks not yet placed.
struct TDxfContent {
  std::vector<TCADLayer> Layers;
  /// By name in upper case.
  std::map<std::string, TDxfBlock> Blocks;
  std::vector<TDxfEntity> ModelSpace;
  TSkippedEntities Skipped;
};

/// Has dxflib read the screened groups. Throws EFileError.
TDxfContent ReadDxfContent(TScreenedDxf screened);

}  // namespace dravik::runner
