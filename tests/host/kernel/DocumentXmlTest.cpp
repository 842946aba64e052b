/*
 * Checks that a drawing survives the trip to XML and back, and that files which cannot be opened
 * are refused with a telling message. One rich document, with nested blocks, a group, a derived
 * block and deleted shapes, serves as the source for several tests. Comparing saved text byte by
 * byte is the main tool: loading and saving again, or doing a change and undoing it, must give the
 * same string. Other tests feed handwritten XML, with places at or just past a curve's end, or
 * make saving fail on purpose.
 */
#include <cstdio>
#include <random>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Finally.h"
#include "host/runtime/Text.h"
#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

// A block class of its own, to show that loading restores the derived class and not a plain
// TZorBlock. The Class attribute, written after the base's data, must match the name under which
// the class is registered.
struct TPathBlock : TZorBlock {
  bool AllowsBound() const override { return false; }
  void SaveToXmlNode(pugi::xml_node node) const override {
    TZorBlock::SaveToXmlNode(node);
    node.append_attribute("Class") = "PathBlock";
  }
};

/// Two placements of a block that nests a plate and has since lost a member; a group; a derived block; loose shapes.
std::unique_ptr<TCADDocument> RichDocument() {
  // Loading creates the block by its saved Class value, so the registration has to come before a
  // document that holds one is loaded.
  TZorObject::FClassDict().Add<TPathBlock>("PathBlock");
  auto document = std::make_unique<TCADDocument>();
  TZorDocPortion& drawing = document->Drawing();
  // This block has the same name as the plate nested in it. A file with two blocks of one name is
  // refused, so saving has to tell them apart.
  const TBlockPtr assembly = BlockOf({LineAt(-5), Plate()->NewInsert({0, 0}, 0.3), LineAt(-9)}, "Plate");
  assembly->SetBasePoint({1, 2});
  assembly->SetOutLineB(Outline({-30, -5}, {120, 100}));
  // A deleted shape at the front: saving leaves it out, so every later shape moves down one index
  // in the loaded drawing.
  AddTo(drawing, LineAt(3))->Remove();
  const TInsertPtr first = AddTo(drawing, assembly->NewInsert({0, 0}));
  const TInsertPtr second = AddTo(drawing, assembly->NewInsert({300, 0}, 1, -1, 1));
  // Removed only after both placements were made, so they keep a leaf for a member that the block
  // no longer has, and the members after it move down one index in the file.
  assembly->GetShapes().GetShape(0)->Remove();
  // Leaf 1 is the outline of the nested plate. The joint belongs to this placement alone, so it
  // has to be saved with the placement and not with the block.
  second->GetLeafCurves()[1]->AddMicroConnect(0.5, 0.8);
  // The members stand in the opposite order to the drawing's, so a load that rebuilt the group in
  // drawing order would be noticed.
  drawing.GetTopNode().AddGroup({second, first}, {LineAt(1), LineAt(2)});

  const auto path = std::make_shared<TPathBlock>();
  path->GetShapes().Add(Outline({0, 0}, {9, 9}));
  path->SetFlagBit(31, true);
  AddTo(drawing, path->NewInsert({0, 200}));
  // Leading space, markup characters, quotes, a line break, a tab and a letter outside ASCII: an
  // XML writer must escape or encode these, or the text comes back changed.
  AddTo(drawing, std::make_shared<TZorText>(" <A>\n\"ö\"\t", TPoint2D{4, 5}, 7))->RotateBy(0.5, {4, 5});
  // 0.1 has no exact binary form, so the saved number needs enough digits to read back as the same
  // double.
  AddTo(drawing, std::make_shared<TZorPoint>(TPoint2D{0.1, 1e-9}))->AddBendingInfo(kMarkPort);

  document->AddPortion(std::make_shared<TZorDocPortion>()).Settings = {.Extent = {{0, 0}, {3000, 1500}}};
  document->LayerByName("Marks", true)->ColorIndex = 3;
  document->GetActiveTechParam() = {.MaterialName = "Steel", .Thickness = 2.5};
  return document;
}

