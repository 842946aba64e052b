/*
 * Checks the order in which PrepareImported maps and cleans up, and what it notes when no part can
 * be made. The fixture replaces two things that the whole process shares, the optimizer list and
 * the mapping service, by a single joining optimizer and a spy that notes its calls. Shapes reads
 * a file, prepares it and keeps the document and the notes for the test.
 */
#include <gmock/gmock.h>

#include "host/app/AppSystem.h"
#include "host/kernel/ConnectNearOptimizer.h"
#include "host/kernel/DxfColorLayerMap.h"
#include "runner/Import.h"
#include "runner/dxf/DxfReader.h"
#include "tests/kit/TestDrawing.h"
#include "tests/runner/DxfSamples.h"

namespace dravik::runner {
namespace {

// The last line ends 0.05 short of the origin, where the first begins, so the triangle closes only
// by joining. Coordinates left out are 0.
const std::string kLooseTriangle = "0 LINE 11 30 0 LINE 10 30 11 30 21 40 0 LINE 10 30 20 40 11 0.05";

/// Notes its calls, each with the number of shapes and of outlines that it found.
struct TMappingSpy : IDxfColorLayerMap {
  void DoColorLayMap(TCADDocument& document) override { Note("colour", document.Drawing().GetShapes()); }
  void DoLinearMap(TZorShapes& shapes) override { Note("line type", shapes); }
  void DoCntSinkLayerMap(TZorShapes& shapes) override { Note("countersink", shapes); }
  void DoShortenBending(TZorShapes& shapes) override { Note("bending", shapes); }

  void Note(std::string_view call, const TZorShapes& shapes) {
    // The outline count shows whether joining has run: the loose lines are noted as 3 0, the
    // closed triangle as 1 1.
    const auto outlines = std::ranges::count(shapes.Live(), kOutlineKind, &TZorShape::GetKind);
    Calls.push_back(Format("{} {} {}", call, shapes.GetCountActive(), outlines));
  }

  std::vector<std::string> Calls;
};

/// Imports with the spy as the mapping service and with joining as the only clean-up.
class Import : public testing::Test {
 protected:
  Import() {
    TCADDocument::FOptimizers().Clear();
    TCADDocument::FOptimizers().AddOptimizer(std::make_unique<TZorConnectNearOptimizer>());
  }
  ~Import() override {
    TCADDocument::FOptimizers().Clear();
    // Puts back the service found at the start, so that later tests do not call the spy.
    AppSys().RegisterService<IDxfColorLayerMap>(FMapping);
  }

  TZorShapeList Shapes(const std::string& dxf, const TImportOptions& options = {}) {
    FSpy->Calls.clear();
    FDocument = ReadDxf(dxf).Document;
    FNotes = PrepareImported(*FDocument, options);
    return FDocument->Drawing().GetShapes().All();
  }

  test::TestDrawing FDefaultSettings;
  std::shared_ptr<TMappingSpy> FSpy = std::make_shared<TMappingSpy>();
  // RegisterService hands back the service it replaces. FSpy has to be declared before this
  // member, whose initializer uses it.
  std::shared_ptr<IDxfColorLayerMap> FMapping = AppSys().RegisterService<IDxfColorLayerMap>(FSpy);
  std::unique_ptr<TCADDocument> FDocument;
  std::vector<std::string> FNotes;
};

TEST_F(Import, MapsBeforeCleaningAndSinksHolesAfter) {
  Shapes(Dxf(kLooseTriangle), {.ShortenBending = true});
  EXPECT_THAT(FSpy->Calls, testing::ElementsAre("colour 3 0", "line type 3 0", "countersink 1 1", "bending 1 1"));

  EXPECT_EQ(Shapes(Dxf(kLooseTriangle), {.Mapping = false, .CleanUp = false}).size(), 3U);
  EXPECT_THAT(FSpy->Calls, testing::IsEmpty());
}

TEST_F(Import, CleansInsideBlocksWithTolerancesOfTheSheet) {
  const auto inserts =
      OfClass<TZorInsert>(Shapes(Dxf("0 INSERT 2 T 0 INSERT 2 T 10 100 50 90 0 INSERT 2 T 10 200 41 10 42 10",
                                     Section("BLOCKS", "0 BLOCK 2 T " + kLooseTriangle + " 0 ENDBLK"))));
  ASSERT_EQ(inserts.size(), 3U);
  ASSERT_TRUE(inserts[0]->IsPart());
  // The outline of the first insert still has its counterpart in the second, so cleaning has not
  // parted the two.
  EXPECT_EQ(inserts[1]->GetRelativeCurve(*inserts[0]->GetBound()), inserts[1]->GetBound());
  // Enlarged tenfold, the gap is too wide to close.
  EXPECT_EQ(inserts[2]->GetLeafCurves().size(), 1U);
  // The gap is now 0.5, so the lines join at the two corners that meet into one open curve, which
  // bounds no part.
  EXPECT_FALSE(inserts[2]->IsPart());

  const std::string saved = FDocument->SaveToXml();
  EXPECT_EQ(TCADDocument::LoadFromXml(saved)->SaveToXml(), saved);
}

TEST_F(Import, GathersPartsWhenAskedAndSaysWhyThereAreNone) {
  // The circle of radius 2 about (22, 10) lies inside the triangle, so both go into one insert.
  const TZorShapeList shapes = Shapes(Dxf(kLooseTriangle + " 0 CIRCLE 10 22 20 10 40 2"), {.Parts = true});
  ASSERT_EQ(shapes.size(), 1U);
  EXPECT_EQ(As<TZorInsert>(shapes[0])->GetLeafCurves().size(), 2U);
  EXPECT_TRUE(FDocument->Drawing().Settings.Extent.Contains(shapes[0]->GetBoundBox()));
  EXPECT_THAT(FNotes, testing::IsEmpty());

  const std::string block = Section("BLOCKS", "0 BLOCK 2 T " + kLooseTriangle + " 0 ENDBLK");
  const std::pair<std::string, std::string> cases[] = {
      {Dxf("0 INSERT 2 T 0 INSERT 2 T 10 100", block), "no part was made: every outline lies inside an insert"},
      {Dxf("0 LINE 11 30 0 LINE 10 0 20 5 11 30 21 5"), "no part was made: the drawing has no closed outline"},
      {Dxf(""), "no part was made: the drawing has no closed outline"},
  };
  for (const auto& [dxf, note] : cases) {
    Shapes(dxf, {.Parts = true});
    EXPECT_THAT(FNotes, testing::ElementsAre(note));
    Shapes(dxf);
    EXPECT_THAT(FNotes, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace dravik::runner
