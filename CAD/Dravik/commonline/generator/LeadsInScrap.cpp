#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"
#include "CAD/Dravik/leads/CheckModifyLeadlineAlgorithm.h"
#include "CAD/Dravik/leads/LeadLines.h"
#include "CAD/Dravik/leads/ReferenceContour.h"
#include "host/kernel/ZorInsert.h"
#include "host/types/Crossings.h"

namespace dravik::commonline {
namespace {

/// Closer than this to a contour counts as on it, not inside.
constexpr double kMaterialMargin = 0.01;
/// A lead shorter than this is taken off.
constexpr double kShortestLead = 0.01;
constexpr int kCirclePlaces = 8;
/// A cut that starts this near the end of another goes on from it, as the fast-pierce check has it.
constexpr double kFollowDistance = 0.02;
/// Starts closer together than this along a contour are one start to the fast-pierce check, and no lead tells them
/// apart: a contour drawn with sides shorter than it is tried no more finely.
constexpr double kStartSpacing = kFollowDistance;

TCurveList ClosedCurvesOf(const TShapePtr& part) {
  TCurveList curves;
  const TZorShapeList members = As<TZorInsert>(part) ? MembersOf(part) : TZorShapeList{part};
  for (const TCurvePtr& curve : OfClass<TZorCurve>(members)) {
    if (!curve->IsDeleted() && curve->GetIsClosed()) curves.push_back(curve);
  }
  return curves;
}

/// The lead, cut back to `run` from its contact; none when that leaves nothing.
TZorLeadParam Shortened(TZorLeadParam lead, double run) {
  if (run < kShortestLead) {
    lead.Kind = TLeadKind::None;
    return lead;
  }
  const double arc = lead.Kind == TLeadKind::Line ? 0 : lead.ArcRadius * std::min(std::abs(lead.Angle), kTwoPi);
  if (lead.Kind == TLeadKind::Line) {
    lead.Length = run;
  } else if (lead.Kind == TLeadKind::LineArc && run >= arc) {
    lead.Length = run - arc;
  } else if (arc > 0) {
    lead.Kind = TLeadKind::Arc;
    lead.Angle *= run / arc;
  }
  return lead;
}

/// The lead turned as the lead check's repair turns it, its own angle left out: a straight lead-in in every tenth
/// degree of the full turn, any other lead with a straight piece in steps of 10 degrees from its own angle. An arc is
/// never turned.
std::vector<TZorLeadParam> Turnings(const TZorLeadParam& asked, bool isLeadIn) {
  using leads::TCheckModifyLeadlineAlgorithm;
  const bool isStraight = asked.Kind == TLeadKind::Line;
  if (!(isStraight && isLeadIn) && !(asked.IsByParam && (isStraight || asked.Kind == TLeadKind::LineArc))) return {};
  const std::vector<double> angles = isStraight && isLeadIn
                                         ? TCheckModifyLeadlineAlgorithm::CalcTryLeadInLineRadians(asked.Angle)
                                         : TCheckModifyLeadlineAlgorithm::CalcTryRadians(asked.Angle);
  std::vector<TZorLeadParam> turnings;
  for (auto angle = std::next(angles.begin()); angle != angles.end(); ++angle) {
    TZorLeadParam& turned = turnings.emplace_back(asked);
    turned.Angle = *angle;
    // The repair takes such a lead-in's angle as a direction of its own.
    if (isStraight && isLeadIn) turned.IsByParam = false;
  }
  return turnings;
}

/// How far apart two turnings of one lead lie: a direction of its own goes round the full turn.
double AngleBetween(const TZorLeadParam& a, const TZorLeadParam& b) {
  const double apart = a.Angle - b.Angle;
  return std::abs(a.IsByParam ? apart : std::remainder(apart, kTwoPi));
}

/// Of the turnings, by whether each is free, the free one that lies farthest in angle from any that is not, or from
/// the contour for an angle taken from it, so that the lead points into the open scrap rather than along a part; the
/// first of equals in the order of the lead check's repair. None where none is free.
std::optional<TZorLeadParam> MostOpenTurning(const std::vector<TZorLeadParam>& turnings,
                                             const std::vector<bool>& isFree) {
  std::optional<TZorLeadParam> best;
  double widest = -1;
  for (size_t i = 0; i < turnings.size(); ++i) {
    if (!isFree[i]) continue;
    const TZorLeadParam& turned = turnings[i];
    double room = turned.IsByParam ? std::min(turned.Angle, kPi - turned.Angle) : kPi;
    for (size_t j = 0; j < turnings.size(); ++j) {
      if (!isFree[j]) room = std::min(room, AngleBetween(turned, turnings[j]));
    }
    if (room > widest + kDefaultEpsilon) std::tie(best, widest) = std::pair(turned, room);
  }
  return best;
}

/// A straight lead turned to a direction of its own may reach a closed contour from its material side, through a point
/// where parts touch; the lead check's side test on the contour tells.
bool ComesFromTheScrapSide(const TCurvePtr& lead, bool isLeadIn, const TLABPolyline& reference) {
  leads::TLeadLine line{.IsLeadIn = isLeadIn, .Kind = TLeadKind::Line};
  line.Line.Points = {lead->GetStartPoint(), lead->GetEndPoint()};
  return !leads::TLeadLineCalculator::CheckCross(line, reference, true);
}

/// Where a later cut goes on from the end of this one, the cut keeps its way.
bool IsFollowed(const TZorCurve& cut, std::span<const TCurvePtr> later) {
  const TPoint2D end = cut.GetPathEnd();
  return std::ranges::any_of(
      later, [&](const TCurvePtr& next) { return next->GetPathStart().DistanceTo(end) <= kFollowDistance; });
}

/// The side test of a closed cut's turned leads, with the cut's reference contour made once, when it is first needed.
class TSideTest {
 public:
  explicit TSideTest(const TZorCurve& cut) : FCut(cut) {}

