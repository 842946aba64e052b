#include "host/geometry/offset/RawOffset.h"

#include <algorithm>
#include <optional>

namespace dravik::offset {
namespace {

/// Corners that turn less than this are drawing noise on a tangent joint (rad).
constexpr double kNearlyTangent = 1e-3;
/// Within this of a half turn the tangents no longer tell which way a corner turns (rad).
constexpr double kFoldBack = 1e-7;
/// Within this of a half turn they may be overruled (rad), where the sides overlap by no more than a hair (mm).
constexpr double kNearlyCusp = 0.02;
constexpr double kHair = 1e-4;

/// Positive for an arc that bends to the left.
double Curvature(const TLABSegline& segment) {
  return segment.IsArc() ? Sign(segment.ToArc().SweepAngle) / segment.ToArc().Radius : 0;
}

/// A source segment moved sideways, and how far its corners lengthen it (negative: shorten it) at each end.
struct TMoved {
  TLABSegline Source;
  TPoint2D StartTangent;
  TPoint2D EndTangent;
  /// Nothing for an arc that shrinks to its centre or beyond.
  std::optional<TLABSegline> Image;
  double Head = 0;
  double Tail = 0;
  /// The pieces of the join at its end.
  std::vector<TLABSegline> Join;
  bool IsFarSide = false;

  bool IsLine() const { return Source.IsLine(); }

  /// Nothing when its corners have used it up.
  std::optional<TLABSegline> Adjusted() const {
    if (!Image || (Head == 0 && Tail == 0)) return Image;
    const double length = Image->Length();
    if (length + Head + Tail <= 0) return std::nullopt;
    if (IsLine()) return TLine2D{Image->StartPoint() - StartTangent * Head, Image->EndPoint() + EndTangent * Tail};
    return Image->ToArc().Sub(-Head / length, 1 + Tail / length);
  }
};

class TRawOffsetBuilder {
 public:
  TRawOffsetBuilder(double distance, const TOffsetOptions& options)
      : FDistance(distance), FReach(std::abs(distance)), FOptions(options) {}

  /// Offsets a ring of segments, of which the first `nearCount` make the near side.
  void AddRing(const std::vector<TLABSegline>& ring, int nearCount) {
    std::vector<TMoved> moved;
    moved.reserve(ring.size());
    for (const TLABSegline& segment : ring) moved.push_back(Move(segment, CountOf(moved) >= nearCount));
    const auto next = [&](int i) -> TMoved& { return moved[(i + 1) % moved.size()]; };
    for (int i = 0; i < CountOf(moved); ++i) PassCorner(moved[i], next(i));
    for (int i = 0; i < CountOf(moved); ++i) {
      const TMoved& current = moved[i];
      if (const auto image = current.Adjusted()) {
        const double length = image->Length();
        FResult.Pieces.push_back({*image, current.IsFarSide, i, current.Head / length, 1 - current.Tail / length});
      }
      for (const TLABSegline& join : current.Join)
        FResult.Pieces.push_back({join, current.IsFarSide || next(i).IsFarSide});
    }
  }

  TRawOffset TakeResult() { return std::move(FResult); }

 private:
  TPoint2D Sideways(TPoint2D tangent) const { return tangent.RotateCcw90() * FDistance; }

  TMoved Move(const TLABSegline& segment, bool isFarSide) const {
    TMoved moved{.Source = segment,
                 .StartTangent = segment.TangentVector(0),
                 .EndTangent = segment.TangentVector(1),
                 .IsFarSide = isFarSide};
    if (segment.IsLine()) {
      const TPoint2D shift = Sideways(moved.StartTangent);
      moved.Image = TLine2D{segment.StartPoint() + shift, segment.EndPoint() + shift};
    } else {
      TArc2D arc = segment.ToArc();
      arc.Radius -= Sign(arc.SweepAngle) * FDistance;
      if (arc.Radius > kContact) moved.Image = arc;
    }
    return moved;
  }

  /// The turn from `before` to `after`: positive when the corner opens on the offset's side.
  double Opening(const TMoved& before, const TMoved& after) const {
    const TPoint2D in = before.EndTangent;
    const TPoint2D out = after.StartTangent;
    const double opening = -Sign(FDistance) * std::atan2(in.CrossMul(out), in.DotMul(out));
    const double wedge = kPi - std::abs(opening);
    if (wedge > kNearlyCusp) return opening;
    // At a cusp the curvatures tell on which side the way back lies. A retraced segment opens on both.
    const double parting = Sign(FDistance) * (Curvature(before.Source) + Curvature(after.Source));
    if (wedge <= kFoldBack) return parting > -kFoldBack ? FitRadian(opening) : -kPi;
    // Rounding may have left the two sides of a cusp crossed by a hair.
    return Sqr(wedge) < parting * kHair ? FitRadian(opening) : opening;
  }

