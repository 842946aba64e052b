#include "host/kernel/ShapeOverlap.h"

#include <algorithm>
#include <optional>

#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik {
namespace {

/// Steps in which a stretch is compared where a curved segment takes part.
constexpr int kCurvedSteps = 8;
/// A stretch runs along a guide when its shadow there has at least this share of its length.
constexpr double kAlongShare = 0.5;

/// A part of one segment that no vertex of the guide divides.
struct TStretch {
  int Segment = 0;
  double From = 0;
  double To = 1;
  /// The length of its shadow on the guide; nothing when it strays from that.
  std::optional<double> Shadow;
};

/// The first `count` segments of a chain, as something that other segments may lie on.
class TGuide {
 public:
  TGuide(const TLABPolyline& chain, int count, double tol) : FChain(chain), FCount(count), FTol(tol) {}

  /// The stretches, in order, that make up one segment of `chain`.
  std::vector<TStretch> Divide(const TLABPolyline& chain, int index) const {
    const TLABSegline& segment = chain[index];
    const std::vector<int> near = SegmentsNear(segment.BoundBox());
    if (near.empty()) return {{index, 0, 1, std::nullopt}};

    std::vector<double> cuts{0, 1};
    for (const int other : near) {
      for (const TPoint2D vertex : {FChain[other].StartPoint(), FChain[other].EndPoint()}) {
        if (const TNearestPoint foot = segment.GetClosedPointTo(vertex); foot.Distance <= FTol)
          cuts.push_back(foot.Param);
      }
    }
    std::ranges::sort(cuts);
    std::vector<TStretch> stretches;
    for (int i = 1; i < CountOf(cuts); ++i) {
      const double from = cuts[i - 1];
      if (from < cuts[i]) stretches.push_back({index, from, cuts[i], Shadow(segment.Sub(from, cuts[i]))});
    }
    return stretches;
  }

 private:
  std::vector<int> SegmentsNear(const TRect2D& box) const {
    std::vector<int> near = FChain.SegmentsNear(box.InflatedRect(FTol));
    std::erase_if(near, [&](int index) { return index >= FCount; });
    return near;
  }

  /// One segment must carry the whole piece: probes that land on different ones say nothing of what lies between.
  std::optional<double> Shadow(const TLABSegline& piece) const {
    std::optional<double> longest;
    for (const int index : SegmentsNear(TRect2D::Around(piece.PointByParam(0.5))))
      longest = std::max(longest, ShadowOn(FChain[index], piece));
    return longest;
  }

  std::optional<double> ShadowOn(const TLABSegline& carrier, const TLABSegline& piece) const {
    const int steps = carrier.IsLine() && piece.IsLine() ? 1 : kCurvedSteps;
    double length = 0;
    TPoint2D previous;
    for (int step = steps; step >= 0; --step) {
      const TNearestPoint foot = carrier.GetClosedPointTo(piece.PointByParam(static_cast<double>(step) / steps));
      if (!(foot.Distance <= FTol)) return std::nullopt;
      if (step < steps) length += foot.Point.DistanceTo(previous);
      previous = foot.Point;
    }
    return length;
  }

  const TLABPolyline& FChain;
  int FCount;
  double FTol;
};

/// How much of one curve lies on another.
struct TCover {
  bool IsWhole = false;
  double SharedLength = 0;
};

TCover CoverOf(const TZorCurve& curve, const TZorCurve& other, double tol) {
  const TLABPolyline& chain = curve.Geometry();
  const TGuide guide(other.Geometry(), other.Geometry().Count(), tol);
  const std::vector<int> near = chain.SegmentsNear(other.GetBoundBox().InflatedRect(tol));
  TCover cover{!near.empty() && CountOf(near) == chain.Count()};
  for (const int index : near) {
    for (const TStretch& stretch : guide.Divide(chain, index)) {
      cover.IsWhole = cover.IsWhole && stretch.Shadow;
      cover.SharedLength += stretch.Shadow.value_or(0);
    }
  }
  cover.IsWhole = cover.IsWhole && cover.SharedLength >= kAlongShare * chain.Length() - kDefaultEpsilon;
  return cover;
}

/// Walks a chain and leaves out each run over its own earlier track that comes back to where it began, or that
/// ends the chain.
class TRetraceFilter {
 public:
  TRetraceFilter(const TLABPolyline& chain, double tol) : FChain(chain), FTol(tol) {}

  /// Nothing when all of the chain stays.
  std::optional<TLABPolyline> Run(bool isEndFree) {
    for (int index = 0; index < FChain.Count(); ++index) {
      for (const TStretch& stretch : TGuide(FChain, index, FTol).Divide(FChain, index)) Take(stretch);
    }
    EndRun(isEndFree);
    if (!FHasDropped) return std::nullopt;
    std::vector<TLABSegline> segments;
    for (const TStretch& stretch : FKept) segments.push_back(PieceOf(stretch));
    return TLABPolyline(std::move(segments));
  }

 private:
  TLABSegline PieceOf(const TStretch& stretch) const { return FChain[stretch.Segment].Sub(stretch.From, stretch.To); }

