#pragma once

#include "CAD/Dravik/commonline/HostedGenerator.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/Shapes.h"

/// Running the common-line generators, and layouts to run them on.
namespace dravik::test {

struct TGeneratorRun {
  commonline::TCoedgeStatus Status = commonline::TCoedgeStatus::CpNested;
  int Verdict = 0;
  /// The curves of the result block, in cutting order.
  TCurveList Curves;
  /// The tool paths of the parts' own curves.
  TCurveList Contours;

  bool IsOk() const {
    return Status >= commonline::TCoedgeStatus::CpOk && Status <= commonline::TCoedgeStatus::CpMethodRuler;
  }
  /// Both are of the tool paths, without regard to leads, gaps and joints.
  std::vector<double> Lengths() const;
  double Total() const;
  TCutCoverage Coverage() const;
};

/// Loads the package and the cut-path engine, and runs the generator class of that name as the host does, on clones of
/// `parts` as one group with the edges that the host finds. The parts stay as they are.
TGeneratorRun RunGenerator(const std::string& className, const TZorShapeList& parts,
                           const commonline::TCoedgeParam& param = {});
/// The same with a generator that the test has made and can look into.
TGeneratorRun RunGenerator(commonline::TCoedgePathGenerator& generator, const TZorShapeList& parts);

/// One part for each box, counter-clockwise from its minimum corner.
TZorShapeList RectangleParts(const std::vector<TRect2D>& boxes);
/// Edge to edge from the origin, row by row.
TZorShapeList RectangleGrid(int columns, int rows, double width = 100, double height = 50);
/// Four rectangles in a square of 100, round a void of 20 by 20 that has a common edge of 40 at each corner.
TZorShapeList Pinwheel();
/// Squares of 50 with 10 cut off each corner, so that a void lies between every four.
TZorShapeList OctagonGrid(int columns, int rows);

/// About ten parts that all hang together by common edges: rectangles of mixed sizes and L-shapes, with round tongues,
/// round corners, holes, discs that fill holes, and voids between them. They start at any vertex and run either way.
/// Every third layout is out of order, and every fourth is turned off the axes. A seed always gives the same one.
/// `withTees` adds T-shapes to the forms, which gives other layouts.
TZorShapeList RandomLayout(int seed, bool withTees = false);

/// Rectangles laid as bricks, spaced apart.
struct TBrickLayout {
  TZorShapeList Parts;
  /// Between any two neighbours.
  double Gap = 0;
};

/// Two or three rows of two to four rectangles, with a gap of 0.2 to 0.9 between neighbours. Each joint of a row lies
/// 0.05 to 1.5 to either side of the one below it, and the rows' ends differ as little. The outlines start at any
/// corner and run either way. A seed always gives the same layout.
TBrickLayout BrickLayout(int seed);

}  // namespace dravik::test
