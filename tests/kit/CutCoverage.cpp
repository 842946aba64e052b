/*
 * Measures how often source contours are cut by comparing segments pairwise and dividing each one
 * where a neighbour starts or stops running beside it. The chains are flattened into indexed
 * segment sets, the shared parameter ranges are collected, and each piece between range bounds
 * goes to a class by the number of ranges over its middle. Pieces are appended in curve order,
 * which lets adjoining ones merge into one stretch. The search for places far from cuts starts
 * from the stretches that this measure calls uncut and samples them finely.
 */
#include "tests/kit/CutCoverage.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/geometry/BoxIndex.h"
#include "host/kernel/ZorCurve.h"
#include "host/types/GeInterval.h"

namespace dravik::test {
namespace {

/// Shorter stretches are rounding noise.
constexpr double kNoise = 1e-6;
/// Chords that stand for an arc stay well within this angle (30°) of it.
constexpr double kMaxSine = 0.5;

using TRanges = std::vector<TGeInterval>;

// Judges the stretch by its middle first: if the nearest point there is an end of `other`, the
// stretch lies past that end. The sine is taken without its sign, so opposite directions count as
// parallel. The remaining samples test distance alone, because the ends of a valid stretch may
// well fall on the ends of `other`.
bool RunsBeside(const TLABSegline& segment, double from, double to, const TLABSegline& other, double tol) {
  const double middle = (from + to) / 2;
  const TNearestPoint foot = other.GetClosedPointTo(segment.PointByParam(middle));
  const bool isBeyondEnd = foot.Point.Equals(other.StartPoint(), kNoise) || foot.Point.Equals(other.EndPoint(), kNoise);
  if (foot.Distance > tol || isBeyondEnd) return false;
  if (std::abs(segment.TangentVector(middle).CrossMul(other.TangentVector(foot.Param))) > kMaxSine) return false;
  return std::ranges::all_of(std::array{0.0, 0.25, 0.75, 1.0}, [&](double fraction) {
    return other.GetClosedPointTo(segment.PointByParam(std::lerp(from, to, fraction))).Distance <= tol;
  });
}

/// Appends the parameter ranges of `segment` along which `other` runs.
void AppendShared(const TLABSegline& segment, const TLABSegline& other, double tol, TRanges& ranges) {
  // The feet of the other segment's ends are the only places where sharing can start or stop
  // inside this one. On a line of 100 with another beside it from 30 to 60, the marks are 0, 0.3,
  // 0.6 and 1, and only 0.3 to 0.6 passes.
  std::vector<double> marks{0, 1};
  for (const TPoint2D end : {other.StartPoint(), other.EndPoint()}) {
    const TNearestPoint foot = segment.GetClosedPointTo(end);
    if (foot.Distance <= tol) marks.push_back(foot.Param);
  }
  std::ranges::sort(marks);
  for (int i = 1; i < CountOf(marks); ++i) {
    // Equal marks, as when a foot falls on an end of the segment, enclose nothing and are skipped.
    if (marks[i - 1] < marks[i] && RunsBeside(segment, marks[i - 1], marks[i], other, tol)) {
      ranges.emplace_back(marks[i - 1], marks[i], 0);
    }
  }
}

// Ask this at the middle of a piece, not at a bound, where two ranges that merely adjoin could
// both contain the parameter.
int CountAt(const TRanges& ranges, double param) {
  return static_cast<int>(std::ranges::count_if(ranges, [&](const auto& range) { return range.Contains(param); }));
}

/// The segments of a list of chains, numbered through and indexed.
class TSegmentSet {
 public:
  TSegmentSet(const std::vector<TLABPolyline>& chains, double tol) : FTol(tol) {
    for (int chain = 0; chain < CountOf(chains); ++chain) {
      FSegments.insert(FSegments.end(), chains[chain].Segments().begin(), chains[chain].Segments().end());
      // Fills only the entries just added, so each segment keeps the position of its own chain.
      FChainOf.resize(FSegments.size(), chain);
    }
    FIndex = TBoxIndex::Of(FSegments, [](const TLABSegline& segment) { return segment.BoundBox(); });
  }

