/*
 * Measures the length along one curve between two clicks. FCurve doubles as the state: while it is
 * null a click goes to PickStart, afterwards a click sets the end point on that same curve and
 * commits. Paint and InternalCommit both take their stretch from PieceTo, so the preview and the
 * reported length follow the same rules.
 */
#include "CAD/Dravik/shaping/CurveLengthMeasureCmd.h"

#include "CAD/Dravik/shaping/SplitCurve.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

constexpr double kPickReach = 1e8;
constexpr TPoint2D kPixelsToNextLine{0, 20};
constexpr int kFontSize = 10;

std::string PointText(TPoint2D point) {
  const TUnitConfig& units = AppSys().UnitConfig();
  return TPoint2D{units.MetricToLocalD(point.X), units.MetricToLocalD(point.Y)}.ToString();
}

std::string LengthText(const TZorCurve& piece, bool withMarkup) {
  std::string pattern = Cadstrs::SMeasureCurveLengthResult;
  // The placeholder is wrapped in markup before formatting, so Format still finds it and fills in
  // the number.
  if (withMarkup) pattern = ReplaceAll(pattern, "{:.4f}", R"(\B\#008000{:.4f}\b\#000000)");
  return Format(pattern, AppSys().UnitConfig().MetricToLocalD(piece.Length()));
}

}  // namespace

void TCADCurveLengthMeasureCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADMeasureCmd::Create(view, param);
  FShowMeatureInView = param.AsInteger() == 1;
}

void TCADCurveLengthMeasureCmd::BeginCommand() { View().ShowMessage(Cadstrs::SSpecifyStartPoint); }

std::string TCADCurveLengthMeasureCmd::GetCommandDesc() const { return Cadstrs::SCmdMeasureCurveLength; }

std::string TCADCurveLengthMeasureCmd::GetHintStr() const {
  return FCurve ? Cadstrs::SSpaceReverse : TCADMeasureCmd::GetHintStr();
}

void TCADCurveLengthMeasureCmd::MouseDown(TMouseButton /*button*/, TShiftState shift, TPoint2D point) {
  if (shift.Right) return Cancel();
  if (!FCurve) return PickStart(point);
  FEndPoint = FCurve->GetClosedPointTo(point).Point;
  View().ShowMessage(PointText(FEndPoint));
  Commit();
  // Cleared only after Commit, since InternalCommit cancels when there is no curve.
  FCurve = nullptr;
}

void TCADCurveLengthMeasureCmd::PickStart(TPoint2D point) {
  const auto nearest = NearestOf(View().Portion().GetShapes().LiveCurves(), point);
  // The negated comparison also refuses a distance that is not a number.
  if (!nearest || !(nearest->At.Distance < kPickReach)) return;
  FCurve = nearest->Curve;
  // With both points equal, a confirmation before the second click measures a closed curve all the
  // way round.
  FStartPoint = FEndPoint = nearest->At.Point;
  View().ShowMessage(PointText(FStartPoint));
  View().ShowMessage(Cadstrs::SSpecifyMeasureEndPoint);
}

void TCADCurveLengthMeasureCmd::KeyDown(TKey key, TShiftState /*shift*/) {
  if (key != TKey::Space) return;
  FEqualClockwise = !FEqualClockwise;
  View().CADInvalid();
}

TCurvePtr TCADCurveLengthMeasureCmd::PieceTo(TPoint2D end) const {
  if (FCurve->GetIsClosed() && FStartPoint.Equals(end)) return FCurve;
  // On a closed curve, a start at 3 and an end at 1 run from 3 past the curve's own start to 1;
  // with FEqualClockwise off they are swapped and run from 1 to 3. On an open curve the same picks
  // become 1 to 3 either way.
  double from = FCurve->ParamAtPoint(FStartPoint);
  double to = FCurve->ParamAtPoint(end);
  // An open curve has only one way between two points, whichever was picked first.
  if (FCurve->GetIsClosed() ? !FEqualClockwise : from > to) std::swap(from, to);
  return GetSplitCurve(*FCurve, from, to, false);
}

void TCADCurveLengthMeasureCmd::InternalCommit() {
  if (!FCurve) return Cancel();
  if (const TCurvePtr piece = PieceTo(FEndPoint))
    View().ShowMessage(LengthText(*piece, AppSys().MainSettings().RichMessages));
}

void TCADCurveLengthMeasureCmd::AfterCommit() {
  TCADMeasureCmd::AfterCommit();
  View().CommandManager().BeginCommand(kName, FShowMeatureInView ? 1 : 0);
}

void TCADCurveLengthMeasureCmd::Paint(TCADCanvas& canvas) {
  if (!FCurve) return;
  const auto write = [&](const std::string& text, TPoint2D at, TColor color, TPoint2D pixels = {}) {
    // The offset is added after the conversion to the screen, so the gap between lines of text is
    // the same at any zoom.
    canvas.DrawText(text, View().GetViewport().WcsToScreen(at) + pixels, color, "Arial", kFontSize);
  };
  // The preview end follows the cursor; FEndPoint changes only on a click.
  const TPoint2D end = FCurve->GetClosedPointTo(View().CursorPoint).Point;
  canvas.Clear();
  canvas.DrawPoint(FStartPoint, {clWhite, 1});
  if (FShowMeatureInView) {
    for (const TPoint2D point : {FStartPoint, end}) write(Cadstrs::SPoint + PointText(point), point, clLime);
  }

  const TCurvePtr piece = PieceTo(end);
  if (!piece) return;
  canvas.DrawPath(piece->Geometry(), {clYellow, 2});
  const std::string length = LengthText(*piece, false);
  if (FShowMeatureInView) write(length, end, clRed, kPixelsToNextLine);
  write(length, View().CursorPoint, clRed, kPixelsToNextLine);
}

}  // namespace dravik::shaping