TEST(DocumentXml, LoadsWhatWasSavedAndSavesTheSameBytesAgain) {
  const auto original = RichDocument();
  const std::string text = original->SaveToXml();
  const auto loaded = TCADDocument::LoadFromXml(text);
  EXPECT_EQ(loaded->SaveToXml(), text);

  const TZorShapeList shapes = loaded->Drawing().GetShapes().All();
  // Only live shapes reach the file. The loaded indices are therefore 0 and 1 for the two
  // placements, 2 for the derived block's, 3 for the text and 4 for the point.
  const TZorShapeList sources = original->Drawing().GetShapes().Live();
  ASSERT_EQ(shapes.size(), sources.size());
  for (int i = 0; i < CountOf(shapes); ++i) EXPECT_TRUE(shapes[i]->CheckEqual(*sources[i], 1e-12)) << i;

  const auto inserts = OfClass<TZorInsert>(shapes);
  const TCurveList leaves = inserts[1]->GetLeafCurves();
  // GetRelativeCurve finds, for a leaf of one placement, the leaf at the same position in another.
  // Four leaves remain: the removed member's, the plate's outline and hole, and the line at -9.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(inserts[1]->GetRelativeCurve(*inserts[0]->GetLeafCurves()[i]), leaves.at(i));
  // The line at -9 was member 2 of the block when saved and is member 1 now that the removed one
  // is gone, so the link has to be written with the new number.
  EXPECT_EQ(leaves[3]->Link(), inserts[1]->GetBlock()->GetShapes().GetShape(1));
  EXPECT_EQ(leaves[1]->GetMiconList().size(), 1U);
  EXPECT_EQ(inserts[1]->GetStartPoint(), sources[1]->GetStartPoint());
  EXPECT_TRUE(inserts[1]->NodeIsClosed());
  EXPECT_THAT(loaded->Drawing().GetTopNode().Groups().at(0)->Members(), testing::ElementsAre(shapes[1], shapes[0]));
  EXPECT_EQ(inserts[0]->GetNode()->GetCurves().size(), 2U);
  EXPECT_FALSE(inserts[2]->IsPart());
  EXPECT_TRUE(inserts[2]->GetBlock()->GetFlagBit(31));
  EXPECT_TRUE(shapes[4]->IsBendingLine());
  EXPECT_EQ(loaded->Portions().at(1)->Settings.Extent.Width(), 3000);
  // Found under another case with creation off, so layer names are compared without regard to
  // case.
  EXPECT_EQ(loaded->LayerByName("MARKS", false)->ColorIndex, 3);
  EXPECT_EQ(loaded->GetActiveTechParam().Thickness, 2.5);
}

TEST(DocumentXml, AnUndoneChangeLeavesNoTrace) {
  const auto document = RichDocument();
  const std::string before = document->SaveToXml();
  // The first live shape is the first placement of the assembly, as the line before it is deleted.
  const TInsertPtr old = As<TZorInsert>(document->Drawing().GetShapes().FirstLive());
  const TShapePtr member = old->GetBlock()->GetShapes().LastLive();
  const TInsertPtr added = AddTo(document->Drawing(), Plate()->NewInsert({}));
  old->Remove();
  member->Remove();
  // The group's other member is still live, yet a group that has lost one member is not written at
  // all.
  EXPECT_THAT(TCADDocument::LoadFromXml(document->SaveToXml())->Drawing().GetTopNode().Groups(), testing::IsEmpty());
  // The added plate stays in the list as a deleted shape. The text can only match again if its
  // block, which no live shape places now, is left out as well.
  added->Remove();
  old->Restore();
  member->Restore();
  EXPECT_EQ(document->SaveToXml(), before);

  // Assigning a clone back must undo the move completely, links and joints included, since the
  // text is compared as a whole.
  const TInsertPtr snapshot = CloneOf(old);
  old->TranslateBy({5, 5});
  old->Assign(*snapshot);
  EXPECT_EQ(document->SaveToXml(), before);
  document->Drawing().Assign(*document->Drawing().Clone());
  EXPECT_EQ(document->SaveToXml(), before);
}

