/*
 * Splits the way along a curve into cuts and joints, and fetches the geometry between two
 * positions on it. JointStretches clips the joints to the asked length and sorts them by start.
 * Stretches relies on that order to fill the gaps with cuts in a single pass.
 */
#include "host/kernel/CutCourse.h"

namespace dravik {

std::vector<TCutStretch> TCutCourse::JointStretches(double length) const {
  const int otherLaps = FCurve.GetIsClosed() ? 1 : 0;
  std::vector<TCutStretch> joints;
  for (const TZorMicroConnect& joint : FCurve.GetMiconList()) {
    if (joint.IsStopPoint()) continue;
    const double size = FCurve.LengthBetween(joint.StartParam, joint.EndParam);
    // The lap before brings the joint that lies across the cut start, the lap after those under an over-cut.
    for (int lap = -otherLaps; lap <= otherLaps; ++lap) {
      const double start = PositionOf(joint.StartParam) + lap * FCurve.Length();
      // With a lap of 100, a way of 110 and a joint from 95 to 105, the lap before gives 0 to 5,
      // this lap 95 to 105, and the lap after starts at 195 and is dropped.
      const TCutStretch stretch{std::max(start, 0.0), std::min(start + size, length), &joint};
      if (fSmall(stretch.From, stretch.To)) joints.push_back(stretch);
    }
  }
  std::ranges::stable_sort(joints, {}, &TCutStretch::From);
  return joints;
}

std::vector<TCutStretch> TCutCourse::Stretches(double length) const {
  std::vector<TCutStretch> stretches;
  double reached = 0;
  for (const TCutStretch& joint : JointStretches(length)) {
    if (fGreat(joint.From, reached)) stretches.push_back({reached, joint.From});
    if (stretches.empty() || !stretches.back().Joint) {
      stretches.push_back(joint);
    } else if (joint.To > reached) {
      // Joints from 10 to 20 and from 15 to 30 become one from 10 to 30 that names the second.
      stretches.back() = {stretches.back().From, joint.To, joint.Joint};
    }
    reached = stretches.back().To;
  }
  if (fSmall(reached, length)) stretches.push_back({reached, length});
  return stretches;
}

TLABPolyline TCutCourse::GeometryOf(double from, double to) const {
  const double lap = FCurve.Length();
  if (!FCurve.GetIsClosed() || fSmall(to - from, lap)) return FCurve.GeometryForward(ParamAt(from), ParamAt(to));
  // Equal parameters ask for one whole lap. On a lap of 100, the way from 20 to 130 is that lap
  // and then 20 to 30.
  TLABPolyline way = FCurve.GeometryForward(ParamAt(from), ParamAt(from));
  if (fGreat(to - from, lap)) {
    const TLABPolyline rest = GeometryOf(from, to - lap);
    for (const TLABSegline& segment : rest.Segments()) way.Add(segment);
  }
  return way;
}

}  // namespace dravik
