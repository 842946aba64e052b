/*
 * Replaces a long straight bending line by one or two marks that keep EdgeDis clear of its ends.
 * CheckShape selects the curves, and CreateNewShape builds the marks from a fresh line between the
 * end points. GetSubLine measures from the start only, so the far mark is cut from the reversed
 * line.
 */
#include "CAD/Dravik/cleanup/ShortenBendingTool.h"

#include "host/kernel/ZorLine.h"

namespace dravik::cleanup {

namespace {

/// A curve that doubles back on its line counts too.
bool IsLine(const TZorCurve& curve) {
  if (curve.GetIsClosed()) return false;
  const TLABPolyline& chain = curve.Geometry();
  for (int i = 0; i < chain.Count(); ++i) {
    const double turn = curve.TangentBefore(i).AngleBetween(curve.TangentAfter(i));
    if (!chain[i].IsStraight() || !(fEqual(turn, 0) || fEqual(turn, kPi))) return false;
  }
  return true;
}

}  // namespace

bool TShortenBendingTool::CheckShape(const TShapePtr& shape, bool applyBending) const {
  const auto curve = As<TZorCurve>(shape);
  return curve && (applyBending ? curve->IsBendingLine() : curve->GetChannelPort() == kMarkPort) &&
         curve->Length() > 2 * FShortenBendingParam.EdgeDis && IsLine(*curve);
}

TZorShapeList TShortenBendingTool::CreateNewShape(const TShapePtr& oldShape) const {
  if (!Is<TZorCurve>(oldShape)) return {};
  TZorLine line(oldShape->GetStartPoint(), oldShape->GetEndPoint());
  line.SetChannelPort(oldShape->GetChannelPort());
  line.SetlayerName(oldShape->GetLayerName());
  if (oldShape->IsBendingLine()) line.AddBendingInfo(line.GetChannelPort());

  const double innerLength = line.Length() - 2 * FShortenBendingParam.EdgeDis;
  // With EdgeDis 5 and BendingLen 10, a line of 30 leaves 20 inside and becomes one mark of 20. A
  // line of 50 leaves 40 and gets marks from 5 to 15 and from 35 to 45.
  const bool isOnePiece = innerLength <= 2 * FShortenBendingParam.BendingLen;
  const double length = isOnePiece ? innerLength : FShortenBendingParam.BendingLen;
  const TCurvePtr first = GetSubLine(line, length);
  if (!first) return {};
  if (isOnePiece) return {first};

  line.ReverseDir();
  const TCurvePtr second = GetSubLine(line, length);
  // Turns the far mark back into the direction of the curve.
  second->ReverseDir();
  return {first, second};
}

TCurvePtr TShortenBendingTool::GetSubLine(const TZorLine& line, double length) const {
  // CheckShape measures along the curve, but one that doubles back has its ends closer together,
  // so the length can still be zero or negative here.
  if (!fGreat(length, 0)) return nullptr;
  const double from = line.ParamAtLength(FShortenBendingParam.EdgeDis);
  return line.Sub(from, line.ParamAtLength(length, from));
}

}  // namespace dravik::cleanup
