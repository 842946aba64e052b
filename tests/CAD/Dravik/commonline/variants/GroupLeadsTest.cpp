#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "CAD/Dravik/commonline/variants/LadderPath.h"
#include "CAD/Dravik/commonline/variants/OneLinePathGenerator.h"
#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfterForMulti.h"
#include "CAD/Dravik/commonline/variants/SnakePathGenerator.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"
#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"
#include "host/geometry/LABPolyline.h"
#include "host/runtime/Text.h"
#include "tests/kit/CommonLines.h"
#include "tests/kit/LeadRoom.h"

namespace dravik::commonline {
namespace {

using namespace test;

bool FoulsWhileValid(const TMaterial& material, const TZorCurve& cut) {
  return (material.Fouls(cut.GetLeadInCurve(), true) && !cut.GetLeadInInvalid()) ||
         (material.Fouls(cut.GetLeadOutCurve(), false) && !cut.GetLeadOutInvalid());
}

/// The generator as it was, without the last step that keeps the leads in scrap.
template <class TGenerator>
class TCareless : public TGenerator {
 public:
  using TGenerator::TGenerator;

 protected:
  void SettleLeads() override {}
};

using TGeneratorMaker = std::function<std::unique_ptr<TCoedgePathGenerator>(const TCoedgeParam&, bool careful)>;

template <class TGenerator>
std::pair<std::string, TGeneratorMaker> Maker(std::string name) {
  return {std::move(name), [](const TCoedgeParam& param, bool careful) -> std::unique_ptr<TCoedgePathGenerator> {
            if (careful) return std::make_unique<TGenerator>(param);
            return std::make_unique<TCareless<TGenerator>>(param);
          }};
}

/// What a path is cut as: its points from the cut start, its leads and how it is pierced.
std::string CutOf(const TZorCurve& cut) {
  std::string text = Format("{} {} ", cut.GetFastPierce(), cut.GetIsClosed());
  for (const TCurvePtr& lead : {cut.GetLeadInCurve(), cut.GetLeadOutCurve()}) {
    if (lead)
      text += Format("({} {} {}) ", lead->GetStartPoint().ToString(), lead->GetEndPoint().ToString(), lead->Length());
  }
  const TLABPolyline path = cut.ToolPath().GeometryFromCutStart();
  for (int i = 0; i < path.Count(); ++i) text += path[i].StartPoint().ToString() + " ";
  return text;
}

TCoedgeParam WithLeadIn(int kind, double length) {
  TCoedgeParam param;
  param.LeadIns.LeadInType = kind;
  param.LeadIns.LeadInLength = length;
  param.LeadIns.LeadInRadius = length;
  param.LeadIns.LeadInAngle = kind == 1 ? 90 : 60;
  return param;
}

TEST(GroupLeads, StartWhereTheLeadInStaysOutOfTheNeighbour) {
  // B's outline runs along A's left side from (20, 30) up; a lead-in at (20, 30) would come from inside B.
  const TZorShapeList parts = RectangleParts({{{20, 30}, {120, 50}}, {{0, 0}, {20, 50}}});
  const TMaterial material(parts);
  for (const char* name : {"TSinglePathWithMainAfterForMulti", "TSinglePathWithMainAfter", "TCTypePathGenerator",
                           "TUnicursalPathGenerator", "TSinglePartChecker"}) {
    const TGeneratorRun run = RunGenerator(name, parts, WithLeadIn(1, 3));
    ASSERT_TRUE(run.IsOk()) << name;
    int leads = 0;
    for (const TCurvePtr& cut : run.Curves) {
      EXPECT_FALSE(material.Fouls(*cut)) << name << " at " << cut->GetPathStart().ToString();
      if (cut->GetLeadInCurve()) ++leads;
    }
    EXPECT_GT(leads, 0) << name;
    EXPECT_TRUE(CheckFastPierce({run.Curves.begin(), run.Curves.end()})) << name;
  }
}

TEST(GroupLeads, KeepClearOfPartsBesideTheGroup) {
  // A loose part lies 1 mm above the pair, across the whole of its top.
  const TZorShapeList pair = RectangleParts({{{0, 0}, {100, 50}}, {{100, 0}, {200, 50}}});
  const TInsertPtr above = Part(Outline(Rectangle({-10, 51}, {210, 80})));
  TZorShapeList all = pair;
  all.push_back(above);
  const TMaterial material(all);
  for (const auto& [name, make] : {Maker<TSinglePathWithMainAfterForMulti>("main after for several parts"),
                                   Maker<TSinglePartChecker>("part by part"), Maker<TCTypePathGenerator>("C-type"),
                                   Maker<TUnicursalPathGenerator>("one stroke")}) {
    for (const TCoedgeParam& param : {WithLeadIn(1, 3), WithLeadIn(2, 3)}) {
      const auto generator = make(param, true);
      generator->AddNeighbourShape(above);
      const TGeneratorRun run = RunGenerator(*generator, pair);
      ASSERT_TRUE(run.IsOk()) << name;
      for (const TCurvePtr& cut : run.Curves)
        EXPECT_FALSE(FoulsWhileValid(material, *cut)) << name << " at " << cut->GetPathStart().ToString();
    }
  }
}

TEST(GroupLeads, CutBackTheLeadOfAJointThatEntersAPart) {
  // A joint on the left side of A, whose lead-in of 3 mm would come out of a loose part that lies 1 mm to its left.
  const TZorShapeList pair = RectangleParts({{{0, 0}, {50, 50}}, {{50, 0}, {100, 50}}});
  const TInsertPtr beside = Part(Outline(Rectangle({-30, 0}, {-1, 50})));
  const TCurvePtr left = As<TZorInsert>(pair[0])->GetLeafCurves().front();
  ASSERT_TRUE(left->AddMicroConnect(left->ParamAtPoint({0, 25}), 1, 0,
                                    TZorLeadParam{.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 3}));
  TZorShapeList all = pair;
  all.push_back(beside);
  const TMaterial material(all);
  for (const auto& [name, make] : {Maker<TSinglePathWithMainAfterForMulti>("main after for several parts"),
                                   Maker<TSinglePartChecker>("part by part"), Maker<TCTypePathGenerator>("C-type"),
                                   Maker<TUnicursalPathGenerator>("one stroke"), Maker<TSnakePathGenerator>("snake")}) {
    const auto generator = make(WithLeadIn(1, 3), true);
    generator->AddNeighbourShape(beside);
    int joints = 0;
    for (const TCurvePtr& cut : RunGenerator(*generator, pair).Curves) {
      for (const TZorMicroConnect& joint : cut->GetMiconList()) {
        TZorLeadParam lead = joint.LeadIn;
        lead.Param = joint.EndParam;
        ++joints;
        // Cut back to its free run, and marked.
        EXPECT_FALSE(lead.Kind != TLeadKind::None && material.Fouls(cut->GetMicroLeadCurve(lead), true)) << name;
        EXPECT_FALSE(joint.IsLeadValid) << name;
      }
    }
    EXPECT_EQ(joints, 1) << name;
  }
}

/// Four squares of 50 round (50, 50), each with that corner rounded by 6: the void between them is 5 mm across its
/// diagonals.
TZorShapeList RoundedCross() {
  TZorShapeList parts;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto square = std::make_shared<TZorLwPolyline>(
        std::vector<TZorPolyPoint>{{{0, 0}}, {{50, 0}}, {{50, 44}, std::tan(kPi / 8)}, {{44, 50}}, {{0, 50}}}, true);
    parts.push_back(Part(Outline(square)));
    parts.back()->RotateBy(DegToRad(90.0 * quarter), {50, 50});
  }
  return parts;
}

/// The cut of the void in the middle of the rounded cross.
TCurvePtr VoidOf(const TGeneratorRun& run) {
  const auto inVoid = [](const TCurvePtr& cut) {
    return TRect2D({43, 43}, {57, 57}).Contains(cut->GetBoundBox()) && cut->GetIsClosed();
  };
  const auto found = std::ranges::find_if(run.Curves, inVoid);
  return found == run.Curves.end() ? nullptr : *found;
}

TEST(GroupLeads, TurnALeadThatFitsTheVoidOnlyTurned) {
  // The void is 5 mm across its diagonals and 12 along the shared edges: a lead of 5 mm at right angles to its
  // side does not fit, turned along the void it does.
  const TZorShapeList parts = RoundedCross();
  const TMaterial material(parts);
  TCoedgeParam param = WithLeadIn(1, 5);
  param.Cuts.FIsoFirst = true;
  for (const char* name : {"TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti"}) {
    const TGeneratorRun run = RunGenerator(name, parts, param);
    ASSERT_TRUE(run.IsOk()) << name;
    const TCurvePtr cut = VoidOf(run);
    ASSERT_NE(cut, nullptr) << name;
    ASSERT_NE(cut->GetLeadInCurve(), nullptr) << name;
    EXPECT_NEAR(cut->GetLeadInCurve()->Length(), 5, 1e-9) << name;
    EXPECT_NE(cut->GetLeadIn().Angle, kHalfPi) << name;
    EXPECT_FALSE(cut->GetLeadInInvalid()) << name;
    EXPECT_FALSE(material.Fouls(*cut)) << name;
  }
}

TEST(GroupLeads, CutBackAndMarkALeadThatHasNoFreeStartWhereTheMostOfItIsFree) {
  const TZorShapeList parts = RoundedCross();
  const TMaterial material(parts);
  TCoedgeParam param = WithLeadIn(1, 15);
  param.Cuts.FIsoFirst = true;
  // Cut first, the void has no start from which a lead of 15 mm stays in it, however it is turned.
  for (const char* name : {"TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti"}) {
    const TGeneratorRun run = RunGenerator(name, parts, param);
    ASSERT_TRUE(run.IsOk()) << name;
    int marked = 0;
    for (const TCurvePtr& cut : run.Curves) {
      EXPECT_FALSE(material.Enters(cut->GetLeadInCurve())) << name << " at " << cut->GetPathStart().ToString();
      marked += cut->GetLeadInInvalid();
    }
    EXPECT_EQ(marked, 1) << name;
    const TCurvePtr cut = VoidOf(run);
    ASSERT_NE(cut, nullptr) << name;
    ASSERT_NE(cut->GetLeadInCurve(), nullptr) << name;
    // Through the middle of the void to the far side, less the clearance.
    EXPECT_NEAR(cut->GetLeadInCurve()->Length(), 4.45, 0.05) << name;
  }
}

/// The generators that give leads on touching parts.
std::vector<std::pair<std::string, TGeneratorMaker>> LeadMakers() {
  return {Maker<TSinglePartChecker>("part by part"),
          Maker<TSinglePathWithMainAfter>("main after"),
          Maker<TSinglePathWithMainAfterForMulti>("main after for several parts"),
          Maker<TLadderPath>("ladder"),
          Maker<TCTypePathGenerator>("C-type"),
          Maker<TUnicursalPathGenerator>("one stroke"),
          Maker<TSnakePathGenerator>("snake"),
          Maker<TOneLinePathGenerator>("one line"),
          Maker<TWavePathGenerator>("wave")};
}

TEST(GroupLeads, NoValidLeadEntersAPartAndLeadsInScrapStayOnRandomLayouts) {
  const std::vector<std::pair<std::string, TGeneratorMaker>> makers = LeadMakers();
  const std::vector<TCoedgeParam> params{WithLeadIn(1, 2), WithLeadIn(1, 5), WithLeadIn(2, 3), WithLeadIn(3, 4)};
  int moved = 0;
  for (int seed = 0; seed < 60; ++seed) {
    const TZorShapeList parts = RandomLayout(seed, seed % 2 == 1);
    const TMaterial material(parts);
    const TCoedgeParam& param = params[seed % params.size()];
    for (const auto& [name, make] : makers) {
      const auto careless = make(param, false);
      const auto careful = make(param, true);
      const TGeneratorRun before = RunGenerator(*careless, parts);
      const TGeneratorRun after = RunGenerator(*careful, parts);
      ASSERT_EQ(before.Status, after.Status) << name << " on layout " << seed;
      ASSERT_EQ(before.Curves.size(), after.Curves.size()) << name << " on layout " << seed;
      for (size_t i = 0; i < after.Curves.size(); ++i) {
        const TZorCurve& old = *before.Curves[i];
        const TZorCurve& cut = *after.Curves[i];
        EXPECT_FALSE(FoulsWhileValid(material, cut))
            << name << " on layout " << seed << " at " << cut.GetPathStart().ToString();
        if (material.Fouls(old)) {
          moved += CutOf(old) != CutOf(cut);
        } else {
          EXPECT_EQ(CutOf(old), CutOf(cut)) << name << " on layout " << seed;
        }
      }
    }
    // The cut-path engine plans only for the plain class.
    for (const TCurvePtr& cut : RunGenerator("TSinglePartPathGenerator", parts, param).Curves)
      EXPECT_FALSE(FoulsWhileValid(material, *cut)) << "the engine on layout " << seed;
  }
  EXPECT_GT(moved, 0);
}

/// Plates that fill a rectangle of 240 by 160, cut in two again and again, across or along, as a guillotine shears
/// them; every other one has a round hole.
TZorShapeList GuillotinePlates(int seed) {
  std::mt19937 random(seed);
  std::vector<TRect2D> plates{TRect2D({0, 0}, {240, 160})};
  for (int cut = 0; cut < 7; ++cut) {
    const size_t widest =
        std::ranges::max_element(plates, {}, [](const TRect2D& box) { return box.Area(); }) - plates.begin();
    const TRect2D box = plates[widest];
    const double share = 0.3 + 0.4 * static_cast<double>(random() % 1000) / 1000;
    const bool across = box.Width() >= box.Height();
    const double at = across ? box.Min.X + share * box.Width() : box.Min.Y + share * box.Height();
    plates[widest] = across ? TRect2D(box.Min, {at, box.Max.Y}) : TRect2D(box.Min, {box.Max.X, at});
    plates.push_back(across ? TRect2D({at, box.Min.Y}, box.Max) : TRect2D({box.Min.X, at}, box.Max));
  }
  TZorShapeList parts;
  for (size_t i = 0; i < plates.size(); ++i) {
    const TRect2D& box = plates[i];
    TZorShapeList holes;
    if (i % 2 == 1 && std::min(box.Width(), box.Height()) > 20) holes.push_back(Circle(box.CenterPoint(), 6));
    parts.push_back(Part(Outline(Rectangle(box.Min, box.Max)), holes));
  }
  return parts;
}

/// Plates of 50 by 30 edge to edge, each with a round hole in its middle or none.
TZorShapeList PlateGrid(int columns, int rows, bool withHoles) {
  TZorShapeList parts;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const TPoint2D corner(50.0 * column, 30.0 * row);
      TZorShapeList holes;
      if (withHoles) holes.push_back(Circle(corner + TPoint2D(25, 15), 6));
      parts.push_back(Part(Outline(Rectangle(corner, corner + TPoint2D(50, 30))), holes));
    }
  }
  return parts;
}

