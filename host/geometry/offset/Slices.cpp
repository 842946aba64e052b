#include "host/geometry/offset/Slices.h"

#include <algorithm>
#include <tuple>

#include "host/geometry/BoxIndex.h"

namespace dravik::offset {
namespace {

struct TCut {
  int Piece = 0;
  double Param = 0;
  TPoint2D Point;
};

double Sweep(const TLABSegline& segment) { return segment.IsArc() ? std::abs(segment.ToArc().SweepAngle) : 0; }

/// `after` continues `before`, and together they turn by less than half a turn, too little to meet again.
bool OnlyContinues(const TLABSegline& before, const TLABSegline& after) {
  if (!before.EndPoint().Equals(after.StartPoint(), kContact)) return false;
  constexpr double kMaxTurn = 3;
  return Sweep(before) + Sweep(after) + before.TangentVector(1).AngleBetween(after.TangentVector(0)) < kMaxTurn;
}

/// The ends of every piece and the points where it meets another, in the order of the pieces and along each.
std::vector<TCut> FindCuts(const std::vector<TPiece>& pieces) {
  const TBoxIndex index = TBoxIndex::Of(pieces, [](const TPiece& piece) { return piece.Segment.BoundBox(); });
  std::vector<TCut> cuts;
  for (int i = 0; i < CountOf(pieces); ++i) {
    const TLABSegline& segment = pieces[i].Segment;
    cuts.push_back({i, 0, segment.StartPoint()});
    cuts.push_back({i, 1, segment.EndPoint()});
    for (const int j : index.Search(index.Box(i), kContact)) {
      if (j <= i || (j == i + 1 && OnlyContinues(segment, pieces[j].Segment))) continue;
      const auto cutBoth = [&](const TCrossing& crossing) {
        if (crossing.ParamA > 0 && crossing.ParamA < 1) cuts.push_back({i, crossing.ParamA, crossing.Point});
        if (crossing.ParamB > 0 && crossing.ParamB < 1) cuts.push_back({j, crossing.ParamB, crossing.Point});
      };
      const TCrossings crossings = CrossSegments(segment, pieces[j].Segment, kContact);
      for (const TCrossing& crossing : crossings.Points) cutBoth(crossing);
      for (const TOverlap& overlap : crossings.Overlaps) {
        cutBoth(overlap.From);
        cutBoth(overlap.To);
      }
    }
  }
  std::stable_sort(cuts.begin(), cuts.end(), [](const TCut& a, const TCut& b) {
    return std::tie(a.Piece, a.Param) < std::tie(b.Piece, b.Param);
  });
  return cuts;
}

/// The ground within reach of the source or under a mitre. What covered one point mostly covers the next, and is tried
/// first: where pieces crowd, a search has to look at most of the source.
class TCoveredGround {
 public:
  TCoveredGround(const TLABPolyline& source, double reach, const std::vector<TMiter>& miters)
      : FSource(source),
        FReach(reach - kSlack),
        FMiters(miters),
        FMiterIndex(TBoxIndex::Of(miters, [](const TMiter& miter) { return miter.BoundBox(); })) {}

  bool Covers(TPoint2D point) {
    if (FLastSegment && FLastSegment->GetClosedPointTo(point).Distance < FReach) return true;
    if (FLastMiter && FLastMiter->Covers(point)) return true;
    return FindSegmentNear(point) || FindMiterOver(point);
  }

 private:
  bool FindSegmentNear(TPoint2D point) {
    const TNearestPoint nearest = FSource.GetClosedPointTo(point);
    if (!(nearest.Distance < FReach)) return false;
    FLastSegment = &FSource[std::min(Floor(nearest.Param), FSource.Count() - 1)];
    return true;
  }

  bool FindMiterOver(TPoint2D point) {
    for (const int index : FMiterIndex.Search(point)) {
      if (!FMiters[index].Covers(point)) continue;
      FLastMiter = &FMiters[index];
      return true;
    }
    return false;
  }

  const TLABPolyline& FSource;
  double FReach;
  const std::vector<TMiter>& FMiters;
  TBoxIndex FMiterIndex;
  const TLABSegline* FLastSegment = nullptr;
  const TMiter* FLastMiter = nullptr;
};

}  // namespace

std::vector<TSlice> ClearSlices(const TRawOffset& raw, const TLABPolyline& source, double reach) {
  TCoveredGround ground(source, reach, raw.Miters);
  const std::vector<TCut> cuts = FindCuts(raw.Pieces);
  std::vector<TSlice> slices;
  for (int i = 1; i < CountOf(cuts); ++i) {
    const TCut& from = cuts[i - 1];
    const TCut& to = cuts[i];
    if (from.Piece == to.Piece &&
        !ground.Covers(raw.Pieces[to.Piece].Segment.PointByParam((from.Param + to.Param) / 2)))
      slices.push_back({to.Piece, from.Param, to.Param, from.Point, to.Point});
  }
  return slices;
}

}  // namespace dravik::offset
