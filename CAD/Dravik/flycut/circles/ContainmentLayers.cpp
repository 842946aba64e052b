/*
 * Gives each shape the number of its layer by walking the tree of enclosing contours from the
 * outside in, and later groups circles by these numbers. Shapes are known by address, so
 * SplitByLayer needs the very objects that the constructor saw; for others the lookup throws.
 */
#include "CAD/Dravik/flycut/circles/ContainmentLayers.h"

#include <map>

#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorShapeTree.h"
#include "host/runtime/Sorting.h"

namespace dravik::flycut {

TContainmentLayers::TContainmentLayers(const TZorShapeList& shapes) {
  std::vector<double> areas;
  for (const TShapePtr& shape : shapes) areas.push_back(std::abs(shape->NodeArea()));
  const std::vector<int> parents = EnclosingShapes(shapes);
  const int root = CountOf(shapes);
  std::vector<std::vector<int>> children(root + 1);
  for (const int index : SortedOrder(root, [&](int a, int b) { return areas[a] > areas[b]; }))
    children[parents[index] < 0 ? root : parents[index]].push_back(index);

  // The stack meets the contours in the reverse of their cutting order, so the layers count down.
  std::vector<int> pending{root};
  // Say A (area 100) holds c, and B (area 50) holds d. Of these four shapes A and B get layer 4, d
  // gets 3 and c gets 1, so the ascending map yields c, then d, then the outer layer.
  for (int layer = root; !pending.empty(); --layer) {
    const int contour = pending.back();
    pending.pop_back();
    for (const int child : children[contour]) {
      FLayerOf[shapes[child].get()] = layer;
      pending.push_back(child);
    }
  }
}

std::vector<std::vector<TCirclePtr>> TContainmentLayers::SplitByLayer(const std::vector<TCirclePtr>& circles) const {
  std::map<int, std::vector<TCirclePtr>> byLayer;
  for (const TCirclePtr& circle : circles) byLayer[FLayerOf.at(circle.get())].push_back(circle);
  std::vector<std::vector<TCirclePtr>> layers;
  layers.reserve(byLayer.size());
  for (auto& [layer, members] : byLayer) layers.push_back(std::move(members));
  return layers;
}

}  // namespace dravik::flycut
