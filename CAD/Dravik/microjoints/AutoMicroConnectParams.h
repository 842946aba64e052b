#pragma once

#include <filesystem>

#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"
#include "CAD/Dravik/microjoints/SizeClass.h"
#include "host/kernel/SizeClassConfig.h"

namespace dravik::microjoints {

/// A size class with its rule for micro-joints.
struct TAutoMicroBySize : TSizeClass {
  TAutoMicroConnectParam FAutoMicroConnectParam{};
  DRAVIK_FIELDS(FSizeMin, FSizeMax, FAutoMicroConnectParam)

  friend bool operator==(const TAutoMicroBySize&, const TAutoMicroBySize&) = default;

  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
};

/// The size classes of the outer or of the inner contours.
struct TAutoMicroConnectParamList : TSizeClassList<TAutoMicroBySize> {
  /// A curve that has joints gets new ones in their place; otherwise it is left alone.
  bool FIsIngoreOriMicroConnect = true;
  /// Every class uses FOnlyOneMicroParam in place of its own rule.
  bool FOnlyOneMicroConnect = false;
  TAutoMicroConnectParam FOnlyOneMicroParam;
  DRAVIK_FIELDS(Classes, FIsIngoreOriMicroConnect, FOnlyOneMicroConnect, FOnlyOneMicroParam)

  friend bool operator==(const TAutoMicroConnectParamList&, const TAutoMicroConnectParamList&) = default;

  void SetIsIngoreOriMicroConnect(bool ignore) { FIsIngoreOriMicroConnect = ignore; }
  const TAutoMicroConnectParam& RuleOf(const TAutoMicroBySize& item) const {
    return FOnlyOneMicroConnect ? FOnlyOneMicroParam : item.FAutoMicroConnectParam;
  }
  /// Appends to the classes that it has.
  void LoadMicroConnectParam(const TJson& json);
  TJson SaveMicroConnectParam() const;
};

/// The parameter of "NewAutoMicroConnect". Its readers change nothing when they are given no JSON object.
struct TAutoMicroConnectParams {
  /// For outer and for inner contours.
  TAutoMicroConnectParamList FAutoMicroConnectParam;
  TAutoMicroConnectParamList FInnerMicroConnectParam;
  /// Outer contours, and inner ones, are treated.
  bool FIsAddMicroConnect = true;
  bool FIsAddInnerMicroConnect = false;
  /// Inner contours use their own list; otherwise the outer one serves both.
  bool FIsFillInOut = false;
  /// Handed to the lead check.
  bool FIsApplyAll = false;
  /// Parts in common-line groups are treated too.
  bool FIsApplyCoedge = true;
  bool FIsApplyUnclosed = false;
  /// A line that two parts share takes joints from one of them only.
  bool FIsCommonLineOneTime = false;
  DRAVIK_FIELDS(FAutoMicroConnectParam, FInnerMicroConnectParam, FIsAddMicroConnect, FIsAddInnerMicroConnect,
                FIsFillInOut, FIsApplyAll, FIsApplyCoedge, FIsApplyUnclosed, FIsCommonLineOneTime)

  friend bool operator==(const TAutoMicroConnectParams&, const TAutoMicroConnectParams&) = default;

  const TAutoMicroConnectParamList& GetInnerMicroConnectParam() const {
    return FIsFillInOut ? FInnerMicroConnectParam : FAutoMicroConnectParam;
  }
  /// Copies all but FIsApplyAll, which belongs to a run and not to a preset.
  void AssignParam(const TAutoMicroConnectParams& source);

  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
  /// Both throw EFileError.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;
  /// From the section's plain values; its switch and its text are for the caller.
  void LoadFromCfg(const TMicroJointConfig& section);
};

}  // namespace dravik::microjoints