TEST(DocumentXml, LinksFollowTheMembersThatThisSavingLeavesOut) {
  struct TNewKind : TZorPoint {
    bool IsNeedSaveOldShape() const override { return IsLeftOut; }
    bool IsLeftOut = false;
  };
  TCADDocument document;
  const auto member = std::make_shared<TNewKind>();
  AddTo(document.Drawing(), BlockOf({member, LineAt(1)})->NewInsert({}));
  // The first saving numbers the line as member 1. The second leaves the point out, so the line
  // becomes member 0; a number kept from the first would link to nothing on loading.
  document.SaveToXml();
  member->IsLeftOut = true;
  const auto loaded = TCADDocument::LoadFromXml(document.SaveToXml());
  EXPECT_TRUE(Is<TZorLine>(As<TZorInsert>(loaded->Drawing().GetShapes().FirstLive())->GetLeaves().back()->Link()));
}

// Puts the fragments in unescaped, so a caller can pass broken or contradictory XML as it stands.
std::string Drawing(const std::string& blocks, const std::string& shapes, const std::string& groups = {}) {
  return "<DravikDrawing Version='1'><Blocks>" + blocks + "</Blocks><Portions><Portion><Shapes>" + shapes +
         "</Shapes>" + groups + "</Portion></Portions></DravikDrawing>";
}

// A block whose only member places the block `inner`. Passing its own name, or two blocks that
// name each other, makes a cycle.
std::string BlockPlacing(const std::string& name, const std::string& inner) {
  return Format("<Block Name='{}'><Shapes><Insert Block='{}'/></Shapes></Block>", name, inner);
}

/// A closed square of four segments, its element left open for what it carries.
const std::string kSquare =
    "<LwPolyline PolyFlags='1'><Vertex X='0' Y='0'/><Vertex X='10' Y='0'/><Vertex X='10' Y='10'/>"
    "<Vertex X='0' Y='10'/>";
/// A segment of 10 mm whose bulge makes it all but a full circle of 1.6e18 mm.
const std::string kFarBulge = "<LwPolyline><Vertex X='0' Y='0' Bulge='1e23'/><Vertex X='10' Y='0'/></LwPolyline>";