  bool Passes(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) {
    if (param.IsByParam || !FCut.GetIsClosed()) return true;
    if (!FReference) FReference = leads::ReferenceContour(FCut);
    return ComesFromTheScrapSide(lead, isLeadIn, *FReference);
  }

 private:
  const TZorCurve& FCut;
  std::optional<TLABPolyline> FReference;
};

/// Of the lead's turnings, the most open of those at which `isFree` holds; none where it holds at none.
template <class TIsFree>
std::optional<TZorLeadParam> FreeTurning(const TZorLeadParam& asked, bool isLeadIn, TIsFree isFree) {
  const std::vector<TZorLeadParam> turnings = Turnings(asked, isLeadIn);
  std::vector<bool> free;
  free.reserve(turnings.size());
  for (const TZorLeadParam& turned : turnings) free.push_back(isFree(turned));
  return MostOpenTurning(turnings, free);
}

/// Where the lead of a cut does not fit, it is first looked for whole, as it was asked: turned at the cut's start, then
/// at the cut's other starts, and on an open cut from its other end. Only then is it cut back, and only where nothing
/// of it lies in the scrap taken off.
class TLeadKeeper {
 public:
  TLeadKeeper(const TPartMaterial& material, double clearance) : FMaterial(material), FClearance(clearance) {}

  void Keep(TZorCurve& cut, std::span<const TCurvePtr> later) const {
    KeepJointLeads(cut);
    if (IsFree(cut)) return;
    const TAskedLeads asked{cut.GetLeadIn(), cut.GetLeadOut()};
    if (TurnToFree(cut)) return;
    if (cut.GetIsClosed()) {
      if (!cut.GetIsStartHeld() && MoveToFreeStart(cut, asked)) return;
    } else if (CanRunTheOtherWay(cut, later) && ReverseToFree(cut, asked)) {
      return;
    }
    CutBack(cut);
  }

 private:
  /// The share of the lead that is free; 1 without a lead.
  double FreeShare(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) const {
    return lead ? FreeRun(lead, param, isLeadIn) / lead->Length() : 1;
  }
  /// The smaller share of the two leads: 1 when both are free.
  double FreeShare(const TZorCurve& cut) const {
    return std::min(FreeShare(cut.GetLeadInCurve(), cut.GetLeadIn(), true),
                    FreeShare(cut.GetLeadOutCurve(), cut.GetLeadOut(), false));
  }

