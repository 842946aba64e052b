/*
 * Holds the settings of a sort and hands them to a sorter as pairs of key and text. The setters
 * only store values in groups, and nothing reaches the sorter before ApplyTo. A separate helper
 * maps the directional sort styles onto one another.
 */
#include "host/kernel/SortParam.h"

#include "host/kernel/Sorter.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

// ApplyTo also compares a sorter's answer with this text, so "0" must stay the form in which a
// sorter reports a flag that is off.
std::string ParamText(bool value) { return value ? "1" : "0"; }
std::string ParamText(int value) { return std::to_string(value); }
std::string ParamText(double value) { return FloatToStr(value); }

}  // namespace

// Calling this switches the division into regions on, whatever the arguments; ApplyTo sends that
// flag under the key DoGrid.
void TZorShapesSortParam::SetGridParam(bool vertical, double regionGap, bool snake, bool divide, bool withCutup) {
  RegionDivide = true;
  GridIsVertical = vertical;
  GridRegionGap = regionGap;
  GridIsSnake = snake;
  GridDivide = divide;
  GridWithCutup = withCutup;
}

// The style and limits are stored even when `tinyFirst` is false, and ApplyTo sends them all the
// same.
void TZorShapesSortParam::SetTinyFirstParam(bool tinyFirst, int findStyle, double maxWidth, double maxHeight) {
  TinyFirst = tinyFirst;
  FindTinyStyle = findStyle;
  TinyMaxWidth = maxWidth;
  TinyMaxHeight = maxHeight;
}

void TZorShapesSortParam::SetHeatDistributedParam(int rowCount, int colCount, int dispersionDegree) {
  RowCount = rowCount;
  ColCount = colCount;
  DispersionDegree = dispersionDegree;
}

// CanChangeStartPt is read back here but not sent, so the sorter must have received it before this
// call. If it was asked for and the sorter answers "0", CanChangeLineStartPt goes out as "0" even
// when it is set here.
void TZorShapesSortParam::ApplyTo(IVySorter& sorter) const {
  const auto set = [&](const char* key, auto value) { sorter.SetParam(key, ParamText(value)); };
  set("GroupInOutTest", GroupInOutTest);
  set("BaseBack", BaseBack);
  set("EndPtValid", EndPtValid);
  // A sorter that refused the start flag keeps the order of the drawing, and must keep its directions too.
  const bool refusedStartFlag = CanChangeStartPt && sorter.GetParamStr("CanChangeStartPt") == ParamText(false);
  set("CanChangeLineStartPt", CanChangeLineStartPt && !refusedStartFlag);
  set("CanReverse", CanReverse);
  set("SPtType", SPtType);
  set("StartCutPosImportant", StartCutPosImportant);
  set("InCommon", InCommon);
  set("Tol", Tol);
  set("DoGrid", RegionDivide);
  set("GridIsVertical", GridIsVertical);
  set("GridRegionGap", GridRegionGap);
  set("GridIsSnake", GridIsSnake);
  set("GridDivide", GridDivide);
  set("GridWithCutup", GridWithCutup);
  set("TinyFirst", TinyFirst);
  set("FindTinyStyle", FindTinyStyle);
  set("TinyMaxWidth", TinyMaxWidth);
  set("TinyMaxHeight", TinyMaxHeight);
  set("HeatSkipDist", HeatSkipDist);
  set("RowCount", RowCount);
  set("ColCount", ColCount);
  set("DispersionDegree", DispersionDegree);
  set("MarkGroupStyle", MarkGroupStyle);
  set("AIFixDir", AIFixDir);
  set("AIOptimizeByThiessen", AIOptimizeByThiessen);
  set("InDraw", InDraw);
  // An empty callback is not passed on, so the sorter keeps whatever it had.
  if (ShowProgressTool) sorter.SetShowProgressTool(ShowProgressTool);
}

// The four directions form one cycle, 5 to 8 to 6 to 7 and back to 5, so four calls restore the
// style. Any other style comes back unchanged.
int SortTypeRotateCCW90(int sortStyle) {
  enum { Rightward = 5, Leftward = 6, Upward = 7, Downward = 8 };
  switch (sortStyle) {
    case Rightward: return Downward;
    case Leftward: return Upward;
    case Upward: return Rightward;
    case Downward: return Leftward;
    default: return sortStyle;
  }
}

}  // namespace dravik
