#pragma once

#include <unordered_set>

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// The technology of a curve, as a value.
struct TCurveState {
  TZorLeadParam LeadIn;
  TZorLeadParam LeadOut;
  TZorMiconList Micons;
  TCompensation Compensation;
  TCornerRingParams CornerRing;
  double PathStartParam = 0;
  bool IsFill = false;
  bool FastPierce = false;
  bool IsStartHeld = false;
  bool LeadInSaved = false;
  bool LeadInInvalid = false;
  bool LeadOutInvalid = false;

  static TCurveState Of(const TZorCurve& curve);
  void ApplyTo(TZorCurve& curve) const;
  friend bool operator==(const TCurveState&, const TCurveState&) = default;
};

/// The undo pattern of a command that changes curves in place: Track each curve before changing it, Finish when all
/// is done, then Undo and Redo at will. TState is TCurveState or a record with the same two operations.
template <class TState = TCurveState>
class TChangeRecords {
 public:
  struct TRecord {
    TCurvePtr Curve;
    TState Old;
    TState New;
  };

  /// Remembers the state of the curve; only the first call for a curve counts.
  void Track(const TCurvePtr& curve) {
    if (FTracked.insert(curve.get()).second) FRecords.push_back({curve, TState::Of(*curve), {}});
  }
  void Track(const TCurveList& curves) {
    for (const TCurvePtr& curve : curves) Track(curve);
  }
  /// Remembers the new states.
  void Finish() {
    for (TRecord& record : FRecords) record.New = TState::Of(*record.Curve);
  }
  /// After Finish: forgets the curves that came out as they were.
  void DropUnchanged() {
    std::erase_if(FRecords, [&](const TRecord& record) {
      return record.Old == record.New && FTracked.erase(record.Curve.get());
    });
  }

  const std::vector<TRecord>& Records() const { return FRecords; }
  bool IsEmpty() const { return FRecords.empty(); }
  bool Contains(const TZorCurve& curve) const { return FTracked.contains(&curve); }

  void Undo() const {
    for (auto record = FRecords.rbegin(); record != FRecords.rend(); ++record) record->Old.ApplyTo(*record->Curve);
  }
  void Redo() const {
    for (const TRecord& record : FRecords) record.New.ApplyTo(*record.Curve);
  }

 private:
  std::vector<TRecord> FRecords;
  std::unordered_set<const TZorCurve*> FTracked;
};

}  // namespace dravik
