#pragma once

#include "CAD/Dravik/shaping/HoleCurves.h"
#include "host/types/Line2D.h"

namespace dravik::shaping {

struct TSnipResult {
  /// The contours that the pieces replace.
  TCurveList Sources;
  TCurveList Pieces;
  /// One for each cut.
  std::vector<TLine2D> Chords;
  /// Every piece is simple, and the pieces of each area have its material. Where they have not, the other lists hold
  /// what was made and nothing of it may be used.
  bool IsSound = true;
};

/// Cuts closed contours along a line. A part is cut as one area: the holes on the line are first joined into its
/// outline by slits without width, and that contour is then split.
class TScissors {
 public:
  /// Open curves and labels are passed over.
  TScissors(TCurveList candidates, const TLine2D& line);

  /// Leaves the candidates as they are.
  TSnipResult Snip();

 private:
  /// Cuts one contour by the chords of the line, and answers whether there was any.
  bool DoSnip(const TCurvePtr& contour);
  void DoConnectAndSnip(const THoleCurves& group);
  /// Checks what has been made of one area since the lists had these sizes: `area` and the holes joined into it.
  void CheckPieces(const TCurvePtr& area, int sourcesBefore, int piecesBefore);

  TCurveList FCandidates;
  TLine2D FLine;
  TSnipResult FResult;
};

}  // namespace dravik::shaping
