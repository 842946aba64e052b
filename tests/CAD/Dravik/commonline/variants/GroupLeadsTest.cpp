#include <functional>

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

namespace dravik::commonline {
namespace {

using namespace test;

/// The parts' material, told from their own contours, independently of the generators.
class TMaterial {
 public:
  explicit TMaterial(const TZorShapeList& parts) {
    for (const TInsertPtr& part : OfClass<TZorInsert>(parts)) {
      TPiece& piece = FPieces.emplace_back();
      for (const TCurvePtr& curve : part->GetLeafCurves()) {
        if (curve->GetIsClosed()) (curve->GetIsFill() ? piece.Outline : piece.Holes.emplace_back()) = curve->Geometry();
      }
    }
  }

  /// Some point of the lead, every 0.02 mm, lies farther than 0.01 inside a part.
  bool Enters(const TCurvePtr& lead) const {
    if (!lead) return false;
    for (double along = 0; along <= lead->Length(); along += 0.02) {
      if (Holds(lead->PointAtParam(lead->ParamAtLength(along)))) return true;
    }
    return false;
  }

  /// It meets a part's contour anywhere but at its contact, as where it passes a corner of a neighbour.
  bool Meets(const TCurvePtr& lead, bool isLeadIn) const {
    const TPoint2D contact = isLeadIn ? lead->GetEndPoint() : lead->GetStartPoint();
    const TLABPolyline line = lead->Geometry();
    const auto isAway = [&](const TCrossing& at) { return at.Point.DistanceTo(contact) > 0.01; };
    const auto meets = [&](const TLABPolyline& contour) {
      const TCrossings shared = contour.CrossWith(line, 1e-4);
      return std::ranges::any_of(shared.Points, isAway) ||
             std::ranges::any_of(shared.Overlaps, [&](const TOverlap& at) { return isAway(at.From) || isAway(at.To); });
    };
    return std::ranges::any_of(
        FPieces, [&](const TPiece& piece) { return meets(piece.Outline) || std::ranges::any_of(piece.Holes, meets); });
  }

  /// It enters or meets a part, or is pierced or ends closer to one than the default clearance of the lead check,
  /// 0.5 mm, give or take a hundredth.
  bool Fouls(const TCurvePtr& lead, bool isLeadIn) const {
    if (!lead) return false;
    const TPoint2D freeEnd = isLeadIn ? lead->GetStartPoint() : lead->GetEndPoint();
    return Enters(lead) || Meets(lead, isLeadIn) || std::ranges::any_of(FPieces, [&](const TPiece& piece) {
             return piece.Outline.DistTo(freeEnd) < kClearance ||
                    std::ranges::any_of(piece.Holes,
                                        [&](const TLABPolyline& hole) { return hole.DistTo(freeEnd) < kClearance; });
           });
  }
  bool Fouls(const TZorCurve& cut) const {
    return Fouls(cut.GetLeadInCurve(), true) || Fouls(cut.GetLeadOutCurve(), false);
  }

 private:
  static constexpr double kClearance = 0.49;

  bool Holds(TPoint2D point) const {
    return std::ranges::any_of(FPieces, [&](const TPiece& piece) {
      return piece.Outline.RelationWithPoint(point, 0.01) == TPointRelation::Inside &&
             std::ranges::none_of(piece.Holes, [&](const TLABPolyline& hole) {
               return hole.RelationWithPoint(point, 0.01) != TPointRelation::Outside;
             });
    });
  }

  struct TPiece {
    TLABPolyline Outline;
    std::vector<TLABPolyline> Holes;
  };
  std::vector<TPiece> FPieces;
};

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

TEST(GroupLeads, CutBackAndMarkALeadThatHasNoFreeStart) {
  const TZorShapeList parts = RoundedCross();
  const TMaterial material(parts);
  TCoedgeParam param = WithLeadIn(1, 5);
  param.Cuts.FIsoFirst = true;
  // Cut first, the void has no start from which a lead of 5 mm stays in it.
  for (const char* name : {"TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti"}) {
    const TGeneratorRun run = RunGenerator(name, parts, param);
    ASSERT_TRUE(run.IsOk()) << name;
    int marked = 0;
    for (const TCurvePtr& cut : run.Curves) {
      EXPECT_FALSE(material.Enters(cut->GetLeadInCurve())) << name << " at " << cut->GetPathStart().ToString();
      marked += cut->GetLeadInInvalid();
    }
    EXPECT_EQ(marked, 1) << name;
  }
}

TEST(GroupLeads, NoValidLeadEntersAPartAndLeadsInScrapStayOnRandomLayouts) {
  const std::vector<std::pair<std::string, TGeneratorMaker>> makers{
      Maker<TSinglePartChecker>("part by part"),
      Maker<TSinglePathWithMainAfter>("main after"),
      Maker<TSinglePathWithMainAfterForMulti>("main after for several parts"),
      Maker<TLadderPath>("ladder"),
      Maker<TCTypePathGenerator>("C-type"),
      Maker<TUnicursalPathGenerator>("one stroke"),
      Maker<TSnakePathGenerator>("snake"),
      Maker<TOneLinePathGenerator>("one line"),
      Maker<TWavePathGenerator>("wave")};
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

}  // namespace
}  // namespace dravik::commonline
