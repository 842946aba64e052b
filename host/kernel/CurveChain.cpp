#include "host/kernel/CurveChain.h"

#include <algorithm>

#include "host/kernel/ZorPolyCurve.h"

namespace dravik {
namespace {

constexpr double kSnapDistance = 0.01;

/// The segment with its start moved a little.
TLABSegline WithStart(const TLABSegline& segment, TPoint2D start) {
  if (!segment.IsBezier()) return TLABSegline::FromBulge(start, segment.EndPoint(), segment.Bulge());
  TBezierSegment2D bezier = segment.ToBezier();
  if (bezier.IsLinear()) return TBezierSegment2D::Straight(start, bezier.EndPt);
  bezier.Control1 += start - bezier.StartPt;
  bezier.StartPt = start;
  return bezier;
}

TLABSegline WithEnd(const TLABSegline& segment, TPoint2D end) { return WithStart(segment.Reversed(), end).Reversed(); }

/// The segments of a link in the direction of the chain. An arc of nearly a full turn is halved, as moving one of its
/// ends would distort it.
std::vector<TLABSegline> SegmentsOf(const TChainLink& link) {
  std::vector<TLABSegline> segments;
  for (const TLABSegline& segment : link.Curve->Geometry().Segments()) {
    if (segment.IsArc() && std::abs(segment.ToArc().SweepAngle) > 1.9 * kPi) {
      segments.insert(segments.end(), {segment.Sub(0, 0.5), segment.Sub(0.5, 1)});
    } else {
      segments.push_back(segment);
    }
  }
  if (link.IsReversed) {
    std::reverse(segments.begin(), segments.end());
    for (TLABSegline& segment : segments) segment = segment.Reversed();
  }
  return segments;
}

/// Closes the gap between two segments by moving the end of one; a line gives way before a curve.
/// False when the gap is too wide for that.
bool Snap(TLABSegline& before, TLABSegline& after) {
  if (before.EndPoint() == after.StartPoint()) return true;
  if (!before.EndPoint().Equals(after.StartPoint(), kSnapDistance)) return false;
  if (before.IsLine() && !after.IsLine()) {
    before = WithEnd(before, after.StartPoint());
  } else {
    after = WithStart(after, before.EndPoint());
  }
  return true;
}

/// Maps the joints of a link that begins `offset` along `joined`. They go by length, not by position, because a chain
/// may pass a point twice.
void CarryJoints(const TChainLink& link, double offset, const TZorCurve& joined, TZorMiconList& joints) {
  const TZorCurve& source = *link.Curve;
  const auto mapped = [&](double param) {
    const double along = source.LengthAtParam(param);
    return joined.ParamAtLength(offset + (link.IsReversed ? source.Length() - along : along));
  };
  for (TZorMicroConnect joint : source.GetMiconList()) {
    const double start = mapped(link.IsReversed ? joint.EndParam : joint.StartParam);
    joint.EndParam = mapped(link.IsReversed ? joint.StartParam : joint.EndParam);
    joint.StartParam = start;
    joints.push_back(std::move(joint));
  }
}

}  // namespace

TCurvePtr JoinLinks(const std::vector<TChainLink>& links, bool closed, const TChainLink& style) {
  std::vector<TLABSegline> segments;
  std::vector<int> firstSegments;
  for (const TChainLink& link : links) {
    std::vector<TLABSegline> piece = SegmentsOf(link);
    if (!segments.empty() && !Snap(segments.back(), piece.front())) {
      segments.emplace_back(TLine2D{segments.back().EndPoint(), piece.front().StartPoint()});
    }
    firstSegments.push_back(CountOf(segments));
    segments.insert(segments.end(), piece.begin(), piece.end());
  }
  // The start of a loop is where its cut begins, so it stays.
  if (const TLine2D gap{segments.back().EndPoint(), segments.front().StartPoint()}; closed && gap.Length() > 0) {
    if (gap.Length() > kSnapDistance) {
      segments.emplace_back(gap);
    } else {
      segments.back() = WithEnd(segments.back(), gap.EndPt);
    }
  }

  const TLABPolyline chain(std::move(segments));
  const auto joined = As<TZorPolyCurve>(MakePolyCurve(chain, closed));
  joined->AssignAttributes(*style.Curve);
  const auto styleAsPoly = As<TZorPolyCurve>(style.Curve);
  if (!closed && styleAsPoly && styleAsPoly->GetFlagBit(TZorPolyCurve::kDirectionGivenBit)) {
    joined->SetGivenDirection(styleAsPoly->IsClockwise() != style.IsReversed);
  }

  TZorMiconList joints;
  for (int i = 0; i < CountOf(links); ++i) {
    if (!links[i].Curve->GetMiconList().empty())
      CarryJoints(links[i], chain.LengthAtParam(firstSegments[i]), *joined, joints);
  }
  joined->AssignMiconList(std::move(joints));
  return joined;
}

}  // namespace dravik
