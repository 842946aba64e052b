#pragma once

#include "host/cutpath/IsoFirstRules.h"

namespace dravik {

/// Places the over-cuts of a run and keeps the record of them. Where a cut ends on a contour that goes on, a small
/// rest may stay uncut; so the cut runs on along each path that ends there and comes back, and that path is shortened.
class TOverCutPlacer {
 public:
  TOverCutPlacer(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator,
                 const TIsoFirstRules& isoRules);

  /// At the ends of the un-cut common segments of `outline` and at its crossings, into the paths of other curves.
  /// `isos` are the iso paths that will be cut with it; a crossing at one of their corners is left to them.
  void PlaceAlong(const TOriCurve& outline, const std::vector<TIsoCutPath*>& isos);
  /// With Cuts.IsoOverCut: at the ends of its members, into whatever is still to be cut; but at `entry` not into
  /// `outline`, along which the head goes on from there.
  void PlaceRound(const TIsoCutPath& iso, const TOriCurve& outline, TPoint2D entry);
  bool OverCutsIsoParts() const { return FOverCutsIsoParts; }

  /// The over-cuts that these paths carry.
  TOverCutPaths OverCutsOf(const TCutPathList& paths) const;
  /// The new ends of the path's neighbours, which lie on its over-cuts.
  std::vector<TPoint2D> LightPointsOf(const TCutPath& path) const;
  /// For every over-cut, the line from its junction to its tip.
  const TIndexedLines& Lines() const { return FLines; }

 private:
  struct TCarried {
    TOverCutPaths OverCuts;
    std::vector<TPoint2D> LightPts;
  };

  /// Into the paths that `table` leads to at `point`, but for those of `spared`.
  void PlaceAt(TCutPath& path, TPoint2D point, TPointCoedgeDic& table, const TOriCurve* spared);
  TCutPathList PathsEndingAt(TPoint2D point, const TOriCurveList& curves) const;
  void Place(TCutPath& path, TCutPath& other, TPoint2D point);
  double LengthWithoutOverCuts(const TCutPath& path) const;
  TSegInterval StretchAt(const TCutPath& path, TPoint2D point, double length) const;

  const TCutInput& FInput;
  IZorCalculator& FCalculator;
  const TIsoFirstRules& FIsoRules;
  TOverCutSize FWanted;
  bool FOverCutsIsoParts;
  TIndexedLines FLines;
  std::unordered_map<const TCutPath*, TCarried> FCarried;
};

}  // namespace dravik
