/*
 * Places micro-joints at even distances along curves and stores them on the curves. For each curve
 * it first finds the usable stretches, then works out a step from the wanted amount or distance,
 * turns the distances into curve parameters, and finally swaps the old joints for the new.
 * Distances count usable length only, starting at the cut start, so skipped segments take up no
 * spacing. Lengths and curve parameters are different measures, and TUsableRuler converts between
 * them.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnect.h"

#include <algorithm>

#include "CAD/Dravik/microjoints/CornerAvoidance.h"
#include "CAD/Dravik/microjoints/StartAtJoint.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::microjoints {

namespace {

TCurveRangeList WholeCurve(const TZorCurve& curve) {
  TCurveRangeList ranges;
  ranges.Add(curve.StartParam(), curve.EndParam(), curve.Length());
  return ranges;
}

/// Measures from the cut start along the usable stretches of a curve, as if they were one.
class TUsableRuler {
 public:
  // Needs at least one stretch; ExecuteOneCurve returns early when there is none. Stretches of
  // length 10 and 5 give the marks 0, 10, 15. A cut start 2 into the second stretch puts the
  // origin at 12, and one outside the stretches puts it at the start of the stretch that
  // FindNextID picks.
  TUsableRuler(const TZorCurve& curve, const TCurveRangeList& ranges) : FCurve(curve), FRanges(ranges) {
    for (const TCurveRange& range : ranges.FRangeList) FMarks.push_back(FMarks.back() + range.Length);
    const double start = curve.PathStartParam();
    const int first = ranges.FindNextID(start);
    FOrigin = FMarks[first];
    if (ranges.FindID(start) >= 0) FOrigin += curve.LengthBetween(ranges.GetItem(first).StartParam, start);
  }

  /// Nothing from the end of an open curve's last stretch on. The end of any other stretch answers the start of the
  /// next, as a joint runs forward from its position.
  std::optional<double> ParamAt(double distance) const {
    double along = FOrigin + distance;
    if (!fSmall(along, FMarks.back())) {
      if (!FCurve.GetIsClosed()) return std::nullopt;
      // A closed curve wraps round once: with a total of 15 and the origin 12, distance 6 reaches
      // 18 and becomes 3. The lower bound of 0 absorbs a value that was only within tolerance of
      // the end.
      along = std::max(along - FMarks.back(), 0.0);
    }
    // The first and last marks are left out of the search, so the index is always that of a real
    // stretch. With the marks 0, 10, 15, the value 3 gives stretch 0, while 10 and 12 give stretch
    // 1.
    const auto next = std::upper_bound(FMarks.begin() + 1, FMarks.end() - 1, along + kDefaultEpsilon);
    const int index = static_cast<int>(next - FMarks.begin()) - 1;
    return FCurve.ParamAtLength(std::max(along - FMarks[index], 0.0), FRanges.GetItem(index).StartParam);
  }

 private:
  const TZorCurve& FCurve;
  const TCurveRangeList& FRanges;
  /// The usable length before each stretch, and last the whole of it.
  std::vector<double> FMarks{0};
  double FOrigin = 0;
};

}  // namespace

void TAutoMicroConnect::Execute(const TCurveList& curves, const TAutoMicroConnectParam& param) {
  FAutoMicroConnectParam = param;
  for (const TCurvePtr& curve : curves) ExecuteOneCurve(curve);
}

void TAutoMicroConnect::ExecuteOneCurve(const TCurvePtr& curve) {
  const TAvoidSmallLineParam& smallLine = FAutoMicroConnectParam.AvoidSmallLineParam;
  const TCurveRangeList ranges =
      smallLine.AvoidSmallLine ? DoAvoidSmallLength(*curve, smallLine.AvoidSamllLineLength) : WholeCurve(*curve);
  // Leaving before the curve is tracked keeps its present joints. An empty list of positions, in
  // contrast, goes on and removes them.
  if (ranges.Count() == 0) return;

  TPositions positions = FAutoMicroConnectParam.MiconType == TAutoMiconType::abAmount
                             ? AutoMiconsByAmount(*curve, ranges)
                             : AutoMiconsByLength(*curve, ranges);
  // On a closed curve the positions can wrap past the start parameter and so come out of order.
  std::ranges::sort(positions);
  FChangeList.Track(curve);
  AssignMicons(*curve, positions);
}

TCurveRangeList TAutoMicroConnect::DoAvoidSmallLength(const TZorCurve& curve, double minLength) {
  if (curve.Length() < minLength) return {};
  if (!dynamic_cast<const TZorPolyCurve*>(&curve)) return WholeCurve(curve);

  TCurveRangeList ranges;
  double abandoned = 0;
  for (int i = 0; i < curve.Geometry().Count(); ++i) {
    const double length = curve.Geometry()[i].Length();
    if (length < minLength) {
      abandoned += length;
      continue;
    }
    // Segment i covers the parameters i to i + 1, so a gap before i means a new stretch. With
    // minLength 5, the segments 2, 50, 30, 1, 40 give 1 to 3 with length 80 and 4 to 5 with length
    // 40; the skipped 2 and 1 are handed to the stretch that follows them.
    if (ranges.Count() == 0 || ranges.FRangeList.back().EndParam < i) ranges.Add(i, i, 0, std::exchange(abandoned, 0));
    ranges.FRangeList.back().EndParam = i + 1;
    ranges.FRangeList.back().Length += length;
  }
  // On a closed curve the short segments at the end run into the first stretch, so their length is
  // added there.
  if (curve.GetIsClosed() && ranges.Count() > 0) ranges.BandonLengthAdd(0, abandoned);
  return ranges;
}

TAutoMicroConnect::TPositions TAutoMicroConnect::AutoMiconsByAmount(const TZorCurve& curve,
                                                                    const TCurveRangeList& ranges) const {
  const int amount = FAutoMicroConnectParam.Amount;
  if (amount <= 0) return {};
  // An open curve has one gap more than joints, as its ends stay free. For length 100 and 4 joints
  // the step is 20 when open and 25 when closed, where CalcParamsByLength begins at half a step:
  // 12.5, 37.5, 62.5, 87.5.
  const double step = ranges.GetallLength() / (amount + (curve.GetIsClosed() ? 0.0 : 1.0));
  return CheckRoom(step, amount) ? CalcParamsByLength(curve, step, amount, ranges) : TPositions{};
}

TAutoMicroConnect::TPositions TAutoMicroConnect::AutoMiconsByLength(const TZorCurve& curve,
                                                                    const TCurveRangeList& ranges) const {
  if (FAutoMicroConnectParam.Length <= 0) return {};
  const double step = FAutoMicroConnectParam.Distance;
  // The count stays a double until CheckRoom has compared it with kMaxJointCount, so a tiny step
  // cannot overflow the conversion to int. A step of zero or less gives 0 and is turned down there
  // with the message.
  const double count = step > 0 ? ranges.GetallLength() / step : 0;
  return CheckRoom(step, count) ? CalcParamsByLength(curve, step, Floor(count), ranges) : TPositions{};
}

bool TAutoMicroConnect::CheckRoom(double step, double count) const {
  const bool hasRoom = std::abs(FAutoMicroConnectParam.Length) < step && count <= kMaxJointCount;
  if (!hasRoom) AppSys().ShowMessage(Cadstrs::SMiconToomuch);
  return hasRoom;
}

TAutoMicroConnect::TPositions TAutoMicroConnect::CalcParamsByLength(const TZorCurve& curve, double step, int count,
                                                                    const TCurveRangeList& ranges) const {
  const TAutoMicroConnectParam& param = FAutoMicroConnectParam;
  const TUsableRuler ruler(curve, ranges);
  const double total = RoundTo(ranges.GetallLength(), -2);
  const double first = curve.GetIsClosed() && param.MiconType == TAutoMiconType::abAmount ? step / 2 : step;

  TPositions positions;
  for (int i = 0; i < count; ++i) {
    const double distance = first + i * step;
    const auto position = ruler.ParamAt(distance);
    // Joints after the first must lie short of the full length. On a closed curve of 100 with a
    // distance of 25, those at 25, 50 and 75 are kept and the one at 100, back at the cut start,
    // is not.
    if (!position || (i > 0 && !fSmall(distance, total))) break;
    positions.push_back(*position);
  }
  if (param.AvoidCornerParam.AvoidCorner) DoAvoidCorner(curve, param, step, ranges, positions);
  return positions;
}

void TAutoMicroConnect::AssignMicons(TZorCurve& curve, const TPositions& positions) const {
  const TAutoMicroConnectParam& param = FAutoMicroConnectParam;
  TZorMicroConnect joint;
  joint.Size = std::abs(param.Length);
  if (param.IsAddLeadIn) joint.LeadIn = param.MicroConnectLeadParam.LeadInFor(curve);

  TZorMiconList entries = curve.GetMiconList();
  ClearMicons(entries, TMiconKind::Joint);
  for (const double position : positions) {
    joint.StartParam = position;
    joint.EndParam = curve.ParamAtLength(joint.Size, position);
    entries.push_back(joint);
  }
  curve.AssignMiconList(std::move(entries));
  // Comes after the assignment, because the start is chosen with the new joints on the curve.
  if (param.OptimizeStartPoint) OptimizeStartPointWithMicroConnect(curve, FCommonLines);
}

}  // namespace dravik::microjoints