  double ClearanceOf(const TZorLeadParam& lead) const {
    return lead.HasHole ? std::max(FClearance, lead.HoleRadius) : FClearance;
  }
  double FreeRun(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) const {
    return FMaterial.FreeRun(*lead, param.Kind, isLeadIn, ClearanceOf(param));
  }
  /// A lead whose free end lies in a part is not free, which is quickly seen; the others are followed.
  bool IsFreeLead(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) const {
    if (!lead) return true;
    if (FMaterial.Holds(isLeadIn ? lead->GetStartPoint() : lead->GetEndPoint())) return false;
    return FreeRun(lead, param, isLeadIn) >= lead->Length();
  }
  bool IsFreeLeadIn(const TZorCurve& cut) const { return IsFreeLead(cut.GetLeadInCurve(), cut.GetLeadIn(), true); }
  bool IsFreeLeadOut(const TZorCurve& cut) const { return IsFreeLead(cut.GetLeadOutCurve(), cut.GetLeadOut(), false); }
  bool IsFree(const TZorCurve& cut) const { return IsFreeLeadIn(cut) && IsFreeLeadOut(cut); }

  /// The lead as it was asked if that is free, else the most open of its turnings that are free, set on the cut; the
  /// lead stays as it was where there is none.
  bool TurnLead(TZorCurve& cut, bool isLeadIn) const {
    const auto isFree = [&] { return isLeadIn ? IsFreeLeadIn(cut) : IsFreeLeadOut(cut); };
    const auto set = [&](const TZorLeadParam& lead) { isLeadIn ? cut.SetLeadIn(lead) : cut.SetLeadOut(lead); };
    if (isFree()) return true;
    const TZorLeadParam asked = isLeadIn ? cut.GetLeadIn() : cut.GetLeadOut();
    TSideTest sideTest(cut);
    const std::optional<TZorLeadParam> turned = FreeTurning(asked, isLeadIn, [&](const TZorLeadParam& trial) {
      set(trial);
      return isFree() && sideTest.Passes(isLeadIn ? cut.GetLeadInCurve() : cut.GetLeadOutCurve(), trial, isLeadIn);
    });
    set(turned.value_or(asked));
    return turned.has_value();
  }
  /// Both leads as asked or turned at the cut's start. A lead that is free turned stays so, whatever the other does.
  bool TurnToFree(TZorCurve& cut) const {
    const bool leadIn = TurnLead(cut, true);
    return TurnLead(cut, false) && leadIn;
  }

  /// The vertices, nearest first, then the middles of the segments, nearest first; a circle's eight places. Going round
  /// from the cut's start, a vertex or middle nearer along the contour than the start spacing to the last one kept, or
  /// to the cut's start on coming back to it, is left out, so that the starts are bounded by the length of the contour
  /// and not by how finely it is drawn.
  static std::vector<double> Starts(const TZorCurve& cut) {
    const TZorCurve& path = cut.ToolPath();
    const TPoint2D from = path.GetPathStart();
    const auto distance = [&](double param) { return path.PointAtParam(param).DistanceTo(from); };
    const int count = static_cast<int>(std::floor(path.EndParam() + kDefaultEpsilon));
    std::vector<double> starts;
    if (count <= 1) {
      for (int place = 0; place < kCirclePlaces; ++place) starts.push_back(path.EndParam() * place / kCirclePlaces);
      std::ranges::stable_sort(starts, {}, distance);
      return starts;
    }
    const TLABPolyline& geometry = path.Geometry();
    const double perimeter = geometry.Length();
    std::vector<double> middles;
    double along = 0;
    double kept = -std::numeric_limits<double>::infinity();
    const auto keep = [&](std::vector<double>& into, double param, double at) {
      if (!starts.empty() && (at - kept < kStartSpacing || perimeter - at < kStartSpacing)) return;
      into.push_back(param);
      kept = at;
    };
    for (int vertex = 0; vertex < count; ++vertex) {
      keep(starts, vertex, along);
      keep(middles, vertex + 0.5, along + geometry[vertex].LengthAtParam(0.5));
      along += geometry[vertex].Length();
    }
    const auto nearer = [&](double a, double b) { return distance(a) < distance(b); };
    std::ranges::stable_sort(starts, nearer);
    std::ranges::stable_sort(middles, nearer);
    starts.insert(starts.end(), middles.begin(), middles.end());
    return starts;
  }

