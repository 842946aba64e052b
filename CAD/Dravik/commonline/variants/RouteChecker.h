#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

namespace dravik::commonline {

// The answers of CheckCutRoute, beside TCoedgePathGenerator::kRouteAccepted.
inline constexpr std::uint8_t kRouteTooLong = 0;
inline constexpr std::uint8_t kRouteTooShort = 2;
inline constexpr std::uint8_t kRouteBadFastPierce = 3;

/// The verdict on a route of length `cut` where `needed` must be cut. The leeway grows with the root of the length.
std::uint8_t JudgeRouteLength(double needed, double cut);

/// A generator that also judges its route: every fast pierce lies on an earlier cut, and the length is that of the
/// contours with each common edge and common circle counted once. Gaps and joints are marked on whole curves, so the
/// route keeps their length and needs no allowance for them.
template <class TGenerator>
class TRouteChecker : public TGenerator {
 public:
  explicit TRouteChecker(TCoedgeParam param) : TGenerator(std::move(param)) {}

  TBlockPtr GeneratePath() override {
    this->AddCoedgeLength();
    return TGenerator::GeneratePath();
  }

  std::uint8_t CheckCutRoute() override {
    Assert(this->FResultBlock != nullptr, "There is no route to check before GeneratePath.");
    if (!this->CheckFastPierce()) return kRouteBadFastPierce;
    const auto lengths = this->CalPathLength();
    return JudgeRouteLength(lengths.Source, lengths.Result - IntendedExcess());
  }

 protected:
  /// How much longer than the contours the settings have made the route.
  virtual double IntendedExcess() const { return 0; }
};

/// Allows for the over-cuts and the light segments, but for those that gaps took back.
template <class TGenerator>
class TOverCutChecker : public TRouteChecker<TGenerator> {
 public:
  using TRouteChecker<TGenerator>::TRouteChecker;

 protected:
  void Hook() override { FOverCutDis += this->FParam.Cuts.FOverCutLength; }
  void Hook2() override { FLightCutDis += this->FParam.Cuts.FLightDis; }
  double IntendedExcess() const override {
    return FLightCutDis - this->FTakenLightDis + (this->FParam.Cuts.FCloseLight ? 0 : FOverCutDis);
  }

 private:
  double FOverCutDis = 0;
  double FLightCutDis = 0;
};

/// Counts the gaps, which the Hook of a derived class reports. A gap is a joint or a lead-out marked on a whole curve,
/// so the route keeps the length under it and the count takes nothing from the route.
template <class TGenerator>
class TGapChecker : public TRouteChecker<TGenerator> {
 public:
  using TRouteChecker<TGenerator>::TRouteChecker;

 protected:
  int FGapNums = 0;
};

}  // namespace dravik::commonline
