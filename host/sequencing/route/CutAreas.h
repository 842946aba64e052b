#pragma once

#include "host/sequencing/route/SearchTree.h"
#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// The areas that the head should not travel over, each from the moment when it is cut.
class TCutAreas {
 public:
  /// The closed ones of `elements` that are not smaller than `minLength`, and the `zones` round what was cut earlier.
  /// Each counts as cut from the beginning until SetOrder says otherwise. All must outlive this object.
  TCutAreas(const TSortElements& elements, double minLength, std::span<const TVPolyline2D> zones);

  /// Tells that the stops, made of those elements, are cut in the places from `first` on.
  void SetOrder(std::span<const TStop> stops, int first);
  /// Whether `move`, which leads to the stop in `place`, crosses anything that is cut by then.
  bool IsCrossed(int place, const TLine2D& move) const;

 private:
  static constexpr int kCutEarlier = -1;

  const TSortElement* FElements;
  /// The elements first, then the zones. Each box is invalid for an element that is no obstacle.
  std::vector<TRect2D> FBoxes;
  std::vector<TOutline> FOutlines;
  /// For each element its place in the order, and for each place its element.
  std::vector<int> FPlaceOf;
  std::vector<int> FElementIn;
  TSearchTree FTree{std::vector<TRect2D>()};
};

}  // namespace dravik::sequencing