  struct TAskedLeads {
    TZorLeadParam LeadIn;
    TZorLeadParam LeadOut;

    void SetOn(TZorCurve& cut) const {
      cut.SetLeadIn(LeadIn);
      cut.SetLeadOut(LeadOut);
    }
  };

  /// The first start where both leads are free as they were asked, else the first where they are free turned. Failing
  /// both, it takes the first of the starts where the most of the asked leads is free, if that is more than at the
  /// start it had, and there keeps a lead that is free turned.
  bool MoveToFreeStart(TZorCurve& cut, const TAskedLeads& asked) const {
    asked.SetOn(cut);
    double best = cut.PathStartParam();
    double bestShare = FreeShare(cut);
    const std::vector<double> starts = Starts(cut);
    for (const double start : starts) {
      cut.SetPathStart(cut.ToolPath().PointAtParam(start));
      const double share = FreeShare(cut);
      if (share >= 1) return true;
      if (share > bestShare) std::tie(best, bestShare) = std::pair(cut.PathStartParam(), share);
    }
    for (const double start : starts) {
      cut.SetPathStart(cut.ToolPath().PointAtParam(start));
      if (TurnToFree(cut)) return true;
      asked.SetOn(cut);
    }
    cut.SetPathStartParam(best);
    TurnToFree(cut);
    return false;
  }

  /// An open cut whose leads the strategy has not tied to its ends: no joint, gap or over-cut, and no later cut that
  /// goes on from its end.
  static bool CanRunTheOtherWay(const TZorCurve& cut, std::span<const TCurvePtr> later) {
    return cut.GetMiconList().empty() && cut.GetLeadIn().OffsetPos == 0 && cut.GetLeadOut().CutEndShift() == 0 &&
           !IsFollowed(cut, later);
  }

  /// The cut from its other end, with its leads as asked or turned; it keeps its way and its leads where they are not
  /// free so.
  bool ReverseToFree(TZorCurve& cut, const TAskedLeads& asked) const {
    const TAskedLeads kept{cut.GetLeadIn(), cut.GetLeadOut()};
    cut.ReverseDir();
    asked.SetOn(cut);
    if (TurnToFree(cut)) return true;
    cut.ReverseDir();
    kept.SetOn(cut);
    return false;
  }

  /// A lead with no free lead of its kind in reach: cut back to its free run where that is any, else kept whole where
  /// it lies in the scrap, else taken off.
  TZorLeadParam Settled(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) const {
    if (const double run = FreeRun(lead, param, isLeadIn); run >= kShortestLead) return Shortened(param, run);
    const bool liesInScrap = FMaterial.FreeRun(*lead, param.Kind, isLeadIn, 0) >= lead->Length();
    return liesInScrap ? param : Shortened(param, 0);
  }

  /// A joint stays where it was placed, so a lead after it that is not free is turned, or else settled.
  void KeepJointLeads(TZorCurve& cut) const {
    TZorMiconList joints = cut.GetMiconList();
    bool isChanged = false;
    for (TZorMicroConnect& joint : joints) {
      if (IsFreeLead(JointLeadOf(cut, joint), joint.LeadIn, true)) continue;
      isChanged = true;
      if (TurnJointLead(cut, joint)) continue;
      joint.LeadIn = Settled(JointLeadOf(cut, joint), joint.LeadIn, true);
      joint.IsLeadValid = false;
    }
    if (isChanged) cut.AssignMiconList(std::move(joints));
  }
  bool TurnJointLead(const TZorCurve& cut, TZorMicroConnect& joint) const {
    const TZorLeadParam asked = joint.LeadIn;
    TSideTest sideTest(cut);
    const std::optional<TZorLeadParam> turned = FreeTurning(asked, true, [&](const TZorLeadParam& trial) {
      joint.LeadIn = trial;
      const TCurvePtr lead = JointLeadOf(cut, joint);
      return IsFreeLead(lead, trial, true) && sideTest.Passes(lead, trial, true);
    });
    joint.LeadIn = turned.value_or(asked);
    return turned.has_value();
  }

