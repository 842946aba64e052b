#pragma once

#include <string>

#include "host/types/Point2D.h"

/// The sections of a technology set that treat contours by their size. Two bounds part three classes: small, middle
/// and large. A selection is the sum of 1, 3 and 5 over the classes chosen; 0 treats no contour, and any other
/// positive value all of them.

namespace dravik {

/// The micro-joints that automatic technology gives.
struct TMicroJointConfig {
  bool Enabled = false;
  /// The whole parameter object as JSON. Unless it is empty, it holds in place of the values below.
  std::string ParamText;
  /// 0 by amount, 1 by distance.
  int Kind = 0;
  int Amount = 1;
  double Distance = 50;
  double Length = 2;
  int InnerSelection = 0;
  int OuterSelection = 0;
  TPoint2D FirstBound;
  TPoint2D SecondBound;
  DRAVIK_FIELDS(Enabled, ParamText, Kind, Amount, AsLength(Distance), AsLength(Length), InnerSelection, OuterSelection,
                FirstBound, SecondBound)
};

/// The gaps and over-cuts that automatic technology gives.
struct TLeadSealConfig {
  bool Enabled = false;
  /// The whole parameter object as JSON. Unless it is empty, it holds in place of the values below.
  std::string ParamText;
  /// 1 cuts over; any other value leaves a gap.
  int Kind = 0;
  double GapSize = 0.5;
  int InnerSelection = 0;
  int OuterSelection = 0;
  TPoint2D FirstBound;
  TPoint2D SecondBound;
  DRAVIK_FIELDS(Enabled, ParamText, Kind, AsLength(GapSize), InnerSelection, OuterSelection, FirstBound, SecondBound)
};

}  // namespace dravik
