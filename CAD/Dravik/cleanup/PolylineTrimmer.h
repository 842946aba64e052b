#pragma once

#include <deque>

#include "CAD/Dravik/cleanup/OverlapRules.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::cleanup {

/// Cuts from both ends of an open polyline what lies on another polyline.
class TPolylineTrimmer {
 public:
  /// A polyline that is closed, or whose ends meet, is never trimmed.
  static TVerdict Trim(const TZorLwPolyline& polyline, const TZorLwPolyline& other, double tolerance);

 private:
  TPolylineTrimmer(const TZorLwPolyline& polyline, const TLABPolyline& other, double tolerance);

  void TrimStart(bool isForward);
  /// Cuts the first segment back by one of the other's; pcDel when nothing of it is worth keeping.
  TPolyClip TrimFirstSegment(const TLABSegline& other);
  TPolyClip MoveStart(const TZorPolyPoint& start);
  TLABSegline FirstSegment() const;
  void Reverse();

  std::deque<TZorPolyPoint> FPoints;
  const TLABPolyline& FOther;
  double FTolerance;
  bool FIsChanged = false;
};

}  // namespace dravik::cleanup
