#include "host/geometry/offset/Stitch.h"

#include <algorithm>
#include <numeric>

namespace dravik::offset {
namespace {

constexpr int kNone = -1;

/// For each point the index of one that stands for all those which coincide with it, directly or through others.
std::vector<int> GroupPoints(const std::vector<TPoint2D>& points) {
  std::vector<int> group(points.size());
  std::iota(group.begin(), group.end(), 0);
  const auto root = [&](int point) {
    while (group[point] != point) point = group[point] = group[group[point]];
    return point;
  };

  // Sweeping obliquely keeps the points of an axis-parallel row apart.
  constexpr TPoint2D kSweep{0.8253356149096783, 0.5646424733950354};
  std::vector<std::pair<double, int>> order;
  order.reserve(points.size());
  for (const TPoint2D point : points) order.emplace_back(point.DotMul(kSweep), CountOf(order));
  std::sort(order.begin(), order.end());
  for (auto a = order.begin(); a != order.end(); ++a)
    for (auto b = a + 1; b != order.end() && b->first - a->first <= kDefaultEpsilon; ++b)
      if (points[a->second].Equals(points[b->second])) group[root(b->second)] = root(a->second);

  for (int i = 0; i < CountOf(points); ++i) group[i] = root(i);
  return group;
}

/// A depth-first walk over the slices that splits off a loop whenever it comes back to a node on its way, and backs
/// out of dead ends.
class TStitcher {
 public:
  TStitcher(const std::vector<TSlice>& slices, const std::vector<TPiece>& pieces) : FSlices(slices), FPieces(pieces) {
    std::vector<TPoint2D> ends;
    ends.reserve(2 * slices.size());
    for (const TSlice& slice : slices) ends.insert(ends.end(), {slice.Start, slice.End});
    FNodes = GroupPoints(ends);
    FFirstExit.assign(ends.size(), kNone);
    FPlaceOnWay.assign(ends.size(), kNone);
    FNextExit.assign(slices.size(), kNone);
    for (int slice = CountOf(slices) - 1; slice >= 0; --slice)
      if (!IsSpeck(slice)) FNextExit[slice] = std::exchange(FFirstExit[StartNode(slice)], slice);
  }

  TStitchedLoops Run() {
    for (int slice = 0; slice < CountOf(FSlices); ++slice) WalkFrom(StartNode(slice));
    return std::move(FResult);
  }

 private:
  int StartNode(int slice) const { return FNodes[2 * slice]; }
  int EndNode(int slice) const { return FNodes[2 * slice + 1]; }
  double Length(int slice) const {
    return FPieces[FSlices[slice].Piece].Segment.Length() * (FSlices[slice].To - FSlices[slice].From);
  }

  /// It starts and ends at one node without being a circle.
  bool IsSpeck(int slice) const {
    if (StartNode(slice) != EndNode(slice)) return false;
    const TLABSegline& segment = FPieces[FSlices[slice].Piece].Segment;
    return segment.IsLine() || std::abs(segment.ToArc().SweepAngle) * (FSlices[slice].To - FSlices[slice].From) < kPi;
  }

  void WalkFrom(int node) {
    while (FFirstExit[node] != kNone || !FWay.empty()) {
      if (const int slice = FFirstExit[node]; slice != kNone) {
        FFirstExit[node] = FNextExit[slice];
        FPlaceOnWay[node] = CountOf(FWay);
        FWay.push_back(slice);
        node = EndNode(slice);
        if (FPlaceOnWay[node] != kNone) SplitOffLoop(FPlaceOnWay[node]);
      } else {
        FResult.LooseLength += Length(FWay.back());
        node = StartNode(FWay.back());
        FPlaceOnWay[node] = kNone;
        FWay.pop_back();
      }
    }
  }

  void SplitOffLoop(int place) {
    std::vector<int> loop(FWay.begin() + place, FWay.end());
    FWay.resize(place);
    for (const int slice : loop) FPlaceOnWay[StartNode(slice)] = kNone;
    std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
    FResult.Loops.push_back(Assemble(loop));
  }

  /// Slices that follow each other on one piece become one segment again.
  std::vector<TPiece> Assemble(const std::vector<int>& loop) const {
    std::vector<TPiece> pieces;
    pieces.reserve(loop.size());
    for (auto at = loop.begin(); at != loop.end(); ++at) {
      const TSlice& first = FSlices[*at];
      const TPiece& piece = FPieces[first.Piece];
      const auto continues = [&](const TSlice& before, const TSlice& after) {
        return after.Piece == first.Piece &&
               std::abs(after.From - before.To) * piece.Segment.Length() <= kDefaultEpsilon;
      };
      while (at + 1 != loop.end() && continues(FSlices[*at], FSlices[at[1]])) ++at;
      const TSlice& last = FSlices[*at];
      if (first.From == 0 && last.To == 1)
        pieces.push_back(piece);
      else if (piece.Segment.IsLine())
        pieces.push_back({TLine2D{first.Start, last.End}, piece.IsFarSide});
      else
        pieces.push_back({piece.Segment.Sub(first.From, last.To), piece.IsFarSide});
    }
    return pieces;
  }

  const std::vector<TSlice>& FSlices;
  const std::vector<TPiece>& FPieces;
  /// Two to a slice: its start and its end.
  std::vector<int> FNodes;
  /// The unused slices that leave each node, as linked lists.
  std::vector<int> FFirstExit;
  std::vector<int> FNextExit;
  std::vector<int> FWay;
  std::vector<int> FPlaceOnWay;
  TStitchedLoops FResult;
};

}  // namespace

TStitchedLoops Stitch(const std::vector<TSlice>& slices, const std::vector<TPiece>& pieces) {
  return TStitcher(slices, pieces).Run();
}

}  // namespace dravik::offset
