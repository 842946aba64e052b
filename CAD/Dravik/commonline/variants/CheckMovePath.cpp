/*
 * Finds travel moves that run back too far against the working direction of a sheet. CheckPortions
 * picks the sheet for each live portion, and CheckOnePortion follows the head from the home
 * position through the shapes in node order. JudgeFallBackDir fixes one direction for the whole
 * portion, and CheckOneMovePath measures each move along it. Apart from the returned moves, the
 * outcome is stored in the portion's settings.
 */
#include "CAD/Dravik/commonline/variants/CheckMovePath.h"

#include "host/kernel/Cadcfg.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik::commonline {
namespace {

constexpr int kHomeTopLeft = 1;
constexpr int kHomeTopRight = 7;
constexpr int kHomeBottomRight = 9;

/// From where the shape's cut starts to where it ends; nothing for a shape that draws nothing.
std::optional<TLine2D> CutEndsOf(const TZorShape& shape) {
  TGeoGeometry drawn(/*withTechnology=*/false);
  shape.Draw(drawn);
  std::optional<TLine2D> ends;
  for (const TGeoEntity& entity : drawn.Entities()) {
    for (const TGeoWorldMeta& meta : entity.Metas) {
      // The start is kept from the first path that is not empty, while the end is overwritten by
      // each later one.
      if (!meta.Path.IsEmpty()) ends = TLine2D{ends ? ends->StartPt : meta.Path.StartPoint(), meta.Path.EndPoint()};
    }
  }
  return ends;
}

// The result is signed: for fbdXMin a move of (-50, 10) gives 50, and one of (50, 10) gives -50.
// The other axis does not count.
double RunBackOf(TPoint2D move, TFallBackDir dir) {
  switch (dir) {
    case TFallBackDir::fbdXMin: return -move.X;
    case TFallBackDir::fbdXMax: return move.X;
    case TFallBackDir::fbdYMin: return -move.Y;
    case TFallBackDir::fbdYMax: return move.Y;
  }
  return -1;
}

}  // namespace

std::vector<TLine2D> TCheckMovePath::CheckOnePortion(TZorDocPortion& portion, const TRect2D& sheet) {
  const TFallBackDir dir = JudgeFallBackDir(sheet, portion.Settings.HomeRefType);
  std::vector<TLine2D> badMoves;
  TPoint2D head = portion.GetHomeRef();
  for (const TNodePtr& node : portion.GetTopNode().GetSubNodes()) {
    for (const TShapePtr& shape : node->GetShapes()) {
      // A skipped shape leaves the head where it was, so the next move is measured from the last
      // real cut.
      const auto cut = shape->GetChannelPort() == kUncutPort ? std::nullopt : CutEndsOf(*shape);
      if (!cut) continue;
      if (CheckOneMovePath(head, cut->StartPt, dir)) badMoves.push_back({head, cut->StartPt});
      head = cut->EndPt;
    }
  }
  // Written on every run, so a portion without bad moves loses an earlier mark.
  portion.Settings.HasBadMovePath = !badMoves.empty();
  return badMoves;
}

std::vector<TPortionPtr> TCheckMovePath::CheckPortions(const std::vector<TPortionPtr>& portions) {
  TCheckMovePath check;
  std::vector<TPortionPtr> faulty;
  for (const TPortionPtr& portion : portions) {
    if (portion->IsDeleted()) continue;
    const TRect2D sheet = portion->Settings.Extent.IsValid() ? portion->Settings.Extent : portion->GetBoundBox();
    if (!check.CheckOnePortion(*portion, sheet).empty()) faulty.push_back(portion);
  }
  return faulty;
}

TFallBackDir TCheckMovePath::JudgeFallBackDir(const TRect2D& sheet, int homeRefType) {
  using enum TFallBackDir;
  // A square sheet takes the vertical branch below.
  if (sheet.Width() > sheet.Height()) {
    return homeRefType == kHomeTopRight || homeRefType == kHomeBottomRight ? fbdXMax : fbdXMin;
  }
  return homeRefType == kHomeTopLeft || homeRefType == kHomeTopRight ? fbdYMax : fbdYMin;
}

bool TCheckMovePath::CheckOneMovePath(TPoint2D from, TPoint2D to, TFallBackDir dir) {
  // With a limit of 100, a move from X 500 to X 380 under fbdXMin runs back 120 and is bad; one to
  // X 400 still passes.
  return RunBackOf(to - from, dir) > CADConfig().Coedge.FallBackDistance;
}

}  // namespace dravik::commonline
