#include "runner/output/Report.h"

#include <nlohmann/json.hpp>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

/// Half of the 0.01 mm that the report promises.
constexpr double kChordTol = 0.005;
constexpr int kCoordinateDigit = -9;

TJson PointJson(TPoint2D point) {
  // Adding zero turns a negative zero into a plain one.
  return TJson::array({RoundTo(point.X, kCoordinateDigit) + 0.0, RoundTo(point.Y, kCoordinateDigit) + 0.0});
}

/// From the cut start, in the direction of the cut.
TJson PointsJson(const TZorCurve& curve) {
  const double start = curve.PathStartParam();
  TJson points = TJson::array();
  for (const TLABPolyline& stretch : {curve.Geometry().Sub(start, curve.EndParam()), curve.Geometry().Sub(0, start)}) {
    const std::vector<TPoint2D> samples = stretch.Sample(kChordTol).Points;
    for (std::size_t i = points.empty() ? 0 : 1; i < samples.size(); ++i) points.push_back(PointJson(samples[i]));
  }
  return points;
}

TJson LeadJson(const TCurvePtr& lead, bool isInvalid) {
  if (!lead) return nullptr;
  return {{"points", PointsJson(*lead)}, {"valid", !isInvalid}};
}

/// A joint is placed by the middle of its stretch.
TJson JointsJson(const TZorCurve& curve) {
  TJson joints = TJson::array();
  for (const TZorMicroConnect& joint : curve.GetMiconList()) {
    const double half = joint.IsStopPoint() ? 0 : curve.LengthBetween(joint.StartParam, joint.EndParam) / 2;
    const TPoint2D middle = curve.PointAtParam(curve.ParamAtLength(half, joint.StartParam));
    joints.push_back({{"at", PointJson(middle)}, {"size", joint.Size}, {"stop", joint.IsStopPoint()}});
  }
  return joints;
}

std::string_view KindOf(const TCurvePtr& curve) {
  if (Is<TZorLine>(curve)) return "line";
  if (Is<TZorArc>(curve)) return "arc";
  if (Is<TZorCircle>(curve)) return "circle";
  return Is<TZorPolyBezier>(curve) ? "bezier" : "polyline";
}

TJson CurveJson(const TCurvePtr& curve) {
  const TZorCurve& path = curve->ToolPath();
  return {{"kind", KindOf(curve)},
          {"port", curve->GetChannelPort()},
          {"closed", curve->GetIsClosed()},
          {"outer", curve->GetIsFill()},
          {"flyGap", curve->GetIsFlyGap()},
          {"fastPierce", curve->GetFastPierce()},
          {"length", path.Length()},
          {"points", PointsJson(path)},
          {"leadIn", LeadJson(curve->GetLeadInCurve(), curve->GetLeadInInvalid())},
          {"leadOut", LeadJson(curve->GetLeadOutCurve(), curve->GetLeadOutInvalid())},
          {"microJoints", JointsJson(path)}};
}

TJson StepJson(const TStepResult& step) {
  return {{"status", NameOf(step.Status)}, {"messages", step.Messages}, {"seconds", RoundTo(step.Seconds, -6)}};
}

/// Item by item, so that a large drawing is never held as one JSON value.
template <class T>
std::string ArrayText(const std::vector<T>& items, TJson (*toJson)(const T&)) {
  std::string text;
  for (const T& item : items) text.append(text.empty() ? "\n    " : ",\n    ").append(JsonToText(toJson(item)));
  return text.empty() ? "[]" : "[" + text + "\n  ]";
}

}  // namespace

std::string ReportText(const TCutPlan& plan, const std::vector<TStepResult>& steps) {
  return Format(R"({{
  "steps": {},
  "cutLength": {},
  "travelLength": {},
  "pierces": {},
  "curves": {}
}}
)",
                ArrayText(steps, StepJson), JsonToText(plan.CutLength), JsonToText(plan.TravelLength),
                plan.Pierces.size(), ArrayText(plan.Curves, CurveJson));
}

}  // namespace dravik::runner
