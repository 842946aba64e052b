/*
 * Puts micro-joints and stop points on a curve, carries them from one curve to another, and
 * divides a curve into the pieces between its joints. Entries that are added, copied or carried
 * over pass through PlacedAt, which fits them to the curve and derives their end from start and
 * size. CopyMicroConnects finds by geometry where two curves share a stretch, while AssignPlaces
 * goes by nearest points and drops no duplicates. ExplodeMicroConnects walks the stretches of the
 * cut in order and relies on CopyMicroConnects to give each piece its stop points back.
 */
#include "host/kernel/CutCourse.h"
#include "host/kernel/SegIntervalList.h"

namespace dravik {
namespace {

/// A joint is copied to a curve that passes this close (mm).
constexpr double kCopyTolerance = 0.01;

/// Adds the parts of the segment `index` of `target` that run along `stretch`.
void AddSharedParts(const TLABPolyline& target, int index, const TLABPolyline& stretch, TSegIntervalList& shared) {
  const TLABSegline& segment = target[index];
  // The two can only come together or part at a vertex of either.
  std::vector<double> cuts{0, 1};
  // A vertex of the stretch whose foot lies at 0.4 gives the cuts 0, 0.4 and 1, so that 0 to 0.4
  // and 0.4 to 1 are judged apart.
  for (int vertex = 0; vertex <= stretch.Count(); ++vertex) {
    const TNearestPoint foot = segment.GetClosedPointTo(stretch.PointByParam(vertex));
    if (foot.Distance <= kCopyTolerance) cuts.push_back(foot.Param);
  }
  // The feet come in the order of the stretch, which may run against the segment.
  std::ranges::sort(cuts);
  const auto nearest = [&](double param) { return stretch.GetClosedPointTo(segment.PointByParam(param)); };
  for (int i = 0; i + 1 < CountOf(cuts); ++i) {
    const TNearestPoint middle = nearest((cuts[i] + cuts[i + 1]) / 2);
    // The middle tells whether a part lies past the stretch. The ends of a part cannot, as a good
    // part may well end where the stretch does.
    const bool isBeyondEnds = middle.Param == 0 || middle.Param == stretch.Count();
    // The ends alone would let an arc pass for its chord.
    const double distance = std::max({nearest(cuts[i]).Distance, middle.Distance, nearest(cuts[i + 1]).Distance});
    if (!isBeyondEnds && distance <= kCopyTolerance) shared.AddSeg(index + cuts[i], index + cuts[i + 1]);
  }
}

/// The parameter ranges in which `curve` runs along `stretch`: one for each pass, so that the way back from an
/// over-cut spares a joint too. A range across the seam descends.
std::vector<TSegInterval> SharedRanges(const TZorCurve& curve, const TLABPolyline& stretch) {
  TSegIntervalList shared;
  // The margin also finds segments that run beside a level or upright stretch, whose own box has
  // no thickness.
  for (const int index : curve.Geometry().SegmentsNear(stretch.BoundBox().InflatedRect(kCopyTolerance)))
    AddSharedParts(curve.Geometry(), index, stretch, shared);
  std::vector<TSegInterval> ranges = shared.Intervals();
  // On a closed curve of four segments, 0 to 0.5 and 3.5 to 4 become 3.5 to 0.5. A single range
  // from 0 to 4 must not get here, since it would be erased as its own front.
  if (curve.GetIsClosed() && ranges.size() > 1 && fEqual(ranges.front().Start, 0) &&
      fEqual(ranges.back().End, curve.EndParam())) {
    ranges.back().End = ranges.front().End;
    ranges.erase(ranges.begin());
  }
  return ranges;
}

/// `entry` adds nothing to `known`, which is of its kind and holds its whole stretch.
bool IsCoveredBy(const TZorMicroConnect& entry, const TZorMicroConnect& known, const TZorCurve& curve) {
  if (entry.IsStopPoint() != known.IsStopPoint()) return false;
  double start = curve.LengthBetween(known.StartParam, entry.StartParam);
  // An entry that starts a hair before `known` is nearly a whole round ahead of it: 99.995 on a
  // length of 100 becomes -0.005, which is within the tolerance.
  if (curve.GetIsClosed() && start > curve.Length() - kCopyTolerance) start -= curve.Length();
  return start >= -kCopyTolerance && start + entry.Size <= known.Size + kCopyTolerance;
}

/// The parameter of the point of `target` nearest to `param` of `source`. Where `target` passes that point twice, it
/// is the pass that lies as far along.
double CarryParam(const TZorCurve& source, double param, const TZorCurve& target) {
  const TPoint2D point = source.PointAtParam(param);
  const TNearestPoint nearest = target.GetClosedPointTo(point);
  if (!(source.Length() > 0) || target.Geometry().IsEmpty()) return nearest.Param;
  // 30 mm along a source of 100 mm corresponds to 60 mm along a target of 200 mm.
  const double asFar = target.Geometry().ParamOfLength(source.LengthAtParam(param) / source.Length() * target.Length());
  // The end parameter equals the segment count, which is no valid index.
  const int index = std::min(Floor(asFar), target.Geometry().Count() - 1);
  const TNearestPoint there = target.Geometry()[index].GetClosedPointTo(point);
  const bool isOtherPass =
      there.Point.Equals(nearest.Point) &&
      fGreat(std::abs(target.LengthAtParam(index + there.Param) - target.LengthAtParam(nearest.Param)), 0,
             kCopyTolerance);
  return isOtherPass ? index + there.Param : nearest.Param;
}

/// One cut of a curve between two joints, with the technology of its two ends.
/// `curve` has only its stop points left.
TCurvePtr PieceBetweenJoints(const TZorCurve& curve, const TCutStretch& cut, const TZorMicroConnect* jointBefore) {
  const TCutCourse course(curve);
  TCurvePtr piece = curve.SubForward(course.ParamAt(cut.From), course.ParamAt(cut.To));
  if (!piece) return nullptr;
  if (jointBefore) {
    piece->SetLeadIn(jointBefore->LeadIn);
    piece->SetLeadInInvalid(!jointBefore->IsLeadValid);
    piece->SetFastPierce(false);
  }
  // Only the piece that stops at the cut end keeps the curve's lead-out. One that was joined
  // across the cut start has a `To` beyond the length, and so loses it.
  if (!fEqual(cut.To, curve.Length())) {
    piece->SetLeadOut({});
    piece->SetLeadOutInvalid(false);
  }
  piece->CopyMicroConnects(curve, true);
  return piece;
}

}  // namespace

std::optional<TZorMicroConnect> TZorCurve::PlacedAt(TZorMicroConnect joint, double param) const {
  if (Geometry().IsEmpty() || !std::isfinite(param)) return std::nullopt;
  joint.StartParam = Canonical(param);
  if (joint.IsStopPoint()) {
    joint.Size = 0;
  } else {
    const double room = Length() - (GetIsClosed() ? 0 : LengthAtParam(joint.StartParam));
    // On a closed curve the joint must be shorter than the whole round. An open one clips it
    // instead: a 5 mm joint that starts at 8 of 10 mm keeps 2 mm, and one at the very end is
    // refused.
    if (GetIsClosed() && !fSmall(joint.Size, room)) return std::nullopt;
    if (fGreat(joint.Size, room)) joint.Size = room;
    if (!fGreat(joint.Size, 0)) return std::nullopt;
  }
  // This comes after the clipping, so that the end always agrees with the stored size. Across a
  // seam it is less than the start.
  joint.EndParam = ParamAtLength(joint.Size, joint.StartParam);
  return joint;
}

bool TZorCurve::AddMicroConnect(double startParam, double size, int flags, const std::optional<TZorLeadParam>& leadIn,
                                std::string extra) {
  auto joint = PlacedAt({.Flags = flags,
                         .Size = size,
                         .LeadIn = leadIn.value_or(TZorLeadParam{}),
                         .HasOwnLead = leadIn.has_value(),
                         .Extra = std::move(extra)},
                        startParam);
  if (!joint) return false;
  FPlaces.Micons.push_back(std::move(*joint));
  // The list was changed in place and not through Set, so the change is announced here.
  AttributesChanged();
  return true;
}

bool TZorCurve::DeleteMicroConnect(double param, TMiconKind kind) {
  const auto found = std::ranges::find_if(FPlaces.Micons, [&](const TZorMicroConnect& entry) {
    // With both sides canonical, the end parameter of a closed curve also finds an entry at 0.
    // Only the first match is removed.
    return entry.IsOfKind(kind) && fEqual(Canonical(entry.StartParam), Canonical(param));
  });
  if (found == FPlaces.Micons.end()) return false;
  FPlaces.Micons.erase(found);
  AttributesChanged();
  return true;
}

void TZorCurve::ClearMicroConnects(TMiconKind kind) {
  ClearMicons(FPlaces.Micons, kind);
  AttributesChanged();
}

TZorMiconList TZorCurve::ImagesOf(const TZorMicroConnect& joint, const TZorCurve& source) const {
  TZorMiconList images;
  const auto place = [&](TZorMicroConnect image, double param, double size) {
    // A size that is equal but for rounding keeps its exact value.
    if (!fEqual(size, image.Size)) image.Size = size;
    if (auto placed = PlacedAt(std::move(image), param)) images.push_back(std::move(*placed));
  };
  if (joint.IsStopPoint()) {
    const TNearestPoint nearest = GetClosedPointTo(source.PointAtParam(joint.StartParam));
    if (nearest.Distance <= kCopyTolerance) place(joint, nearest.Param, 0);
    return images;
  }
  if (!(source.LengthBetween(joint.StartParam, joint.EndParam) > 0)) return images;
  for (const TSegInterval& range : SharedRanges(*this, source.GeometryForward(joint.StartParam, joint.EndParam))) {
    // Anything shorter only touches the joint, or crosses it.
    const double size = LengthBetween(range.Start, range.End);
    // Half the joint's size is the limit for tiny joints: one of 0.01 mm needs more than 0.005 mm
    // in common, one of 0.5 mm more than 0.01 mm.
    if (size > std::min(kCopyTolerance, joint.Size / 2)) place(joint, range.Start, size);
  }
  return images;
}

void TZorCurve::CopyMicroConnects(const TZorCurve& source, bool replace) {
  if (&source == this) return;
  TZorMiconList entries = replace ? TZorMiconList{} : GetMiconList();
  for (const TZorMicroConnect& joint : source.GetMiconList()) {
    for (TZorMicroConnect& image : ImagesOf(joint, source)) {
      const auto covers = [&](const TZorMicroConnect& known) { return IsCoveredBy(image, known, *this); };
      // Images are also checked against those added before them, so overlapping joints of the
      // source do not pile up.
      if (std::ranges::none_of(entries, covers)) entries.push_back(std::move(image));
    }
  }
  AssignMiconList(std::move(entries));
}

void TZorCurve::AssignPlaces(const TZorCurve& source) {
  const auto carry = [&](double param) { return CarryParam(source, param, *this); };
  TPlaces places{GetIsClosed() ? Canonical(carry(source.PathStartParam()), kDefaultEpsilon) : 0, {}};
  for (const TZorMicroConnect& joint : source.GetMiconList()) {
    const double middle = source.ParamAtLength(joint.Size / 2, joint.StartParam);
    // If this curve runs the other way, the joint's end is its start here: 2 to 5 mm on a 10 mm
    // line becomes 5 to 8 mm on the reversed one. The directions are compared at the middle of the
    // joint, away from corners at its ends.
    const bool runsOtherWay = source.TangentAfter(middle).DotMul(TangentAfter(carry(middle))) < 0;
    if (auto placed = PlacedAt(joint, carry(runsOtherWay ? joint.EndParam : joint.StartParam)))
      places.Micons.push_back(std::move(*placed));
  }
  Set(FPlaces, std::move(places));
}

TCurveList TZorCurve::ExplodeMicroConnects() const {
  std::vector<TCutStretch> stretches = TCutCourse(*this).Stretches(Length());
  if (std::ranges::none_of(stretches, &TCutStretch::Joint)) return {CloneOf(*this)};
  // A cut start between two joints divides nothing: the last cut runs on into the first.
  if (GetIsClosed() && !stretches.front().Joint && !stretches.back().Joint) {
    // With a length of 100, cuts from 0 to 20 and from 90 to 100 become one from 90 to 120.
    stretches.back().To += stretches.front().To;
    stretches.erase(stretches.begin());
  }
  const TCurvePtr withoutJoints = CloneOf(*this);
  withoutJoints->ClearMicroConnects(TMiconKind::Joint);
  TCurveList pieces;
  const TZorMicroConnect* jointBefore = nullptr;
  for (const TCutStretch& stretch : stretches) {
    if (stretch.Joint) {
      // A cut that comes before any joint finds null here and keeps the curve's own lead-in. Of
      // joints that follow each other directly, the last one starts the next piece.
      jointBefore = stretch.Joint;
    } else if (TCurvePtr piece = PieceBetweenJoints(*withoutJoints, stretch, jointBefore)) {
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

}  // namespace dravik