/// What became of the leads that a generator gave, against the same generator without the step.
struct TLeadFates {
  int Leads = 0;
  int Moved = 0;
  int Turned = 0;
  int Reversed = 0;
  int CutBack = 0;
  int KeptMarked = 0;
  int LeftOut = 0;
  /// Pierced on a contour where a straight lead had room.
  int PiercedWithRoom = 0;
};

void Count(TLeadFates& fates, const TZorCurve& old, const TZorCurve& cut) {
  const TZorLeadParam& asked = old.GetLeadIn();
  const TZorLeadParam& lead = cut.GetLeadIn();
  if (asked.Kind == TLeadKind::None) return;
  ++fates.Leads;
  if (!old.GetIsClosed() && old.GetStartPoint() != cut.GetStartPoint()) {
    ++fates.Reversed;
  } else if (cut.GetPathStart() != old.GetPathStart()) {
    ++fates.Moved;
  }
  if (lead.Kind != TLeadKind::Arc && lead.Kind == asked.Kind && lead.Length == asked.Length &&
      (lead.Angle != asked.Angle || lead.IsByParam != asked.IsByParam))
    ++fates.Turned;
  if (!cut.GetLeadInInvalid()) return;
  if (lead.Kind == TLeadKind::None) {
    ++fates.LeftOut;
  } else if (lead == asked) {
    ++fates.KeptMarked;
  } else {
    ++fates.CutBack;
  }
}

