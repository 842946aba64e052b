#include "CAD/Dravik/shaping/OutlinedTexts.h"

#include <algorithm>

#include "host/kernel/CurveCleanup.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorShapes.h"
#include "host/kernel/ZorText.h"

namespace dravik::shaping {
namespace {

constexpr double kStrokeJoinDistance = 0.1;

/// A font may draw a glyph in open strokes, which are joined into contours.
TZorShapeList OutlinesOf(const TZorText& text) {
  TZorShapes pieces;
  text.ExplodeTo(pieces);
  for (const auto& [joined, strokes] : TZorConnear::Join(pieces.LiveCurves(), kStrokeJoinDistance)) {
    if (const auto polyline = As<TZorLwPolyline>(joined)) CheckNosetoTail(*polyline);
    pieces.InsertAfter(joined, *strokes.front());
    for (const TCurvePtr& stroke : strokes) stroke->Remove();
  }
  return pieces.Live();
}

}  // namespace

void TOutlinedTexts::Outline(const TZorShapes& shapes) {
  for (const auto& text : OfClass<TZorText>(shapes.Live())) {
    if (text->GetChannelPort() != kUncutPort && text->GetChannelPort() != kMarkPort)
      FSwaps.emplace_back().Replace(text, OutlinesOf(*text));
  }
}

void TOutlinedTexts::RestoreUnused(const TCollection<TShapePtr>& used) {
  for (TShapeSwap& swap : std::exchange(FSwaps, {})) {
    if (std::ranges::any_of(swap.Added(), [&](const TShapePtr& outline) { return used.Contains(outline); })) {
      FSwaps.push_back(std::move(swap));
      continue;
    }
    swap.Undo();
    for (const TShapePtr& outline : swap.Added()) outline->Owner()->Remove(*outline);
  }
}

void TOutlinedTexts::Undo() const {
  for (const TShapeSwap& swap : FSwaps) swap.Undo();
}

void TOutlinedTexts::Redo() const {
  for (const TShapeSwap& swap : FSwaps) swap.Redo();
}

}  // namespace dravik::shaping
