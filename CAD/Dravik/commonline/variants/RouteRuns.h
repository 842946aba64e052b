#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/kernel/ZorCurve.h"

// The runs of a one-stroke route: the stretches of common segments that are cut without lifting the head.

namespace dravik::commonline {

/// Joins the lines and arcs of a route into runs, and changes none of them. A run takes the earliest curve that touches
/// either of its ends, and turns round to go on from there, until there is none. A run of one curve is that curve.
TCurveList ConnectCurves(const TCurveList& route);

/// Orders three or more runs that all cross the group from `outer` to `outer`: after the first, always the one with the
/// nearest end, turned to start there. Any other list stays as it is.
void SortCurves(TCurveList& runs, const TZorCurve& outer);

/// Spreads the joints that the settings ask for over the run's parameter range; none when they would not fit.
void AddMicroConnect(TZorCurve& run, const TCodgeMicroParams& micros);

}  // namespace dravik::commonline