TEST(GroupLeads, PierceOnAContourOnlyWhereNoLeadHasRoomInTheScrap) {
  const std::vector<std::pair<std::string, TGeneratorMaker>> makers = LeadMakers();
  struct TSetting {
    std::string Name;
    TCoedgeParam Param;
    /// Of the lead as it is asked.
    double Length = 0;
  };
  std::vector<TSetting> settings{{"line 3", WithLeadIn(1, 3), 3}};
  for (const double radius : {0.5, 2.0}) {
    TCoedgeParam param = WithLeadIn(2, radius);
    param.LeadIns.LeadInAngle = 90;
    settings.push_back({Format("arc {:g}", radius), param, radius * kHalfPi});
  }
  std::vector<std::pair<std::string, TZorShapeList>> layouts;
  for (int seed = 0; seed < 40; ++seed) layouts.emplace_back(Format("random {}", seed), RandomLayout(seed, seed % 2));
  for (const bool withHoles : {false, true}) {
    layouts.emplace_back(Format("grid, holes {}", withHoles), PlateGrid(4, 3, withHoles));
  }
  layouts.emplace_back("grid of 20 by 20", RectangleGrid(5, 4, 20, 20));
  for (int seed = 0; seed < 8; ++seed) layouts.emplace_back(Format("guillotine {}", seed), GuillotinePlates(seed));

  std::map<std::string, TLeadFates> fates;
  for (const auto& [layoutName, parts] : layouts) {
    const TMaterial material(parts);
    for (const TSetting& setting : settings) {
      for (const auto& [name, make] : makers) {
        const TGeneratorRun before = RunGenerator(*make(setting.Param, false), parts);
        const TGeneratorRun after = RunGenerator(*make(setting.Param, true), parts);
        ASSERT_EQ(before.Curves.size(), after.Curves.size()) << name << " on " << layoutName;
        TLeadFates& counts = fates[name + ", " + setting.Name];
        for (size_t i = 0; i < after.Curves.size(); ++i) {
          const TZorCurve& cut = *after.Curves[i];
          const std::string where =
              Format("{} on {}, {}, at {}", name, layoutName, setting.Name, cut.GetPathStart().ToString());
          Count(counts, *before.Curves[i], cut);
          EXPECT_FALSE(material.Enters(cut.GetLeadInCurve()) || material.Enters(cut.GetLeadOutCurve())) << where;
          EXPECT_FALSE(FoulsWhileValid(material, cut)) << where;
          if (cut.GetFastPierce() || before.Curves[i]->GetLeadIn().Kind == TLeadKind::None ||
              cut.GetLeadIn().Kind != TLeadKind::None)
            continue;
          counts.PiercedWithRoom += material.HasRoomForAStraightLead(cut.GetPathStart(), setting.Length, 0.5);
          EXPECT_FALSE(material.HasRoomForTheAskedLead(cut, setting.Param.LeadIns)) << where;
        }
      }
    }
  }
  std::string table =
      "| generator, lead | leads | moved | reversed | turned | cut back | kept marked | left out | with room |\n";
  for (const auto& [name, count] : fates) {
    table += Format("| {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", name, count.Leads, count.Moved, count.Reversed,
                    count.Turned, count.CutBack, count.KeptMarked, count.LeftOut, count.PiercedWithRoom);
  }
  // The figures of each generator, on request.
  if (std::getenv("DRAVIK_LEAD_FATES")) std::cout << table;
}

