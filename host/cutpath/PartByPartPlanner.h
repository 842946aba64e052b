#pragma once

#include "host/cutpath/OverCutPlacer.h"

namespace dravik {

/// One run of the engine. It takes the parts in their order and finishes each before the next: a common segment is cut
/// with the first of its two parts, so that the second needs only the rest, and can start that on an earlier cut.
///
/// For an outline it places the over-cuts, joins what is left of it into strokes, and cuts those and its iso paths in
/// the order that needs the fewest full pierces. All geometry is the calculator's.
class TPartByPartPlanner {
 public:
  TPartByPartPlanner(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator);

  /// Appends the paths to the result, and answers whether each path of the input is accounted for, once.
  bool Plan();

 private:
  /// A place to begin the next cut: on a stroke, or on a member of an iso path. The cheapest comes first.
  struct TEntry {
    enum class TPierce { Fast, OnLoop, AtJunction };

    TPierce Pierce = TPierce::AtJunction;
    double Travel = 0;
    TPoint2D Point;
    TCutPath* Path = nullptr;
    TIsoCutPath* Iso = nullptr;
  };

  void OmitFirstCircles();
  void CutCurve(const TOriCurve& curve);
  void CutWhole(TCutPath& path);
  bool ShouldReverseInnerCurve(const TCutPath& path) const;
  std::vector<TJoinedCutPath> JoinUnCutPieces(const TOriCurve& curve) const;
  TEntry NextEntry(const std::vector<TJoinedCutPath>& strokes, const std::vector<TIsoCutPath*>& isos) const;
  void CutStroke(const TOriCurve& curve, const TJoinedCutPath& stroke, TPoint2D entry);
  bool CutIso(TIsoCutPath& iso, TCutPath& first, TPoint2D entry);
  void StartOnASide(TIsoCutPath& iso, const TCutPath& side);

  void ChoosePierce(TCutPath& path);
  TCutPathList DivideAtOverCuts(TCutPath& path, const TCutPathList& members) const;
  void SetGap(TCutPath& path, const TCutPathList& members);
  std::vector<TPoint2D> StartsOfferedBy(const TCutPathList& members) const;
  /// The members are dealt with, and the sheet is cut through along them.
  void MarkAsCut(const TOriCurve& curve, const TCutPathList& members);
  void Exclude(TCutPath& path);
  void Emit(TCutPath& path);

  const TCutParam& FParam;
  const TCutInput& FInput;
  IZorCalculator& FCalculator;
  TIsoFirstRules FIsoRules;
  TOverCutPlacer FOverCuts;

  /// Where the head stands.
  TPoint2D FCursor;
  /// Where the sheet is cut through; and where it was before the present stroke, which no gap of that takes back.
  TCutPoints FCutPts;
  TCutPoints FKeepPts;
  TIndexedLines FGapLines;
  bool FUsedAPathTwice = false;
};

}  // namespace dravik
