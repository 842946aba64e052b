#pragma once

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"
#include "host/runtime/Fields.h"

namespace dravik {

/// The tabs that stand out from both long sides at an end of a beam. Lengths are millimetres.
struct TBeamHaunchParam {
  /// The legs of the chamfer that faces the middle of the beam: across the beam, and along it.
  double X = 0;
  double Y = 0;
  /// The tab's width along the beam, and its depth.
  double B = 0;
  double A = 0;
  /// With the beam levelled: 0 both ends, 1 the left end, 2 the right end.
  int AddType = 0;
  DRAVIK_FIELDS(AsLength(X), AsLength(Y), AsLength(B), AsLength(A), AddType)
};

enum class THaunchResult {
  hrSuccess = 0,
  hrNotRect = 1,       ///< The portion is deleted or no block, or its outline is no rectangle.
  hrParamIllegal = 2,  ///< A chamfer is larger than its tab, a size is not positive, or the tabs do not fit.
};

/// Turns rectangular parts into beams with haunches.
struct IBeamHaunch : IInterface {
  static constexpr std::string_view kGuid = "{F46A8D58-3462-4CAB-B5AD-3F07E9EAD2B0}";

  /// One result for each portion. A portion that fails is unchanged; in the others the old outline is marked deleted.
  virtual std::vector<THaunchResult> AddBeamHaunch(const std::vector<TPortionPtr>& portions,
                                                   const TBeamHaunchParam& param) = 0;
};

}  // namespace dravik
