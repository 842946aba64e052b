/*
 * Calls one host service, picked by the dice, on the current view, with arguments that range from
 * ordinary to absurd. Each caller draws its arguments, logs them through the given function and
 * only then calls, so that the log names the call even when the process dies in it. Broken
 * promises and missing services are thrown as std::logic_error, while the sequence test takes only
 * the host's own Exception for a refusal. Some results stay in the drawing for later steps to work
 * on, outside the undo history.
 */
#include "tests/CAD/Dravik/package/RandomServices.h"

#include <stdexcept>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/mapping/ImportSettings.h"
#include "host/app/AppSystem.h"
#include "host/kernel/BeamHaunchIntf.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/CheckMovePathIntf.h"
#include "host/kernel/DxfColorLayerMap.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/MetaSnapIntf.h"
#include "host/kernel/OffsetServiceIntf.h"
#include "host/kernel/ScaleShapeIntf.h"
#include "host/kernel/ShapesOptimizerIntf.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"
#include "host/view/AutoTechIntf.h"

namespace dravik::test {
namespace {

// The reference is to a service that the application system holds; nothing here owns it. A service
// that is not registered fails the sequence, as it is no refusal.
template <class I>
I& Service() {
  I* const service = AppSys().Supports<I>();
  if (!service) throw std::logic_error(Format("no service {}", I::kGuid));
  return *service;
}

// The message is an ordinary argument, so it is built even when the condition holds and must not
// depend on the failure.
void Require(bool holds, const std::string& broken) {
  if (!holds) throw std::logic_error(broken);
}

/// Technology sets as a host passes them: plain, full, with absurd sizes, and broken.
const std::vector<std::string> kTechnologySets{
    "<Technology><Lead Enabled='1' LeadInLength='4'/><MicroJoint Enabled='1' Amount='2' OuterSelection='2'/>"
    "</Technology>",
    "<Technology Material='Steel' MaterialId='1' Gas='1' Thickness='2'><ReplaceCircle Enabled='1' MaxRadius='5'/>"
    "<Compensation Enabled='1' Mode='0' Corner='1' InwardWidth='0.1' OutwardWidth='0.2'/>"
    "<Lead Enabled='1' LeadInKind='3' LeadInLength='4' LeadInRadius='1' LeadInAngle='1.5' LeadOutKind='1' "
    "LeadOutLength='1' SeparateInner='1'/><InnerLead LeadInLength='2' StartMode='3' BoxPosition='6'/>"
    "<CoolingPoint Enabled='1' AtLeadIn='1' MaxAngle='2'/><Corner Enabled='1' Method='0' CornerType='3' Size1='1'/>"
    "<MicroJoint Enabled='1' Kind='0' Amount='2' Distance='30' Length='1' OuterSelection='8'/>"
    "<LeadSeal Enabled='1' Kind='1' GapSize='0.5' InnerSelection='2'/></Technology>",
    "<Technology><Corner Enabled='1' Method='1' RingStyle='0' RingSize='2' RingMaxAngle='2'/>"
    "<LeadSeal Enabled='1' ParamText='{\"IsAddLeadGap\":1,\"MicroConnectParams\":{\"LeadType\":1,"
    "\"LeadGapParams\":[{\"SizeMaxX\":99,\"SizeMaxY\":99,\"LeadGapSize\":1}]}}'/></Technology>",
    "<Technology><Lead Enabled='1' LeadInLength='1e300' LeadInRadius='1e300'/>"
    "<Compensation Enabled='1' InwardWidth='1e6' OutwardWidth='1e6'/><Corner Enabled='1' Size1='1e300'/>"
    "<MicroJoint Enabled='1' Amount='2147483647' Length='1e300' OuterSelection='2'/></Technology>",
    "<Technology><Lead Enabled='1' LeadInLength='-5' LeadInKind='2'/><ReplaceCircle Enabled='1' MaxRadius='1e9'/>"
    "</Technology>",
    "<Technology><Lead",
    "",
};

/// The curves of the view's portion, and those inside its placements.
TCurveList CurvesOf(const TCADView& view) {
  TCurveList curves;
  // Keeps the order of the drawing, so the index that Offset logs finds the same curve when the
  // seed runs again.
  for (const TShapePtr& shape : view.AllShapes()) {
    if (const auto curve = As<TZorCurve>(shape)) curves.push_back(curve);
    if (const auto insert = As<TZorInsert>(shape)) std::ranges::copy(insert->GetLeafCurves(), back_inserter(curves));
  }
  return curves;
}

/// The portions of the document and, now and then, the blocks of the parts in the view.
std::vector<TPortionPtr> PortionsOf(TCADView& view, TDice& dice) {
  std::vector<TPortionPtr> portions = view.Document().Portions();
  if (dice.OneIn(3)) {
    portions.clear();
    // A block that is placed twice is listed twice, and a view without placements leaves the list
    // empty. Callers must cope with both.
    for (const TInsertPtr& insert : OfClass<TZorInsert>(view.AllShapes())) portions.push_back(insert->GetBlock());
  }
  // The list must not be empty here, as OneOf would then ask for a number between 0 and -1, which
  // is a remainder by zero. The die is rolled first, so the test for emptiness does not shift this
  // draw.
  if (dice.OneIn(3) && !portions.empty()) portions = {dice.OneOf(portions)};
  return portions;
}

// The pointers do not own the portions, so the given vector must outlive their use.
TPortionList Pointers(const std::vector<TPortionPtr>& portions) {
  TPortionList pointers;
  for (const TPortionPtr& portion : portions) pointers.push_back(portion.get());
  return pointers;
}

/// For a service that only answers: the drawing, with every sheet, is as it was before the call.
class TUnchanged {
 public:
  // Takes its snapshot when constructed, so it has to be made just before the call and after any
  // change the caller makes itself. FDocument is declared first because FBefore is read through
  // it. Only what is saved to XML is compared.
  explicit TUnchanged(const TCADView& view) : FDocument(view.Document()), FBefore(FDocument.SaveToXml()) {}
  void Require(const std::string& service) const {
    // The qualification is needed, as this method hides the free function of the same name.
    test::Require(FDocument.SaveToXml() == FBefore, service + " changed the drawing");
  }

