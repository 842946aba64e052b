#include "CAD/Dravik/leads/CheckModifyLeadlineAlgorithm.h"

#include "CAD/Dravik/leads/LeadLines.h"
#include "CAD/Dravik/leads/ReferenceContour.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorPolyCurve.h"
#include "host/types/MathUtils.h"

namespace dravik::leads {
namespace {

constexpr int kProgressInterval = 20;
constexpr int kCandidateCount = 6;
constexpr double kAngleStep = DegToRad(10);
constexpr int kStepsInHalfTurn = 18;
constexpr double kMinTrialAngle = DegToRad(1);
constexpr double kMaxTrialAngle = DegToRad(179);
constexpr double kMinLeadLength = 0.001;
/// Larger values are mistakes. Such arcs would take minutes to sample, and along such lines crossings get lost in the
/// rounding, so they are illegal without being tested.
constexpr double kMaxLeadLength = 100'000;
constexpr double kMaxLeadRadius = 1000;
/// A length that comes from coordinates may fall this short of the one that they were made with.
constexpr double kLengthNoise = 1e-9;
/// What lies nearer than this along a lead is the contour that it starts from.
constexpr double kMinFitDistance = 0.1;

/// Only such a lead is turned, and fitted into the free space.
bool HasStraightPiece(TLeadKind kind) { return kind == TLeadKind::Line || kind == TLeadKind::LineArc; }

/// A lead that a common-line path had no room for. It stays illegal, as no repair gives it one.
bool IsLeftOut(const TZorLeadParam& lead) { return lead.Kind == TLeadKind::None && !lead.IsValid; }
bool HasLeftOut(const TLeadPair& pair) { return IsLeftOut(pair.LeadIn) || IsLeftOut(pair.LeadOut); }

bool IsTooLong(TLeadKind kind, double length) { return HasStraightPiece(kind) && length > kMaxLeadLength; }

/// No repair helps such a lead, as none changes a radius.
bool IsTooWide(TLeadKind kind, double arcRadius, double holeRadius) {
  return (kind != TLeadKind::Line && arcRadius > kMaxLeadRadius) || holeRadius > kMaxLeadRadius;
}

/// The length with which a lead at right angles to a round hole reaches its centre; nothing for any other lead.
std::optional<double> LengthToHoleCenter(const TZorCurve& curve, TLeadKind kind, double angle) {
  if (curve.GetIsFill() || kind != TLeadKind::Line || !fEqual(angle, kHalfPi)) return std::nullopt;
  const auto* circle = dynamic_cast<const TZorCircle*>(&curve.ToolPath());
  return circle ? std::optional(circle->GetRadius()) : std::nullopt;
}

/// The lengths at which a lead is tried, each once: its own, then the one that fits and a quarter of its own.
template <class TFitLength>
std::vector<double> CalcTryLengths(const TZorCurve& curve, TLeadKind kind, double angle, double length,
                                   const TFitLength& fitLength) {
  std::vector<double> lengths{length};
  if (const auto radius = LengthToHoleCenter(curve, kind, angle)) {
    lengths.push_back(*radius);
  } else {
    lengths.push_back(HasStraightPiece(kind) ? fitLength().value_or(length) : length);
    lengths.push_back(length / 4);
  }
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
  return lengths;
}

/// An open curve with material on one side, such as the stretch of a contour between two tabs.
bool IsPieceOfContour(const TZorCurve& curve) {
  if (curve.GetIsClosed()) return false;
  const auto* poly = dynamic_cast<const TZorPolyCurve*>(&curve);
  return poly ? poly->GetFlagBit(TZorPolyCurve::kDirectionGivenBit) : dynamic_cast<const TZorArc*>(&curve) != nullptr;
}

/// Such a piece has no inside for the side test, so the side is read off where it passes nearest to the free end.
bool EndsBehindPiece(const TLeadLine& lead, const TZorCurve& curve) {
  if (!IsPieceOfContour(curve)) return false;
  const TZorCurve& path = curve.ToolPath();
  const double param = path.ParamAtPoint(lead.FreeEnd());
  const TPoint2D way = path.TangentBefore(param) + path.TangentAfter(param);
  const double toLeft = way.CrossMul(lead.FreeEnd() - path.PointAtParam(param));
  return fGreat(path.IsScrapOnRight() ? toLeft : -toLeft, 0);
}

/// A lead on a vertex moves to other corners, any other lead to edges.
std::vector<double> CalcCandidateLeadPos(const TZorCurve& curve, const TLABPolyline& reference, double param) {
  if (!curve.GetIsClosed() || !reference.IsClosed()) return {};
  return TMathUtils::IsInteger(param)
             ? TLeadLineCalculator::CalcCandidateLeadPossInCorner(curve, reference, kCandidateCount)
             : TLeadLineCalculator::CalcCandidateLeadPossInLongEdge(curve, reference, kCandidateCount);
}

TLeadLineCheckParam MovedTo(TLeadLineCheckParam pair, const TZorCurve& curve, double param) {
  pair.LeadInParam = pair.LeadOutParam = param;
  pair.LeadInPoint = pair.LeadOutPoint = curve.PointAtParam(param);
  return pair;
}

/// What the search found at one position.
struct TFindings {
  std::optional<TLeadLineCheckParam> LeadIn;
  std::optional<TLeadLineCheckParam> LeadOut;

