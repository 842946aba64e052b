/*
 * Gives the tests matchers, ready layouts of parts and a small concrete generator over the
 * common-line base. Parts go in first, then either FindIsoParts prepares the state for calls to
 * single steps, or Run goes on to the finished paths. For an outline, the walk adds over-cuts at
 * the ends of its pieces, joins and divides them, and sets gaps, lead-ins and fast pierces before
 * the paths enter the result. The dictionaries of the base carry what is still uncut from one
 * outline to the next, so the order of outlines decides which of them cuts a shared edge.
 */
#pragma once

#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorConnear.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.ToString();
  // The casts let tests pass whole numbers, since braces refuse to narrow an int variable to
  // double.
  return arg.Equals(TPoint2D{static_cast<double>(x), static_cast<double>(y)});
}

inline auto LengthsAre(const std::vector<double>& lengths) {
  const auto lengthsOf = [](const TCurveList& curves) {
    std::vector<double> found;
    for (const TCurvePtr& curve : curves) found.push_back(curve->Length());
    return found;
  };
  // Pointwise also compares the counts, and the order of the curves matters.
  return testing::ResultOf(lengthsOf, testing::Pointwise(testing::DoubleNear(1e-6), lengths));
}

/// The plainest walk that the base allows: iso parts first where that is asked for, then what is left of the outline,
/// with over-cuts at the ends of its pieces. It lays the base open to the tests.
class TPlainGenerator : public TCoedgePathGenerator {
 public:
  explicit TPlainGenerator(TCoedgeParam param = {}) : TCoedgePathGenerator(std::move(param)) {}
  // The configuration is global, so it is put back here, or a setting of one test would reach the
  // next. Change it while the generator lives, and do not let a second generator end in between.
  ~TPlainGenerator() override { CADConfig() = {}; }

  /// Adds a part, and answers its own copy of the outline.
  TCurvePtr AddPart(const TCurvePtr& outline, const TZorShapeList& inner = {}) {
    const TInsertPtr part = test::Part(test::Outline(outline), inner);
    AddSrcShape(part);
    // The last leaf curve of the part is taken as its outline, also where inner shapes come with
    // it. Outlines keeps the order of adding, so the indices of Sides count parts in that order.
    Outlines.push_back(part->GetLeafCurves().back());
    return Outlines.back();
  }
  TCurvePtr AddRectangle(TPoint2D min, TPoint2D max, const TZorShapeList& inner = {}) {
    return AddPart(test::Rectangle(min, max), inner);
  }
  TCoedgeResult Sides(int a, int b) const {
    return {Outlines[a], Outlines[b], HandleOf(*Outlines[a]->ParentInsert()), HandleOf(*Outlines[b]->ParentInsert())};
  }

  /// Gives every straight stretch that two outlines share as a common edge.
  void FindEdges() {
    // The boxes only narrow the search to outlines that come within the point tolerance; the
    // segments decide afterwards.
    const auto boxes = TBoxIndex::Of(Outlines, [](const TCurvePtr& curve) { return curve->ToolPath().GetBoundBox(); });
    for (int a = 0; a < CountOf(Outlines); ++a) {
      for (const int b : boxes.Search(boxes.Box(a), kPointTol)) {
        // Takes each pair once and leaves out the outline itself, which its own box finds too.
        if (b > a) AddEdgesBetween(a, b);
      }
    }
  }
  void FindIsoParts() {
    // The order matters: the edges have to be known before the curves are split at them, and the
    // iso parts are worked out from the merged groups.
    FindEdges();
    SplitCurves();
    MergeCommonGroupCalcIsoPart();
    FParam.AlgParams.FDeepEdit ? CalIsoPartByArbitry() : CalIsoPart();
  }
  TCurveList Run() {
    FindEdges();
    return GeneratePath()->GetShapes().LiveCurves();
  }

  TCurveList Outlines;
  /// The lengths that the two hooks saw.
  std::vector<double> OverCuts;
  std::vector<double> Lights;
  // Read in the negative by OverCutsFreePieces: one stroke means no over-cuts into the free
  // pieces.
  bool IsOneStroke = false;
  bool RechecksArrays = false;

