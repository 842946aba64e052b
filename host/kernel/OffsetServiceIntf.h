#pragma once

#include <string_view>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"

namespace dravik {

struct TOffsetResult {
  /// Null when nothing is left of the curve.
  TCurvePtr Curve;
  /// How many more pieces the offset has.
  int FurtherCount = 0;
};

/// Offsets a curve, which stays as it is, into new curves without attributes.
///
/// A positive distance goes outward, whatever the winding. An open curve is offset on one side: the left when either
/// the distance is negative or the curve is clockwise, but not both. What is sampled or fitted stays within
/// `sampleTol`. Corners that open are rounded or mitred.
struct ICADOffsetService : IInterface {
  static constexpr std::string_view kGuid = "{EFC95AE6-57E5-466B-84B2-6CF2721BFCB8}";

  /// The main piece.
  virtual TOffsetResult CalcOffset(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) = 0;
  /// Appends every piece, and answers the size of `offsets` after that.
  virtual int CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                             TCurveList& offsets) = 0;
};

struct IOffsetNearestFinder : IInterface {
  static constexpr std::string_view kGuid = "{62B03D6A-619B-4D31-B874-3AC5044E9D1C}";

  /// The parameter on `offset`, which runs at `distance` from `source`, that corresponds to `param` on `source`.
  virtual double OffsetNearest(const TZorCurve& source, const TCurvePtr& offset, double param, double distance) = 0;
};

}  // namespace dravik
