#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/microjoints/longedges/LongSizeMicroConnectEngine.h"
#include "host/view/CADCommand.h"

namespace dravik::microjoints {

/// "LongSizeMicroConnect": puts micro-joints on the long edges, or on the shared edges, of the selection or of all
/// shapes, and then checks the leads. Parts in common-line groups are reached only through GetCommonPart, which is for
/// a host to override.
class TLongSizeMicroConnectCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  void InternalCommit() override;
  void AfterCommit() override;
  virtual std::unique_ptr<leads::TCheckLeadProcedure> CreateCheckLeadProcedure() const;
  virtual void StartCheckLead();
  /// Makes the batches: here one, of the view's portion.
  virtual void Prepare();
  /// The curves and parts to treat for the common-line group `node`: here none.
  virtual TZorShapeList GetCommonPart(const TVyNode& /*node*/) const { return {}; }

  /// Starts a batch.
  void PrepareCurves(const TZorShapeList& shapes);

  TMicroInLongLineParam FMicroInLongLineParam;
  bool FIsNest = false;

 private:
  struct TBatch {
    TCurveNodes Curves;
    std::vector<TInsertPtr> Parts;
    std::unordered_set<TInsertPtr> KnownParts;

    /// False when it is there already.
    bool AddPart(const TInsertPtr& part);
  };

  bool IsCandidate(const TZorCurve& curve) const;
  void CollectGroupMember(const TInsertPtr& part, const TNodePtr& group, TBatch& batch);
  /// An insert that is not nested in a part counts as a part itself.
  void Collect(const TShapePtr& shape, const TNodePtr& group, bool isNested, TBatch& batch) const;

  bool FHasParam = false;
  std::vector<TBatch> FBatches;
  /// The groups that have been collected.
  std::unordered_set<TNodePtr> FChangeNodes;
  TChangeRecords<> FChangeDataList;
  std::unique_ptr<leads::TCheckLeadProcedure> FCheckLeadProcedure;
};

}  // namespace dravik::microjoints
