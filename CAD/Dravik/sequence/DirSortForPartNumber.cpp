/*
 * Builds several complete orders of the same boxes and returns the ids of the one with the least
 * travel from the start point. Sort gets them from Candidates, which sets up an environment
 * through PrepareParam for each direction. In each list the start and end points hold the first
 * and last place, and only what lies between them is rearranged.
 */
#include "CAD/Dravik/sequence/DirSortForPartNumber.h"

#include <algorithm>

#include "host/runtime/Text.h"

namespace dravik::sequence {
namespace {

constexpr int kThiessenCells = 500;

TVHPolygon PolygonOf(const TRect2D& box) { return {{TVPolyline2D::FromRect(box)}}; }

TThiessen GenerateThiessen(const TDirSortForPartNumber::TBoxes& boxes) {
  TRect2D extent;
  for (const auto& [id, box] : boxes) extent.Extend(box);
  TThiessenAlgo algo(extent, kThiessenCells, kThiessenCells);
  for (const auto& [id, box] : boxes) algo.AddData(id, PolygonOf(box), true);
  return algo.GenerateThiessen();
}

/// The parts of a node list, which lie between the nodes of the start and the end point.
TSortDataPack PartsOf(const TSortDataEnv& env, TSortNodes& nodes) { return {env, nodes, 1, CountOf(nodes) - 2}; }

/// Without the way back.
double TravelOf(const TSortNodes& nodes) {
  // With three parts the list has five nodes, and the range 0 to 3 runs from the start point to
  // the last part.
  return TSortDataEnv::CalcRangeMoveLenByCenterPt(nodes, 0, CountOf(nodes) - 2);
}

}  // namespace

std::vector<int> TDirSortForPartNumber::Sort(const TBoxes& boxes, TPoint2D startPt) {
  if (boxes.empty()) return {};
  const std::vector<TSortNodes> candidates = Candidates(boxes, startPt);
  // On equal travel the earliest candidate wins. With centres at x = 10 and 20 and the start at
  // 30, one way costs 20 + 10 = 30 and the other 10 + 10 = 20.
  const TSortNodes& best = *std::ranges::min_element(candidates, {}, TravelOf);

  std::vector<int> order;
  for (int i = 1; i < CountOf(best) - 1; ++i) order.push_back(best[i].Id);
  if (order.size() != boxes.size()) {
    throw Exception(
        Format("[Error] TDirSortForPartNumber.Sort: 数量错误 Respected: {}, Result: {}", boxes.size(), order.size()));
  }
  return order;
}

std::vector<TSortNodes> TDirSortForPartNumber::Candidates(const TBoxes& boxes, TPoint2D startPt) {
  std::vector<TSortNodes> candidates;
  for (const TDir dir : {TDir::PlusX, TDir::MinusY}) {
    const TSortDataEnv env = PrepareParam(boxes, startPt, dir);
    TSortNodes nodes = env.Nodes();
    TDirSorter::SortByExtremum(PartsOf(env, nodes), dir, startPt);
    candidates.push_back(nodes);
    // The forward order was copied into the candidates above, so this list can be turned round in
    // place.
    std::reverse(nodes.begin() + 1, nodes.end() - 1);
    candidates.push_back(std::move(nodes));
  }
  if (FUseIronShackles) {
    FThiessen = GenerateThiessen(boxes);
    const TSortDataEnv env = PrepareParam(boxes, startPt, TDir::PlusX);
    TIronShackleSorter2::Sort(PartsOf(env, candidates.emplace_back(env.Nodes())), startPt);
  }
  return candidates;
}

TSortDataEnv TDirSortForPartNumber::PrepareParam(const TBoxes& boxes, TPoint2D startPt, TDir dir) const {
  TSortElements elements;
  for (const auto& [id, box] : boxes) {
    elements.push_back({.Id = id, .Polygon = PolygonOf(box), .RefPt = box.CenterPoint(), .StartPt = box.CenterPoint()});
  }
  TSortAlgoParam param;
  param.StartPt = param.EndPt = startPt;
  param.Dir = dir;
  // The environment gets a pointer into the member, so the diagram must stay in place while the
  // environment is in use.
  return {elements, param, FThiessen ? &*FThiessen : nullptr};
}

}  // namespace dravik::sequence
