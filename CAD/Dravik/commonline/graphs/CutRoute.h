#pragma once

#include "host/geometry/VPolyline2D.h"

namespace dravik::commonline {

/// Judges a cutting route. Wherever the route crosses its own earlier course it may close a loop, and what lies inside
/// is cut free at that moment. The route is rejected when it later enters or crosses such a piece.
class TRouteRational {
 public:
  /// `route` is in cutting order. `checkSelf` also rejects a loop inside an earlier one, `checkOverLap` a stretch that
  /// is cut twice.
  TRouteRational(TVPolyline2DList route, bool checkSelf, bool checkOverLap);

  /// True when the route is acceptable.
  bool JudgeRational();

  /// The polyline that was being examined when the verdict was reached.
  int FailPart = 0;

 private:
  /// Follows the route for as long as it keeps off `cutFree`, which grows on the way. True when that is to its end.
  template <class TCutFree>
  bool KeepsOff(TCutFree& cutFree);

  TVPolyline2DList FRealPoly;
  bool FCheckSelf;
  bool FCheckOverLap;
};

}  // namespace dravik::commonline
