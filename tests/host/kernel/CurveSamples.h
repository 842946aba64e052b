/*
 * Builds sample curves and the small helpers that compare them, name them and carry them to XML
 * text and back. The list of curve kinds is read by index, so its order and length matter to the
 * fixture that draws on it. Writing names the root element after the curve's class and reading
 * creates the class from that name, so the two undo each other.
 */
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Xml.h"

namespace dravik::samples {

inline testing::AssertionResult IsAt(TPoint2D actual, TPoint2D expected, double tol = 1e-7) {
  if (actual.Equals(expected, tol)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

inline TPolylinePtr Polyline(std::vector<TPoint2D> points, bool closed = false) {
  std::vector<TZorPolyPoint> vertices;
  for (const TPoint2D point : points) vertices.push_back({point});
  return std::make_shared<TZorLwPolyline>(std::move(vertices), closed);
}

/// 100 by 60, counter-clockwise from the origin.
inline TPolylinePtr Plate() { return Polyline({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, true); }

/// Each class, open and closed; the closed ones run counter-clockwise.
inline TCurveList EveryKindOfCurve() {
  // A vertex's bulge shapes the side that starts there. The 1 turns the side from (60, 0) to (60,
  // 40) into a half circle of radius 20. The -0.2 bends the closing side inwards, so it takes
  // effect only in the closed slot.
  const std::vector<TZorPolyPoint> slot{{{0, 0}}, {{60, 0}, 1}, {{60, 40}}, {{0, 40}, -0.2}};
  const std::vector<TBezierSegment2D> wave{{{0, 0}, {20, -15}, {45, -10}, {60, 0}},
                                           {{60, 0}, {70, 30}, {50, 50}, {20, 45}}};
  return {std::make_shared<TZorLine>(TPoint2D{1, 2}, TPoint2D{31, 42}),
          std::make_shared<TZorArc>(TArc2D{{5, 5}, 20, 0.3, -4.1}),
          std::make_shared<TZorCircle>(TPoint2D{5, 5}, 25),
          std::make_shared<TZorLwPolyline>(slot, false),
          std::make_shared<TZorLwPolyline>(slot, true),
          std::make_shared<TZorPolyBezier>(wave, false),
          std::make_shared<TZorPolyBezier>(wave, true)};
}

inline std::string NameOf(const TZorCurve& curve) {
  return (curve.GetIsClosed() ? "closed " : "open ") + curve.GetFilerName();
}

inline std::string XmlOf(const TZorCurve& curve) {
  pugi::xml_document document;
  curve.SaveToXmlNode(document.append_child(curve.GetFilerName().c_str()));
  return XmlToText(document);
}

inline TCurvePtr CurveFromXml(const std::string& text) {
  const pugi::xml_document document = LoadXmlText(text);
  // The root name must be that of a registered curve class, since the new object is used at once.
  const auto curve = As<TZorCurve>(TZorObject::FClassDict().Create(document.document_element().name()));
  curve->LoadFromXmlNode(document.document_element());
  return curve;
}

/// A closed polyline that counts the offsets that it and its copies compute.
class TCountingPolyline : public TZorLwPolyline {
 public:
  TCountingPolyline(std::vector<TZorPolyPoint> points, std::shared_ptr<int> offsets)
      : TZorLwPolyline(std::move(points), true), FOffsets(std::move(offsets)) {}

 protected:
  // Passes the same counter on, so that offsets by the new instance add to the one total.
  std::shared_ptr<TZorObject> NewInstance() const override {
    return std::make_shared<TCountingPolyline>(std::vector<TZorPolyPoint>{}, FOffsets);
  }
  TBareOffset OffsetGeometry(double distance, bool roundCorners) const override {
    ++*FOffsets;
    return TZorLwPolyline::OffsetGeometry(distance, roundCorners);
  }

 private:
  std::shared_ptr<int> FOffsets;
};

/// A closed loop of cubic sides through `corners`, each bulging outwards by `bulge`, whose end misses its start by
/// `gap`, as a spline drawn by hand may.
inline TCurvePtr GappedSpline(const std::vector<TPoint2D>& corners, double bulge, TPoint2D gap) {
  std::vector<TBezierSegment2D> sides;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TPoint2D from = corners[i];
    const TPoint2D to = i + 1 == corners.size() ? corners[0] + gap : corners[i + 1];
    // The left normal times -bulge points right of the travel, which is outwards when the corners
    // run counter-clockwise. From (0, 0) to (10, 0) with a bulge of 2, `out` is (0, -2) and the
    // control points are (2.5, -2) and (7.5, -2); the curve itself reaches 1.5 out, three quarters
    // of the bulge.
    const TPoint2D out = (to - from).RotateCcw90().Normal() * -bulge;
    sides.push_back({from, Lerp(from, to, 0.25) + out, Lerp(from, to, 0.75) + out, to});
  }
  return std::make_shared<TZorPolyBezier>(std::move(sides), true);
}

}  // namespace dravik::samples
