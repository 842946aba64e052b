/*
 * Sorts cutting contours into outlines and holes by how deep they lie in one another, and turns
 * loose outlines with their contents into blocks. Marking has to come before MakeParts, which
 * knows an outline by the kind that marking leaves on it. Contours left open by tabs join the
 * nesting through temporary closed curves, whose result is then carried back to their pieces.
 */
#include "host/kernel/ContourNesting.h"

#include <unordered_set>

#include "host/kernel/CurveChain.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPolyCurve.h"
#include "host/kernel/ZorShapeTree.h"

namespace dravik {
namespace {

constexpr std::string_view kPartName = "Part";
/// Gaps up to this wide, which leave at least this share of a contour drawn, are tabs that hold the part in the sheet.
constexpr double kWidestTab = 1.0;
constexpr double kLeastDrawnShare = 0.95;

bool IsCutContour(const TShapePtr& shape) {
  return Is<TZorCurve>(shape) && shape->GetIsClosed() && IsCuttingPort(shape->GetChannelPort());
}

bool IsLooseOutline(const TShapePtr& shape) { return IsCutContour(shape) && shape->GetKind() == kOutlineKind; }

TCurveList CutCurvesOf(const TZorShapes& shapes) {
  TCurveList curves;
  for (const TShapePtr& shape : shapes.Live()) {
    const auto insert = As<TZorInsert>(shape);
    for (TCurvePtr& curve : insert ? insert->GetLeafCurves() : OfClass<TZorCurve>(TZorShapeList{shape})) {
      if (IsCuttingPort(curve->GetChannelPort())) curves.push_back(std::move(curve));
    }
  }
  return curves;
}

/// Gives the pieces of a tabbed contour its scrap side.
void MarkPieces(const TJoinedCurve& contour) {
  for (const auto& piece : OfClass<TZorPolyCurve>(contour.Sources)) {
    const double middle = piece->ParamAtLength(piece->Length() / 2);
    // The contour may run against the piece, so their tangents are compared, at the middle of the
    // piece and thus away from the tabs at its ends.
    const TPoint2D way = contour.Curve->TangentAfter(contour.Curve->ParamAtPoint(piece->PointAtParam(middle)));
    // A piece that runs along the contour takes its winding, and one that runs against it the
    // opposite: false on a clockwise contour, true on a counter-clockwise one.
    piece->SetGivenDirection(contour.Curve->IsClockwise() == (way.DotMul(piece->TangentAfter(middle)) > 0));
    piece->SetIsFill(contour.Curve->GetIsFill());
  }
}

void MarkByDepth(const TZorShapes& shapes) {
  TCurveList closed = CutCurvesOf(shapes);
  // Must come before the open curves are dropped from the list, since the tabbed contours are
  // built from those.
  const std::vector<TJoinedCurve> tabbed = TabbedContours(closed);
  std::erase_if(closed, [](const TCurvePtr& curve) { return !curve->GetIsClosed(); });

  TZorShapeList contours(closed.begin(), closed.end());
  for (const TJoinedCurve& contour : tabbed) contours.push_back(contour.Curve);
  TZorShapeTree::CreateTree(contours).SetFill(shapes.OutermostDemand == TZorDemandSide::Outline);
  // Reads the fill flag that the tree has just set. Writing 0 for a hole also clears an outline
  // kind from an earlier run.
  for (const TCurvePtr& contour : closed) contour->SetKind(contour->GetIsFill() ? kOutlineKind : 0);
  for (const TJoinedCurve& contour : tabbed) MarkPieces(contour);
}

void MarkBlocksOf(const TZorShapes& shapes, std::unordered_set<const TZorBlock*>& marked) {
  for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) {
    const TBlockPtr& block = insert->GetBlock();
    // A block counts as marked before its members are visited, so one that several inserts share
    // is handled once.
    if (!block || !marked.insert(block.get()).second) continue;
    MarkByDepth(block->GetShapes());
    MarkBlocksOf(block->GetShapes(), marked);
  }
}

/// For each shape the index of the loose outline whose part it belongs to, or -1. A part that lies in a hole of another
/// takes its own contents with it.
std::vector<int> OwningOutlines(const TZorShapeList& shapes) {
  const std::vector<int> parents = EnclosingShapes(shapes);
  const auto isPlacedPart = [&](int i) { return Is<TZorInsert>(shapes[i]) && As<TZorInsert>(shapes[i])->IsPart(); };
  constexpr int kUnknown = -2;
  std::vector<int> owners;
  for (int i = 0; i < CountOf(shapes); ++i) {
    // A placed part counts as outermost even inside an outline, so it is never drawn into another
    // part.
    const bool isOutermost = parents[i] < 0 || isPlacedPart(i);
    owners.push_back(IsLooseOutline(shapes[i]) ? i : isOutermost ? -1 : kUnknown);
  }
  for (int i = 0; i < CountOf(shapes); ++i) {
    // With outline 0, hole 1 inside it and a shape 2 inside the hole, shape 2 climbs over 1 to 0,
    // and both get owner 0. The climb ends because a shape without a parent is never unknown.
    int known = i;
    while (owners[known] == kUnknown) known = parents[known];
    for (int at = i; at != known; at = parents[at]) owners[at] = owners[known];
  }
  return owners;
}

}  // namespace

