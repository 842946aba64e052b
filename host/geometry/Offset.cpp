#include "host/geometry/Offset.h"

#include <algorithm>
#include <optional>

#include "host/geometry/PolylineFitting.h"
#include "host/geometry/offset/Crowding.h"
#include "host/geometry/offset/Reach.h"
#include "host/geometry/offset/Stitch.h"
#include "host/geometry/offset/Weld.h"

// The offset is the border of the ground that the source covers when it is widened by the distance. It is found in
// three steps: list every curve that may lie on that border (RawOffset), cut these where they meet and drop the slices
// that lie on covered ground (Slices), and join the rest into loops (Stitch).

namespace dravik {
namespace {

using namespace offset;

/// Doubles resolve the tolerances of the offset up to about this size (mm).
constexpr double kMaxSpan = 1e7;
/// A path further from the origin than this is brought near it for the time of the work (mm).
constexpr double kFarAway = 1e5;
/// Arcs flatter than this lose too many digits to their distant centres, and are taken as chords (mm).
constexpr double kMaxRadius = 1e6;
constexpr double kFlatArcTolerance = 1e-5;
/// Slices left over beyond this length are more than rounding explains (mm).
constexpr double kMaxLooseLength = 1e-4;

void RequireUsable(const TLABPolyline& path, double distance) {
  if (!std::isfinite(distance) || !path.IsFinite())
    throw ERangeError("Cannot offset with a number that is not finite.");
  const TRect2D box = path.BoundBox();
  if (std::max({box.Width(), box.Height(), std::abs(distance)}) > kMaxSpan)
    throw ERangeError("The offset is too large.");
}

/// The path as a welded chain of lines and arcs that all have a length.
TLABPolyline Prepare(const TLABPolyline& path, bool closed, double tolerance) {
  const TLABPolyline fitted = TPolylineFitting::FitBezierSmoothly(path, tolerance);
  std::vector<TLABSegline> chain;
  chain.reserve(fitted.Count());
  for (const TLABSegline& segment : fitted.Segments()) {
    if (segment.Length() <= kDefaultEpsilon) continue;
    if (segment.IsArc() && segment.ToArc().Radius > kMaxRadius) {
      std::vector<TPoint2D> points{segment.StartPoint()};
      segment.AppendSamples(kFlatArcTolerance, points);
      for (int i = 1; i < CountOf(points); ++i) chain.emplace_back(TLine2D{points[i - 1], points[i]});
    } else {
      chain.push_back(segment);
    }
  }
  return TLABPolyline(Weld(chain, closed));
}

/// The raw offset as it was stitched, with the slices of it that were kept.
struct TBorder {
  TRawOffset Raw;
  std::vector<TSlice> Slices;
  TStitchedLoops Stitched;
};

TBorder TraceBorder(TRawOffset raw, const TLABPolyline& source, double distance) {
  ThinOutIfCrowded(raw.Pieces, source, std::abs(distance));
  std::vector<TSlice> slices = ClearSlices(raw, source, std::abs(distance));
  TStitchedLoops stitched = Stitch(slices, raw.Pieces);
  return {std::move(raw), std::move(slices), std::move(stitched)};
}

/// Each segment of the source lies at the distance from its image, so where the border is one loop that holds an
/// image whole, but for gaps of at most `slack`, it comes within the distance and `slack` of every point of that
/// segment. Answers the segments whose images are not so held, or nothing where the border is not one such loop.
std::optional<std::vector<int>> SegmentsNotHeld(const TBorder& border, int segmentCount, double slack) {
  // Slices that fit into no loop are counted as held, so their length comes off what a gap may take.
  const double gap = slack - border.Stitched.LooseLength;
  if (gap < 0 || border.Stitched.Loops.size() != 1) return std::nullopt;
  // The pieces come in the order of the source, and the slices in the order of the pieces and along each.
  const std::vector<TPiece>& pieces = border.Raw.Pieces;
  std::vector<int> notHeld;
  auto slice = border.Slices.begin();
  int images = 0;
  for (int index = 0; index < CountOf(pieces); ++index) {
    const TPiece& piece = pieces[index];
    while (slice != border.Slices.end() && slice->Piece < index) ++slice;
    if (piece.Source < 0) continue;
    if (piece.Source != images++) return std::nullopt;
    const double length = piece.Segment.Length();
    double held = piece.ImageFrom;
    bool isHeld = true;
    for (; slice != border.Slices.end() && slice->Piece == index; ++slice) {
      isHeld = isHeld && (slice->From - held) * length <= gap;
      held = std::max(held, slice->To);
    }
    if (!isHeld || (piece.ImageTo - held) * length > gap) notHeld.push_back(piece.Source);
  }
  if (images != segmentCount) return std::nullopt;
  return notHeld;
}

template <class TIterator>
TLABPolyline ToChain(TIterator first, TIterator last, bool closed) {
  std::vector<TLABSegline> segments;
  segments.reserve(last - first);
  for (; first != last; ++first) segments.push_back(first->Segment);
  return TLABPolyline(Weld(segments, closed));
}

/// Where the offsets of two walls coincide, they make a loop without width.
bool HasWidth(const TLABPolyline& loop) { return std::abs(loop.Area()) > loop.Length() * kDefaultEpsilon / 2; }

std::vector<TLABPolyline> ToContours(const TBorder& border) {
  std::vector<TLABPolyline> contours;
  for (const std::vector<TPiece>& loop : border.Stitched.Loops)
    if (TLABPolyline contour = ToChain(loop.begin(), loop.end(), true); HasWidth(contour))
      contours.push_back(std::move(contour));
  return contours;
}

/// Two loops of one border that are alike in these are the same.
bool Coincide(const TLABPolyline& a, const TLABPolyline& b) {
  return fEqual(a.Length(), b.Length()) && a.BoundBox().Min.Equals(b.BoundBox().Min) &&
         a.BoundBox().Max.Equals(b.BoundBox().Max);
}

/// A contour that retraces itself from end to end gives its border twice.
std::vector<TLABPolyline> WithoutRepeats(std::vector<TLABPolyline> contours) {
  std::vector<TLABPolyline> distinct;
  for (TLABPolyline& contour : contours)
    if (std::ranges::none_of(distinct, [&](const TLABPolyline& other) { return Coincide(other, contour); }))
      distinct.push_back(std::move(contour));
  return distinct;
}

TSweptOffset OffsetClosed(const TLABPolyline& source, double distance, double slack, const TOffsetOptions& options) {
  if (source.SelfCrossings().IsEmpty()) {
    const TBorder border = TraceBorder(RawOffsetOfSide(source.Segments(), distance, options), source, distance);
    if (border.Stitched.LooseLength <= kMaxLooseLength) {
      TSweptOffset offset{ToContours(border)};
      if (offset.Curves.size() != 1) return offset;
      // Only the segments whose images the border does not hold need the reach check, as a short step at the seam of
      // a spline hides the images beside it.
      const auto notHeld = SegmentsNotHeld(border, source.Count(), slack);
      offset.SweepsAll = notHeld && (notHeld->empty() || SegmentsSwept(source, true, offset.Curves.front(), distance,
                                                                       std::abs(distance) + slack, *notHeld));
      return offset;
    }
  }

  // Where a contour crosses itself, if only by a hair, its sides change places, so the border is made of both.
  std::vector<TLABPolyline> contours =
      ToContours(TraceBorder(RawOffsetAllRound(source.Segments(), true, distance, options), source, distance));
  const bool inward = (distance > 0) != source.IsClockwise();
  std::erase_if(contours, [&](const TLABPolyline& contour) {
    return (source.RelationWithPoint(contour.StartPoint(), 0) == TPointRelation::Inside) != inward;
  });
  return {WithoutRepeats(std::move(contours))};
}

/// The stretches of the border all round an open chain that stem from the wanted side.
std::vector<TLABPolyline> OffsetOpen(const TLABPolyline& source, double distance, const TOffsetOptions& options) {
  TBorder border = TraceBorder(RawOffsetAllRound(source.Segments(), false, distance, options), source, distance);
  const auto isFar = [](const TPiece& piece) { return piece.IsFarSide; };
  std::vector<TLABPolyline> chains;
  for (std::vector<TPiece>& loop : border.Stitched.Loops) {
    if (!HasWidth(ToChain(loop.begin(), loop.end(), true))) continue;
    const auto firstFar = std::find_if(loop.begin(), loop.end(), isFar);
    const bool closed = firstFar == loop.end();
    std::rotate(loop.begin(), firstFar, loop.end());
    for (auto from = loop.begin(); (from = std::find_if_not(from, loop.end(), isFar)) != loop.end();) {
      const auto to = std::find_if(from, loop.end(), isFar);
      chains.push_back(ToChain(from, to, closed));
      from = to;
    }
  }
  return chains;
}

TSweptOffset OffsetNearOrigin(const TLABPolyline& path, double distance, double slack, const TOffsetOptions& options) {
  const bool closed = path.IsClosed();
  const TLABPolyline source = Prepare(path, closed, options.Tolerance);
  if (source.IsEmpty()) return {};
  if (fEqual(distance, 0)) return {{source}};
  TSweptOffset offset =
      closed ? OffsetClosed(source, distance, slack, options) : TSweptOffset{OffsetOpen(source, distance, options)};
  std::stable_sort(offset.Curves.begin(), offset.Curves.end(),
                   [](const TLABPolyline& a, const TLABPolyline& b) { return a.Length() > b.Length(); });
  return offset;
}

}  // namespace

std::vector<TLABPolyline> OffsetToLeft(const TLABPolyline& path, double distance, const TOffsetOptions& options) {
  // No slack asks for no judgement of the sweep.
  return OffsetToLeftSweeping(path, distance, -1, options).Curves;
}

TSweptOffset OffsetToLeftSweeping(const TLABPolyline& path, double distance, double slack,
                                  const TOffsetOptions& options) {
  RequireUsable(path, distance);
  const TPoint2D anchor = path.StartPoint();
  if (anchor.Length() <= kFarAway) return OffsetNearOrigin(path, distance, slack, options);
  TSweptOffset offset = OffsetNearOrigin(path.Transformed(TMatrix2D::Translation(-anchor)), distance, slack, options);
  for (TLABPolyline& curve : offset.Curves) curve = curve.Transformed(TMatrix2D::Translation(anchor));
  return offset;
}

bool OffsetSweepsAll(const TLABPolyline& path, const TLABPolyline& offset, double distance, double slack,
                     const TOffsetOptions& options) {
  RequireUsable(path, distance);
  const bool closed = path.IsClosed();
  return SweepsAll(Prepare(path, closed, options.Tolerance), closed, offset, distance, std::abs(distance) + slack);
}

std::vector<TLABPolyline> OffsetOutward(const TLABPolyline& contour, double distance, const TOffsetOptions& options) {
  RequireUsable(contour, distance);
  // A contour that only retraces itself has two outsides and no inside.
  if (fSmall(distance, 0) && contour.IsClosed() && !HasWidth(contour)) return {};
  return OffsetToLeft(contour, contour.IsClockwise() ? distance : -distance, options);
}

}  // namespace dravik
