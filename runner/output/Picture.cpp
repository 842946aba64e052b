/*
 * Draws a portion and its cut plan as an SVG page. PictureText lets the shapes draw themselves
 * into a display list, fits the page to the box of the resulting paths, and has TPicture append
 * element after element to FBody. Later elements cover earlier ones, so travels go in first, then
 * the entities, then the pierces with their numbers. The legend has to be drawn before Text is
 * called, as it may widen the page.
 */
#include "runner/output/Picture.h"

#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

// In pixels. The drawing is scaled to the page, so pens and marks look the same at any size.
constexpr double kPageSize = 1400;
// A narrow drawing still gets a page this wide, which leaves room for the summary line; only the
// legend's keys are measured and can widen it further.
constexpr double kLeastPageWidth = 760;
constexpr double kMargin = 30;
constexpr double kLegendHeight = 56;
constexpr double kChordTolerance = 0.02;
/// More order numbers than this would only hide the drawing.
constexpr int kMostNumbers = 400;

// The class names must match those that PenOf and the Draw methods write. The rule for path sets
// no stroke colour on purpose of precedence: a style rule wins over an attribute and would hide
// the port colours that PenOf gives as attributes.
constexpr std::string_view kStyles = R"(path{fill:none;stroke-width:1.3;stroke-linejoin:round}
text{font-family:"DejaVu Sans",sans-serif;font-size:13px;fill:#333}
.lead{stroke:#1a9850}.invalid{stroke:#e02020;stroke-width:1.8}.missing{stroke:#e02020;stroke-width:9;stroke-linecap:round}.drawn{stroke:#c4c4c4;stroke-width:.7}
.travel{stroke:#a9b2bc;stroke-width:.7;stroke-dasharray:5 4}.fly{stroke:#e08a00;stroke-width:.9;stroke-dasharray:3 2}
.pierce{stroke:#f07800;stroke-width:4.5;stroke-linecap:round}.stop{stroke:#8e24aa;stroke-width:5;stroke-linecap:square}
.point{stroke-width:3;stroke-linecap:round}.order text{font-size:9px;fill:#6a737d}
)";

std::string_view PortColor(int port) {
  constexpr std::array kCuttingColors{"#14366e", "#00838f", "#7b1fa2", "#6d4c41", "#558b2f", "#1e88e5", "#827717"};
  if (port == kMarkPort) return "#d1499a";
  // The seven colours repeat: port 8 gives index 7 % 7 = 0 and shares the colour of port 1.
  return IsCuttingPort(port) ? kCuttingColors[(port - 1) % kCuttingColors.size()] : "#9a9a9a";
}

/// The attributes that a primitive is drawn with; none for what is left as a gap.
std::string PenOf(TPathKind kind, int port) {
  switch (kind) {
    case TPathKind::Cut: return Format(R"(stroke="{}")", PortColor(port));
    case TPathKind::Point: return Format(R"(class="point" stroke="{}")", PortColor(port));
    case TPathKind::LeadIn:
    case TPathKind::LeadOut: return R"(class="lead")";
    case TPathKind::InvalidLead: return R"(class="invalid")";
    case TPathKind::FlyGap: return R"(class="fly")";
    case TPathKind::StopPoint: return R"(class="stop")";
    case TPathKind::Contour: return R"(class="drawn")";
    case TPathKind::MicroJoint: break;
  }
  // The empty pen of a micro joint makes DrawEntities skip the piece, which leaves the gap
  // visible.
  return {};
}

// Fits the drawing so that its longer side takes the 1340 pixels between the margins. A box of 670
// by 335 gives a scale of 2, a page width of 1400 and a legend that starts at 670 + 60 = 730. The
// epsilon in the scale keeps a box without extent from dividing by zero.
class TPicture {
 public:
  /// `box` is the part of the drawing to show.
  explicit TPicture(const TRect2D& box)
      : FBox(box.IsValid() ? box : TRect2D::Around({})),
        FScale((kPageSize - 2 * kMargin) / std::max({box.Width(), box.Height(), kDefaultEpsilon})),
        FWidth(std::max(std::round(box.Width() * FScale) + 2 * kMargin, kLeastPageWidth)),
        FLegendTop(std::round(box.Height() * FScale) + 2 * kMargin) {}

  void DrawTravels(const TCutPlan& plan) {
    for (const TLine2D& travel : plan.Travels) Stroke(R"(class="travel")", {travel.StartPt, travel.EndPt});
  }

  void DrawEntities(const TGeoGeometry& displayList) {
    for (const TGeoEntity& entity : displayList.Entities()) {
      for (const TGeoWorldMeta& meta : entity.Metas) {
        // An invalid lead of no length is one that had no room: a ring round its pierce.
        const bool isMissing = meta.Kind == TPathKind::InvalidLead && meta.Path.Length() == 0;
        const std::string pen = isMissing ? R"(class="missing")" : PenOf(meta.Kind, entity.ChannelPort);
        // The tolerance is meant in pixels, so it is divided by the scale to get drawing units: at
        // a scale of 2 the chords stray by at most 0.01.
        if (!pen.empty()) Stroke(pen, meta.Path.Sample(kChordTolerance / FScale).Points);
      }
    }
  }

  /// Of a long sequence only every n-th pierce gets its number.
  void DrawPierces(const TCutPlan& plan) {
    for (const TPoint2D pierce : plan.Pierces) Stroke(R"(class="pierce")", {pierce});
    // Up to 399 pierces the stride is 1. With 1000 it is 1 + 2 = 3, so the numbers 1, 4, 7 and so
    // on appear, 334 in all.
    const int stride = 1 + CountOf(plan.Pierces) / kMostNumbers;
    FBody += "<g class=\"order\">\n";
    for (int i = 0; i < CountOf(plan.Pierces); i += stride)
      Label(OnPage(plan.Pierces[i]) + TPoint2D{3, -3}, std::to_string(i + 1));
    FBody += "</g>\n";
  }

  void DrawLegend(const TCutPlan& plan) {
    Label({kMargin, FLegendTop + 14}, plan.Summary());
    // The set drops repeated ports and sorts them, so each port gets one key, in rising order.
    std::set<int> ports;
    for (const TCurvePtr& curve : plan.Curves) ports.insert(curve->GetChannelPort());
    TPoint2D at{kMargin, FLegendTop + 38};
    for (const int port : ports) DrawKey(at, PenOf(TPathKind::Cut, port), Format("port {}", port), 18);
    // Port 0 is only a filler here, as these kinds have a fixed class and ignore the port.
    DrawKey(at, PenOf(TPathKind::LeadIn, 0), "lead", 18);
    DrawKey(at, PenOf(TPathKind::InvalidLead, 0), "invalid lead", 18);
    DrawKey(at, PenOf(TPathKind::FlyGap, 0), "fly gap", 18);
    DrawKey(at, R"(class="travel")", "travel", 18);
    // With no sample length the round cap alone is drawn, which looks like the pierces in the
    // drawing.
    DrawKey(at, R"(class="pierce")", "pierce", 0);
    // By now at.X lies behind the last key, so a long row of ports makes the page wider instead of
    // being cut off.
    FWidth = std::max(FWidth, at.X);
  }

  std::string Text() const {
    // The styles go in as an argument, because their braces would be taken for placeholders in the
    // format string itself.
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
<style>{2}</style>
<rect width="{0}" height="{1}" fill="#fff"/>
{3}</svg>
)",
                  FWidth, FLegendTop + kLegendHeight, kStyles, FBody);
  }

 private:
  TPoint2D OnPage(TPoint2D point) const {
    // The drawing's y axis points up and the page's points down, so y is measured from the top of
    // the box. With a box from (0, 0) to (670, 335) and a scale of 2, the point (10, 335) lands at
    // (50, 30).
    return TPoint2D{point.X - FBox.Min.X, FBox.Max.Y - point.Y} * FScale + TPoint2D{kMargin, kMargin};
  }

  /// A single point shows as the cap of its pen.
  void Stroke(std::string_view pen, const std::vector<TPoint2D>& points) {
    if (points.empty()) return;
    // In SVG path data, further coordinate pairs after the first one of an M are lines, so the
    // points need no command between them.
    FBody += Format(R"(<path {} d="M)", pen);
    for (const TPoint2D point : points) {
      const TPoint2D pixel = OnPage(point);
      FBody += Format(" {:.2f},{:.2f}", pixel.X, pixel.Y);
    }
    // A lone M draws nothing; the h0 adds a segment of no length, which gets the caps of the pen.
    FBody += points.size() == 1 ? "h0\"/>\n" : "\"/>\n";
  }

  void Label(TPoint2D at, std::string_view text) {
    FBody += Format("<text x=\"{:.1f}\" y=\"{:.1f}\">{}</text>\n", at.X, at.Y, text);
  }

  /// A sample of the pen with its name; `at` moves on behind them.
  void DrawKey(TPoint2D& at, std::string_view pen, std::string_view name, double sampleLength) {
    constexpr double kLetterWidth = 7;
    FBody += Format("<path {} d=\"M {},{}h{}\"/>\n", pen, at.X, at.Y - 4, sampleLength);
    Label({at.X + sampleLength + kLetterWidth, at.Y}, name);
    // Moves on by an estimate of 7 pixels a letter plus three letters of space: "lead" with a
    // sample of 18 takes 18 + 7 * 7 = 67.
    at.X += sampleLength + kLetterWidth * (CountOf(name) + 3);
  }

  // Members are initialised in this order, and FWidth and FLegendTop are computed from FScale, so
  // it has to stay ahead of them.
  TRect2D FBox;
  double FScale;
  double FWidth;
  double FLegendTop;
  std::string FBody;
};

TRect2D BoxOf(const TGeoGeometry& displayList) {
  TRect2D box;
  for (const TGeoEntity& entity : displayList.Entities()) {
    for (const TGeoWorldMeta& meta : entity.Metas) box.Extend(meta.Path.BoundBox());
  }
  return box;
}

}  // namespace

std::string PictureText(const TZorDocPortion& portion, const TCutPlan& plan) {
  TGeoGeometry displayList;
  // The same order as in the cut plan, so where shapes overlap, the one cut later is drawn on top.
  for (const TShapePtr& shape : ShapesInCuttingOrder(portion)) shape->Draw(displayList);

  TPicture picture(BoxOf(displayList));
  picture.DrawTravels(plan);
  picture.DrawEntities(displayList);
  picture.DrawPierces(plan);
  picture.DrawLegend(plan);
  return picture.Text();
}

}  // namespace dravik::runner
