#pragma once

#include <optional>

#include "CAD/Dravik/leads/AvoidedEdges.h"
#include "CAD/Dravik/leads/LeadLocateRecord.h"

namespace dravik {
class TCADView;
class TZorShapeTree;
}  // namespace dravik

namespace dravik::leads {

/// Gives each closed contour that has a lead the cut start from which its leads have the longest free run.
///
/// Only the listed shapes are obstacles: for a hole those inside it, for any other curve those beside it and the
/// contour round it. The locator keeps no undo state; the caller tracks the curves.
class TCADLeadLocator {
 public:
  /// The portion's extent bounds the free run.
  explicit TCADLeadLocator(const TZorDocPortion& portion) : FModel(portion) {}
  /// Over the view's portion, showing progress.
  explicit TCADLeadLocator(TCADView& view);
  virtual ~TCADLeadLocator() = default;

  /// With `fill`, outlines and holes are first told apart by how the shapes are nested. Inserts are not opened.
  void LocateLead(const TZorShapeList& shapes, bool fill);

  /// The cut starts to try: eight on a circle, else those that the configuration prefers.
  std::vector<double> GetCandidateParams(const TZorCurve& curve);

 protected:
  virtual void SetBestLead(const TCADLeadLocateRecord& record);

  /// The free length in front of the leads of the curve that is being placed, if they sat at `param` of its tool
  /// path. Once that is known to be below `limit`, the answer is just some length below `limit`.
  double CrossDistMin(const TCADLeadLocateRecord& record, double limit, double param) const;

 private:
  /// The curves that lie directly inside one shape, or outside all, in the order of the list.
  struct TFamily {
    /// That shape, when it is a curve.
    const TCADLeadLocateRecord* Parent = nullptr;
    std::vector<TCADLeadLocateRecord> Members;
    TBoxIndex Boxes;
  };

  /// What the curve that is being placed is tested against.
  struct TRelatedCurves {
    const TFamily* Family = nullptr;
    const TCADLeadLocateRecord* Container = nullptr;
  };

  TFamily InitCurves(const TZorShapeTree& node, const TCADLeadLocateRecord* record) const;
  void LocateLeadsInTree(const TZorShapeTree& tree);
  /// `record` is null for a node without a curve, and `siblings` for the root.
  void LocateLeadByNode(const TCADLeadLocateRecord* record, const TFamily* siblings, const TFamily& children);
  double BestStart(const TCADLeadLocateRecord& record);

  TCADView* FCADView = nullptr;
  const TZorDocPortion& FModel;
  double FTestLen = 0;
  /// Asked of the host when first needed.
  std::optional<TAvoidedEdges> FAvoided;
  TRelatedCurves FRelatedCurves;
  int FCurveCount = 0;
  int FShowProcessStep = 1;
  int FProcessedCount = 0;
};

}  // namespace dravik::leads