  void Take(const TStretch& stretch) {
    if (Retraces(stretch)) return FRun.push_back(stretch);
    EndRun(/*isEndFree=*/false);
    Keep(stretch);
  }

  /// Slivers that step across at a corner do not break a run, as long as they add up to no more than the tolerance.
  bool Retraces(const TStretch& stretch) {
    if (!stretch.Shadow) return false;
    const double length = PieceOf(stretch).Length();
    const bool runsAlong = *stretch.Shadow > kAlongShare * length;
    FSliverLength = runsAlong ? 0 : FSliverLength + length;
    return runsAlong || (!FRun.empty() && FSliverLength <= FTol);
  }

  void EndRun(bool isEndFree) {
    if (FRun.empty()) return;
    double shadow = 0;
    for (const TStretch& stretch : FRun) shadow += *stretch.Shadow;
    const bool comesBack = PieceOf(FRun.front()).StartPoint().Equals(PieceOf(FRun.back()).EndPoint(), FTol);
    // The tip of a sharp corner retraces a little too.
    if (shadow > 2 * FTol && (comesBack || isEndFree)) {
      FHasDropped = true;
    } else {
      for (const TStretch& stretch : FRun) Keep(stretch);
    }
    FRun.clear();
  }

  void Keep(const TStretch& stretch) {
    if (!FKept.empty() && FKept.back().Segment == stretch.Segment && FKept.back().To == stretch.From) {
      FKept.back().To = stretch.To;
    } else {
      FKept.push_back(stretch);
    }
  }

  const TLABPolyline& FChain;
  double FTol;
  std::vector<TStretch> FKept;
  std::vector<TStretch> FRun;
  double FSliverLength = 0;
  bool FHasDropped = false;
};

std::optional<TLABPolyline> WithoutRetracing(const TZorCurve& curve, double tol) {
  const TLABPolyline& chain = curve.Geometry();
  if (!chain.IsEmpty() && chain.Length() <= kDefaultEpsilon) return TLABPolyline{};
  // A contour must stay closed, but a loop without an inside is only a stroke drawn there and back.
  const bool areEndsFree = !curve.GetIsClosed() || std::abs(chain.Area()) <= tol * chain.Length() / 2;
  std::optional<TLABPolyline> cleaned = TRetraceFilter(chain, tol).Run(areEndsFree);
  if (!areEndsFree) return cleaned;
  const TLABPolyline reversed = (cleaned ? *cleaned : chain).Reversed();
  if (const auto fromEnd = TRetraceFilter(reversed, tol).Run(/*isEndFree=*/true)) return fromEnd->Reversed();
  return cleaned;
}

}  // namespace

TOverlapRelation TZorShapeOverlap::CheckOverlap(const TZorShape& first, const TZorShape& second, double tol) {
  const auto* firstCurve = dynamic_cast<const TZorCurve*>(&first);
  const auto* secondCurve = dynamic_cast<const TZorCurve*>(&second);
  if (!firstCurve || !secondCurve)
    return first.CheckEqual(second, tol) ? TOverlapRelation::Coincide : TOverlapRelation::None;

  const TCover ofFirst = CoverOf(*firstCurve, *secondCurve, tol);
  const TCover ofSecond = CoverOf(*secondCurve, *firstCurve, tol);
  if (ofFirst.IsWhole) return ofSecond.IsWhole ? TOverlapRelation::Coincide : TOverlapRelation::FirstOnSecond;
  if (ofSecond.IsWhole) return TOverlapRelation::SecondOnFirst;
  return std::max(ofFirst.SharedLength, ofSecond.SharedLength) > tol ? TOverlapRelation::Partial
                                                                     : TOverlapRelation::None;
}

TOverlapRelation TZorShapeOverlap::CheckPointOverlap(const TZorShape& first, const TZorShape& second, double tol) {
  const auto isPointOn = [tol](const TZorShape& shape, const TZorShape& other) {
    const auto* point = dynamic_cast<const TZorPoint*>(&shape);
    if (!point) return false;
    if (const auto* curve = dynamic_cast<const TZorCurve*>(&other)) return curve->IsOn(point->GetLocation(), tol);
    return dynamic_cast<const TZorPoint*>(&other) && point->GetLocation().Equals(other.GetStartPoint(), tol);
  };
  if (isPointOn(first, second))
    return isPointOn(second, first) ? TOverlapRelation::Coincide : TOverlapRelation::FirstOnSecond;
  return isPointOn(second, first) ? TOverlapRelation::SecondOnFirst : TOverlapRelation::None;
}

TCurvePtr TZorShapeOverlap::RemoveSelfOverlap(const TZorCurve& curve, double tol) {
  const auto* poly = dynamic_cast<const TZorPolyCurve*>(&curve);
  const auto cleaned = poly ? WithoutRetracing(curve, tol) : std::nullopt;
  if (!cleaned) return nullptr;
  const auto copy = CloneOf(*poly);
  if (!cleaned->IsClosed(tol)) copy->SetClosed(false);
  copy->Reshape(*cleaned);
  return copy;
}

}  // namespace dravik