  using TCoedgePathGenerator::AddCoedgeLength, TCoedgePathGenerator::AddIso, TCoedgePathGenerator::AddLogicPoint,
      TCoedgePathGenerator::CalcCoedgeCurveCanIsoFirst, TCoedgePathGenerator::CalcIsoPartContainPart,
      TCoedgePathGenerator::CalcLastCoEdgeCurve, TCoedgePathGenerator::CalPathLength,
      TCoedgePathGenerator::CheckFastPierce, TCoedgePathGenerator::DivideCurve,
      TCoedgePathGenerator::FBeforeOverCutCoEdgeDic, TCoedgePathGenerator::FCoedgeListDic,
      TCoedgePathGenerator::FCoEdgeOverCutDic, TCoedgePathGenerator::FCommonSegs, TCoedgePathGenerator::FCurShapeIdx,
      TCoedgePathGenerator::FHaveArc, TCoedgePathGenerator::FHaveCuted, TCoedgePathGenerator::FindParamOfIso,
      TCoedgePathGenerator::FindSortedIsoCurves, TCoedgePathGenerator::FIslCrossCurves,
      TCoedgePathGenerator::FIslListDic, TCoedgePathGenerator::FIsoCloseLightCurves, TCoedgePathGenerator::FIsoPart,
      TCoedgePathGenerator::FIsoPartDic, TCoedgePathGenerator::FIsoSegs, TCoedgePathGenerator::FLightPts,
      TCoedgePathGenerator::FLoop_MaxIdxDic, TCoedgePathGenerator::FNextPiece, TCoedgePathGenerator::FNoOneCutIsoList,
      TCoedgePathGenerator::FOuter, TCoedgePathGenerator::FOverCurEndPosList,
      TCoedgePathGenerator::FOverCurLightEndPosList, TCoedgePathGenerator::FOverCutCurveList,
      TCoedgePathGenerator::FParam, TCoedgePathGenerator::FPointCurveDic, TCoedgePathGenerator::FSrcShapes,
      TCoedgePathGenerator::GetShapeInnerPoint, TCoedgePathGenerator::GetStartPoint,
      TCoedgePathGenerator::IsIsoPartCanFirst, TCoedgePathGenerator::IsLastEdgeOnIso, TCoedgePathGenerator::IsOnIso,
      TCoedgePathGenerator::IsOnIsoWithFindCurves, TCoedgePathGenerator::IsOnNextshape,
      TCoedgePathGenerator::ReplaceIsoCurve, TCoedgePathGenerator::SetOneEdgeOverCut, TCoedgePathGenerator::SetOverCut;

 protected:
  // Reads the parameter while an over-cut is being made. SetOverCut puts the configured value back
  // before it returns, so a limited length can be seen only here.
  void Hook() override { OverCuts.push_back(FParam.Cuts.FOverCutLength); }
  void Hook2() override { Lights.push_back(FParam.Cuts.FLightDis); }
  bool OverCutsFreePieces() const override { return !IsOneStroke; }
  bool RechecksArrayFastPierce() const override { return RechecksArrays; }

  void AddOneCurveIsoFirst(const TCurvePtr& outline) override {
    // Goes over a copy, because the loop erases from the list itself.
    for (const TCurvePtr& piece : TCurveList(ListOf(FIslListDic, outline))) {
      const auto isoIdx = IsoPartOf(piece);
      if (!isoIdx || FHaveCuted[*isoIdx] || !FCurrCurveIsoPartDict.at(*isoIdx)) continue;
      std::vector<TPoint2D> points;
      TPoint2D position = LastPathEnd();
      const TCurvePtr cut = AddIso(piece, points, position);
      // When AddIso hands back the piece itself, nothing was cut; it stays in the list and
      // AddOneCurve takes it with the rest.
      if (cut == piece) continue;
      // Without this, AddOneCurve would cut the piece a second time.
      std::erase(FIslListDic.at(outline), piece);
      AddToResult(cut);
      FCutedIso.Add(cut);
      FCutedPt.Add(points);
    }
    AddOneCurve(outline);
  }

  void AddOneCurve(const TCurvePtr& outline) override {
    const TCurveList pieces = PiecesWithOverCuts(outline);
    const std::vector<TJoinedCurve> joined = TZorConnear::Join(pieces, kJoinTol);
    // Pieces that joined with nothing come first, then the joined paths, so no piece is lost
    // between the two lists.
    TCurveList paths = LoneCurves(pieces, joined);
    for (const TJoinedCurve& path : joined) paths.push_back(path.Curve);
    for (const TCurvePtr& path : paths) {
      if (path->GetIsClosed()) ChoseCurveStartPoint(path, outline);
    }
    // Taken before the loop adds anything, so it stays the index of the first path of this outline
    // while the result grows.
    const int firstNew = ResultCount();
    for (const TCurvePtr& path : DivideCurve(paths, false, nullptr)) {
      if (FParam.Cuts.FGapDis > 0 && path->GetIsClosed()) SetClosedCutGap(*path);
      if (FParam.Cuts.FGapDis > 0) SetUnClosedCutGap(path, FParam.Cuts.FGapDis);
      SetCurveLeadIn(*path);
      CheckAndSetFastPierce(*path, firstNew);
      AddToResult(path);
    }
    for (const TCurvePtr& piece : pieces) FCutedPt.Add(std::vector{piece->GetStartPoint(), piece->GetEndPoint()});
    // Hands the light points over and empties the list, so that the next outline does not add them
    // again.
    FCutedPt.Add(std::exchange(FLightPts, {}));
    FreeOverCutCurveList(false);
  }