  bool IsComplete() const { return LeadIn && LeadOut; }
  bool IsEmpty() const { return !LeadIn && !LeadOut; }

  /// `pair` with the sides that were found.
  TLeadLineCheckParam AppliedTo(const TLeadLineCheckParam& pair, bool isMoved) const {
    TLeadLineCheckParam result = LeadIn.value_or(pair);
    if (LeadIn) {
      result.IsLeadInValid = true;
      result.DoesLeadInChanged |= isMoved;
    }
    if (LeadOut) {
      result.LeadOutLength = LeadOut->LeadOutLength;
      result.LeadOutRadian = LeadOut->LeadOutRadian;
      result.IsLeadOutValid = true;
      result.DoesLeadOutChanged = LeadOut->DoesLeadOutChanged || isMoved;
    }
    return result;
  }
};

}  // namespace

TCheckModifyLeadlineAlgorithm::TCheckModifyLeadlineAlgorithm(const TLeadCheckPart& part, std::vector<TLeadPairs> leads,
                                                             double tolerance, bool checkInFillArea)
    : FPart(part),
      FObstacles(part),
      FLeadLineParams(std::move(leads)),
      FNewLeadParams(FLeadLineParams.size()),
      FTolerance(tolerance),
      FDoesCheckInFillArea(checkInFillArea) {
  Assert(FLeadLineParams.size() == part.Curves.size(), "Every curve needs its list of leads.");
}

std::vector<int> TCheckModifyLeadlineAlgorithm::CheckAndCalcLeadParams(const std::vector<int>& order,
                                                                       const TLeadEditFlags& allowed,
                                                                       const TShowProgressTool* progress) {
  std::vector<int> illegal;
  for (int done = 0; const int index : order) {
    if (progress && done % kProgressInterval == 0) progress->Show({}, static_cast<double>(done) / CountOf(order));
    if (FPart.Curves.at(index).NeedCheck && !CheckAndModifyLeadParam(index, allowed)) illegal.push_back(index);
    ++done;
  }
  if (progress) progress->Show({}, 1);
  return illegal;
}

const TLeadPairs& TCheckModifyLeadlineAlgorithm::NewLeadParams(int curveIndex) const {
  const TLeadPairs& found = FNewLeadParams.at(curveIndex);
  return found.empty() ? FLeadLineParams[curveIndex] : found;
}

std::vector<double> TCheckModifyLeadlineAlgorithm::CalcTryRadians(double angle) {
  std::vector<double> angles{angle};
  for (int step = 1; step <= kStepsInHalfTurn; ++step) {
    if (const double lower = angle - step * kAngleStep; lower >= kMinTrialAngle) angles.push_back(lower);
    if (const double upper = angle + step * kAngleStep; upper <= kMaxTrialAngle) angles.push_back(upper);
  }
  return angles;
}

std::vector<double> TCheckModifyLeadlineAlgorithm::CalcTryLeadInLineRadians(double angle) {
  std::vector<double> angles{angle};
  for (int step = 0; step < 2 * kStepsInHalfTurn; ++step) angles.push_back(step * kAngleStep);
  return angles;
}

bool TCheckModifyLeadlineAlgorithm::CheckAndModifyLeadParam(int curveIndex, const TLeadEditFlags& allowed) {
  const bool hasLeftOut = std::ranges::any_of(FLeadLineParams[curveIndex], &HasLeftOut);
  if (std::ranges::none_of(FLeadLineParams[curveIndex], &TLeadPair::HasLead)) return !hasLeftOut;
  const TLeadCheckCurve& entry = FPart.Curves[curveIndex];
  TSubject subject{entry, *entry.Curve, ReferenceContour(*entry.Curve), allowed};
  if (subject.Curve.GetIsBeveLingShape() > 0) subject.Allowed.Position = subject.Allowed.Angle = false;

  bool isLegal = true;
  TLeadPairs& pairs = FNewLeadParams[curveIndex] = FLeadLineParams[curveIndex];
  for (int i = 0; i < CountOf(pairs); ++i) {
    if (!pairs[i].HasLead()) continue;
    const TLeadLineCheckParam result =
        CheckAndModifyOneLeadParam(subject, {subject.Curve, pairs[i], entry.IsCommon}, i > 0);
    const TLeadPair before = pairs[i];
    pairs[i] = result.ToZorLeadParam(pairs[i]);
    pairs[i].LeadIn.IsValid &= !IsLeftOut(before.LeadIn);
    pairs[i].LeadOut.IsValid &= !IsLeftOut(before.LeadOut);
    isLegal = isLegal && result.IsLeadInValid && result.IsLeadOutValid;
  }
  return isLegal && !hasLeftOut;
}

TLeadLineCheckParam TCheckModifyLeadlineAlgorithm::CheckAndModifyOneLeadParam(const TSubject& subject,
                                                                              TLeadLineCheckParam pair,
                                                                              bool micro) const {
  pair.IsLeadInValid = pair.LeadInType == TLeadKind::None;
  pair.IsLeadOutValid = pair.LeadOutType == TLeadKind::None;
  const TFindings inPlace{FindLeadIn(subject, pair, micro), FindLeadOut(subject, pair)};
  TLeadLineCheckParam best = inPlace.AppliedTo(pair, false);
  if (inPlace.IsComplete() || micro || !subject.Allowed.Position) return best;

  // Short of a position for both sides, the first one that suits either is taken.
  bool hasOneSide = !inPlace.IsEmpty();
  for (const double param : CalcCandidateLeadPos(subject.Curve, subject.Reference, pair.LeadInParam)) {
    const TLeadLineCheckParam moved = MovedTo(pair, subject.Curve, param);
    const TFindings found{FindLeadIn(subject, moved, false), FindLeadOut(subject, moved)};
    if (found.IsComplete()) return found.AppliedTo(moved, true);
    if (!found.IsEmpty() && !std::exchange(hasOneSide, true)) best = found.AppliedTo(moved, true);
  }
  return best;
}

std::optional<TLeadLineCheckParam> TCheckModifyLeadlineAlgorithm::FindLeadIn(const TSubject& subject,
                                                                             const TLeadLineCheckParam& record,
                                                                             bool micro) const {
  if (record.LeadInType == TLeadKind::None) return record;
  const double holeRadius = record.LeadInByHole ? record.LeadInHoleRadius : 0;
  if (IsTooWide(record.LeadInType, record.LeadInRadius, holeRadius)) return std::nullopt;
  const bool isStraight = record.LeadInType == TLeadKind::Line;
  std::vector<double> angles{record.LeadInRadian};
  if (subject.Allowed.Angle && HasStraightPiece(record.LeadInType))
    angles = isStraight ? CalcTryLeadInLineRadians(record.LeadInRadian) : CalcTryRadians(record.LeadInRadian);
  std::vector<double> lengths{record.LeadInLength};

  for (int a = 0; a < CountOf(angles); ++a) {
    TLeadLineCheckParam trial = record;
    if (a > 0 && isStraight) trial.SetLeadInByParam = false;
    // Lengths are fitted at the record's own angle, so the first turned trial settles them for all later ones.
    if (subject.Allowed.Length && a <= 1) {
      lengths = CalcTryLengths(subject.Curve, record.LeadInType, record.LeadInRadian, record.LeadInLength,
                               [&] { return CalcFitLength(CalcLeadInLine(subject.Curve, trial, micro)); });
    }
    trial.LeadInRadian = angles[a];
    for (int l = 0; l < CountOf(lengths); ++l) {
      if (IsTooLong(record.LeadInType, lengths[l])) continue;
      trial.LeadInLength = lengths[l];
      trial.DoesLeadInChanged = a > 0 || l > 0;
      if (CheckLeadLine(subject, CalcLeadInLine(subject.Curve, trial, micro), holeRadius)) return trial;
    }
  }
  return std::nullopt;
}

std::optional<TLeadLineCheckParam> TCheckModifyLeadlineAlgorithm::FindLeadOut(const TSubject& subject,
                                                                              const TLeadLineCheckParam& record) const {
  if (record.LeadOutType == TLeadKind::None) return record;
  if (IsTooWide(record.LeadOutType, record.LeadOutRadius, 0)) return std::nullopt;
  std::vector<double> angles{record.LeadOutRadian};
  if (subject.Allowed.Angle && HasStraightPiece(record.LeadOutType)) angles = CalcTryRadians(record.LeadOutRadian);
  std::vector<double> lengths{record.LeadOutLength};

  for (int a = 0; a < CountOf(angles); ++a) {
    if (subject.Allowed.Length && a <= 1) {
      const bool byRecord = a > 0 && record.LeadInType == TLeadKind::Line;
      lengths = CalcTryLengths(subject.Curve, record.LeadOutType, record.LeadOutRadian, record.LeadOutLength,
                               [&] { return CalcFitLength(CalcLeadOutLine(subject.Curve, record, byRecord)); });
    }
    TLeadLineCheckParam trial = record;
    trial.LeadOutRadian = angles[a];
    for (int l = 0; l < CountOf(lengths); ++l) {
      if (IsTooLong(record.LeadOutType, lengths[l])) continue;
      trial.LeadOutLength = lengths[l];
      trial.DoesLeadOutChanged = a > 0 || l > 0;
      if (CheckLeadLine(subject, CalcLeadOutLine(subject.Curve, trial, true), 0)) return trial;
    }
  }
  return std::nullopt;
}

std::optional<double> TCheckModifyLeadlineAlgorithm::CalcFitLength(const TLeadLine& lead) const {
  if (!lead.HasExtent()) return std::nullopt;
  const std::optional<double> freeWay = FObstacles.CalcMinCrossDist(lead.OuterSegment(), kMinFitDistance);
  return freeWay ? std::optional(*freeWay / 2) : std::nullopt;
}

bool TCheckModifyLeadlineAlgorithm::CheckLeadLine(const TSubject& subject, TLeadLine lead, double holeRadius) const {
  if (!lead.HasExtent()) return true;
  if (fSmall(lead.Line.TotalLength(), kMinLeadLength, kLengthNoise)) return false;
  AddToleranceAndHole(lead, FTolerance, holeRadius);
  const bool avoidsFillArea = FDoesCheckInFillArea && subject.Curve.GetIsBeveLingShape() <= 0;
  // A piece of a common-line path has material on both sides in turn, so its side tells nothing there: the parts
  // that it cuts do.
  return !FObstacles.CrossesBorder(lead) && !TLeadLineCalculator::CheckCross(lead, subject.Reference, true) &&
         (subject.Entry.IsCommon || !EndsBehindPiece(lead, subject.Curve)) &&
         !FObstacles.CrossesClipShape(lead, subject.Entry) && !FObstacles.CrossesBevelingShape(lead, subject.Entry) &&
         !(avoidsFillArea && FObstacles.EndsInFillArea(lead));
}

}  // namespace dravik::leads
