/*
 * Tests whether cuts marked for fast pierce start on something cut before them. Both checks walk
 * the shapes in cutting order and file each curve under the earlier cuts only after testing it, so
 * that no curve vouches for itself. CheckFastPierce reports the outcome and adds the full pierces
 * to TotalPierceNum. CheckFastPierceNew corrects the flag itself and also allows for joints, where
 * the cut is interrupted.
 */
#include "CAD/Dravik/commonline/generator/FastPierce.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "host/cutpath/IndexedList.h"

namespace dravik::commonline {
namespace {

constexpr double kOnCutTol = 0.02;

bool HasExtent(const TZorMicroConnect& joint) { return !fEqual(joint.StartParam, joint.EndParam); }

// The joint's end does not belong to it, as the cut resumes there. Its start belongs only on
// request: a cut beginning there begins in the joint, but an earlier cut has still reached that
// point.
bool JointContains(const TZorCurve& curve, const TZorMicroConnect& joint, double param, bool withStart) {
  if (!HasExtent(joint)) return false;
  const bool isPastStart = withStart ? !fSmall(param, joint.StartParam) : fGreat(param, joint.StartParam);
  const bool isBeforeEnd = fSmall(param, joint.EndParam);
  // A joint that ends before it starts runs through the seam. On a closed range of 0 to 10, one
  // from 9 to 1 holds 9.5 and 0.5 but not 5; on an open curve it holds nothing.
  if (joint.EndParam < joint.StartParam) return curve.GetIsClosed() && (isBeforeEnd || isPastStart);
  // Nothing resumes the cut after a joint that ends an open curve.
  const bool isUncutEnd =
      !curve.GetIsClosed() && fEqual(param, joint.EndParam) && fEqual(joint.EndParam, curve.EndParam());
  return isPastStart && (isBeforeEnd || isUncutEnd);
}

/// A cut that starts in a joint is pierced at the joint's end.
TPoint2D PiercePoint(const TZorCurve& curve) {
  TZorMiconList joints = curve.GetMiconList();
  SortByPos(joints);
  const double start = curve.PathStartParam();
  const auto atStart = std::ranges::find_if(joints, [&](const TZorMicroConnect& joint) {
    // On a closed curve the start may lie anywhere in a joint. On an open one only a joint that
    // begins right at the start counts.
    return curve.GetIsClosed() ? JointContains(curve, joint, start, true)
                               : HasExtent(joint) && fEqual(joint.StartParam, start);
  });
  return atStart == joints.end() ? curve.GetPathStart() : curve.PointAtParam(atStart->EndParam);
}

bool CutsThrough(const TZorCurve& curve, TPoint2D point) {
  const auto param = CheckAPtIsOn(curve, point, kOnCutTol);
  return param && std::ranges::none_of(curve.GetMiconList(), [&](const TZorMicroConnect& joint) {
           return JointContains(curve, joint, *param, false);
         });
}

}  // namespace

bool CheckFastPierce(const TZorShapeList& shapes) {
  bool isConsistent = true;
  TIndexedCurves earlier;
  for (const TCurvePtr& curve : OfClass<TZorCurve>(shapes)) {
    if (!curve->GetFastPierce()) {
      // Counting goes on after the first mismatch, which is why the loop is not left early. The
      // count adds to what earlier calls left.
      ++TotalPierceNum;
    } else if (isConsistent) {
      const TPoint2D start = curve->GetPathStart();
      isConsistent = std::ranges::any_of(earlier.Near(start, kOnCutTol), [&](const TCurvePtr& cut) {
        return CheckAPtIsOn(*cut, start, kOnCutTol).has_value();
      });
    }
    earlier.Add(curve);
  }
  return isConsistent;
}

void CheckFastPierceNew(const TZorShapeList& shapes) {
  TIndexedCurves earlier;
  for (const TCurvePtr& curve : OfClass<TZorCurve>(shapes)) {
    // Cut-up lines keep their flag and do not serve as earlier cuts for others.
    if (curve->GetIsCutupLine()) continue;
    if (curve->GetFastPierce()) {
      const TPoint2D pierce = PiercePoint(*curve);
      // Only curves already marked get here, so the flag can be lost but not gained. An earlier
      // cut that has a joint at the pierce point does not count.
      curve->SetFastPierce(std::ranges::any_of(earlier.Near(pierce, kOnCutTol),
                                               [&](const TCurvePtr& cut) { return CutsThrough(*cut, pierce); }));
    }
    earlier.Add(curve);
  }
}

}  // namespace dravik::commonline
