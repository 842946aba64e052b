#pragma once

#include "CAD/Dravik/microjoints/LeadSealEngines.h"
#include "host/view/CADCommand.h"

namespace dravik::microjoints {

/// "NewSetLeadSeal": sets or clears the gaps and over-cuts of the selection, of all shapes, or of every portion of a
/// nest, by the classes of a TNewSetLeadSealParam. It works while it collects, and commits when it has written any.
class TCADNewSetLeadSealCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  /// The curves of one run of an engine.
  struct TSealCurves {
    TCurveList Curves;
    /// Those that get no seal.
    TCurveList Clear;
    /// Those of both lists that belong to the paths of common-line groups.
    TCurveList Common;
  };
  /// What the command itself needs of its parameter.
  struct TScope {
    TLeadSealType LeadSealType = TLeadSealType::Clear;
    bool IsApplyAll = false;
    bool IsApplyCoedge = false;
    bool IsApplyUnclosed = false;
    bool IsInNest = false;
  };

  /// Copies the parameter; nothing when none is given.
  virtual std::optional<TScope> DoInCreate(const TCmdParam& param);
  /// Runs the command's engine, through RunEngine.
  virtual bool LeadSealEngineCalc(const TSealCurves& curves, bool swapAxes);
  bool RunEngine(TLeadSealEngineBase& engine, const TCurveList& commonCurves);

 private:
  bool SealShapes();
  bool PrepareCurveList();
  bool PrepareCurveListInShapes(const TZorShapeList& shapes, const TZorDocPortion& portion);
  void CollectInsert(const TZorInsert& insert, TSealCurves& curves);
  void AddCurve(const TCurvePtr& curve, bool isCommon, TSealCurves& curves) const;

  TAutoLeadGapParamList FLeadGapParamList;
  std::optional<TScope> FScope;
  std::unordered_set<TNodePtr> FChangeNodeList;
  std::vector<TChangeRecords<>> FChangeLists;
};

/// "NewSetLeadSealFillInOutCmd": the same by a TNewSetLeadSealFillInOutParam, with its lists for outer and for inner
/// contours.
class TCADNewSetLeadSealFillInOutCmd : public TCADNewSetLeadSealCmd {
 public:
  std::string GetCmdParamToStr() const override;

 protected:
  std::optional<TScope> DoInCreate(const TCmdParam& param) override;
  bool LeadSealEngineCalc(const TSealCurves& curves, bool swapAxes) override;

 private:
  std::optional<TNewSetLeadSealFillInOutParam> FLeadSealParamNew;
};

}  // namespace dravik::microjoints
