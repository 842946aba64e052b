#pragma once

#include "CAD/Dravik/flycut/LinearSegments.h"
#include "CAD/Dravik/flycut/radar/RadarArcs.h"

namespace dravik::flycut::radar {

/// A selection taken apart into the spokes and rings of a radar pattern. Ports are ignored, and the tolerances fixed.
class TRadarPattern {
 public:
  /// Nothing when a curve is not made of lines and arcs with two ends, or when there is no curve at all.
  static std::optional<TRadarPattern> Of(const TZorShapeList& selection);

  /// The curves and inserts of the selection that the pattern stands for.
  const TZorShapeList& Sources() const { return FSources; }
  /// That of the first curve, also when it lies in an insert.
  int Port() const { return FPort.value(); }
  /// By ascending angle.
  const TSegmentGroups& ScanLines() const { return FScanLines; }
  const TArcs& Arcs() const { return FArcs; }

  /// There is an arc, all arcs have its centre, and the inserts hold nothing but curves.
  bool CheckRadarLocation() const;
  bool HasSingleSegment() const;
  /// What the closed sources enclose; a fly-cut among them adds the area that it has stored.
  double GetArea() const;

 private:
  bool PrepareshapeList(const TZorShapeList& shapes, TLinearSegments& lines);
  bool SplitShape(const TZorCurve& curve, TLinearSegments& lines);

  TZorShapeList FSources;
  std::optional<int> FPort;
  TSegmentGroups FScanLines;
  TArcs FArcs;
};

}  // namespace dravik::flycut::radar
