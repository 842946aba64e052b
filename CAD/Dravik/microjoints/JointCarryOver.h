#pragma once

#include <unordered_map>
#include <unordered_set>

#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "containers/OrderedMap.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Carries the micro-joints of parts over to the paths of their common-line groups, which are what is really cut.
/// Call ClearPaths, then Collect for each curve, then WritePaths.
class TJointCarryOver {
 public:
  /// Only `parts` count when a point is tested for being shared. With `oneSideOnly`, a line that two of them share
  /// takes joints from the first alone. Each curve is tracked in `changes` before it is changed.
  TJointCarryOver(std::vector<TInsertPtr> parts, bool oneSideOnly, TChangeRecords<>& changes);

  /// Removes the joints from the whole path of every group that holds one of the parts.
  void ClearPaths();
  /// `curve` is a contour of `part` that got its joints by `rule`.
  void Collect(const TCurvePtr& curve, const TZorInsert& part, const TAutoMicroConnectParam& rule);
  void WritePaths();

 private:
  /// A joint that waits for its place on a path curve.
  struct TMicroPosRecord {
    double Pos = 0;
    TZorMicroConnect Micro;
  };
  struct TCutStart {
    double Param = 0;
    TZorLeadParam LeadIn;
  };
  struct TGroupPath {
    TCurveList Curves;
    TBoxIndex Index;
  };
  struct TWaiting {
    const TGroupPath* Group = nullptr;
    std::vector<TMicroPosRecord> Joints;
    std::optional<TCutStart> Start;
  };
  using TPartSet = std::unordered_set<const TZorInsert*>;

  /// Clears the path when it is first asked for.
  const TGroupPath& PathOf(const TVyNode& group);
  /// The group's path curve nearest to `point`, if its tool path passes through it.
  TCurvePtr GetNearCommonShape(TPoint2D point, const TVyNode& group);
  /// One of `contacts` has already put a joint on a line that it shares with `part`.
  bool IsServedByNeighbour(const TZorInsert& part, const std::vector<TPartContact>& contacts) const;
  /// Over-cuts pass a stretch more than once, and a joint holds only if every pass leaves it out.
  static void SpareOnOtherPasses(const TZorCurve& path, const TGroupPath& group);

  std::vector<TInsertPtr> FParts;
  bool FOneSideOnly;
  TChangeRecords<>& FChangeList;
  TCommonLines FCommonLines;
  std::unordered_map<const TVyNode*, TGroupPath> FPaths;
  /// For each part, the parts that the joints of its latest curve lie on.
  std::unordered_map<const TZorInsert*, TPartSet> FTouched;
  TOrderedMap<TCurvePtr, TWaiting> FWaiting;
};

}  // namespace dravik::microjoints
