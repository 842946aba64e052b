#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

using namespace test;

TEST(LeadsInScrap, StartAClosedCutWhereTheMostOfItsLeadIsFree) {
  // A hole of 20 by 10 has no room for a lead of 25 mm anywhere. At right angles from the middle of a long side 9.5 mm
  // of it are free, from the middle of a short side 19.5.
  const TCurvePtr hole = Rectangle({40, 45}, {60, 55});
  const TInsertPtr plate = Part(Outline(Rectangle({0, 0}, {100, 100})), {hole});
  const TCurvePtr cut = CloneOf(hole);
  cut->SetLeadIn({.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 25});
  ASSERT_TRUE(cut->SetPathStart({50, 45}));
  KeepLeadsInScrap({cut}, TPartMaterial({plate}), 0.5);
  EXPECT_EQ(cut->GetPathStart().Y, 50);
  ASSERT_NE(cut->GetLeadInCurve(), nullptr);
  EXPECT_NEAR(cut->GetLeadInCurve()->Length(), 19.5, 0.06);
  EXPECT_TRUE(cut->GetLeadInInvalid());
}

}  // namespace
}  // namespace dravik::commonline