TEST(DocumentXml, RefusesMalformedAndHostileFilesWithAClearError) {
  const std::string whole = RichDocument()->SaveToXml();
  // Each block places the one before it, so names and order are valid and only the depth of 999
  // placements is at fault. The nested inserts reach the same depth without blocks.
  std::string chainOfBlocks = "<Block Name='0'/>";
  std::string nestedInserts;
  for (int i = 1; i < 1000; ++i) {
    chainOfBlocks += BlockPlacing(std::to_string(i), std::to_string(i - 1));
    nestedInserts = "<Insert><Shapes>" + nestedInserts + "</Shapes></Insert>";
  }
  // Each file is paired with a part of the message it must give. Where the place matters, that
  // part includes the path of elements, so an error reported at the wrong element fails too.
  const std::pair<std::string, const char*> cases[] = {
      {"", "malformed"},
      {whole.substr(0, whole.size() / 2), "malformed"},
      {"<svg/>", "not a drawing"},
      {"<DravikDrawing Version='2'/>", "version"},
      {Drawing("", "<Spiral/>"), "unknown shape class"},
      {Drawing("", "<Block/>"), "unknown shape class"},
      {Drawing("<Block Name='A' Class='Line'/>", ""), "unknown block class"},
      {Drawing("", "<Point><Location X='nan' Y='0'/></Point>"), "finite"},
      {Drawing("", "<Insert><Origin X='1e999' Y='0'/></Insert>"), "finite"},
      {Drawing("", "<LwPolyline><Vertex X='0' Y='0'/><Vertex X='1e300' Y='0'/></LwPolyline>"), "millimetres"},
      {Drawing("", "<Circle Radius='1.7e308'><Center X='0' Y='0'/></Circle>"), "attribute Radius: expected a number"},
      {Drawing("", "<Line><Start X='0' Y='0'/><End X='1' Y='0'/><LeadIn Length='-1e300'/></Line>"), "Length"},
      {Drawing("", "<Circle Radius='1e9'><Center X='1e9' Y='0'/></Circle>"),
       "Circle: expected a shape within 1e+09 mm"},
      // A drawing is judged whole: blocks, their outlines, inserts and common-line paths alike.
      {Drawing("", "<Point/>", "<CommonLine><Member/><Path>" + kFarBulge + "</Path></CommonLine>"),
       "CommonLine/Path/LwPolyline: expected a shape within 1e+09 mm"},
      {Drawing("<Block Name='A'><Shapes>" + kFarBulge + "</Shapes></Block>", ""),
       "Block/Shapes/LwPolyline: expected a shape within 1e+09 mm"},
      {Drawing("<Block Name='A'><Outline>" + kFarBulge + "</Outline></Block>", ""),
       "Block/Outline/LwPolyline: expected a shape within 1e+09 mm"},
      {Drawing("", "<Insert><Shapes>" + kFarBulge + "</Shapes></Insert>"),
       "Insert/Shapes/LwPolyline: expected a shape within 1e+09 mm"},
      {Drawing("", "<Text HAlign='3'/>"), "HAlign"},
      // A place on a curve is judged by the curve's parameters, wherever the curve stands.
      {Drawing("", kSquare + "<MicroConnect StartParam='1e23' Size='1'/></LwPolyline>"),
       "XML element /DravikDrawing/Portions/Portion/Shapes/LwPolyline/MicroConnect: attribute StartParam: 1e+23 is "
       "not within 0 to 4"},
      {Drawing("", kSquare + "<MicroConnect StartParam='3.5' EndParam='4.25' Size='1'/></LwPolyline>"),
       "LwPolyline/MicroConnect: attribute EndParam: 4.25 is not within 0 to 4"},
      {Drawing("",
               "<Insert><Shapes><Circle Radius='5' PathStartParam='-9.2e18'><Center X='0' Y='0'/></Circle>"
               "</Shapes></Insert>"),
       "Insert/Shapes/Circle: attribute PathStartParam: -9.2e+18 is not within 0 to 1"},
      {Drawing("", kSquare + "<MicroConnect StartParam='4.001' Size='1'/></LwPolyline>"),
       "LwPolyline/MicroConnect: attribute StartParam: 4.001 is not within 0 to 4"},
      {Drawing(BlockPlacing("A", "A"), ""),
       "XML element /DravikDrawing/Blocks/Block/Shapes/Insert: attribute Block: block \"A\" holds itself, expected "
       "blocks that place no block that places them"},
      {Drawing(BlockPlacing("A", "B") + BlockPlacing("B", "A"), ""),
       "Block/Shapes/Insert: attribute Block: block \"B\" holds itself"},
      {Drawing("<Block Name='A'/><Block Name='A'/>", ""), "same name"},
      {Drawing("", "<Insert Block='A'/>"),
       "XML element /DravikDrawing/Portions/Portion/Shapes/Insert: attribute Block: no block is named \"A\", expected "
       "the name of a block in Blocks"},
      {Drawing("", "<Insert><Shapes><Insert Block='A'/></Shapes></Insert>"),
       "Portion/Shapes/Insert/Shapes/Insert: attribute Block: no block is named \"A\""},
      {Drawing(BlockPlacing("A", "B") + "<Block Name='B'/>", ""),
       "Blocks/Block/Shapes/Insert: attribute Block: block \"B\" comes after the block that places it, expected "
       "each block before those that place it"},
      {Drawing("<Block Name='A'/>", "<Insert Block='A'><Shapes><Point Link='0'/></Shapes></Insert>"), "no member 0"},
      {Drawing(chainOfBlocks, ""), "nested"},
      {Drawing("", nestedInserts), "nested"},
      {Drawing("", "<Point/>", "<CommonLine/>"), "needs members"},
      {Drawing("", "<Point/>", "<CommonLine><Member Index='1'/></CommonLine>"), "Index"},
      {Drawing("", "<Point/>", "<CommonLine><Member/><Member/></CommonLine>"), "already in a group"},
  };
  for (const auto& [text, complaint] : cases) {
    // The capture makes a plain reference because a C++17 lambda cannot capture a structured
    // binding itself. Another exception type fails the case, and only the first 200 characters are
    // printed, as some files are very long.
    EXPECT_THAT([&text = text] { TCADDocument::LoadFromXml(text); },
                testing::ThrowsMessage<EFileError>(testing::HasSubstr(complaint)))
        << text.substr(0, 200);
  }
}

