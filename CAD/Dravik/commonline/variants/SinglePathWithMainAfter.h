#pragma once

#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

namespace dravik::commonline {

/// The single-part walk, after which the paths of each outline are turned and ordered again: what lies near the
/// horizontal or the vertical line through AlgParams.FRefPt is cut first, and the main outline after it.
///
/// Gaps, the division at over-cuts and fast pierces depend on that order, so they wait until it is settled.
class TSinglePathWithMainAfter : public TSinglePartPathGenerator {
 public:
  using TSinglePartPathGenerator::TSinglePartPathGenerator;

 protected:
  void AddOneCurve(const TCurvePtr& curve) override;
  void AddOneCurveIsoFirst(const TCurvePtr& curve) override;

  void FreeOverCutCurveList(bool isFinal) override;
  /// The final call divides the outline's paths in the block itself, and answers nothing.
  TCurveList DivideCurve(const TCurveList& curves, bool isFinal, const TCurveShapeDic* keepWhole) override;
  void AddCuted(const std::vector<TPoint2D>& points) override;
  void AddIsoCuted(const TCurvePtr& piece, const TCurveShapeDic& isoCuts) override;
  void SetCutGap(const TCurvePtr& path, bool isFinal) override;

  /// Turns and orders the paths of the block from index `from` on. The last side of an iso part keeps its place.
  virtual void ReOrder(int from);

  TCurveList PathsFrom(int from) const { return OfClass<TZorCurve>(ResultShapesFrom(from)); }
  void ReplacePathsFrom(int from, const TCurveList& paths);

  /// The index in the block of the first path of the current outline.
  int FCountCur = 0;

 private:
  struct TCurvePrio {
    /// Of its better direction; the lowest is cut first.
    double Prio = 0;
    /// That is the other one.
    bool Reverse = false;
  };

  TCurvePrio CalcCurvePrio(const TZorCurve& path) const;
  void ChooseClosedStartPt(TZorCurve& path) const;
  bool IsOnOverCut(TPoint2D point) const;

  void CompleteOutline(const TCurvePtr& curve, int firstOverCut);
  void SettlePierce(TZorCurve& path, const TCurvePtr& curve) const;
  void AddCuttedByOverCut(int firstOverCut, const TZorCurve& path);

  /// The cut points and the light points of the walk, held back until the outline is complete. The first hides the
  /// base's member, which goes on serving the gaps.
  TCutPoints FTempCuted;
  std::vector<TPoint2D> FTempLighted;
};

}  // namespace dravik::commonline
