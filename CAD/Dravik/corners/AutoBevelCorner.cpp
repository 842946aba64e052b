#include "CAD/Dravik/corners/AutoBevelCorner.h"

#include "CAD/Dravik/corners/SingleCorner.h"

namespace dravik::corners {
namespace {

constexpr double kVertexTolerance = 0.001;

template <class TSegment>
std::optional<TCorner<TSegment>> TryCornerByDifType(const TSegment& seg1, const TSegment& seg2, TCornerType type,
                                                    double param1, double param2) {
  // A relief is only ever cut where the user points.
  if (type == TCornerType::ssRelease) return std::nullopt;
  return TSingleCorner::TryCorner(seg1, seg2, param1, param2, type);
}

/// Replaces `segments` by the treated ones, and answers whether any corner changed. The seam of a closed curve comes
/// first, and its new pieces lead the result.
template <class TSegment>
bool TreatEveryCorner(std::vector<TSegment>& segments, bool closed, TCornerType type, double param1, double param2) {
  // A repeated vertex is one corner, between the segments that have length.
  std::vector<TSegment> withLength = segments;
  std::erase_if(withLength, [](const TSegment& segment) { return !HasLength(segment); });
  if (withLength.size() < 2) return false;
  segments = std::move(withLength);
  std::vector<TSegment> treated;
  bool changed = false;
  const auto turnInto = [&](TSegment& previous, TSegment next) {
    if (const auto corner = TryCornerByDifType(previous, next, type, param1, param2)) {
      changed = true;
      previous = corner->SegIn;
      next = corner->SegOut;
      treated.insert(treated.end(), corner->Gap.begin(), corner->Gap.end());
    }
    treated.push_back(next);
  };

  if (closed) {
    turnInto(segments.back(), segments.front());
  } else {
    treated.push_back(segments.front());
  }
  for (int i = 1; i < CountOf(segments); ++i) turnInto(treated.back(), segments[i]);
  segments = std::move(treated);
  return changed;
}

}  // namespace

// Both forms tidy the copy while it is still open, so the pieces at the seam are never merged.

TAutoBevelCorner::TResult TAutoBevelCorner::RoundPolyByDifType(TZorLwPolyline& polyline, double param1, double param2,
                                                               TCornerType type) {
  polyline.CompressPoints(kVertexTolerance);
  TPolySegments segments = SegmentsOf(polyline);
  if (segments.empty()) return {};
  const bool changed = TreatEveryCorner(segments, polyline.GetIsClosed(), type, param1, param2);

  auto result = std::make_shared<TZorLwPolyline>(VerticesOf(segments, polyline.GetIsClosed()));
  if (auto tidied = TSingleCorner::PolyRemoveZeroSegAndConnect(*result)) result = std::move(tidied);
  TakeOver(*result, polyline);
  return {result, changed};
}

TAutoBevelCorner::TResult TAutoBevelCorner::RoundBezierByDifType(const TZorPolyBezier& bezier, double param1,
                                                                 double param2, TCornerType type) {
  TBezierSegments segments = SegmentsOf(bezier);
  if (segments.size() < 2) return {};
  const bool changed = TreatEveryCorner(segments, bezier.GetIsClosed(), type, param1, param2);

  const auto result = TSingleCorner::BezierRemoveZeroSegAndConnect(*CurveOf(std::move(segments), false));
  TakeOver(*result, bezier);
  return {result, changed};
}

}  // namespace dravik::corners