 private:
  void AddEdgesBetween(int a, int b) {
    for (const TLABSegline& sideA : Outlines[a]->ToolPath().Geometry().Segments()) {
      for (const TLABSegline& sideB : Outlines[b]->ToolPath().Geometry().Segments()) {
        const TSegContact contact = sideA.ToLine().RelationWithSegLine(sideB.ToLine());
        // Both segments have to be straight, since the relation of two lines says nothing about an
        // arc. Touching at a point is not enough for an edge.
        if (!sideA.IsStraight() || !sideB.IsStraight() || contact.Relation != TSegRelation::Overlap) continue;
        // The same stretch is given for both sides, as the two outlines coincide there.
        AddLineResult(TCoedgeLineResult{Sides(a, b), {contact.First, contact.Last}, {contact.First, contact.Last}});
      }
    }
  }

  TCurveList PiecesWithOverCuts(const TCurvePtr& outline) {
    const TCurveList segments = ListOf(FCoedgeListDic, outline);
    TCurveList pieces = ListOf(FIslListDic, outline);
    TCurveCurveDic extended;
    TCurveList visited;
    for (const TCurvePtr& segment : segments) {
      for (const TPoint2D end : {segment->GetStartPoint(), segment->GetEndPoint()}) {
        // Starts afresh at each end with the segments of this outline.
        TCurveList passOver = segments;
        for (const TCurvePtr& other : ListOf(FPointCurveDic, GetIntPointC(end))) {
          if (other == outline) continue;
          OverCutCommonSegments(FPointCurveDic, segment, other, end, passOver, extended);
          OverCutFreePieces(FPointCurveDic, segment, other, end, extended);
          AddOnce(visited, other);
        }
        SetCurveCoedgePtOverCut(FIslCrossCurves, end, outline, segment, visited, extended);
      }
      for (const TCurvePtr& other : visited) {
        // The segment is cut with this outline, so the neighbours must not cut it again. In a pair
        // of 100 by 50, the first outline cuts all of its 300 and the second only the other 250.
        if (TCurveList* list = FCoedgeListDic.TryGetValue(other)) std::erase(*list, segment);
      }
    }
    for (const TCurvePtr& piece : pieces) {
      for (const TPoint2D end : {piece->GetStartPoint(), piece->GetEndPoint()}) {
        SetCurveIslEdgePtOverCut(FIslCrossCurves, end, outline, piece, segments, visited, extended);
      }
    }
    pieces.insert(pieces.end(), segments.begin(), segments.end());
    // Comes after both loops, because either may still extend a curve. Curves without an over-cut
    // stay as they are.
    for (TCurvePtr& piece : pieces) {
      if (extended.contains(piece)) piece = extended.at(piece);
    }
    // The pieces are taken now, and clearing the list keeps them from being cut again.
    if (FIslListDic.contains(outline)) FIslListDic.at(outline).clear();
    return pieces;
  }
};

/// Two parts of 100 by 50 that share the side x = 100.
inline void AddPair(TPlainGenerator& generator) {
  // The shared side runs from (100, 0) to (100, 50), and at either end it meets the rest of both
  // outlines.
  generator.AddRectangle({0, 0}, {100, 50});
  generator.AddRectangle({100, 0}, {200, 50});
}

/// Four parts round the window (20,20)-(60,60).
inline void AddFrame(TPlainGenerator& generator, TPoint2D at = {}) {
  // Each part gives the window one side of 40 and shares an edge of 20 with the next part round
  // it, so the window is no part's outline.
  generator.AddRectangle(at, at + TPoint2D{60, 20});
  generator.AddRectangle(at + TPoint2D{60, 0}, at + TPoint2D{80, 60});
  generator.AddRectangle(at + TPoint2D{20, 60}, at + TPoint2D{80, 80});
  generator.AddRectangle(at + TPoint2D{0, 20}, at + TPoint2D{20, 80});
}

}  // namespace dravik::commonline