  void CutBack(TZorCurve& cut) const {
    if (const TCurvePtr lead = cut.GetLeadInCurve(); !IsFreeLead(lead, cut.GetLeadIn(), true)) {
      cut.SetLeadIn(Settled(lead, cut.GetLeadIn(), true));
      cut.SetLeadInInvalid(true);
    }
    if (const TCurvePtr lead = cut.GetLeadOutCurve(); !IsFreeLead(lead, cut.GetLeadOut(), false)) {
      cut.SetLeadOut(Settled(lead, cut.GetLeadOut(), false));
      cut.SetLeadOutInvalid(true);
    }
  }

  const TPartMaterial& FMaterial;
  double FClearance;
};

}  // namespace

TPartMaterial::TPartMaterial(const TZorShapeList& parts) {
  for (const TShapePtr& part : parts) {
    const TCurveList curves = ClosedCurvesOf(part);
    const auto outline = std::ranges::find_if(curves, [](const TCurvePtr& curve) { return curve->GetIsFill(); });
    if (outline == curves.end()) continue;
    TPiece& piece = FPieces.emplace_back(TPiece{.Outline = (*outline)->ToolPath().Geometry()});
    for (const TCurvePtr& curve : curves) {
      if (curve != *outline) piece.Holes.push_back(curve->ToolPath().Geometry());
    }
  }
  FIndex = TBoxIndex::Of(FPieces, [](const TPiece& piece) { return piece.Outline.BoundBox(); });
}

bool TPartMaterial::Holds(TPoint2D point) const {
  return std::ranges::any_of(FIndex.Search(point), [&](int id) {
    const TPiece& piece = FPieces[id];
    return piece.Outline.RelationWithPoint(point, kMaterialMargin) == TPointRelation::Inside &&
           std::ranges::none_of(piece.Holes, [&](const TLABPolyline& hole) {
             return hole.RelationWithPoint(point, kMaterialMargin) != TPointRelation::Outside;
           });
  });
}

bool TPartMaterial::Clears(leads::TLeadLine lead, double clearance) const {
  if (Holds(lead.FreeEnd())) return false;
  leads::AddToleranceAndHole(lead, clearance, 0);
  return std::ranges::none_of(FIndex.Search(lead.Line.BoundBox(), kMaterialMargin), [&](int id) {
    const TPiece& piece = FPieces[id];
    const auto meets = [&](const TLABPolyline& contour) {
      return leads::TLeadLineCalculator::CheckCross(lead, contour, false);
    };
    return meets(piece.Outline) || std::ranges::any_of(piece.Holes, meets);
  });
}

namespace {

/// A crossing this near to its contact is the lead's own, as the lead check holds it.
constexpr double kContactReach = 0.01;
/// Closer than this a lead meets a contour, as in the lead check.
constexpr double kCrossTolerance = 1e-4;
/// How near to where its verdict turns a lead's free run is found.
constexpr double kRunPrecision = 1e-3;
/// The first stretch of a lead that is searched for contours near it; each after it is twice as long.
constexpr double kFirstStretch = 5;
/// How far the sides of the lead check's octagon lie from its centre, for a radius of 1.
const double kRingSideDistance = std::cos(kPi / 8);

/// Calls `meet` with the length along the path, from its start, of each point that it shares with `curve`; a stretch
/// that they share gives both its ends.
template <class TMeet>
void ForEachMeeting(const TLABPolyline& path, const TLABSegline& curve, const TMeet& meet,
                    double tol = kDefaultEpsilon) {
  const TRect2D box = curve.BoundBox();
  for (int index = 0; index < path.Count(); ++index) {
    if (!path[index].BoundBox().IntersectWith(box, tol)) continue;
    const TCrossings shared = CrossSegments(path[index], curve, tol);
    const auto at = [&](const TCrossing& crossing) {
      meet(path.LengthAtParam(index + crossing.ParamA), crossing.Point);
    };
    std::ranges::for_each(shared.Points, at);
    for (const TOverlap& overlap : shared.Overlaps) {
      at(overlap.From);
      at(overlap.To);
    }
  }
}

/// How far the path runs from its start before it meets the segment anywhere but at its start; infinity if it never
/// does.
double RunBeforeMeeting(const TLABPolyline& path, const TLABSegline& segment) {
  double run = std::numeric_limits<double>::infinity();
  const TPoint2D contact = path.StartPoint();
  ForEachMeeting(
      path, segment,
      [&](double along, TPoint2D point) {
        if (point.DistanceTo(contact) > kContactReach) run = std::min(run, along);
      },
      kCrossTolerance);
  return run;
}

/// The curves on which a point comes to `distance` from the segment: along either side of it and round its ends. A
/// Bezier stands for its chords.
std::vector<TLABSegline> BordersAtDistance(const TLABSegline& segment, double distance) {
  std::vector<TLABSegline> borders;
  const auto addRound = [&](TPoint2D point) { borders.emplace_back(TCircle2D{point, distance}); };
  const auto addBeside = [&](TLine2D line) {
    if (line.Length() <= 0) return;
    for (const TPoint2D side :
         {line.GetDirection().RotateCcw90() * distance, line.GetDirection().RotateCw90() * distance}) {
      borders.emplace_back(TLine2D{line.StartPt + side, line.EndPt + side});
    }
  };
  addRound(segment.StartPoint());
  addRound(segment.EndPoint());
  if (segment.IsLine()) {
    addBeside(segment.ToLine());
  } else if (segment.IsArc()) {
    const TArc2D& arc = segment.ToArc();
    for (const double radius : {arc.Radius - distance, arc.Radius + distance}) {
      if (radius > 0) borders.emplace_back(TArc2D{arc.Center, radius, arc.StartAngle, arc.SweepAngle});
    }
  } else {
    std::vector<TPoint2D> chords{segment.StartPoint()};
    segment.AppendSamples(kCrossTolerance, chords);
    for (std::size_t i = 1; i < chords.size(); ++i) {
      addBeside({chords[i - 1], chords[i]});
      addRound(chords[i]);
    }
  }
  return borders;
}

}  // namespace

std::pair<std::vector<TLABSegline>, double> TPartMaterial::SegmentsAlong(const TLABPolyline& path, double reach) const {
  std::vector<TLABSegline> segments;
  std::set<std::tuple<int, int, int>> seen;
  double run = path.Length();
  // Stretch by stretch, so that a long lead that soon meets a contour asks only about the parts near its start.
  for (double from = 0, stretch = kFirstStretch; from < run; from += stretch, stretch *= 2) {
    const TLABPolyline piece = path.Sub(path.ParamOfLength(from), path.ParamOfLength(std::min(run, from + stretch)));
    for (const int id : FIndex.Search(piece.BoundBox().InflatedRect(reach))) {
      const TPiece& part = FPieces[id];
      for (int contour = 0; contour <= CountOf(part.Holes); ++contour) {
        const TLABPolyline& geometry = contour == 0 ? part.Outline : part.Holes[contour - 1];
        // The path is drawn in chords; only the segments along each can meet it or bring its free end near.
        for (const TLABSegline& chord : piece.Segments()) {
          const std::vector<int> near = chord.IsLine() ? geometry.SegmentsNear(chord.ToLine(), reach)
                                                       : geometry.SegmentsNear(chord.BoundBox().InflatedRect(reach));
          for (const int index : near) {
            if (!seen.emplace(id, contour, index).second) continue;
            segments.push_back(geometry[index]);
            run = std::min(run, RunBeforeMeeting(path, geometry[index]));
          }
        }
      }
    }
  }
  return {std::move(segments), run};
}

double TPartMaterial::FreeRun(const TZorCurve& lead, TLeadKind kind, bool isLeadIn, double clearance) const {
  // Followed from its contact out to its free end. Where it first meets a contour is found on the chords in which the
  // lead check draws it, so that the two find the same crossings; a length along the chords stands for its share of
  // the lead's own length.
  const TLABPolyline curve = isLeadIn ? lead.Geometry().Reversed() : lead.Geometry();
  const double length = lead.Length();
  const TLABPolyline chords(leads::LeadLineOf(curve, isLeadIn, kind).Line);
  if (length <= 0 || chords.Length() <= 0) return 0;
  const auto pointAt = [&](double run) { return curve.PointByParam(curve.ParamOfLength(run)); };
  // The lead cut back to `run`, drawn anew as the lead check would draw it.
  const auto clears = [&](double run) {
    leads::TLeadLine line = leads::LeadLineOf(curve.Sub(0, curve.ParamOfLength(run)), isLeadIn, kind);
    if (isLeadIn) std::ranges::reverse(line.Line.Points);
    return Clears(std::move(line), clearance);
  };

  const auto [segments, chordRun] = SegmentsAlong(chords, clearance + kMaterialMargin);
  const bool meetsNone = chordRun >= chords.Length();
  // A lead that meets no contour lies wholly in the scrap or wholly in a part, and its free end tells which where the
  // ring keeps every contour farther from it than the margin of the material. A smaller ring lets an end lie in a
  // part, too near to its contour to be held, so there the stretches below are asked.
  const bool endTells = clearance * kRingSideDistance > kMaterialMargin;
  if (meetsNone && endTells && clears(length)) return length;
  const double meetingRun = meetsNone ? length : chordRun * length / chords.Length();

  // Beyond the first contour that it meets the lead is never free. Before that, its verdict changes only where its
  // free end comes onto the ring of the lead check round a contour, or to the margin of a part's material.
  std::vector<double> borders{0, meetingRun};
  const auto addBorder = [&](double along, TPoint2D) {
    if (along > 0 && along < meetingRun) borders.push_back(along);
  };
  for (const TLABSegline& segment : segments) {
    for (const TLABSegline& border : leads::RingBorders(segment, clearance, 0))
      ForEachMeeting(curve, border, addBorder);
    for (const TLABSegline& border : BordersAtDistance(segment, kMaterialMargin)) {
      ForEachMeeting(curve, border, addBorder);
    }
  }
  std::ranges::sort(borders);
  const auto middle = [&](std::size_t stretch) { return (borders[stretch] + borders[stretch + 1]) / 2; };
  // Nor does it run on where it has gone into a part.
  for (std::size_t stretch = 0; stretch + 1 < borders.size(); ++stretch) {
    if (Holds(pointAt(middle(stretch)))) {
      borders.resize(stretch + 1);
      break;
    }
  }
  if (meetsNone && !endTells && borders.back() >= length && clears(length)) return length;
  // The last stretch whose verdict is free, as near to its end as the check lets the lead run.
  for (std::size_t stretch = borders.size() - 1; stretch-- > 0;) {
    double free = middle(stretch);
    if (!clears(free)) continue;
    double bound = borders[stretch + 1];
    if (bound - free > kRunPrecision && clears(bound - kRunPrecision)) return bound - kRunPrecision;
    while (bound - free > kRunPrecision) {
      const double between = (free + bound) / 2;
      (clears(between) ? free : bound) = between;
    }
    return free;
  }
  return 0;
}

TCurvePtr JointLeadOf(const TZorCurve& cut, const TZorMicroConnect& joint) {
  if (joint.IsStopPoint() || joint.LeadIn.Kind == TLeadKind::None) return nullptr;
  TZorLeadParam lead = joint.LeadIn;
  lead.Param = joint.EndParam;
  return cut.GetMicroLeadCurve(lead);
}

void KeepLeadsInScrap(const TCurveList& cuts, const TPartMaterial& material, double clearance) {
  const TLeadKeeper keeper(material, clearance);
  for (auto cut = cuts.begin(); cut != cuts.end(); ++cut) keeper.Keep(**cut, {std::next(cut), cuts.end()});
}

}  // namespace dravik::commonline