  /// How far from the foot of a corner the moved tangents meet.
  double MiterLength(const TMoved& before, const TMoved& after) const {
    const TPoint2D in = before.EndTangent;
    const TPoint2D out = after.StartTangent;
    const double cosine = in.DotMul(out);
    const double sine = -Sign(FDistance) * in.CrossMul(out);
    return FReach * (cosine >= 0 ? sine / (1 + cosine) : (1 - cosine) / sine);
  }

  void PassCorner(TMoved& before, TMoved& after) {
    const double opening = Opening(before, after);
    if (std::abs(opening) * FReach <= kContact / 2) return;
    if (std::abs(opening) < kNearlyTangent && CloseTangentJoint(before, after)) return;
    if (opening < 0) {
      if (before.IsLine() && after.IsLine() && opening > -kPi) TrimLines(before, after);
    } else if (FOptions.Join == TOffsetJoin::Round || before.IsFarSide || after.IsFarSide) {
      const double startAngle = Sideways(before.EndTangent).Angle();
      before.Join.emplace_back(TArc2D{before.Source.EndPoint(), FReach, startAngle, -Sign(FDistance) * opening});
    } else {
      AddMiter(before, after, opening);
    }
  }

  /// Lets the two segments themselves take up a slight kink, which spares the cutter a microscopic join.
  bool CloseTangentJoint(TMoved& before, TMoved& after) const {
    if (!before.Image || !after.Image) return false;
    const double length = MiterLength(before, after);
    if (2 * std::abs(length) > std::min(before.Image->Length(), after.Image->Length())) return false;
    const double drift = Sqr(length) * (std::abs(Curvature(*before.Image)) + std::abs(Curvature(*after.Image)));
    if (drift > kContact) return false;
    before.Tail = after.Head = length;
    return true;
  }

  /// What lies beyond the crossing of two moved lines is too near the other source line, if that reaches so far.
  /// Dropping it here saves a finely sampled curve most of its crossings.
  void TrimLines(TMoved& before, TMoved& after) const {
    const double length = MiterLength(before, after);
    if (-length <= after.Source.Length()) before.Tail = length;
    if (-length <= before.Source.Length()) after.Head = length;
  }

  void AddMiter(TMoved& before, TMoved& after, double opening) {
    const bool isCutOff = opening >= kPi - kFoldBack || std::cos(opening / 2) * FOptions.MiterLimit < 1;
    const double length = isCutOff ? FReach * std::tan(opening / 4) : MiterLength(before, after);
    const TPoint2D corner = before.Source.EndPoint();
    const TPoint2D firstFoot = corner + Sideways(before.EndTangent);
    const TPoint2D lastFoot = corner + Sideways(after.StartTangent);
    const TPoint2D firstTip = firstFoot + before.EndTangent * length;
    const TPoint2D lastTip = isCutOff ? lastFoot - after.StartTangent * length : firstTip;

    if (before.IsLine())
      before.Tail = length;
    else
      before.Join.emplace_back(TLine2D{firstFoot, firstTip});
    if (isCutOff) before.Join.emplace_back(TLine2D{firstTip, lastTip});
    if (after.IsLine())
      after.Head = length;
    else
      before.Join.emplace_back(TLine2D{lastTip, lastFoot});

    TMiter miter{{corner, firstFoot, firstTip, lastTip, lastFoot}};
    if (FDistance > 0) std::reverse(miter.Corners.begin(), miter.Corners.end());
    FResult.Miters.push_back(std::move(miter));
  }

  double FDistance;
  double FReach;
  TOffsetOptions FOptions;
  TRawOffset FResult;
};

}  // namespace

TRect2D TMiter::BoundBox() const {
  TRect2D box;
  for (const TPoint2D corner : Corners) box.Extend(corner);
  return box;
}

bool TMiter::Covers(TPoint2D point) const {
  TPoint2D from = Corners.back();
  for (const TPoint2D to : Corners) {
    if (from != to && (to - from).Normal().CrossMul(point - from) <= kSlack) return false;
    from = to;
  }
  return true;
}

TRawOffset RawOffsetOfSide(const std::vector<TLABSegline>& contour, double distance, const TOffsetOptions& options) {
  TRawOffsetBuilder builder(distance, options);
  builder.AddRing(contour, CountOf(contour));
  return builder.TakeResult();
}

TRawOffset RawOffsetAllRound(const std::vector<TLABSegline>& chain, bool closed, double distance,
                             const TOffsetOptions& options) {
  TRawOffsetBuilder builder(distance, options);
  const TLABPolyline back = TLABPolyline(chain).Reversed();
  if (closed) {
    builder.AddRing(chain, CountOf(chain));
    builder.AddRing(back.Segments(), 0);
  } else {
    std::vector<TLABSegline> ring = chain;
    ring.insert(ring.end(), back.Segments().begin(), back.Segments().end());
    builder.AddRing(ring, CountOf(chain));
  }
  return builder.TakeResult();
}

}  // namespace dravik::offset
