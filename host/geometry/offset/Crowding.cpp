#include "host/geometry/offset/Crowding.h"

#include <algorithm>
#include <optional>

namespace dravik::offset {
namespace {

/// Pieces are crowded when the box of one meets this many others on average, judged by a few of them.
constexpr int kCrowd = 24;
constexpr int kProbeCount = 16;
constexpr int kMaxCutsPerEnd = 40;
/// What is cut off lies this much too near (mm), so every crossing on the true offset stays on both of its pieces.
constexpr double kMargin = 10 * kSlack;

bool IsCrowded(const std::vector<TPiece>& pieces) {
  if (CountOf(pieces) < kCrowd * 4) return false;
  std::vector<TRect2D> boxes;
  boxes.reserve(pieces.size());
  for (const TPiece& piece : pieces) boxes.push_back(piece.Segment.BoundBox());
  std::ptrdiff_t neighbours = 0;
  for (int probe = 0; probe < kProbeCount; ++probe) {
    const TRect2D box = boxes[boxes.size() * probe / kProbeCount];
    neighbours +=
        std::count_if(boxes.begin(), boxes.end(), [&](const TRect2D& other) { return box.IntersectWith(other); });
  }
  return neighbours > kCrowd * kProbeCount;
}

/// Cuts pieces back out of discs round points of the source.
class TEndCutter {
 public:
  TEndCutter(const TLABPolyline& source, double reach) : FSource(source), FDisc{source.StartPoint(), reach - kMargin} {}

  /// Nothing when the whole piece is too near.
  std::optional<TLABSegline> CutStart(TLABSegline piece) {
    for (int cut = 0; cut < kMaxCutsPerEnd && FindDiscOver(piece.StartPoint()); ++cut) {
      const TCrossings exits = CrossSegments(piece, FDisc, kContact);
      if (exits.Points.empty() || exits.Points.front().ParamA == 1) return std::nullopt;
      piece = piece.Sub(exits.Points.front().ParamA, 1);
    }
    return piece;
  }

 private:
  /// The last disc often serves again, and asking the source is dear just where pieces crowd.
  bool FindDiscOver(TPoint2D point) {
    const auto covers = [&] { return FDisc.Center.DistanceTo(point) < FDisc.Radius - kMargin; };
    if (!covers()) FDisc.Center = FSource.GetClosedPointTo(point).Point;
    return covers();
  }

  const TLABPolyline& FSource;
  TCircle2D FDisc;
};

}  // namespace

void ThinOutIfCrowded(std::vector<TPiece>& pieces, const TLABPolyline& source, double reach) {
  if (!IsCrowded(pieces)) return;
  TEndCutter cutter(source, reach);
  std::vector<TPiece> left;
  for (const TPiece& piece : pieces) {
    std::optional<TLABSegline> rest = cutter.CutStart(piece.Segment);
    if (rest) rest = cutter.CutStart(rest->Reversed());
    if (rest) left.push_back({rest->Reversed(), piece.IsFarSide});
  }
  pieces = std::move(left);
}

}  // namespace dravik::offset
