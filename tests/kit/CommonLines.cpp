/*
 * Runs a common-line generator on clones of the parts, and builds layouts to feed it. Each run
 * sets up the engine and the package first, then returns the generator's result together with
 * contours read from the caller's own parts. Lengths and coverage are worked out from those curves
 * on demand.
 */
#include "tests/kit/CommonLines.h"

#include "CAD/Dravik/package.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/nesting/CommonLinePlan.h"

namespace dravik::test {
namespace {

TCurveList ToolPathsOf(const TCurveList& curves) {
  TCurveList paths;
  for (const TCurvePtr& curve : curves) paths.push_back(curve->GetCompensationPathIfExist());
  return paths;
}

TCurveList ContoursOf(const TZorShapeList& parts) {
  TCurveList contours;
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts)) {
    std::ranges::copy(ToolPathsOf(part->GetLeafCurves()), std::back_inserter(contours));
  }
  return contours;
}

}  // namespace

std::vector<double> TGeneratorRun::Lengths() const {
  std::vector<double> lengths;
  for (const TCurvePtr& curve : Curves) lengths.push_back(curve->ToolPath().Length());
  return lengths;
}

double TGeneratorRun::Total() const { return TotalLength(ToolPathsOf(Curves)); }

TCutCoverage TGeneratorRun::Coverage() const { return MeasureCoverage(Contours, ToolPathsOf(Curves)); }

TGeneratorRun RunGenerator(const std::string& className, const TZorShapeList& parts,
                           const commonline::TCoedgeParam& param) {
  RegisterCutPathEngine();
  InitializePackage();
  const std::unique_ptr<IPathGenerator> generator = NewPathGenerator(className);
  // The reference cast throws std::bad_cast for a class that is not a THostedGenerator, so none
  // runs without `param`.
  dynamic_cast<commonline::THostedGenerator&>(*generator).Param = param;
  const TCommonLinePath path = generator->Run(CloneAsGroup(parts));
  return {static_cast<commonline::TCoedgeStatus>(path.Status), path.Verdict, OfClass<TZorCurve>(path.Shapes),
          ContoursOf(parts)};
}

TGeneratorRun RunGenerator(commonline::TCoedgePathGenerator& generator, const TZorShapeList& parts) {
  RegisterCutPathEngine();
  InitializePackage();
  AddGroup(generator, CloneAsGroup(parts));
  // Comes before the return, which reads the status and the route check of this run.
  const TBlockPtr block = generator.GeneratePath();
  return {generator.Status(), generator.CheckCutRoute(), block->GetShapes().LiveCurves(), ContoursOf(parts)};
}

TZorShapeList RectangleParts(const std::vector<TRect2D>& boxes) {
  TZorShapeList parts;
  for (const TRect2D& box : boxes) parts.push_back(Part(Outline(Rectangle(box.Min, box.Max))));
  return parts;
}

TZorShapeList RectangleGrid(int columns, int rows, double width, double height) {
  std::vector<TRect2D> boxes;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Neighbours compute their shared side by the same product, so its coordinates are
      // identical: at a width of 100, column 0 ends and column 1 starts at 1 * 100.
      boxes.push_back({{column * width, row * height}, {(column + 1) * width, (row + 1) * height}});
    }
  }
  return RectangleParts(boxes);
}

TZorShapeList Pinwheel() {
  // The first two share x = 60 from y = 0 to 40; the void spans 40 to 60 both ways.
  return RectangleParts({{{0, 0}, {60, 40}}, {{60, 0}, {100, 60}}, {{40, 60}, {100, 100}}, {{0, 40}, {40, 100}}});
}

TZorShapeList OctagonGrid(int columns, int rows) {
  TZorShapeList parts;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Neighbours share the 30 between their cut corners; the first void is a diamond round (50,
      // 50) with its corners 10 away.
      const auto octagon = Polygon({{10, 0}, {40, 0}, {50, 10}, {50, 40}, {40, 50}, {10, 50}, {0, 40}, {0, 10}});
      octagon->TranslateBy({50.0 * column, 50.0 * row});
      parts.push_back(Part(Outline(octagon)));
    }
  }
  return parts;
}

}  // namespace dravik::test
