#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"
#include "CAD/Dravik/leads/LeadLines.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {
namespace {

/// Closer than this to a contour counts as on it, not inside.
constexpr double kMaterialMargin = 0.01;
/// The step in which a lead is followed from its contact.
constexpr double kRunStep = 0.05;
/// A lead shorter than this is taken off.
constexpr double kShortestLead = 0.01;
constexpr int kCirclePlaces = 8;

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

class TLeadKeeper {
 public:
  TLeadKeeper(const TPartMaterial& material, double clearance) : FMaterial(material), FClearance(clearance) {}

  void Keep(TZorCurve& cut) const {
    KeepJointLeads(cut);
    if (IsFree(cut)) return;
    if (cut.GetIsClosed() && !cut.GetIsStartHeld() && MoveToFreeStart(cut)) return;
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
  bool IsFreeLead(const TCurvePtr& lead, const TZorLeadParam& param, bool isLeadIn) const {
    return !lead || FreeRun(lead, param, isLeadIn) >= lead->Length();
  }
  bool IsFree(const TZorCurve& cut) const {
    return IsFreeLead(cut.GetLeadInCurve(), cut.GetLeadIn(), true) &&
           IsFreeLead(cut.GetLeadOutCurve(), cut.GetLeadOut(), false);
  }

  /// The vertices, nearest first, then the middles of the segments, nearest first; a circle's eight places.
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
    for (const double offset : {0.0, 0.5}) {
      const auto first = starts.insert(starts.end(), count, offset);
      for (int vertex = 0; vertex < count; ++vertex) first[vertex] += vertex;
      std::stable_sort(first, starts.end(), [&](double a, double b) { return distance(a) < distance(b); });
    }
    return starts;
  }

  /// Failing a free start, it takes the first of those where the most of the leads is free, if that is more than at
  /// the start it had.
  bool MoveToFreeStart(TZorCurve& cut) const {
    double best = cut.PathStartParam();
    double bestShare = FreeShare(cut);
    for (const double start : Starts(cut)) {
      cut.SetPathStart(cut.ToolPath().PointAtParam(start));
      const double share = FreeShare(cut);
      if (share >= 1) return true;
      if (share > bestShare) std::tie(best, bestShare) = std::pair(cut.PathStartParam(), share);
    }
    cut.SetPathStartParam(best);
    return false;
  }

  /// A joint stays where it was placed, so a lead after it that is not free is cut back.
  void KeepJointLeads(TZorCurve& cut) const {
    TZorMiconList joints = cut.GetMiconList();
    bool isCutBack = false;
    for (TZorMicroConnect& joint : joints) {
      const TCurvePtr lead = JointLeadOf(cut, joint);
      if (IsFreeLead(lead, joint.LeadIn, true)) continue;
      joint.LeadIn = Shortened(joint.LeadIn, FreeRun(lead, joint.LeadIn, true));
      joint.IsLeadValid = false;
      isCutBack = true;
    }
    if (isCutBack) cut.AssignMiconList(std::move(joints));
  }

  void CutBack(TZorCurve& cut) const {
    if (const TCurvePtr lead = cut.GetLeadInCurve(); !IsFreeLead(lead, cut.GetLeadIn(), true)) {
      cut.SetLeadIn(Shortened(cut.GetLeadIn(), FreeRun(lead, cut.GetLeadIn(), true)));
      cut.SetLeadInInvalid(true);
    }
    if (const TCurvePtr lead = cut.GetLeadOutCurve(); !IsFreeLead(lead, cut.GetLeadOut(), false)) {
      cut.SetLeadOut(Shortened(cut.GetLeadOut(), FreeRun(lead, cut.GetLeadOut(), false)));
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

double TPartMaterial::FreeRun(const TZorCurve& lead, TLeadKind kind, bool isLeadIn, double clearance) const {
  // A lead-in runs from its free end to its contact, a lead-out from its contact to its free end.
  const double length = lead.Length();
  const auto at = [&](double run) { return lead.PointAtParam(lead.ParamAtLength(isLeadIn ? length - run : run)); };
  double run = length;
  for (double along = kRunStep; along < length + kRunStep; along += kRunStep) {
    if (Holds(at(std::min(along, length)))) {
      run = along - kRunStep;
      break;
    }
  }
  // The lead as far as `run`, in the way that the lead check follows it.
  const auto leadLine = [&](double run) {
    leads::TLeadLine line{.IsLeadIn = isLeadIn, .Kind = kind};
    std::vector<TPoint2D>& points = line.Line.Points;
    for (double along = 0; along < run; along += kRunStep) points.push_back(at(along));
    points.push_back(at(run));
    if (isLeadIn) std::ranges::reverse(points);
    return line;
  };
  for (; run > 0; run -= kRunStep) {
    if (Clears(leadLine(run), clearance)) return run;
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
  for (const TCurvePtr& cut : cuts) keeper.Keep(*cut);
}

}  // namespace dravik::commonline
