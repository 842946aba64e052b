/*
 * Box queries are answered by a plain scan of FBoxes or, past kShortList entries, by a Boost
 * R-tree that proposes candidates for the same test. FBoxes holds the truth; FTree is derived from
 * it, may be null, and is built inside the const Search. From then on Update must change both
 * together.
 */
#include "host/geometry/BoxIndex.h"

#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/index/cartesian.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace dravik {
namespace {

namespace bg = boost::geometry;

constexpr int kShortList = 32;
constexpr int kNodeCapacity = 16;
/// Coordinates in the tree are held to this, so that the areas which it compares stay finite.
constexpr double kFar = 1e100;

using TTreePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using TTreeBox = bg::model::box<TTreePoint>;
using TEntry = std::pair<TTreeBox, int>;

// Removal compares entries by id alone, but still needs the stored box to find its way down the
// tree.
struct TSameId {
  bool operator()(const TEntry& a, const TEntry& b) const { return a.second == b.second; }
};

using TEntryTree = bg::index::rtree<TEntry, bg::index::quadratic<kNodeCapacity>, bg::index::indexable<TEntry>, TSameId>;

// Clamping keeps the order of coordinates, so boxes that meet still meet afterwards. Far boxes may
// be pushed together, and Search filters out such false hits.
TTreeBox ToTree(const TRect2D& box) {
  const auto held = [](TPoint2D point) {
    return TTreePoint(std::clamp(point.X, -kFar, kFar), std::clamp(point.Y, -kFar, kFar));
  };
  return {held(box.Min), held(box.Max)};
}

TEntryTree Pack(const std::vector<TRect2D>& boxes) {
  std::vector<TEntry> entries;
  entries.reserve(boxes.size());
  for (int id = 0; id < CountOf(boxes); ++id)
    if (boxes[id].IsValid()) entries.emplace_back(ToTree(boxes[id]), id);
  return TEntryTree(entries);
}

}  // namespace

struct TBoxIndex::TTree {
  TEntryTree Entries;
};

TBoxIndex::TBoxIndex() = default;
TBoxIndex::TBoxIndex(std::vector<TRect2D> boxes) : FBoxes(std::move(boxes)) {}
// The tree is not copied; the copy packs its own when a long search needs it.
TBoxIndex::TBoxIndex(const TBoxIndex& other) : FBoxes(other.FBoxes) {}
TBoxIndex::TBoxIndex(TBoxIndex&& other) noexcept = default;
TBoxIndex::~TBoxIndex() = default;

TBoxIndex& TBoxIndex::operator=(TBoxIndex other) noexcept {
  FBoxes.swap(other.FBoxes);
  FTree.swap(other.FTree);
  return *this;
}

int TBoxIndex::Add(TRect2D box) {
  // The empty placeholder gives Update a valid id with no old entry to remove.
  FBoxes.emplace_back();
  Update(Count() - 1, box);
  return Count() - 1;
}

void TBoxIndex::Update(int id, TRect2D box) {
  if (id < 0 || id >= Count()) throw ERangeError("Index out of range.");
  // This must precede the assignment below, because the old box locates the entry.
  if (FTree && FBoxes[id].IsValid()) FTree->Entries.remove(TEntry(ToTree(FBoxes[id]), id));
  FBoxes[id] = box;
  if (FTree && box.IsValid()) FTree->Entries.insert(TEntry(ToTree(box), id));
}

std::vector<int> TBoxIndex::Search(const TRect2D& box, double tol) const {
  std::vector<int> ids;
  if (!box.IsValid() || std::isnan(tol)) return ids;
  const auto take = [&](int id) {
    if (FBoxes[id].IsValid() && FBoxes[id].IntersectWith(box, tol)) ids.push_back(id);
  };
  if (Count() <= kShortList) {
    for (int id = 0; id < Count(); ++id) take(id);
    return ids;
  }
  if (!FTree) FTree = std::make_unique<TTree>(TTree{Pack(FBoxes)});
  // The tree only proposes, from a slightly larger box; the test that a scan would make decides.
  const TRect2D reach = box.InflatedRect(std::max(tol, 0.0) + kDefaultEpsilon);
  FTree->Entries.query(bg::index::intersects(ToTree(reach)),
                       boost::make_function_output_iterator([&](const TEntry& entry) { take(entry.second); }));
  // The tree yields hits in no fixed order; sorting restores the order of the scan.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace dravik
