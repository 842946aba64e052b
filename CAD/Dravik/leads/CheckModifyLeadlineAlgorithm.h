#pragma once

#include "CAD/Dravik/leads/LeadLineCheckParam.h"
#include "CAD/Dravik/leads/LeadObstacles.h"
#include "host/kernel/Cadcfg.h"
#include "host/runtime/ShowProgressTool.h"

namespace dravik::leads {

/// With this, a run is a pure check.
inline constexpr TLeadEditFlags kNoLeadEdits{.Position = false, .Length = false, .Angle = false};

/// Checks the leads of one part and searches for legal ones in place of the illegal. It changes no curve: what it finds
/// are new lead records.
///
/// The search goes through positions, within each through angles, and within each through three lengths, the present
/// value always first, and ends at the first position where the lead-in and the lead-out are both legal. A legal lead
/// has a length, leaves its contour on the scrap side, crosses nothing, and has a clear ring round its free end.
class TCheckModifyLeadlineAlgorithm {
 public:
  /// `leads` has an entry for each curve of `part`, which outlives this object. `tolerance` is the radius of the ring.
  TCheckModifyLeadlineAlgorithm(const TLeadCheckPart& part, std::vector<TLeadPairs> leads, double tolerance,
                                bool checkInFillArea);

  /// Treats the curves that `order` lists, and answers those that are left with an illegal lead. Each call starts from
  /// the leads as they were given.
  std::vector<int> CheckAndCalcLeadParams(const std::vector<int>& order, const TLeadEditFlags& allowed,
                                          const TShowProgressTool* progress = nullptr);
  /// The curve's leads with their valid and changed flags, from the last call that treated it; else as given.
  const TLeadPairs& NewLeadParams(int curveIndex) const;

  /// The angles at which a lead is tried: its own, then in turn below and above it, in steps of 10 degrees from 1 to
  /// 179.
  static std::vector<double> CalcTryRadians(double angle);
  /// The same for a straight lead-in: its own, then every tenth degree as an absolute direction.
  static std::vector<double> CalcTryLeadInLineRadians(double angle);

 private:
  /// The curve that is being treated.
  struct TSubject {
    const TLeadCheckCurve& Entry;
    const TZorCurve& Curve;
    TLABPolyline Reference;
    TLeadEditFlags Allowed;
  };

  bool CheckAndModifyLeadParam(int curveIndex, const TLeadEditFlags& allowed);
  TLeadLineCheckParam CheckAndModifyOneLeadParam(const TSubject& subject, TLeadLineCheckParam pair, bool micro) const;
  /// Each answers the first legal variant of its side at the record's position.
  std::optional<TLeadLineCheckParam> FindLeadIn(const TSubject& subject, const TLeadLineCheckParam& record,
                                                bool micro) const;
  std::optional<TLeadLineCheckParam> FindLeadOut(const TSubject& subject, const TLeadLineCheckParam& record) const;
  /// Half the free way along the outer segment of a lead that has a straight one.
  std::optional<double> CalcFitLength(const TLeadLine& lead) const;
  bool CheckLeadLine(const TSubject& subject, TLeadLine lead, double holeRadius) const;

  const TLeadCheckPart& FPart;
  TLeadObstacles FObstacles;
  std::vector<TLeadPairs> FLeadLineParams;
  /// Empty for a curve that has not been treated.
  std::vector<TLeadPairs> FNewLeadParams;
  double FTolerance;
  bool FDoesCheckInFillArea;
};

}  // namespace dravik::leads
