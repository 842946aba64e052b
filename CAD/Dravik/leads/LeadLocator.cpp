/*
 * Chooses the cut start of each closed contour by trying candidate starts and measuring the free
 * run of its leads. LocateLead arranges the shapes in a tree, and a walk from the root builds one
 * family of curve records per node. For each curve, LocateLeadByNode sets FRelatedCurves to its
 * obstacles before it calls the virtual SetBestLead, so CrossDistMin may only be used during that
 * call. Each trial is a probe whose rays get shorter as obstacles are met, which keeps the search
 * near the contour.
 */
#include "CAD/Dravik/leads/LeadLocator.h"

#include <deque>

#include "CAD/Dravik/leads/LeadOptimizer.h"
#include "CAD/Dravik/leads/StartCandidates.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorShapeTree.h"
#include "host/view/CADView.h"

namespace dravik::leads {
namespace {

constexpr int kProgressReports = 20;
/// The search for neighbours looks at least this far (mm) in its first round.
constexpr double kLeastFirstReach = 1;

/// The rays of one trial, drawn back to the nearest obstacle found so far.
class TProbe {
 public:
  // The curve is its own first obstacle, because a lead may run into another stretch of the same
  // contour.
  TProbe(const TCADLeadLocateRecord& record, double param) : FRays(record.TestRays(param)), FLength(record.TestLen) {
    Meet(record);
  }

  double Distance() const { return FDistance; }
  /// Never above the test length: on a longer ray, real distances would pass for contacts at its start.
  double Length() const { return FLength; }

  void Meet(const TCADLeadLocateRecord& obstacle) {
    const double distance = obstacle.RayDistance(FRays);
    if (!fSmall(distance, FDistance)) return;
    FDistance = distance;
    FLength = std::min(FLength, distance);
    // All rays are cut to the nearest hit, even those that met nothing, as only a closer obstacle
    // can change the result. After a hit at 300, rays of 1000 continue as rays of 300.
    for (TLine2D& ray : FRays) ray = ray.Stretch(FLength);
  }