TEST(DocumentXml, TakesPlacesAtTheEndsOfACurveAndAcrossItsSeam) {
  // On the closed square the first joint runs from 3.5 across the seam to 0.25: 5 mm of the last
  // side and 2.5 mm of the first, which is its size of 7.5. The second stands at 4, the very end,
  // and the open line has its path start at its own end, 1.
  const std::string xml = Drawing("", kSquare + "<MicroConnect StartParam='3.5' EndParam='0.25' Size='7.5'/>" +
                                          "<MicroConnect Flags='2' StartParam='4'/></LwPolyline>" +
                                          "<Line PathStartParam='1'><Start X='0' Y='0'/><End X='1' Y='0'/></Line>");
  const auto document = TCADDocument::LoadFromXml(xml);
  const auto square = As<TZorCurve>(document->Drawing().GetShapes().GetShape(0));
  ASSERT_EQ(square->GetMiconList().size(), 2U);
  // A quarter of the first side, 10 mm long, so the end was kept as 0.25 and not moved to the
  // seam.
  EXPECT_TRUE(square->PointAtParam(square->GetMiconList()[0].EndParam).Equals({2.5, 0}));
  EXPECT_EQ(TCADDocument::LoadFromXml(document->SaveToXml())->SaveToXml(), document->SaveToXml());
}

TEST(DocumentXml, TakesAPlaceThatRoundingPutAHairBeyondItsCurveAsTheEndItMeant) {
  // As a file whose numbers came from other arithmetic may hold them: a last bit past the end, a hair before the start.
  const std::string xml =
      Drawing("", kSquare + "<MicroConnect StartParam='3.5' EndParam='4.000000000000001' Size='5'/></LwPolyline>" +
                      "<Circle Radius='5' PathStartParam='-1e-12'><Center X='0' Y='0'/></Circle>");
  const auto document = TCADDocument::LoadFromXml(xml);
  const auto square = As<TZorCurve>(document->Drawing().GetShapes().GetShape(0));
  ASSERT_EQ(square->GetMiconList().size(), 1U);
  // Compared exactly: the value one bit above 4 must become 4 itself, not stay close to it. A
  // value of 4.001 is refused elsewhere, so the slack is meant for rounding alone.
  EXPECT_EQ(square->GetMiconList()[0].EndParam, 4);
  EXPECT_EQ(As<TZorCurve>(document->Drawing().GetShapes().GetShape(1))->PathStartParam(), 0);
  EXPECT_EQ(TCADDocument::LoadFromXml(document->SaveToXml())->SaveToXml(), document->SaveToXml());
}

