#include "CAD/Dravik/shaping/CirArrayCmd.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

constexpr double kFullTurn = 360;
/// In degrees. Steps that miss a full turn by no more than this close the circle.
constexpr double kRoundingNoise = 1e-9;
/// What the copies of one array may add in all, an insert with the shapes that it holds. More is a slip of the hand: a
/// million copies took seconds and gigabytes, and a saved drawing of hundreds of megabytes.
constexpr double kMostCopies = 20'000;
constexpr double kMostSegments = 100'000;

/// What a copy adds to the drawing. A shape that is no curve counts as one segment.
struct TWeight {
  double Shapes = 0;
  double Segments = 0;

  void Add(const TWeight& other, double times = 1) {
    Shapes += times * other.Shapes;
    Segments += times * other.Segments;
  }
};

/// An insert counts with each of its shapes, the inserts that it holds among them, through all levels.
TWeight WeightOf(const TZorShape& shape) {
  const auto* insert = dynamic_cast<const TZorInsert*>(&shape);
  if (!insert) {
    const auto* curve = dynamic_cast<const TZorCurve*>(&shape);
    return {1, curve ? curve->EndParam() : 1};
  }
  TWeight weight{1, 0};
  for (const TShapePtr& member : insert->GetShapes()) {
    if (!member->IsDeleted()) weight.Add(WeightOf(*member));
  }
  return weight;
}

/// The number of items that fit, `step` degrees apart, before one reaches the first. It may exceed any integer.
double ItemsInFullTurn(double step) {
  const double whole = std::trunc(kFullTurn / std::abs(step));
  return fEqual(whole * std::abs(step), kFullTurn, kRoundingNoise) ? whole : whole + 1;
}

}  // namespace

void TCADCirArrayCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* record = param.As<TCADCirArrayParam>()) FParam = *record;
  GenerateParam();
}

void TCADCirArrayCmd::GenerateParam() {
  const double wanted = FParam.ArrayNum;
  if (FParam.Style == TCirArrayStyle::ByStep && FParam.ArrayAngle != 0 && std::isfinite(FParam.ArrayAngle)) {
    FArrayNum = Trunc(std::min(wanted, ItemsInFullTurn(FParam.ArrayAngle)));
    FArrayAngle = DegToRad(FParam.ArrayAngle);
  } else if (FParam.Style == TCirArrayStyle::ByRange && std::isfinite(FParam.ArrayRange)) {
    // A range ends on the last copy, unless that would fall on the source.
    const double steps = std::abs(FParam.ArrayRange) >= kFullTurn ? wanted : wanted - 1;
    FArrayNum = FParam.ArrayNum;
    if (steps != 0) FArrayAngle = DegToRad(FParam.ArrayRange / steps);
  }
}

void TCADCirArrayCmd::BeginCommand() {
  if (FArrayAngle == 0) return Cancel();
  if (!FParam.IsSetArrayCenter) return View().ShowMessage(Cadstrs::SSpecifyBasePoint);
  const TPoint2D centre = GenerateArrayCenter();
  if (FParam.ArrayCenterRadius == 0 || !centre.IsFinite()) return Cancel();
  CommitAbout(centre);
}

TPoint2D TCADCirArrayCmd::GenerateArrayCenter() const {
  TRect2D box;
  for (const TShapePtr& shape : View().Selection()) box.Extend(shape->GetBoundBox());
  return box.CenterPoint() - TPoint2D::Polar(FParam.ArrayCenterRadius, DegToRad(FParam.ArrayCenterAngle));
}

void TCADCirArrayCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADCommand::MouseDown(button, shift, point);
  View().ShowMessage(point.ToString());
  CommitAbout(point);
}

bool TCADCirArrayCmd::UserCommand(const std::string& text) {
  const std::optional<TPoint2D> typed = UserCmdAsPoint(text);
  if (typed) CommitAbout(View().GetViewport().UcsToWcs(*typed));
  return typed.has_value();
}

std::string TCADCirArrayCmd::GetCommandDesc() const { return Cadstrs::SCommandCircularArray; }

void TCADCirArrayCmd::CommitAbout(TPoint2D centre) {
  FArrayCentre = centre;
  Commit();
}

void TCADCirArrayCmd::InternalCommit() {
  // The user has confirmed without giving a centre.
  if (!FArrayCentre) return Cancel();
  const TZorShapeList sources = View().Selection();
  if (sources.empty() || FArrayNum < 2) return View().ShowMessage(Cadstrs::SCancel);
  TWeight added;
  for (const TShapePtr& source : sources) added.Add(WeightOf(*source), FArrayNum - 1.0);
  if (added.Shapes > kMostCopies || added.Segments > kMostSegments) {
    throw ERangeError(
        Format("A circular array of {} items would add {:.0f} shapes and {:.0f} segments; it can add at "
               "most {:.0f} shapes and {:.0f} segments in all.",
               FArrayNum, added.Shapes, added.Segments, kMostCopies, kMostSegments));
  }

  TZorShapeList copies;
  for (const TShapePtr& source : sources) {
    for (int k = 1; k < FArrayNum; ++k) copies.emplace_back(CloneOf(source))->RotateBy(k * FArrayAngle, *FArrayCentre);
  }
  AddToPortion(copies);
  View().ShowMessage(Cadstrs::SFinished);
}

}  // namespace dravik::shaping
