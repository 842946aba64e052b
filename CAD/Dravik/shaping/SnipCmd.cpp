/*
 * Turns a line given by two points into a cut through the selected contours. The start parameter
 * goes into the shared Params, the sizes are checked, and BuildResult hands candidates and line to
 * TScissors. Its sources, labels and pieces fill the two lists of the commit, and the optional
 * packing into blocks comes last because it reads both lists.
 */
#include "CAD/Dravik/shaping/SnipCmd.h"

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/shaping/Scissors.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorText.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

/// A vector along the chord that points upward or to the right, whichever way the chord was drawn.
TPoint2D UprightAlong(const TLine2D& chord, double length) {
  const TPoint2D along = chord.GetDirection() * length;
  // A chord pointing down at 270 degrees is turned round to 90. One at 180 degrees becomes 0, with
  // Y set to 0 so that no rounding residue tips it below the horizontal.
  if (fGreat(along.Angle(), kPi)) return -along;
  return fEqual(along.Angle(), kPi) ? TPoint2D{-along.X, 0} : along;
}

/// The outlines of a label that stands square to the chord, beginning or ending `along` away from its middle.
TZorShapeList Label(const TCADSnipParam& param, TPoint2D middle, TPoint2D along, bool onLeft) {
  const TPoint2D anchor = middle + (onLeft ? along.RotateCcw90() : along.RotateCw90());
  TZorShapes outlines;
  TZorText(param.Mark + std::to_string(param.Num), anchor, param.TxtPolySize).ExplodeTo(outlines);

  const TRect2D box = outlines.GetBoundBox();
  // Text without outlines or without height gives no label. Written as a negation, the test also
  // refuses a height that is not a number.
  if (!(box.Height() > 0)) return {};
  // For a chord to the right and a text 12 wide and 4 high, the rotation is -90 degrees about the
  // box corner, so the text runs downward. The shift of 2 to the left centres it on the chord's
  // middle. The left label also moves up by 12, so that it ends where the right one would begin.
  TPoint2D shift = along.Stretch(-box.Height() / 2);
  if (onLeft) shift += along.Stretch(box.Width()).RotateCcw90();
  const TMatrix2D placement = TMatrix2D::Rotation(along.Angle() - kHalfPi, box.Min).Then(TMatrix2D::Translation(shift));
  for (const TShapePtr& outline : outlines) {
    outline->SetChannelPort(kMarkPort);
    outline->TransformBy(placement);
  }
  return outlines.All();
}

}  // namespace

void TCADSnipCmd::Create(TCADView& view, const TCmdParam& param) {
  TCmdBaseWithDoubleClick::Create(view, param);
  // A start with another kind of parameter keeps the values of the previous one, including the
  // running number.
  if (const auto* record = param.As<TCADSnipParam>()) Params = *record;
}

void TCADSnipCmd::BeginCommand() {
  if (Params.AddTxtPoly) {
    for (const double size : {Params.TxtPolySize, Params.DisToSplitLine}) {
      if (IsBounded(size)) continue;
      View().ShowMessage(DravikStrs::SizeBeyondBoundMessage(size));
      return Cancel();
    }
  }
  TCmdBaseWithDoubleClick::BeginCommand();
  View().ShowMessage(Cadstrs::SSpecifySnipStartPoint);
}

std::string TCADSnipCmd::GetCommandDesc() const { return Cadstrs::SCmdSnip; }

std::string TCADSnipCmd::EndPointPrompt() const { return Cadstrs::SSpecifySnipEndPoint; }

void TCADSnipCmd::BuildResult() {
  const TSnipResult result = TScissors(FCandidates, FLine).Snip();
  if (!result.IsSound) {
    View().ShowMessage(Cadstrs::SSnipFail);
    return Cancel();
  }
  FDeletedList.AddRange(result.Sources);
  if (Params.AddTxtPoly) {
    for (const TLine2D& chord : result.Chords) AddTxtShapes(chord);
  }
  FAddList.AddRange(result.Pieces);
  ReplaceOpenedInserts();
  if (Params.AddBlock) AutoBlock();
}

void TCADSnipCmd::AddTxtShapes(const TLine2D& chord) {
  const TPoint2D along = UprightAlong(chord, Params.DisToSplitLine);
  for (const bool onLeft : {true, false}) FAddList.AddRange(Label(Params, chord.MidPoint(), along, onLeft));
  // Both labels of a cut share one number, so it rises once per chord. At the largest int it stays
  // there instead of overflowing.
  if (Params.Num < std::numeric_limits<int>::max()) ++Params.Num;
}

void TCADSnipCmd::AutoBlock() {
  if (FDeletedList.IsEmpty()) return;
  TRect2D box;
  for (const TShapePtr& shape : FDeletedList) box.Extend(shape->GetBoundBox());

  TCurveList candidates = RemainingContours();
  // The pieces lie within the contours they replace, so a remaining contour that reaches beyond
  // the common box cannot be inside a piece.
  std::erase_if(candidates,
                [&](const TCurvePtr& curve) { return !box.Contains(curve->GetBoundBox(), kDefaultEpsilon); });
  const TCurveList newCurves = OfClass<TZorCurve>(FAddList.ToArray());
  candidates.insert(candidates.end(), newCurves.begin(), newCurves.end());

  TMulHoleCurvesSelector selector;
  selector.CalcRelated(candidates, newCurves);
  PackIntoBlocks(selector.Groups());
}

}  // namespace dravik::shaping
