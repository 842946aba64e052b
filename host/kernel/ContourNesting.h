#pragma once

#include <functional>

#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik {

/// The closed contours that the open polylines and poly-Beziers among `pieces` make when the tabs between them, gaps
/// of up to 1 mm, are spanned. Each is a new curve; the pieces stay as they are.
std::vector<TJoinedCurve> TabbedContours(TCurveList pieces);

/// Tells outlines from holes among the closed curves on the cutting ports: at an even depth a curve is filled and of
/// the outline kind, at an odd one neither.
///
/// An outline that was drawn with tabs, as polylines with gaps of up to 1 mm, stays open but encloses its holes, and
/// its pieces learn their scrap side.
///
/// Each insert is nested together with what lies round it, since drawings place holes and whole parts by blocks alike.
/// A block's own members are marked as if the block stood alone.
void MarkOutlinesAndHoles(TZorShapes& shapes);

/// Moves each loose outline, and the other shapes of which it is the nearest enclosing outline, into a block that is
/// based at the outline's box minimum, and places that where the outline stood. The outline comes last in its block.
/// `applyTechnology` sees each block before it is placed. Answers the new inserts.
std::vector<TInsertPtr> MakeParts(TZorDocPortion& portion, const std::function<void(TZorBlock&)>& applyTechnology = {});

}  // namespace dravik
