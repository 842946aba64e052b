/*
 * Sorts contours into size classes and holds the helpers that the class lists share for loading,
 * saving and building. A class takes its contours out of the caller's list, so classes applied in
 * turn never get the same contour twice.
 */
#include "CAD/Dravik/microjoints/SizeClass.h"

#include <nlohmann/json.hpp>

#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {

// With A, B and C given and only B not fitting, the answer is C, A and `curves` keeps B. Deleted
// curves stay behind in `curves`, in their old order.
TCurveList TSizeClass::GetshapesBySize(TCurveList& curves, bool swapAxes,
                                       const std::function<bool(const TZorCurve&)>& admits) const {
  TCurveList taken;
  TCurveList left;
  for (TCurvePtr& curve : curves) {
    const bool belongs = !curve->IsDeleted() && (!admits || admits(*curve)) &&
                         TCheckShapeRange::InRange2(curve->GetBoundBox(), FSizeMin, FSizeMax, swapAxes);
    (belongs ? taken : left).push_back(std::move(curve));
  }
  curves = std::move(left);
  std::ranges::reverse(taken);
  return taken;
}

// A missing upper bound is read as 0, not as unlimited.
void TSizeClass::LoadBounds(const TJson& json) {
  if (!json.is_object()) return;
  FSizeMin = {JsonFloat(json, "SizeMinX"), JsonFloat(json, "SizeMinY")};
  FSizeMax = {JsonFloat(json, "SizeMaxX"), JsonFloat(json, "SizeMaxY")};
}

TJson TSizeClass::SaveBoundsWith(const TJson& rule) const {
  TJson json{{"SizeMinX", FSizeMin.X}, {"SizeMinY", FSizeMin.Y}, {"SizeMaxX", FSizeMax.X}, {"SizeMaxY", FSizeMax.Y}};
  // If `rule` has a key of the same name as a bound, its value wins.
  json.update(rule);
  return json;
}

std::vector<TSizeClass> SelectedSizeClasses(int selection, TPoint2D firstBound, TPoint2D secondBound) {
  const TSizeClass all;
  const TSizeClass small{all.FSizeMin, firstBound};
  const TSizeClass middle{firstBound, secondBound};
  const TSizeClass large{secondBound, all.FSizeMax};
  // The sum of any choice from 1, 3 and 5 is unique: 4 is small and middle, 6 small and large, 8
  // middle and large, 9 all three. Other values, such as 0 or 2, give one class for all sizes.
  constexpr int kSmall = 1;
  constexpr int kMiddle = 3;
  constexpr int kLarge = 5;
  switch (selection) {
    case kSmall: return {small};
    case kMiddle: return {middle};
    case kLarge: return {large};
    case kSmall + kMiddle: return {small, middle};
    case kSmall + kLarge: return {small, large};
    case kMiddle + kLarge: return {middle, large};
    case kSmall + kMiddle + kLarge: return {small, middle, large};
    default: return {all};
  }
}

bool DropsRepeatedClasses() { return CADConfig().GetBool("ClearTechRepeatData", false); }

// The pointers lead into `array`, which must outlive them unchanged.
std::vector<const TJson*> ElementsOf(const TJson& array) {
  std::vector<const TJson*> elements;
  if (array.is_array()) {
    for (const TJson& element : array) elements.push_back(&element);
  }
  return elements;
}

bool IsOuterContour(const TZorCurve& curve, bool isNest) {
  return isNest ? curve.GetKind() == kOutlineKind : curve.GetIsFill();
}

}  // namespace dravik::microjoints
