/*
 * Imports small drawings through the mapping service and checks which shapes come out and on which
 * port. The fixture writes its choices into the shared dialog settings, then Shapes reads the DXF
 * and runs PrepareImported on it, so a setting has to be made before Shapes is called. The
 * document stays in the fixture, since a test may save it afterwards.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "host/app/Settings.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"
#include "runner/Import.h"
#include "runner/dxf/DxfReader.h"
#include "tests/kit/TestDrawing.h"
#include "tests/runner/DxfSamples.h"

namespace dravik::runner {
namespace {

using countersink::TZorCountersink;

/// Imports with the package's own mapping and clean-up.
class MappedImport : public testing::Test {
 protected:
  MappedImport() {
    FSettings.SetInteger("Idx1Obj0", 3);
    FSettings.SetInteger("Idx2Obj0", 5);
    FSettings.SetString("CS-ConfigName", countersink::TCntSinkViewModel::GetDefaultConfigString());
    FSettings.SetString("CS-SizeName", "M5");
  }

  TZorShapeList Shapes(const std::string& dxf, const TImportOptions& options = {}) {
    FDocument = ReadDxf(dxf).Document;
    PrepareImported(*FDocument, options);
    return FDocument->Drawing().GetShapes().All();
  }

  // Declared first so that it exists before FSettings looks up its section.
  test::TestDrawing FDefaultSettings;
  TAppSettingSection& FSettings = DialogSettings().GetDialogSettings("TFrmFileImportOptions");
  std::unique_ptr<TCADDocument> FDocument;
};

// The blank at the end keeps the last 200 apart from the code of the entity appended to it.
const std::string kOutline = "0 LWPOLYLINE 62 7 90 4 70 1 10 0 20 0 10 400 20 0 10 400 20 200 10 0 20 200 ";

TEST_F(MappedImport, TurnsStylingIntoTechnology) {
  FSettings.SetInteger("DASHED", 2);
  const TZorShapeList shapes = Shapes(Dxf(kOutline + "0 LINE 62 1 10 20 20 20 11 80 21 20 "
                                                     "0 LINE 62 2 10 20 20 40 11 80 21 40 "
                                                     "0 TEXT 62 7 10 20 20 150 40 10 1 A "
                                                     "0 LINE 62 7 6 DASHED 10 50 20 100 11 350 21 100 "
                                                     "0 CIRCLE 8 CS 62 7 10 300 20 50 40 5"),
                                      {.ShortenBending = true});
  std::vector<std::string> found;
  for (const TShapePtr& shape : shapes)
    found.push_back(Format("{} {}", shape->GetFilerName(), shape->GetChannelPort()));
  // The colour 1 line is on port 15 and the colour 2 line is gone. The dashed line from x = 50 to
  // 350 has become two of 100 each, set in by 10 from its ends: 60 to 160 and 240 to 340.
  ASSERT_THAT(found, testing::ElementsAre("LwPolyline 1", "Line 15", "Text 0", "Line 15", "Line 15", "Countersink 1"));

  EXPECT_EQ(shapes[1]->GetStartPoint(), (TPoint2D{20, 20}));
  EXPECT_TRUE(shapes[3]->GetStartPoint().Equals({60, 100}) && shapes[3]->GetEndPoint().Equals({160, 100}));
  EXPECT_TRUE(shapes[4]->GetStartPoint().Equals({240, 100}) && shapes[4]->GetEndPoint().Equals({340, 100}));
  EXPECT_EQ(As<TZorCountersink>(shapes[5])->GetCenterPoint(), (TPoint2D{300, 50}));
  EXPECT_EQ(As<TZorCountersink>(shapes[5])->GetName(), "M5");
  EXPECT_TRUE(FSettings.GetBoolean("DoMap"));
}

TEST_F(MappedImport, OutlastsTheCleanUpOfBlocksAndSaving) {
  const std::string disc = "0 CIRCLE 8 CS 40 50 0 CIRCLE 8 CS 40 5 0 LINE 62 1 10 10 11 20 0 LINE 62 2 10 20 11 30";
  const auto inserts = OfClass<TZorInsert>(
      Shapes(Dxf("0 INSERT 2 D 0 INSERT 2 D 10 200", Section("BLOCKS", "0 BLOCK 2 D " + disc + " 0 ENDBLK"))));
  ASSERT_EQ(inserts.size(), 2U);
  for (const TInsertPtr& insert : inserts) {
    EXPECT_TRUE(insert->IsPart());
    // Of the four shapes in the block the outline, the countersink and the mark are left. The
    // circle of radius 50 is on layer CS too, but as the outline it does not become a countersink.
    EXPECT_EQ(insert->GetShapeCount(), 3);
    EXPECT_EQ(OfClass<TZorCountersink>(insert->GetLeaves()).size(), 1U);
    EXPECT_EQ(insert->GetLeafCurves().back()->GetChannelPort(), kMarkPort);
  }
  EXPECT_EQ(TCADDocument::LoadFromXml(FDocument->SaveToXml())->SaveToXml(), FDocument->SaveToXml());
}

}  // namespace
}  // namespace dravik::runner
