#pragma once

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/longedges/MicroInLongLineParam.h"
#include "CAD/Dravik/microjoints/longedges/SharedEdges.h"
#include "containers/OrderedMap.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Curves in the order of their treatment, each with the node of its common-line group, or null.
using TCurveNodes = TOrderedMap<TCurvePtr, TNodePtr>;

/// Places micro-joints edge by edge. In a common-line group each joint has a twin on the neighbouring part, which comes
/// and goes with it. An engine serves one run.
class TLongSizeMicroConnectEngine {
 public:
  /// Neighbours are looked for among `parts`. Each curve is tracked in `changes` before it is changed; the caller
  /// finishes the records.
  TLongSizeMicroConnectEngine(const TMicroInLongLineParam& param, const std::vector<TInsertPtr>& parts,
                              TChangeRecords<>& changes);

  void Excute(const TCurveNodes& curves);

 private:
  struct TTarget {
    TCurvePtr Curve;
    const TVyNode* Group = nullptr;
  };

  bool JudgeLength(double length) const;
  /// The stretches that get joints, each once.
  std::vector<TCurveRange> splitOneCurve(const TZorCurve& curve) const;
  /// The distances of the joints from the start of an edge.
  std::vector<double> AutoMiconsByAmount(double length) const;
  std::vector<double> AutoMiconsByLength(double length) const;
  void ClearOriShape(const TTarget& target, const TCurveRange& range);
  void AssignMicons(const TTarget& target, const TCurveRange& range);
  /// The parts of the target's group at one of its parameters, its own part included.
  std::vector<TPartContact> PartsAt(const TTarget& target, double param) const;
  /// Answers the number of parts that pass through the joint's start.
  int AddOriShapeMicro(const TTarget& target, double param);
  void DeleteOriShapeMicro(const TTarget& target, double param);

  TMicroInLongLineParam FMicroInLongLineParam;
  double FSize;
  TCommonLines FCommonLines;
  TSharedEdges FSharedEdges;
  TChangeRecords<>& FChangeList;
};

}  // namespace dravik::microjoints