 private:
  const TCADDocument& FDocument;
  std::string FBefore;
};

TPoint2D Near(TCADView& view, TDice& dice) {
  const TCurveList curves = CurvesOf(view);
  if (curves.empty()) return {dice.Real(-10, 100), dice.Real(-10, 60)};
  const TCurvePtr& curve = dice.OneOf(curves);
  // A scatter of 0 puts the point on the curve itself, where distances are zero.
  const double scatter = dice.OneOf({0.0, 0.5, 5.0});
  return curve->PointAtParam(dice.Real(0, curve->EndParam())) +
         TPoint2D{dice.Real(-scatter, scatter), dice.Real(-scatter, scatter)};
}

void Offset(TCADView& view, TDice& dice, const TSay& say) {
  const TCurveList curves = CurvesOf(view);
  if (curves.empty()) return say("no curve to offset");
  // An index rather than OneOf, so that the log can tell which curve it was.
  const int index = dice.Between(0, CountOf(curves) - 1);
  const TZorCurve& curve = *curves[index];
  // The range takes in no offset at all, one of a ten-millionth, and ones larger than the motifs,
  // which are about 100 by 60.
  const double distance = dice.OneOf({-40.0, -5.0, -0.5, -1e-7, 0.0, 0.2, 3.0, 50.0, 1e5});
  const double tolerance = dice.OneOf({0.05, 0.001, 1.0, 0.0});
  const bool roundCorners = dice.OneIn(2);
  const bool allPieces = dice.OneIn(2);
  say(Format("offset of curve {} by {}, tolerance {}, round corners {}, all pieces {}", index, distance, tolerance,
             roundCorners, allPieces));
  const TUnchanged unchanged(view);
  TCurveList pieces;
  if (allPieces) {
    const int count = Service<ICADOffsetService>().CalcAllOffsets(curve, distance, tolerance, roundCorners, pieces);
    Require(count == CountOf(pieces), "a count of pieces that differs from the list");
  } else {
    const TOffsetResult main = Service<ICADOffsetService>().CalcOffset(curve, distance, tolerance, roundCorners);
    // No curve is a valid answer, for instance when the offset leaves nothing over; the checks
    // below then have nothing to look at.
    if (main.Curve) pieces.push_back(main.Curve);
    Require(main.FurtherCount >= 0, "a negative count of further pieces");
  }
  for (const TCurvePtr& piece : pieces) {
    // The null test comes first, so that the box is not asked of a null piece.
    Require(piece != nullptr && piece->GetBoundBox().Min.IsFinite() && piece->GetBoundBox().Max.IsFinite(),
            "an offset piece that is null or not finite");
    const double param =
        Service<IOffsetNearestFinder>().OffsetNearest(curve, piece, dice.Real(0, curve.EndParam()), distance);
    // The slack of 1e-9 allows for rounding at either end of the piece.
    Require(param >= -1e-9 && param <= piece->EndParam() + 1e-9, Format("a parameter {} off the offset", param));
  }
  // Has to come before the pieces are added, since that changes the drawing. As they are added
  // last, an offset that is refused leaves the drawing as it was, which the sequence test demands.
  unchanged.Require("an offset");
  for (const TCurvePtr& piece : pieces) view.Portion().GetShapes().Add(piece);
}

void AutoTechnology(TCADView& view, TDice& dice, const TSay& say) {
  const std::vector<TPortionPtr> portions = PortionsOf(view, dice);
  // Drawn before the choice of service, so it uses up a draw even when a portion is only cleared.
  const int set = dice.Between(0, CountOf(kTechnologySets) - 1);
  const std::string& xml = kTechnologySets[set];
  switch (dice.Between(0, 4)) {
    case 0:
      say(Format("technology set {} on the shapes of {} portions", set, portions.size()));
      return Service<ICADNewAutoTechService>().AutoTechToShapes(Pointers(portions), xml);
    case 1:
      if (portions.empty()) return say("no portion for technology");
      say(Format("technology set {} on a portion", set));
      Service<ICADNewAutoTechService>().AutoTechToPart(*portions.front(), xml);
      return;
    case 2:
      if (portions.empty()) return say("no portion to clear");
      say("technology cleared from a portion");
      return Service<ICADNewAutoTechService>().ClearPartAutoTech(*portions.front());
    case 3: {
      const bool asked = !dice.OneIn(4);
      const bool ownSet = dice.OneIn(3);
      say(Format("{} technology, set {}, on {} portions", asked ? "the asked" : "no", ownSet ? -1 : set,
                 portions.size()));
      // The flag belongs to the document and outlasts the call, so it is written for both answers;
      // otherwise an earlier call would decide this one.
      view.Document().GetActiveTechParam().AutoTech = asked;
      return Service<ICADAutoTechService>().SetAllAutoTech(view, Pointers(portions), ownSet ? "" : xml);
    }
    default:
      say(Format("technology set {} on {} portions as parts", set, portions.size()));
      Service<ICADNewAutoTechExService>().AutoTechToParts(Pointers(portions), xml);
  }
}

/// Choices of the import dialog for the styles that the random drawings use.
void ChooseMappings(TDice& dice) {
  // These settings are shared by the whole process. A key that is not drawn keeps what an earlier
  // call in the same sequence gave it.
  TAppSettingSection& choices = mapping::ImportSettings();
  choices.SetInteger("MapType", dice.Between(0, 1));
  // The colours 1 to 8 are those that the drawings use. Colour 3 with type 1, for example, has the
  // key Idx3Obj1.
  for (int color = 1; color <= 8; ++color) {
    for (int type = 0; type <= 1; ++type) {
      if (dice.OneIn(2)) choices.SetInteger(Format("Idx{}Obj{}", color, type), dice.Between(0, 6));
    }
  }
  for (const char* layer : {"0", "CUT", "CS", mapping::kBendingLineLayer}) {
    if (dice.OneIn(2)) choices.SetInteger(Format("Layer{}Obj0", layer), dice.Between(0, 6));
  }
  // A std::string, since the second key is made by appending to the name, as in DASHEDType.
  for (const std::string lineType : {"DASHED", "CENTERX2", "CONTINUOUS"}) {
    if (dice.OneIn(2)) choices.SetInteger(lineType, dice.Between(0, 2));
    if (dice.OneIn(2)) choices.SetInteger(lineType + "Type", dice.Between(0, 3));
  }
  // The countersinks of the settings that stand in for a missing file.
  countersink::TCntSinkViewModel countersinks;
  countersinks.InitializeModelData();
  if (dice.OneIn(2)) choices.SetString("CS-ConfigName", countersinks.GetAttrConfigs().front());
  // Needs at least one size, as OneOf cannot choose from an empty list.
  choices.SetString("CS-SizeName", dice.OneOf(countersinks.GetSizeStrs()));
  TAppSettingSection& shortening = DialogSettings().GetDialogSettings("TfrmShortenBending");
  shortening.SetDouble("EdgeDis", dice.OneOf({0.0, 2.0, 10.0, 500.0}));
  // The bending line of the random drawings is 100 long, so 500 exceeds it.
  shortening.SetDouble("BendingLen", dice.OneOf({0.0, 1.0, 5.0, 500.0}));
}

void Mapping(TCADView& view, TDice& dice, const TSay& say) {
  TZorShapes& shapes = view.Portion().GetShapes();
  if (dice.OneIn(3)) {
    TZorShapeList source = view.AllShapes(), dest = view.AllShapes();
    // The two lists are thinned independently, so a shape may be in both, in one or in neither,
    // and either list may end up empty.
    std::erase_if(source, [&](const TShapePtr&) { return dice.OneIn(2); });
    std::erase_if(dest, [&](const TShapePtr&) { return dice.OneIn(2); });
    say(Format("technology of {} shapes mapped onto {}", source.size(), dest.size()));
    return Service<ICADMapTechService>().MapTech(source, dest);
  }
  ChooseMappings(dice);
  IDxfColorLayerMap& map = Service<IDxfColorLayerMap>();
  switch (dice.Between(0, 3)) {
    case 0: say("colours and layers mapped"); return map.DoColorLayMap(view.Document());
    case 1: say("line types mapped"); return map.DoLinearMap(shapes);
    case 2: say("holes on layers mapped to countersinks"); return map.DoCntSinkLayerMap(shapes);
    default: say("bending lines shortened"); return map.DoShortenBending(shapes);
  }
}

void Snap(TCADView& view, TDice& dice, const TSay& say) {
  std::vector<TGeoWorldMeta> metas;
  TGeoGeometry geometry(/*withTechnology=*/dice.OneIn(2));
  // About a quarter of the shapes are left out, so the snap sees only part of the drawing.
  for (const TShapePtr& shape : view.AllShapes()) {
    if (!dice.OneIn(4)) shape->Draw(geometry);
  }
  for (const TGeoEntity& entity : geometry.Entities()) std::ranges::copy(entity.Metas, back_inserter(metas));
  using enum TZorKeyPointType;
  TSnapRequest request{.Point = Near(view, dice),
                       .From = Near(view, dice),
                       .Tolerance = dice.OneOf({0.0, 0.5, 5.0, 5.0, 1e6}),
                       .TimeLimit = dice.OneOf({-1, 0, 10'000, 10'000})};
  // Each kind is left out one time in three. With all five left out, the only right answer is no
  // snap.
  for (const TZorKeyPointType kind : {Perpendicular, Tangent, Intersection, Nearest, End}) {
    if (!dice.OneIn(3)) request.Kinds.insert(kind);
  }
  say(Format("snap at {} from {} within {} among {} paths", request.Point.ToString(), request.From.ToString(),
             request.Tolerance, metas.size()));
  const TUnchanged unchanged(view);
  const std::optional<TZorKeyPoint> found = Service<IMetaSnap>().CheckSnap(metas, request);
  unchanged.Require("a snap");
  if (!found) return;
  Require(found->Point.IsFinite() && request.Kinds.contains(found->Type), "a snap of a kind not asked for");
  // The slack is relative and absolute, so that it works at both ends of the range: a tolerance of
  // 0 still allows 1e-9, and one of 1e6 allows 0.001 more.
  Require(found->Point.DistanceTo(request.Point) <= request.Tolerance * (1 + 1e-9) + 1e-9,
          Format("a snap at {} beyond the tolerance", found->Point.ToString()));
}

void Scale(TCADView& view, TDice& dice, const TSay& say) {
  const std::vector<TPortionPtr> portions = PortionsOf(view, dice);
  const auto type = static_cast<TSizeType>(dice.Between(0, 2));
  // One call in ten takes a value just outside the range of 0 to 8.
  const int basePoint = dice.OneIn(10) ? dice.OneOf({-1, 9}) : dice.Between(0, 8);
  const TPoint2D size{dice.OneOf({-500.0, -10.0, 0.0, 1.0, 10.0, 120.0, 1e6, 1e300}),
                      dice.OneOf({-10.0, 0.0, 5.0, 60.0, 1e300})};
  const bool outlineOnly = dice.OneIn(2);
  say(Format("parts of {} portions sized by {} to {} from point {}, outline only {}", portions.size(),
             static_cast<int>(type), size.ToString(), basePoint, outlineOnly));
  Service<IScaleShape>().ChangeParts(portions, type, basePoint, size, outlineOnly);
}

void CheckMoves(TCADView& view, TDice& dice, const TSay& say) {
  TZorDocPortion& portion = *dice.OneOf(view.Document().Portions());
  const TRect2D box = portion.GetBoundBox();
  const int choice = dice.Between(0, 3);
  // The sheet's own extent, the box of its shapes, that box grown by 1000 and an empty rectangle.
  // The choice is a number so that it can be logged.
  const TRect2D sheet = std::array{portion.Settings.Extent, box, box.InflatedRect(1000), TRect2D{}}[choice];
  say(Format("moves back on {}, sheet {}", portion.GetName(), choice));
  const bool wasBad = portion.Settings.HasBadMovePath;
  const TUnchanged unchanged(view);
  const std::vector<TLine2D> moves = Service<ICheckMovePath>().CheckOnePortion(portion, sheet);
  for (const TLine2D& move : moves) Require(move.StartPt.IsFinite() && move.EndPt.IsFinite(), "a move not finite");
  Require(portion.Settings.HasBadMovePath == !moves.empty(), "a mark of bad moves that the moves contradict");
  // The mark is all that the check may change.
  const bool isBad = std::exchange(portion.Settings.HasBadMovePath, wasBad);
  unchanged.Require("the check of moves");
  portion.Settings.HasBadMovePath = isBad;
}

void Haunch(TCADView& view, TDice& dice, const TSay& say) {
  const std::vector<TPortionPtr> portions = PortionsOf(view, dice);
  const TBeamHaunchParam param{dice.OneOf({0.0, 5.0, 1e6}), dice.OneOf({0.0, 10.0}), dice.OneOf({0.0, 20.0, 1e300}),
                               dice.OneOf({-5.0, 10.0}), dice.Between(-1, 3)};
  say(Format("haunches {} {} {} {} at {} on {} portions", param.X, param.Y, param.B, param.A, param.AddType,
             portions.size()));
  const std::vector<THaunchResult> results = Service<IBeamHaunch>().AddBeamHaunch(portions, param);
  // Holds for an empty list and for a block listed twice as well, which must then have two
  // results.
  Require(results.size() == portions.size(), "not one result for each portion");
}

void CleanUp(TCADView& view, TDice& dice, const TSay& say) {
  TZorShapes& shapes = view.Portion().GetShapes();
  IShapesOptimizer& optimizer = Service<IShapesOptimizer>();
  // The loose curves have two line starts 0.05 apart, which lies beyond 0.01 but within 0.5, and a
  // tolerance of 5 also spans the gaps of 3 between parts.
  const double tolerance = dice.OneOf({0.0, 0.01, 0.5, 5.0});
  const int step = dice.Between(0, 6);
  say(Format("clean-up {} with tolerance {}", step, tolerance));
  switch (step) {
    case 0: return optimizer.RemoveDup(shapes, tolerance);
    case 1: return optimizer.RemoveTrivial(shapes, tolerance);
    case 2: return optimizer.RemoveDupPoint(shapes, tolerance);
    case 3: return optimizer.RemoveDupSmallLine(shapes, tolerance, dice.OneOf({1.0, 10.0}), dice.OneOf({1.0, 10.0}));
    case 4: return optimizer.smooth(shapes, tolerance);
    case 5: return optimizer.connectnear(shapes, tolerance, dice.Between(0, 2));
    default: return optimizer.Explode(shapes, dice.OneIn(2), dice.OneIn(2));
  }
}

}  // namespace

void CallServiceAtRandom(TCADView& view, TDice& dice, const TSay& say) {
  using TCall = void (*)(TCADView&, TDice&, const TSay&);
  // The explicit type turns the function names into pointers of one type, from which one is picked
  // with equal chances and called at once. Exceptions pass through to the caller, which tells
  // refusals from failures.
  dice.OneOf<TCall>({Offset, AutoTechnology, Mapping, Snap, Scale, CheckMoves, Haunch, CleanUp})(view, dice, say);
}

}  // namespace dravik::test
