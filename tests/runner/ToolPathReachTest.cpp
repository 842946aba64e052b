/*
 * Checks a curve's own verdict that its contour must be cut as drawn against a separate search for
 * narrow channels beside it. Both tests set or import a compensation, ask the curve for its fault,
 * and give NarrowChannelOf the geometry with a signed offset from DistanceOf. The first test uses
 * small built shapes and demands the same kind of answer from both. The second runs real drawings
 * through the runner, reads the saved document back, and demands only that a reported fault has
 * some channel behind it.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/package.h"
#include "host/app/Environment.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"
#include "tests/host/kernel/CurveSamples.h"
#include "tests/kit/CaseDrawings.h"
#include "tests/kit/NarrowChannels.h"
#include "tests/kit/Shapes.h"

namespace dravik::test {
namespace {

namespace fs = std::filesystem;

/// The offset of the curve's tool path to the left of its travel, as its compensation sets it.
double DistanceOf(const TZorCurve& curve) {
  const TCompensation& compensation = curve.GetCompensation();
  // The sign of the stored size is dropped, so the style and the direction of travel alone pick
  // the side.
  const double size = std::abs(compensation.Size);
  switch (compensation.Style) {
    case TCompensationStyle::TowardScrap: return curve.IsScrapOnRight() ? -size : size;
    // The inside of a counterclockwise contour lies to the left of its travel: a size of 0.2 gives
    // +0.2 there, and -0.2 when the contour runs clockwise.
    case TCompensationStyle::Inward: return curve.IsClockwise() ? -size : size;
    case TCompensationStyle::Outward: return curve.IsClockwise() ? size : -size;
    // ImportedWithKerf reads 0 as a contour that has no compensation yet.
    default: return 0;
  }
}

// Translates the curve's fault into the terms of the channel search, so that the two can be
// compared for equality. A fault without a case here counts as no channel, and would then disagree
// with a search that finds one.
TNarrowChannel ChannelOf(TToolPathFault fault) {
  switch (fault) {
    case TToolPathFault::Collapses: return TNarrowChannel::Collapses;
    case TToolPathFault::PinchesApart: return TNarrowChannel::PinchesApart;
    case TToolPathFault::MissesASpur: return TNarrowChannel::Slot;
    default: return TNarrowChannel::None;
  }
}

TEST(ToolPathReach, AContourIsCutAsDrawnWhereTheGroundBesideItHasAChannelNarrowerThanTheBeam) {
  // Changes the polyline in place and hands it back, so it can stand inside the table. A bulge of
  // 1 is a half circle, here over the slot's end from (25, 9.85) to (25, 10.15), with a radius of
  // 0.15.
  const auto rounded = [](TPolylinePtr polyline, int vertex, double bulge) {
    polyline->SetBulge(vertex, bulge);
    return polyline;
  };
  const double half = 3 * std::tan(kPi / 6);
  // The slanted sides would meet at (5, 13), 60 degrees apart. They are 0.015 apart about 0.013
  // below that point, which puts the flat at a depth of about 2.987.
  const double depth = 3 - 0.0075 / std::tan(kPi / 6);
  // The table holds no expected answers, as those come from NarrowChannelOf for each kerf and
  // side.
  const struct {
    const char* Name;
    TCurvePtr Curve;
  } cases[] = {
      {"square with a chamfer of 0.00014", Polygon({{0, 0}, {10, 0}, {10, 9.99986}, {9.99986, 10}, {0, 10}})},
      {"V-notch with a flat of 0.015", Polygon({{0, 0},
                                                {10, 0},
                                                {10, 10},
                                                {5 + half, 10},
                                                {5.0075, 10 + depth},
                                                {4.9925, 10 + depth},
                                                {5 - half, 10},
                                                {0, 10}})},
      {"lens missing its start by 0.0002", samples::GappedSpline({{0, 0}, {6, 0}}, 1.5, {0, 0.0002})},
      {"square spline missing its start by 0.0002",
       samples::GappedSpline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.3, {0.0002, 0})},
      {"tip of 10 degrees", Polygon({{0, 0}, TPoint2D{20, 0}.RotateBy(-kPi / 36), TPoint2D{20, 0}.RotateBy(kPi / 36)})},
      {"slot 0.3 wide",
       Polygon({{0, 0}, {20, 0}, {20, 9.85}, {25, 9.85}, {25, 10.15}, {20, 10.15}, {20, 20}, {0, 20}})},
      {"slot 0.3 wide with a round end",
       rounded(Polygon({{0, 0}, {20, 0}, {20, 9.85}, {25, 9.85}, {25, 10.15}, {20, 10.15}, {20, 20}, {0, 20}}), 3, 1)},
      {"slot 0.5 wide",
       Polygon({{0, 0}, {20, 0}, {20, 9.75}, {25, 9.75}, {25, 10.25}, {20, 10.25}, {20, 20}, {0, 20}})},
      {"spur", Polygon({{0, 0}, {20, 0}, {20, 10}, {25, 10}, {20, 10}, {20, 20}, {0, 20}})},
      {"notch 0.3 wide",
       Polygon({{0, 0}, {20, 0}, {20, 9.85}, {15, 9.85}, {15, 10.15}, {20, 10.15}, {20, 20}, {0, 20}})},
      {"two lobes and a neck 0.3 wide", TwoLobes()},
      {"strip 0.3 wide", Rectangle({0, 0}, {10, 0.3})},
  };
  for (const auto& [name, curve] : cases) {
    // The 0.3 slot shows why two sizes are tried: offsets of 0.1 from both walls take 0.2 and fit,
    // while offsets of 0.2 need 0.4 and do not. Outward matters for shapes such as the notch,
    // whose narrow ground lies outside the contour.
    for (const auto& [kerf, style] : {std::pair{0.1, TCompensationStyle::Inward},
                                      {0.2, TCompensationStyle::Inward},
                                      {0.2, TCompensationStyle::Outward}}) {
      SCOPED_TRACE(std::string(name) + (style == TCompensationStyle::Inward ? ", inward " : ", outward ") +
                   std::to_string(kerf));
      // The same curve serves all three rounds, so each must set its compensation before anything
      // is measured.
      curve->SetCompensation({kerf, 0, style});
      EXPECT_EQ(ChannelOf(curve->ToolPathFault()),
                NarrowChannelOf(curve->Geometry(), DistanceOf(*curve), curve->GetCompensation().Corner == 0));
    }
  }
}

/// Every closed contour in the drawing with a kerf, as the runner imports it with that kerf either way. A contour that
/// the import gives none, such as one of a part that is placed already, gets it towards its scrap by its kind.
std::vector<TCurvePtr> ImportedWithKerf(const fs::path& drawing, double kerf) {
  const fs::path folder = TBraxEnvironment::SettingsPath() / "reach";
  ForceDirectories(folder);
  // Every call writes to the same two paths, so the output has to be loaded before the next
  // drawing or kerf is run.
  const runner::TRunFiles files{drawing, folder / "job.json", folder / "out.xml", {}, {}};
  // Doubled braces are literal ones to Format, and {0} puts the one kerf into both widths. With no
  // steps, the output holds what the import alone made.
  WriteFile(files.Job, Format(R"({{"import": {{"parts": true}}, "config": {{"Technology": {{"Xml":
    "<T><Compensation Enabled='1' InwardWidth='{0}' OutwardWidth='{0}'/></T>"}}}}, "steps": []}})",
                              kerf));
  const runner::TConsole quiet{.ShowLine = [](const std::string&) {}};
  // ASSERT_EQ needs a function that returns void, so a failed run is recorded here and the
  // function goes on.
  EXPECT_EQ(runner::RunDrawing(files, quiet).ExitCode, runner::TExitCode::Success) << drawing;
  std::vector<TCurvePtr> contours;
  const std::unique_ptr<TCADDocument> document = TCADDocument::LoadFromFile(files.Out.string());
  for (const TPortionPtr& portion : document->Portions()) {
    for (const TShapePtr& shape : portion->GetShapes().Live()) {
      TCurveList curves;
      // An insert contributes the curves nested in it; a shape that is neither an insert nor a
      // curve leaves the list empty.
      if (const auto insert = As<TZorInsert>(shape)) curves = insert->GetLeafCurves();
      if (const auto curve = As<TZorCurve>(shape)) curves = {curve};
      for (const TCurvePtr& curve : curves) {
        if (!curve->GetIsClosed()) continue;
        if (DistanceOf(*curve) == 0) {
          // An outline or a fill has its scrap outside, and any other closed contour is treated as
          // a hole, with its scrap inside.
          const bool isOutline = curve->GetKind() == kOutlineKind || curve->GetIsFill();
          curve->SetCompensation({kerf, 0, isOutline ? TCompensationStyle::Outward : TCompensationStyle::Inward});
        }
        // The document is destroyed on return, so the curves handed out must stay valid without
        // it.
        contours.push_back(curve);
      }
    }
  }
  return contours;
}

/// DRAVIK_CASES names a folder of drawings. A contour cut as drawn where the ground beside it shows no channel too
/// narrow for the beam fails, and a line for each drawing and kerf says how many are cut as drawn.
TEST(ToolPathReach, EveryContourOfTheCasesThatIsCutAsDrawnHasANarrowChannel) {
  const std::optional<std::vector<fs::path>> drawings = test::CaseDrawings();
  if (!drawings) GTEST_SKIP() << "DRAVIK_CASES names no folder of drawings";
  InitializePackage();
  for (const fs::path& drawing : *drawings) {
    for (const double kerf : {0.1, 0.2, 0.5}) {
      int named = 0;
      int contours = 0;
      for (const TCurvePtr& curve : ImportedWithKerf(drawing, kerf)) {
        ++contours;
        const TToolPathFault fault = curve->ToolPathFault();
        // Only this direction is checked: a channel beside a contour that reports no fault passes
        // unnoticed here, unlike in the test above.
        if (fault == TToolPathFault::None) continue;
        ++named;
        // The box serves the failure message, to find the contour in the drawing.
        const TRect2D box = curve->GetBoundBox();
        // Where a channel is too narrow for both, the offsets may differ in how they tell it.
        EXPECT_NE(NarrowChannelOf(curve->Geometry(), DistanceOf(*curve), curve->GetCompensation().Corner == 0),
                  TNarrowChannel::None)
            << drawing.filename() << " kerf " << kerf << ": " << box.Min.ToString() << " to " << box.Max.ToString();
      }
      std::cout << Format("{} kerf {}: {} of {} contours cut as drawn\n", drawing.filename().string(), kerf, named,
                          contours);
    }
  }
}

}  // namespace
}  // namespace dravik::test
