#pragma once

#include <algorithm>
#include <functional>

#include "host/kernel/Handles.h"
#include "host/nesting/CheckShapeRange.h"

namespace dravik::microjoints {

/// The smallest and the largest box, as (width, height), of the contours that a rule applies to.
struct TSizeClass {
  TPoint2D FSizeMin;
  TPoint2D FSizeMax{TCheckShapeRange::kUnlimited, TCheckShapeRange::kUnlimited};

  friend bool operator==(const TSizeClass&, const TSizeClass&) = default;

  bool HasSameBounds(const TSizeClass& other) const {
    return FSizeMin.Equals(other.FSizeMin) && FSizeMax.Equals(other.FSizeMax);
  }
  /// Takes the live curves of this size that `admits` out of `curves`, and answers them last first.
  TCurveList GetshapesBySize(TCurveList& curves, bool swapAxes,
                             const std::function<bool(const TZorCurve&)>& admits = {}) const;

  void LoadBounds(const TJson& json);
  /// The object of the four bounds, followed by the keys of `rule`.
  TJson SaveBoundsWith(const TJson& rule) const;
};

/// The classes that a selection value of a technology set stands for (see SizeClassConfig.h), smallest first.
std::vector<TSizeClass> SelectedSizeClasses(int selection, TPoint2D firstBound, TPoint2D secondBound);

/// The configuration asks that of several classes with equal bounds only the first be loaded.
bool DropsRepeatedClasses();
/// The elements of an array; none for any other value.
std::vector<const TJson*> ElementsOf(const TJson& array);

/// Size classes with their rules. A contour belongs to the first class that accepts it.
template <class TClass>
struct TSizeClassList {
  std::vector<TClass> Classes;

  friend bool operator==(const TSizeClassList&, const TSizeClassList&) = default;

  bool CheckSizeSame(const TSizeClass& item) const {
    return std::ranges::any_of(Classes, [&](const TClass& known) { return known.HasSameBounds(item); });
  }

  /// Replaces the classes by `sizes`, each with the same rule.
  template <class TRule>
  void AssignClasses(const std::vector<TSizeClass>& sizes, const TRule& rule) {
    Classes.clear();
    for (const TSizeClass& size : sizes) Classes.push_back({size, rule});
  }

  /// Appends the classes of a JSON array, each read over `blank`.
  void LoadClasses(const TJson& array, const TClass& blank) {
    for (const TJson* element : ElementsOf(array)) {
      TClass item = blank;
      item.LoadFromJson(*element);
      if (!DropsRepeatedClasses() || !CheckSizeSame(item)) Classes.push_back(item);
    }
  }

  /// The caller includes <nlohmann/json.hpp>.
  template <class TResult = TJson>
  TResult SaveClasses() const {
    TResult array = TResult::array();
    for (const TClass& item : Classes) array.push_back(item.SaveToJson());
    return array;
  }
};

/// In a nest a part's outline is known by its kind; elsewhere by its fill flag.
bool IsOuterContour(const TZorCurve& curve, bool isNest);

}  // namespace dravik::microjoints