std::vector<TJoinedCurve> TabbedContours(TCurveList pieces) {
  std::erase_if(pieces, [](const TCurvePtr& curve) { return curve->GetIsClosed() || !Is<TZorPolyCurve>(curve); });
  std::vector<TJoinedCurve> contours = TZorConnear::Join(pieces, kWidestTab);
  // A contour with a single tab is one piece whose own ends nearly meet. The length test keeps out
  // pieces that are mere points.
  for (const TCurvePtr& piece : LoneCurves(pieces, contours)) {
    if (piece->Length() > 0 && piece->GetStartPoint().Equals(piece->GetEndPoint(), kWidestTab)) {
      contours.push_back({JoinLinks({{piece}}, /*closed=*/true, {piece}), {piece}});
    }
  }
  // The joined length includes the spanned gaps. Ten dashes of 1 mm with ten gaps of 1 mm have 10
  // of 20 mm drawn and are dropped; 390 of 400 mm would pass.
  std::erase_if(contours, [](const TJoinedCurve& contour) {
    double drawn = 0;
    for (const TCurvePtr& piece : contour.Sources) drawn += piece->Length();
    return !contour.Curve->GetIsClosed() || drawn < kLeastDrawnShare * contour.Curve->Length();
  });
  return contours;
}

void MarkOutlinesAndHoles(TZorShapes& shapes) {
  MarkByDepth(shapes);
  std::unordered_set<const TZorBlock*> marked;
  MarkBlocksOf(shapes, marked);
}

std::vector<TInsertPtr> MakeParts(TZorDocPortion& portion, const std::function<void(TZorBlock&)>& applyTechnology) {
  TZorShapes& drawing = portion.GetShapes();
  // The indices in `owners` and `contents` refer to this list, which stays fixed while the drawing
  // changes below.
  const TZorShapeList shapes = drawing.Live();
  const std::vector<int> owners = OwningOutlines(shapes);
  std::vector<TZorShapeList> contents(shapes.size());
  for (int i = 0; i < CountOf(shapes); ++i) {
    if (owners[i] >= 0 && owners[i] != i) contents[owners[i]].push_back(shapes[i]);
  }

  std::vector<TInsertPtr> parts;
  for (int i = 0; i < CountOf(shapes); ++i) {
    if (owners[i] != i) continue;
    contents[i].push_back(shapes[i]);
    const auto block = std::make_shared<TZorBlock>();
    block->SetName(std::string(kPartName) + std::to_string(parts.size() + 1));
    block->SetBasePoint(shapes[i]->GetBoundBox().Min);
    // The block gets clones, so `applyTechnology` works on these and not on the shapes in the
    // drawing.
    for (const TShapePtr& member : contents[i]) block->GetShapes().Add(CloneOf(member));
    if (applyTechnology) applyTechnology(*block);

    parts.push_back(block->NewInsert(block->GetBasePoint()));
    // The outline marks the place for the insert, so it may be removed only afterwards.
    drawing.InsertAfter(parts.back(), *shapes[i]);
    for (const TShapePtr& member : contents[i]) drawing.Remove(*member);
  }
  return parts;
}

}  // namespace dravik
