#pragma once

#include "host/kernel/Handles.h"

namespace dravik::shaping {

/// The way forward along a closed curve from one parameter to another, across the seam if need be.
struct TWay {
  double From;
  double To;

  /// Its ends included.
  bool Holds(double param) const {
    if (From == To) return false;
    return From < To ? From <= param && param <= To : param >= From || param <= To;
  }
  /// Its ends left out.
  bool Passes(double param) const { return From < To ? From < param && param < To : param > From || param < To; }
};

/// A new curve for the part of `curve` between two parameters; null when that is empty or the class is unknown.
///
/// On a closed curve it runs forward from `t1`, across the seam if need be, and once round when the two are equal; a
/// circle gives a polyline. On a line or an open polyline or poly-Bezier their order does not matter, while an arc
/// needs them ascending. `close` closes the piece with its chord, unless it is a line or an arc.
TCurvePtr GetSplitCurve(const TZorCurve& curve, double t1, double t2, bool close);

}  // namespace dravik::shaping