TEST(DocumentXml, SavesTheCutStartAndJointsThatACurveWithFewerVerticesNowHas) {
  // Taking vertices out leaves the numbers of the cut start and the joints as they were, beyond the curve that is
  // left; the curve answers them taken round its contour, and so must the file.
  for (const bool isClosed : {true, false}) {
    const auto document = std::make_shared<TCADDocument>();
    const auto plate = As<TZorLwPolyline>(AddTo(document->Drawing(), Outline({0, 0}, {100, 60})));
    plate->SetClosed(isClosed);
    // An open curve refuses a path start, so only the closed plate gets one.
    if (isClosed) {
      ASSERT_TRUE(plate->SetPathStartParam(3.5));
    }
    plate->AssignMiconList({{.StartParam = 2.25, .EndParam = 2.75, .Size = 5}});
    // The higher index goes first, as deleting vertex 2 would move vertex 3 into its place. The
    // vertices (0, 0) and (100, 0) remain. A closed curve then ends at parameter 2, so 3.5 counts
    // as 1.5, the point (50, 0) on the way back, and 2.25 counts as 0.25, the point (25, 0).
    plate->DeletePoint(3);
    plate->DeletePoint(2);
    // Both places are read from the curve before saving, so the file is held to what the curve
    // itself answers and not to the stale numbers.
    const TPoint2D start = plate->GetPathStart();
    const TPoint2D joint = plate->PointAtParam(plate->GetMiconList().at(0).StartParam);

    const auto loaded =
        As<TZorCurve>(TCADDocument::LoadFromXml(document->SaveToXml())->Drawing().GetShapes().GetShape(0));
    EXPECT_TRUE(loaded->GetPathStart().Equals(start)) << isClosed;
    ASSERT_EQ(loaded->GetMiconList().size(), 1U);
    EXPECT_TRUE(loaded->PointAtParam(loaded->GetMiconList().at(0).StartParam).Equals(joint)) << isClosed;
  }
}

TEST(DocumentXml, SavesNoShapeThatItCouldNotOpenAgain) {
  // An arc near the origin about a centre beyond the bound, which a file keeps.
  const auto farCentre = [] { return std::make_shared<TZorArc>(TArc2D{{50, -2e9 + 30}, 2e9 + 50, kHalfPi, 1e-8}); };
  // The arc starts at (50, 80) and is about 20 mm long, so only its centre lies out of bounds.
  // Each entry hides it in another place that saving has to check: the drawing, a block that
  // nothing places, a block's outline and a group's path.
  const std::function<void(TCADDocument&)> faults[] = {
      [&](TCADDocument& document) { AddTo(document.Drawing(), farCentre()); },
      [&](TCADDocument& document) { document.AddBlock(BlockOf({farCentre()}, "Loose")); },
      [&](TCADDocument& document) {
        const TBlockPtr block = Plate();
        block->SetOutLineB(farCentre());
        AddTo(document.Drawing(), block->NewInsert({}));
      },
      [&](TCADDocument& document) {
        // A group needs at least one member, so a good line is added first and the path is the
        // only fault.
        document.Drawing().GetTopNode().AddGroup({AddTo(document.Drawing(), LineAt(0))}, {farCentre()});
      },
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    // A new document for each fault, so that an earlier one cannot cause the error.
    const auto document = RichDocument();
    faults[i](*document);
    EXPECT_THAT(
        [&] { document->SaveToXml(); },
        testing::ThrowsMessage<EFileError>(testing::StartsWith("Arc: cannot be saved: expected a shape within")))
        << i;
  }
}

TEST(DocumentXml, AFailedSaveLeavesTheOlderFileWhole) {
  // The random number keeps test runs that share the temporary folder from writing to the same
  // file.
  const std::string path = Format("{}drawing-{}.xml", testing::TempDir(), std::random_device()());
  // Runs when the test leaves its scope, by an exception too, so the file does not stay behind.
  const Finally cleanUp([&] { std::remove(path.c_str()); });
  const auto document = RichDocument();
  const std::string text = document->SaveToXml();
  document->SaveToFile(path);
  // A coordinate that is not a number cannot be saved, which makes the second save to the same
  // path fail.
  AddTo(document->Drawing(), std::make_shared<TZorPoint>(TPoint2D{std::nan(""), 0}));
  EXPECT_THROW(document->SaveToFile(path), EFileError);
  // The file must still hold the first text. A save that emptied or half wrote it before finding
  // the bad point would break this.
  EXPECT_EQ(TCADDocument::LoadFromFile(path)->SaveToXml(), text);
}

}  // namespace
}  // namespace dravik