  /// The ids, ascending, of the boxes that the rays may meet between two distances from their start.
  std::vector<int> Search(const TBoxIndex& boxes, double from, double to) const {
    std::vector<int> ids;
    for (const TLine2D& ray : FRays) {
      const auto piece = TRect2D::CreateNormalize(ray.Stretch(from).EndPt, ray.Stretch(std::min(to, FLength)).EndPt);
      const std::vector<int> found = boxes.Search(piece, kDefaultEpsilon);
      ids.insert(ids.end(), found.begin(), found.end());
    }
    std::ranges::sort(ids);
    // Two rays can find the same box, and one obstacle need not be met twice in a round.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  }

 private:
  std::vector<TLine2D> FRays;
  double FLength;
  double FDistance = kUnobstructed;
};

}  // namespace

TCADLeadLocator::TCADLeadLocator(TCADView& view) : FCADView(&view), FModel(view.Portion()) {}

void TCADLeadLocator::LocateLead(const TZorShapeList& shapes, bool fill) {
  const TRect2D extent = FModel.GetBoundBox();
  FTestLen = std::max(extent.Width(), extent.Height());
  // The avoided edges belong to the model as it was in an earlier run, so they are fetched again
  // when next needed.
  FAvoided.reset();
  FCurveCount = static_cast<int>(std::ranges::count_if(shapes, Is<TZorCurve, TZorShape>));
  FShowProcessStep = std::max(CountOf(shapes) / kProgressReports, 1);
  FProcessedCount = 0;

  const auto tree = TZorShapeTreeExt::CreateTree(shapes);
  // Must precede the walk, which reads the fill flag to choose the obstacles of each curve.
  if (fill) tree.SetFill(true);
  LocateLeadsInTree(tree);
  if (FCADView) FCADView->ShowProgress(Cadstrs::SFinished, 0, 0);
}

// Boxes and Members are filled in step, so a box id is also the index of its member. Children that
// are not curves appear in neither.
TCADLeadLocator::TFamily TCADLeadLocator::InitCurves(const TZorShapeTree& node,
                                                     const TCADLeadLocateRecord* record) const {
  TFamily family{record, {}, {}};
  for (const TZorShapeTree& child : node.Children) {
    if (TCurvePtr curve = As<TZorCurve>(child.Shape))
      family.Boxes.Add(family.Members.emplace_back(std::move(curve), FTestLen).BoundBox);
  }
  return family;
}

void TCADLeadLocator::LocateLeadsInTree(const TZorShapeTree& tree) {
  struct TLevel {
    TFamily Family;
    int NextMember = 0;
  };
  // The families from the root down to the node at hand.
  std::deque<TLevel> levels;
  tree.Walk([&](const TZorShapeTree& node, int depth) {
    // Drops the families of finished branches: on a return to depth 2, only those of depths 0 and
    // 1 remain. A deque keeps the remaining ones in place, so `above` stays valid when the next
    // level is added.
    levels.resize(depth);
    TLevel* above = depth > 0 ? &levels.back() : nullptr;
    // Advances for curves only, as InitCurves does, so the n-th curve child visited gets the n-th
    // member.
    const auto* record = above && Is<TZorCurve>(node.Shape) ? &above->Family.Members[above->NextMember++] : nullptr;
    levels.push_back({InitCurves(node, record)});
    LocateLeadByNode(record, above ? &above->Family : nullptr, levels.back().Family);
    return true;
  });
}

void TCADLeadLocator::LocateLeadByNode(const TCADLeadLocateRecord* record, const TFamily* siblings,
                                       const TFamily& children) {
  if (record) {
    const bool isHole = record->OriCurve->GetIsClosed() && !record->OriCurve->GetIsFill();
    // A node with a record has a level above it, so `siblings` is not null here. An open curve is
    // treated like an outline.
    FRelatedCurves = isHole ? TRelatedCurves{&children} : TRelatedCurves{siblings, siblings->Parent};
    SetBestLead(*record);
    FRelatedCurves = {};
  }
  if (FCADView && ++FProcessedCount % FShowProcessStep == 0)
    FCADView->ShowProgress(Cadstrs::SInProgress, FCurveCount - 1, FProcessedCount);
}

void TCADLeadLocator::SetBestLead(const TCADLeadLocateRecord& record) {
  TZorCurve& curve = *record.OriCurve;
  TLeadOptimizer::OptimizeCircle(curve);
  if (!curve.GetIsClosed() || !(record.LeadInSignificant() || record.LeadOutSignificant())) return;
  curve.SetPathStartParam(BestStart(record));
  curve.SetLeadInSaved(false);
}

// Leaves the curve at the last candidate tried, so the caller must set the returned start. Ties
// keep the earlier candidate: runs of 40, 60 and 60 choose the second. If no run exceeds zero, the
// first candidate stands.
double TCADLeadLocator::BestStart(const TCADLeadLocateRecord& record) {
  TZorCurve& curve = *record.OriCurve;
  const std::vector<double> candidates = GetCandidateParams(curve);
  if (candidates.empty()) return curve.PathStartParam();
  double best = candidates.front();
  if (candidates.size() == 1) return best;

  double longestRun = 0;
  for (const double candidate : candidates) {
    // The tool path may be divided differently; moving the start shows where on it the leads would sit.
    curve.SetPathStartParam(candidate);
    const double run = CrossDistMin(record, longestRun, curve.ToolPath().PathStartParam());
    if (!fGreat(run, longestRun)) continue;
    best = candidate;
    longestRun = run;
  }
  return best;
}

std::vector<double> TCADLeadLocator::GetCandidateParams(const TZorCurve& curve) {
  if (dynamic_cast<const TZorCircle*>(&curve)) return {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875};
  const TLeadDefaults& defaults = CADConfig().LeadDefaults;
  if (defaults.PreferLongEdge) {
    if (!FAvoided) FAvoided = TAvoidedEdges::Of(FModel);
    return PreferLongEdge(curve, *FAvoided);
  }
  // With neither preference set the list is empty, and BestStart keeps the present start.
  return defaults.PreferVertex ? PreferVertexWithDis(curve, defaults.VertexDistance) : std::vector<double>{};
}

double TCADLeadLocator::CrossDistMin(const TCADLeadLocateRecord& record, double limit, double param) const {
  TProbe probe(record, param);
  const TFamily& family = *FRelatedCurves.Family;
  // The box of a whole ray could hold most of the sheet, so the search doubles its reach until it meets something.
  double from = 0;
  double to = std::max({record.BoundBox.Width(), record.BoundBox.Height(), kLeastFirstReach});
  // For a contour of 30 by 20 the rounds cover 0 to 30, 30 to 60, then 60 to 120. Each hit
  // shortens the probe and can end the loop.
  for (; !family.Members.empty() && from < probe.Length(); from = std::exchange(to, 2 * to)) {
    for (const int id : probe.Search(family.Boxes, from, to)) {
      // The distance can only fall further, so this candidate has already lost. A limit of 0 never
      // stops the search and gives the full answer.
      if (probe.Distance() < limit) return probe.Distance();
      if (&family.Members[id] != &record) probe.Meet(family.Members[id]);
    }
  }
  // The container belongs to no family searched here, so it is met separately, and only if the
  // candidate can still win.
  if (FRelatedCurves.Container && probe.Distance() >= limit) probe.Meet(*FRelatedCurves.Container);
  return probe.Distance();
}

}  // namespace dravik::leads
