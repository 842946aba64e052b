#include "CAD/Dravik/editing/SlitReplacer.h"

#include "CAD/Dravik/editing/SlitRecognizer.h"
#include "CAD/Dravik/editing/StraightSegment.h"
#include "host/kernel/Intersection.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::editing {
namespace {

constexpr int kLongestSlit = 5;

/// A slit with its place in the outline. The last of its segments may lie past the seam.
struct TFoundSlit {
  TSlit Slit;
  int First = 0;
  int Count = 0;

  int End() const { return First + Count; }
};

/// Walks once round an outline and collects its slits, none of which share a segment.
class TSlitSearch {
 public:
  TSlitSearch(TCurvePtr curve, const TReplaceSlitParam& param)
      : FCurve(std::move(curve)), FOutline(FCurve->Geometry()), FRecognizer(param, FCurve->IsClockwise()) {
    const int count = FOutline.Count();
    FWrapLimit = count < kLongestSlit ? count - 2 : kLongestSlit - 1;
  }

  std::vector<TFoundSlit> Run() {
    std::vector<TFoundSlit> slits;
    for (int i = 0; i < FOutline.Count();) {
      const std::optional<TFoundSlit> found = SlitAt(i);
      if (found) {
        slits.push_back(*found);
        FWrapLimit = std::min(FWrapLimit, i);
      }
      i = found ? found->End() : i + 1;
    }
    return slits;
  }

 private:
  /// The straight segments from `first` on, as many as a slit can have.
  std::vector<TLine2D> LinesFrom(int first) const {
    std::vector<TLine2D> lines;
    for (int i = first; i < std::min(first + kLongestSlit, FOutline.Count() + FWrapLimit); ++i) {
      const std::optional<TLine2D> line = AsStraight(FOutline[i % FOutline.Count()]);
      if (!line) break;
      lines.push_back(*line);
    }
    return lines;
  }

  std::optional<TFoundSlit> SlitAt(int first) const {
    const std::vector<TLine2D> lines = LinesFrom(first);
    for (const int count : {kLongestSlit, 3, 2}) {
      if (count > CountOf(lines)) continue;
      const std::optional<TSlit> slit = Recognize(std::span(lines).first(count));
      if (slit && IsMouthFree(slit->Mouth)) return TFoundSlit{*slit, first, count};
    }
    return std::nullopt;
  }

  std::optional<TSlit> Recognize(std::span<const TLine2D> lines) const {
    if (CountOf(lines) == kLongestSlit) return FRecognizer.CheckFiveLinesIsSlit(lines.first<kLongestSlit>());
    if (CountOf(lines) == 3) return FRecognizer.CheckThreeLinesIsSlit(lines[0], lines[1], lines[2]);
    const std::optional<TSlit> slit = FRecognizer.CheckTwoLinesIsSlit(lines[0], lines[1]);
    const bool isSpike = slit && TSlitRecognizer::Coincide(lines[0], lines[1]) && !PointsIntoPart(lines[0]);
    return isSpike ? std::nullopt : slit;
  }

  /// For the way into a slit without width. Such a slit encloses nothing, so a point just beyond its tip is inside the
  /// outline as it is exactly when the tip is inside the outline without the slit.
  bool PointsIntoPart(const TLine2D& in) const {
    constexpr double kBeyondTip = 2 * kDefaultEpsilon;
    return FOutline.RelationWithPoint(in.EndPt + in.Vector().Stretch(kBeyondTip)) == TPointRelation::Inside;
  }

  /// The outline meets it at its two ends only.
  bool IsMouthFree(const TLine2D& mouth) const { return TZorLineShapeIntersects().CheckIntersect(FCurve, mouth) <= 2; }

  TCurvePtr FCurve;
  const TLABPolyline& FOutline;
  TSlitRecognizer FRecognizer;
  /// How many of the first segments a slit that runs across the seam may take.
  int FWrapLimit = 0;
};

/// The outline past the mouths. It starts at the first segment that no slit across the seam has taken.
TLABPolyline WithoutSlits(const TLABPolyline& outline, const std::vector<TFoundSlit>& slits, bool inBeziers) {
  TLABPolyline path;
  const auto addLine = [&](TPoint2D start, TPoint2D end) {
    if (start.Equals(end, TZorPolyCurve::kWeldDistance)) return;
    path.Add(inBeziers ? TLABSegline(TBezierSegment2D::Straight(start, end)) : TLABSegline(TLine2D{start, end}));
  };
  int next = std::max(slits.back().End() - outline.Count(), 0);
  for (const TFoundSlit& found : slits) {
    for (; next < found.First; ++next) path.Add(outline[next]);
    addLine(outline[found.First].StartPoint(), found.Slit.Foot);
    addLine(found.Slit.Foot, outline[(found.End() - 1) % outline.Count()].EndPoint());
    next = found.End();
  }
  for (; next < outline.Count(); ++next) path.Add(outline[next]);
  return path;
}

}  // namespace

std::optional<TSlitReplacement> ReplaceSlitOfCurve(const TCurvePtr& curve, const TReplaceSlitParam& param) {
  if (!Is<TZorPolyCurve>(curve) || !curve->GetIsClosed() || curve->Geometry().Count() < 3) return std::nullopt;
  const std::vector<TFoundSlit> slits = TSlitSearch(curve, param).Run();
  if (slits.empty()) return std::nullopt;

  TSlitReplacement replacement;
  replacement.Result =
      MakePolyCurve(WithoutSlits(curve->Geometry(), slits, Is<TZorPolyBezier>(curve)), /*closed=*/true);
  replacement.Result->AssignStyle(*curve);
  for (const TFoundSlit& found : slits) {
    // The centre line is drawn and cut as the outline was, but is an open line of its own kind.
    const auto line = std::make_shared<TZorLine>(found.Slit.CenterLine);
    line->SetlayerName(curve->GetLayerName());
    line->SetLineType(curve->GetLineType());
    line->SetColorIndex(curve->GetColorIndex());
    line->SetChannelPort(curve->GetChannelPort());
    replacement.ReplaceLineList.push_back(line);
  }
  return replacement;
}

}  // namespace dravik::editing