  int Count() const { return CountOf(FSegments); }
  const TLABSegline& operator[](int id) const { return FSegments[id]; }
  int ChainOf(int id) const { return FChainOf[id]; }

  /// The ranges of `segment` along which the first `count` segments of this set run.
  TRanges RangesAlong(const TLABSegline& segment, int count) const {
    TRanges ranges;
    for (const int id : FIndex.Search(segment.BoundBox(), FTol)) {
      // The box search only narrows the candidates; AppendShared makes the exact test.
      if (id < count) AppendShared(segment, FSegments[id], FTol, ranges);
    }
    return ranges;
  }

 private:
  double FTol;
  std::vector<TLABSegline> FSegments;
  std::vector<int> FChainOf;
  TBoxIndex FIndex;
};

// Extends the last stretch when the new one starts where it ended, within 1e-5, on the same curve.
// Callers must therefore append along the curve. A stretch that passes the start of a closed curve
// stays in two, though the total holds both.
void Append(TCoverageClass& target, const TCoverageStretch& stretch) {
  target.Length += stretch.Length;
  TCoverageStretch* last = target.Stretches.empty() ? nullptr : &target.Stretches.back();
  if (last && last->Curve == stretch.Curve && last->To.Equals(stretch.From, 10 * kNoise)) {
    last->To = stretch.To;
    last->Length += stretch.Length;
  } else {
    target.Stretches.push_back(stretch);
  }
}

/// Divides a segment of `set` at the bounds of `ranges`, and appends each piece to the class that `classAt` gives for
/// its middle, if any.
template <class TClassAt>
void Classify(const TSegmentSet& set, int id, const TRanges& ranges, const TClassAt& classAt) {
  std::vector<double> marks{0, 1};
  for (const TGeInterval& range : ranges) marks.insert(marks.end(), {range.Lower(), range.Upper()});
  std::ranges::sort(marks);
  const TLABSegline& segment = set[id];
  for (int i = 1; i < CountOf(marks); ++i) {
    const double length = segment.LengthAtParam(marks[i]) - segment.LengthAtParam(marks[i - 1]);
    // Rounding can leave slivers between marks. One of 2e-6 is shorter than the gap that Append
    // bridges, so dropping it does not split a stretch.
    if (length <= 2 * kNoise) continue;
    if (TCoverageClass* target = classAt((marks[i - 1] + marks[i]) / 2)) {
      Append(*target, {set.ChainOf(id), segment.PointByParam(marks[i - 1]), segment.PointByParam(marks[i]), length});
    }
  }
}

std::vector<TLABPolyline> GeometryOf(const TCurveList& curves) {
  std::vector<TLABPolyline> chains;
  for (const TCurvePtr& curve : curves) chains.push_back(curve->Geometry());
  return chains;
}

}  // namespace

// Takes the faults in the order of the table, so an uncut stretch is reported before a double or
// stray one. The total at the end of the message includes stretches too short to be reported. A
// typical text is "source 0 is never cut for 50 mm from (0, 0) to (50, 0); 50 mm in all".
std::string TCutCoverage::FirstFault() const {
  const std::tuple<const TCoverageClass&, const char*, const char*> faults[] = {
      {Never, "source", "is never cut"},
      {MoreThanOnce, "source", "is cut more than once"},
      {Stray, "cut", "lies on no source"}};
  for (const auto& [fault, noun, verdict] : faults) {
    for (const TCoverageStretch& stretch : fault.Stretches) {
      if (stretch.Length <= Tolerance) continue;
      return fmt::format("{} {} {} for {:g} mm from ({:g}, {:g}) to ({:g}, {:g}); {:g} mm in all", noun, stretch.Curve,
                         verdict, stretch.Length, stretch.From.X, stretch.From.Y, stretch.To.X, stretch.To.Y,
                         fault.Length);
    }
  }
  return {};
}

TCutCoverage MeasureCoverage(const std::vector<TLABPolyline>& sources, const std::vector<TLABPolyline>& cuts,
                             double tol) {
  const TSegmentSet sourceSet(sources, tol);
  const TSegmentSet cutSet(cuts, tol);
  TCutCoverage coverage;
  coverage.Tolerance = tol;
  for (int id = 0; id < sourceSet.Count(); ++id) {
    // Looking only at earlier segments leaves out the segment itself and lets the first of several
    // sharing ones carry the stretch. Two rectangles of 100 by 50 that share a side of 50 thus
    // give 550 in all, not 600.
    const TRanges counted = sourceSet.RangesAlong(sourceSet[id], id);
    const TRanges cut = cutSet.RangesAlong(sourceSet[id], cutSet.Count());
    TRanges both = counted;
    both.insert(both.end(), cut.begin(), cut.end());
    // The pieces are split at the bounds of both kinds of range, so neither count changes within a
    // piece.
    Classify(sourceSet, id, both, [&](double param) -> TCoverageClass* {
      if (CountAt(counted, param) > 0) return nullptr;
      const int times = CountAt(cut, param);
      return times == 0 ? &coverage.Never : times == 1 ? &coverage.Once : &coverage.MoreThanOnce;
    });
  }
  // Stray cuts are not reduced to one as shared sources are: two cuts over the same empty place
  // add their length twice.
  for (int id = 0; id < cutSet.Count(); ++id) {
    const TRanges onSource = sourceSet.RangesAlong(cutSet[id], sourceSet.Count());
    Classify(cutSet, id, onSource,
             [&](double param) { return CountAt(onSource, param) == 0 ? &coverage.Stray : nullptr; });
  }
  return coverage;
}

TCutCoverage MeasureCoverage(const TCurveList& sources, const TCurveList& cuts, double tol) {
  return MeasureCoverage(GeometryOf(sources), GeometryOf(cuts), tol);
}

TCoverageClass FarFromCuts(const TCurveList& sources, const TCurveList& cuts, double reach) {
  constexpr double kStep = 0.001;
  std::vector<TLABSegline> segments;
  for (const TCurvePtr& cut : cuts) {
    segments.insert(segments.end(), cut->Geometry().Segments().begin(), cut->Geometry().Segments().end());
  }
  const TBoxIndex index = TBoxIndex::Of(segments, [](const TLABSegline& segment) { return segment.BoundBox(); });
  const auto isFar = [&](TPoint2D point) {
    return std::ranges::none_of(index.Search(point, reach),
                                [&](int id) { return segments[id].GetClosedPointTo(point).Distance <= reach; });
  };

  // What is cut beside a source is near a cut, so only the rest is searched.
  TCoverageClass far;
  // The positions in `uncut.Curve` fit `sources`, because the geometry list keeps its order.
  for (const TCoverageStretch& uncut : MeasureCoverage(sources, cuts, reach).Never.Stretches) {
    const TZorCurve& source = *sources[uncut.Curve];
    const double from = source.ParamAtPoint(uncut.From);
    const auto pointAt = [&](double length) { return source.PointAtParam(source.ParamAtLength(length, from)); };
    // Rounded up, so no step exceeds kStep: a stretch of 0.0025 gets 3 steps. At least one is
    // needed to divide by.
    const int steps = std::max(1, static_cast<int>(std::ceil(uncut.Length / kStep)));
    for (int step = 0; step < steps; ++step) {
      // Each step is judged at its middle and appended whole; adjoining far steps merge again in
      // Append.
      const double length = uncut.Length * (step + 0.5) / steps;
      if (isFar(pointAt(length))) {
        Append(far, {uncut.Curve, pointAt(length - uncut.Length / steps / 2),
                     pointAt(length + uncut.Length / steps / 2), uncut.Length / steps});
      }
    }
  }
  return far;
}

}  // namespace dravik::test
