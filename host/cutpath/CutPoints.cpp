/*
 * Keeps a set of grid keys and a log of those that came or went, from which UpdateCopy brings a
 * second set level.
 */
#include "host/cutpath/CutPoints.h"

namespace dravik {

void TCutPoints::Add(TPoint key) {
  if (FKeys.insert(key).second) FChangedKeys.push_back(key);
}

void TCutPoints::Add(const std::vector<TPoint2D>& points) {
  for (const TPoint2D point : points) Add(point);
}

void TCutPoints::Add(const TCutPoints& other) {
  for (const TPoint key : other.FKeys) Add(key);
}

void TCutPoints::Remove(TPoint key) {
  if (FKeys.erase(key) > 0) FChangedKeys.push_back(key);
}

void TCutPoints::Clear() {
  // The keys must reach the log before they go, or the copy would keep them.
  FChangedKeys.insert(FChangedKeys.end(), FKeys.begin(), FKeys.end());
  FKeys.clear();
}

bool TCutPoints::ContainsNear(TPoint2D point) const {
  // Rounding parts close points: X 1.004 gives 100, but 1.006 gives 101.
  const TPoint key = GetIntPointC(point);
  for (const int dy : {0, -1, 1}) {
    for (const int dx : {0, -1, 1}) {
      if (Contains({key.X + dx, key.Y + dy})) return true;
    }
  }
  return false;
}

void TCutPoints::UpdateCopy(TCutPoints& copy) {
  // A key may be logged twice; its present state decides.
  for (const TPoint key : FChangedKeys) {
    if (Contains(key)) {
      copy.FKeys.insert(key);
    } else {
      copy.FKeys.erase(key);
    }
  }
  FChangedKeys.clear();
}

}  // namespace dravik
