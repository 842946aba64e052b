#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/microjoints/AutoMicroConnectEngine.h"
#include "host/view/CADCommand.h"

namespace dravik::microjoints {

/// "NewAutoMicroConnect": puts micro-joints on the selection, or on all shapes, by the rules of a
/// TAutoMicroConnectParams, and then checks the leads. A host's subclass may prepare a batch for each of its sheets.
class TNewAutoMicroConnectCmd : public TCADCommand {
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

  virtual void ExtraProcess() {}
  /// Makes the batches: here one, of the view's portion.
  virtual void Prepare();
  virtual std::unique_ptr<leads::TCheckLeadProcedure> CreateCheckLeadProcedure() const;
  /// Further parts to treat along with a member of the group `node`: here none.
  virtual TZorShapeList GetCommonPart(const TVyNode& /*node*/) const { return {}; }
  virtual void AddMicro(int batchIndex);
  virtual void StartCheckLead();

  /// Starts a batch. `portion` may be null.
  void PrepareCurves(const TZorShapeList& shapes, const TZorDocPortion* portion);

  std::optional<TAutoMicroConnectParams> FParam;
  bool FIsNest = false;

 private:
  struct TBatch {
    const TZorDocPortion* Portion = nullptr;
    TCurveList Curves;
    TCurveList CommonCurves;
    TCurveParts CommonParts;
    std::vector<TInsertPtr> Inserts;
    std::unordered_set<const TZorInsert*> KnownInserts;
    TChangeRecords<> Changes;
  };

  bool IsCandidate(const TZorCurve& curve) const;
  void CollectPart(const TInsertPtr& part, TBatch& batch) const;
  void CollectCurves(const TZorInsert& insert, TCurveList& curves) const;

  std::vector<TBatch> FBatches;
  std::unique_ptr<leads::TCheckLeadProcedure> FCheckLeadProcedure;
};

}  // namespace dravik::microjoints
