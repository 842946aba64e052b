/*
 * Puts the inner shapes, then the common segments, then the outlines into one block. BuildResult
 * walks FOriRefDic and hands the same path to AddCommonSegments for each curve, so a segment added
 * for one part is found there and skipped for the next. The path is thus both the output and the
 * record of what is done.
 */
#include "CAD/Dravik/commonline/groups/UnicursalGroup.h"

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "host/kernel/ZorBlock.h"

namespace dravik::commonline::groups {
namespace {

void AddMicroJoints(TZorCurve& curve, const TCodgeMicroParams& micros) {
  const double length = curve.Length();
  const double size = micros.MicroSize;
  if (!fGreat(size, 0)) return;
  int count = 0;
  double spacing = 0;
  if (micros.MicroType == TCodgeMicroParams::kByCount && micros.MicroAmount > 0 && micros.MicroAmount * size < length) {
    count = micros.MicroAmount;
    // Equal stretches remain before, between and after the joints: 3 joints of 2 on a length of
    // 100 leave (100 - 6) / 4 = 23.5, so they start at 23.5, 49 and 74.5.
    spacing = (length - count * size) / (count + 1.0);
  } else if (micros.MicroType == TCodgeMicroParams::kByDistance && fGreat(micros.MicroDis, 0)) {
    // A spacing below 0 would lay the joints over each other.
    spacing = micros.MicroDis;
    if (const double pitch = spacing + size; pitch < length) count = Floor(length / pitch);
  }
  for (int i = 0; i < count; ++i) curve.AddMicroConnect(curve.ParamAtLength(spacing + (spacing + size) * i), size);
}

}  // namespace

TCommonResult TUnicursalGroup::BuildResult(TPoint2D basePoint) {
  const auto block = std::make_shared<TZorBlock>();
  TZorShapes& path = block->GetShapes();
  AddExpandedInsert(basePoint, path);
  ResetLeads();
  for (const auto& [sourceIndex, refs] : FOriRefDic) {
    // With a sort type other than 0, the direction alternates: even source indices run forward,
    // odd ones backward.
    const bool forward = FParam.Cuts.FSortType == 0 || sourceIndex % 2 == 0;
    for (const TRefShape& ref : refs) AddCommonSegments(ref, forward, path);
  }
  AddSwept(FIsoSegs, path);
  ResetFirstShapeStartPoint(path.LastLive(), {}, TStartRule::MinCorner);
  return ResultOf(block);
}

void TUnicursalGroup::AddCommonSegments(const TRefShape& ref, bool forward, TZorShapes& path) {
  TCurveList segments = GetCurves(ref, FCoedgeListDic);
  std::erase_if(segments, [&](const TCurvePtr& segment) { return path.Contains(*segment); });
  if (segments.empty()) return;

  const TSweep sweep = ArraySweepOver(segments, FParam.AlgParams.FArrayDirection);
  segments = Swept(segments, sweep);
  for (const TCurvePtr& segment : segments) {
    const bool leadsAway = !EndIsNearer(*segment, sweep.Start);
    if (leadsAway != forward) segment->ReverseDir();
    path.Add(segment);
  }
  // This follows the reversal, so that the gap lies where the cut ends. It precedes the joints
  // because a lone segment is both front and back, and its joints are spaced over the shortened
  // length.
  SetGapDis(FParam.Cuts.FGapDis, segments.back());

  TCodgeLeadlnParams inLine = FParam.LeadIns;
  inLine.LeadInAngle = 0;
  SetCurveLeadIn(*segments.front(), inLine);
  AddMicroJoints(*segments.front(), FParam.Cuts.Micros);
}

}  // namespace dravik::commonline::groups