TEST(GroupLeads, FindAWholeLeadTurnedOrFromTheOtherEndOfAnOpenCut) {
  // C-type starts an open cut at a T on the sheet's top edge, where a lead at right angles would come out of a plate;
  // and one at a T inside a layout, whose other end lies on the group's border.
  const struct {
    const char* Name;
    TZorShapeList Parts;
    TPoint2D Pierce;
    TPoint2D FreeEnd;
  } cases[] = {{"turned", GuillotinePlates(7), {131.04, 160}, {131.04, 163}},
               {"from the other end", RandomLayout(11), {49.75, 0}, {49.75, -3}}};
  for (const auto& [name, parts, pierce, freeEnd] : cases) {
    const TMaterial material(parts);
    const TGeneratorRun run = RunGenerator("TCTypePathGenerator", parts, WithLeadIn(1, 3));
    const auto cut = std::ranges::find_if(
        run.Curves, [&](const TCurvePtr& curve) { return curve->GetPathStart().DistanceTo(pierce) < 1e-6; });
    if (cut == run.Curves.end() || !(*cut)->GetLeadInCurve()) {
      ADD_FAILURE() << "no lead-in at " << pierce.ToString() << ", " << name;
      continue;
    }
    EXPECT_NEAR((*cut)->GetLeadInCurve()->Length(), 3, 1e-9) << name;
    // Straight out of the group, at right angles to its border.
    EXPECT_LT((*cut)->GetLeadInCurve()->GetStartPoint().DistanceTo(freeEnd), 1e-9) << name;
    EXPECT_FALSE((*cut)->GetLeadInInvalid()) << name;
    EXPECT_FALSE(material.Fouls(**cut)) << name;
  }
}

}  // namespace
}  // namespace dravik::commonline
