#pragma once

#include <filesystem>

#include "CAD/Dravik/microjoints/SizeClass.h"
#include "host/kernel/SizeClassConfig.h"

namespace dravik::microjoints {

/// How the cut of a contour ends. Any other value stores the size as it is given.
enum class TLeadSealType {
  Clear = 0,     ///< Where it began.
  Gap = 1,       ///< Short of that.
  OverCut = 2,   ///< Beyond it.
  RoundCut = 3,  ///< By the size as it is given, with the round-cut mark.
};

/// The sizes of a seal, in millimetres. Like the other readers here, LoadFromJson takes a missing key as 0 or false,
/// and changes nothing when it is given no object.
struct TAutoLeadGapParam {
  double LeadGapSize = 0.5;
  /// Where one list serves all contours, inner ones get InnerGapSize when this is set, else no seal.
  bool InnerGapType = false;
  double InnerGapSize = 0.5;
  DRAVIK_FIELDS(AsLength(LeadGapSize), InnerGapType, AsLength(InnerGapSize))

  friend bool operator==(const TAutoLeadGapParam&, const TAutoLeadGapParam&) = default;

  void Default() { *this = {}; }
  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
};

/// A size class with its seal.
struct TAutoLeadGapBySize : TSizeClass {
  TAutoLeadGapParam FAutoLeadGapParam{};
  DRAVIK_FIELDS(FSizeMin, FSizeMax, FAutoLeadGapParam)

  friend bool operator==(const TAutoLeadGapBySize&, const TAutoLeadGapBySize&) = default;

  void Default() { *this = {}; }
  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
};

/// Size classes that share one type of seal.
struct TAutoLeadGapParamList : TSizeClassList<TAutoLeadGapBySize> {
  TLeadSealType FLeadType = TLeadSealType::Clear;
  /// Every class uses FOnlyOneLeadGapParam in place of its own sizes.
  bool FIsOnlyOneLeadGap = true;
  TAutoLeadGapParam FOnlyOneLeadGapParam;
  /// The paths of common-line groups, and open curves, are treated too.
  bool FIsApplyCoedge = false;
  bool FIsApplyUnclosed = false;
  /// A curve that no class takes loses its seal.
  bool FClearLeadGap = true;
  DRAVIK_FIELDS(Classes, FLeadType, FIsOnlyOneLeadGap, FOnlyOneLeadGapParam, FIsApplyCoedge, FIsApplyUnclosed,
                FClearLeadGap)

  friend bool operator==(const TAutoLeadGapParamList&, const TAutoLeadGapParamList&) = default;

  /// Restores the defaults; the classes stay.
  void InitParam();
  const TAutoLeadGapParam& GapOf(const TAutoLeadGapBySize& item) const {
    return FIsOnlyOneLeadGap ? FOnlyOneLeadGapParam : item.FAutoLeadGapParam;
  }
  /// Appends to the classes that it has.
  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
  /// Both throw EFileError.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;
};

/// The parameter of "NewSetLeadSeal".
struct TNewSetLeadSealParam {
  /// Outer contours are known by their kind.
  bool FIsNest = false;
  /// Every portion of the nest is treated, in place of the selection.
  bool FIsApplyAll = false;
  TAutoLeadGapParamList FAutoLeadGapParamList;
  DRAVIK_FIELDS(FIsNest, FIsApplyAll, FAutoLeadGapParamList)
};

/// The parameter of "NewSetLeadSealFillInOutCmd". Its own switches hold in place of those of its lists.
struct TNewSetLeadSealFillInOutParam {
  /// It belongs to the caller, and is no part of the JSON form.
  bool FIsNest = false;
  bool FIsApplyAll = false;
  /// Inner contours use their own list; otherwise the outer one serves both.
  bool FIsFillInOut = false;
  bool FIsApplyCoedge = false;
  bool FIsApplyUnclosed = false;
  /// Outer contours, and inner ones, are treated.
  bool FIsAddLeadGap = true;
  bool FIsAddInnerLeadGap = false;
  TAutoLeadGapParamList FAutoLeadGapParamList;
  TAutoLeadGapParamList FInnerLeadGapParamList;
  DRAVIK_FIELDS(FIsNest, FIsApplyAll, FIsFillInOut, FIsApplyCoedge, FIsApplyUnclosed, FIsAddLeadGap, FIsAddInnerLeadGap,
                FAutoLeadGapParamList, FInnerLeadGapParamList)

  friend bool operator==(const TNewSetLeadSealFillInOutParam&, const TNewSetLeadSealFillInOutParam&) = default;

  const TAutoLeadGapParamList& GetInnerLeadGapParam() const {
    return FIsFillInOut ? FInnerLeadGapParamList : FAutoLeadGapParamList;
  }
  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
  /// Both throw EFileError.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;
  /// From the section's plain values; its switch and its text are for the caller.
  void LoadFromCfg(const TLeadSealConfig& section);
};

}  // namespace dravik::microjoints
