#pragma once

#include "containers/Hash.h"
#include "host/types/Arc2D.h"
#include "host/types/Line2D.h"

namespace dravik {

// The 2-D records as items and keys. Their identity is their exact value, with no tolerance.

inline std::size_t HashValue(const TPoint2D& point) { return HashOf(point.X, point.Y); }
inline std::size_t HashValue(const TLine2D& line) { return HashOf(line.StartPt, line.EndPt); }
inline std::size_t HashValue(const TCircle2D& circle) { return HashOf(circle.Center, circle.Radius); }
inline std::size_t HashValue(const TArc2D& arc) { return HashOf(arc.Circle(), arc.StartAngle, arc.SweepAngle); }

}  // namespace dravik
