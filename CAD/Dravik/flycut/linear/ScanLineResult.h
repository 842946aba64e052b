#pragma once

#include "CAD/Dravik/flycut/Connectors.h"
#include "CAD/Dravik/flycut/LinearSegments.h"

/// From a scan line to the curves that cut it.
namespace dravik::flycut {

using TCutLines = std::vector<std::shared_ptr<TZorLine>>;

/// A new line without leads for each piece, in the style of the first piece's source but on the port of its own.
TCutLines BuildLinesResult(const TLinearSegmentList& scanLine, bool keepJoints);

/// The joints of `piece`, with those that come within kJointClearance of an end moved inwards or, where that does not
/// help, dropped.
TZorMiconList FitPieceMicroJoints(const TLine2D& piece, TZorMiconList joints);

/// The cuts with a fly gap between every two.
TZorShapeList BuildFlyScan(const TCutLines& cuts);

/// The smooth Bezier from the end of one cut to the start of the next, where there is one.
std::optional<TBezierSegment2D> SmoothGap(const TLine2D& previous, const TLine2D& next);

/// Measured along `previous`, more than kMinSmoothGap lies between the two.
bool IsWideGap(const TLine2D& previous, const TLine2D& next);

}  // namespace dravik::flycut
