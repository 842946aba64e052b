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

/// A whole number keeps a decimal point, so that readers take it for a real.
std::string NumberText(double value) {
  if (!std::isfinite(value)) return "null";
  std::string text = FloatToStr(value);
  if (value == std::trunc(value) && text.find('e') == std::string::npos) text += ".0";
  return text;
}

std::string_view KindOf(const TCurvePtr& curve) {
  if (Is<TZorLine>(curve)) return "line";
  if (Is<TZorArc>(curve)) return "arc";
  if (Is<TZorCircle>(curve)) return "circle";
  return Is<TZorPolyBezier>(curve) ? "bezier" : "polyline";
}

/// Writes straight into one text. The report of a large sheet has millions of points, and making JSON values of them
/// would take longer than any command does.
class TReportWriter {
 public:
  std::string Write(const TCutPlan& plan, const std::vector<TStepResult>& steps) && {
    FText += "{\n  \"steps\": ";
    Lines(steps, &TReportWriter::Step);
    FText += Format(",\n  \"cutLength\": {},\n  \"travelLength\": {},\n  \"pierces\": {},\n  \"curves\": ",
                    NumberText(plan.CutLength), NumberText(plan.TravelLength), plan.Pierces.size());
    Lines(plan.Curves, &TReportWriter::Curve);
    FText += "\n}\n";
    return std::move(FText);
  }

 private:
  /// An array with each item on a line of its own.
  template <class T>
  void Lines(const std::vector<T>& items, void (TReportWriter::*write)(const T&)) {
    FText += '[';
    for (const T& item : items) {
      Separate();
      FText += "\n    ";
      (this->*write)(item);
    }
    FText += items.empty() ? "]" : "\n  ]";
  }

  /// Comes before each item of an array.
  void Separate() {
    if (FText.back() != '[') FText += ',';
  }

  void Step(const TStepResult& step) {
    FText += Format(R"({{"status":"{}","messages":{},"seconds":{}}})", NameOf(step.Status), JsonToText(step.Messages),
                    NumberText(RoundTo(step.Seconds, -6)));
  }

  void Curve(const TCurvePtr& curve) {
    const TZorCurve& path = curve->ToolPath();
    FText += Format(R"({{"kind":"{}","port":{},"closed":{},"outer":{},"flyGap":{},"fastPierce":{},"length":{},)",
                    KindOf(curve), curve->GetChannelPort(), curve->GetIsClosed(), curve->GetIsFill(),
                    curve->GetIsFlyGap(), curve->GetFastPierce(), NumberText(path.Length()));
    FText += R"("points":)";
    Points(path);
    FText += R"(,"leadIn":)";
    Lead(curve->GetLeadInCurve(), curve->GetLeadInInvalid(), path.GetPathStart());
    FText += R"(,"leadOut":)";
    Lead(curve->GetLeadOutCurve(), curve->GetLeadOutInvalid(), path.GetPathEnd());
    FText += R"(,"microJoints":)";
    Joints(path);
    FText += '}';
  }

  /// A lead that was left out for want of room, and so marked invalid, stands as the one point where it would meet the
  /// cut; a cut that was never given one has none.
  void Lead(const TCurvePtr& lead, bool isInvalid, TPoint2D contact) {
    if (!lead && !isInvalid) {
      FText += "null";
      return;
    }
    FText += R"({"points":)";
    if (lead) {
      Points(*lead);
    } else {
      FText += '[';
      Point(contact);
      FText += ']';
    }
    FText += Format(R"(,"valid":{}}})", !isInvalid);
  }

  /// A joint is placed by the middle of its stretch.
  void Joints(const TZorCurve& curve) {
    FText += '[';
    for (const TZorMicroConnect& joint : curve.GetMiconList()) {
      const double half = joint.IsStopPoint() ? 0 : curve.LengthBetween(joint.StartParam, joint.EndParam) / 2;
      Separate();
      FText += R"({"at":)";
      Point(curve.PointAtParam(curve.ParamAtLength(half, joint.StartParam)));
      FText += Format(R"(,"size":{},"stop":{}}})", NumberText(joint.Size), joint.IsStopPoint());
    }
    FText += ']';
  }

  /// From the cut start, in the direction of the cut.
  void Points(const TZorCurve& curve) {
    const TLABPolyline& geometry = curve.Geometry();
    const double start = curve.PathStartParam();
    FText += '[';
    for (const TLABPolyline& stretch : {geometry.Sub(start, curve.EndParam()), geometry.Sub(0, start)}) {
      const std::vector<TPoint2D> samples = stretch.Sample(kChordTol).Points;
      // The second stretch begins with the last point of the first.
      for (std::size_t i = FText.back() == '[' ? 0 : 1; i < samples.size(); ++i) {
        Separate();
        Point(samples[i]);
      }
    }
    FText += ']';
  }

  void Point(TPoint2D point) {
    // Adding zero turns a negative zero into a plain one.
    const auto coordinate = [](double value) { return NumberText(RoundTo(value, kCoordinateDigit) + 0.0); };
    FText.append("[").append(coordinate(point.X)).append(",").append(coordinate(point.Y)).append("]");
  }

  std::string FText;
};

}  // namespace

std::string ReportText(const TCutPlan& plan, const std::vector<TStepResult>& steps) {
  return TReportWriter().Write(plan, steps);
}

}  // namespace dravik::runner
