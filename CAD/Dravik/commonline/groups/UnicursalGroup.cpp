#include "CAD/Dravik/commonline/groups/UnicursalGroup.h"

#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/ZorBlock.h"

namespace dravik::commonline::groups {
namespace {

constexpr int kMicrosByCount = 0;
constexpr int kMicrosByDistance = 1;

struct TSweep {
  int SortStyle;
  TPoint2D Start;
};

TSweep SweepOver(const TRect2D& box, int arrayDirection) {
  using sequence::TSortStyle;
  switch (arrayDirection) {
    case 1: return {TSortStyle::Rightward, box.XMaxYMin()};
    case 2: return {TSortStyle::Leftward, box.Min};
    case 3: return {TSortStyle::Upward, box.XMaxYMin()};
    default: return {TSortStyle::Downward, box.Max};
  }
}

void AddMicroJoints(TZorCurve& curve, const TCodgeMicroParams& micros) {
  const double length = curve.Length();
  const double size = micros.MicroSize;
  if (!fGreat(size, 0)) return;
  int count = 0;
  double spacing = 0;
  if (micros.MicroType == kMicrosByCount && micros.MicroAmount > 0 && micros.MicroAmount * size < length) {
    count = micros.MicroAmount;
    spacing = (length - count * size) / (count + 1.0);
  } else if (micros.MicroType == kMicrosByDistance && !fEqual(micros.MicroDis, 0)) {
    spacing = micros.MicroDis;
    if (const double pitch = spacing + size; fGreat(pitch, 0) && pitch < length) count = Floor(length / pitch);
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

  const auto [sortStyle, start] = SweepOver(BoxOf(segments), FParam.AlgParams.FArrayDirection);
  segments = Sorted(segments, sortStyle, start);
  for (const TCurvePtr& segment : segments) {
    const bool leadsAway = start.DistanceTo(segment->GetStartPoint()) <= start.DistanceTo(segment->GetEndPoint());
    if (leadsAway != forward) segment->ReverseDir();
    path.Add(segment);
  }
  SetGapDis(FParam.Cuts.FGapDis, segments.back());

  TCodgeLeadlnParams inLine = FParam.LeadIns;
  inLine.LeadInAngle = 0;
  SetCurveLeadIn(*segments.front(), inLine);
  AddMicroJoints(*segments.front(), FParam.Cuts.Micros);
}

}  // namespace dravik::commonline::groups
