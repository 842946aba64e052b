// Recognising the array.
#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"

#include "host/cutpath/IndexedList.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::commonline {
namespace {

/// A cell that lies more than this above or below the one before starts a row (mm).
constexpr double kRowStep = 0.1;

bool StartsNewRow(const TRect2D& box, const TRect2D& before) {
  const double bottomRise = box.Min.Y - before.Min.Y;
  const double topRise = box.Max.Y - before.Max.Y;
  return std::min(bottomRise, topRise) > kRowStep || std::max(bottomRise, topRise) < -kRowStep;
}

/// Each half of each segment of `curves` runs along one of `others`. It takes halves, as the cut may start mid-side.
bool RunsAlong(const TCurveList& curves, const TCurveList& others) {
  std::vector<TLABSegline> segments;
  for (const TCurvePtr& other : others) std::ranges::copy(other->Geometry().Segments(), std::back_inserter(segments));
  const auto index = TBoxIndex::Of(segments, [](const TLABSegline& segment) { return segment.BoundBox(); });

  for (const TCurvePtr& curve : curves) {
    for (int half = 0; half < 2 * curve->Geometry().Count(); ++half) {
      const std::array points{curve->PointAtParam(half / 2.0), curve->PointAtParam((half + 0.5) / 2),
                              curve->PointAtParam((half + 1) / 2.0)};
      const auto carriesHalf = [&](int id) {
        return std::ranges::all_of(
            points, [&](TPoint2D point) { return segments[id].GetClosedPointTo(point).Distance <= kJoinTol; });
      };
      if (std::ranges::none_of(index.Search(points[1], kJoinTol), carriesHalf)) return false;
    }
  }
  return true;
}

/// Every piece after the first starts on an earlier one, and so needs no full pierce.
bool HangsTogether(const TCurveList& chain) {
  TIndexedCurves earlier;
  for (const TCurvePtr& piece : chain) {
    const TPoint2D start = piece->GetPathStart();
    const auto passesStart = [&](const TCurvePtr& cut) { return cut->IsOn(start, kJoinTol); };
    if (piece != chain.front() && std::ranges::none_of(earlier.Near(start, kJoinTol), passesStart)) return false;
    earlier.Add(piece);
  }
  return true;
}

}  // namespace

bool TWavePathGenerator::CheckIsValidPath() {
  if (!CalcOriCurves() || !CalcArrayOriCurves() || !HasEvenRows()) return false;
  FFullArray = CountOf(FArrayOriCurves) == FXCnt * FYCnt;
  if (!FFullArray && FYCnt % 2 == 0) return false;
  TCurveList chain = FXCnt == 1 || FYCnt == 1 ? CalcSingLineWathPaths() : CalcWavePaths();

  // The pattern knows only the cells' corners and numbers. On any other layout it would miss sides, cut across parts,
  // or start a piece in whole sheet.
  if (!RunsAlong(FOriCurves, chain) || !RunsAlong(chain, FOriCurves) || !HangsTogether(chain)) return false;
  if (chain.front()->GetIsClosed()) chain.front()->SetLeadInSaved(false);
  SetChain(std::move(chain));
  return true;
}

/// False unless each part is one closed polyline or poly-Bezier.
bool TWavePathGenerator::CalcOriCurves() {
  for (const TShapePtr& part : FSrcShapes) {
    if (part->GetIsCutupLine()) return false;
    if (!Is<TZorInsert>(part)) continue;
    const TCurveList paths = CalcPathOf(part, /*onlyNew=*/false);
    const auto outline = paths.size() == 1 ? As<TZorPolyCurve>(paths.front()) : nullptr;
    if (!outline || !outline->CheckClosed()) return false;
    FOriCurves.push_back(outline);
  }
  return !FOriCurves.empty();
}

/// False when an outline has no corners.
bool TWavePathGenerator::CalcArrayOriCurves() {
  int xIdx = -1;
  int yIdx = 0;
  for (const TCurvePtr& outline : FOriCurves) {
    ++xIdx;
    if (xIdx > 0 && StartsNewRow(outline->GetBoundBox(), FArrayOriCurves.back().OriCurve->GetBoundBox())) {
      xIdx = 0;
      ++yIdx;
    }
    const auto cell = TArrayOriCurve::Create(xIdx, yIdx, outline, FParam.AlgParams.FArrayDirection);
    if (!cell) return false;
    FArrayOriCurves.push_back(*cell);
    FXCnt = std::max(FXCnt, xIdx + 1);
  }
  FYCnt = yIdx + 1;
  return true;
}

/// Every row but the last is as long as the longest.
bool TWavePathGenerator::HasEvenRows() const {
  return CountOf(FArrayOriCurves) == FXCnt * (FYCnt - 1) + FArrayOriCurves.back().XIdx + 1;
}

}  // namespace dravik::commonline
