/*
 * Builds named shapes, sets up a sorter by style number and spells a sorted list as one string, so
 * that a test can compare a whole order with a literal. The name is kept in the shape's layer
 * name, which a test therefore can't use for anything else.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CAD/Dravik/package.h"
#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/Sorter.h"
#include "host/runtime/Log.h"
#include "tests/kit/Shapes.h"

namespace dravik::sequence {

using namespace test;

/// The shape, carrying a name by which an order can be spelled.
template <class TShape>
std::shared_ptr<TShape> Named(std::string name, std::shared_ptr<TShape> shape) {
  shape->SetlayerName(std::move(name));
  return shape;
}

inline TPolylinePtr Square(std::string name, TPoint2D min, double side, int port = 1) {
  TPolylinePtr square = Named(std::move(name), Rectangle(min, min + TPoint2D{side, side}));
  square->SetChannelPort(port);
  return square;
}

// The separator depends on the text so far, so a nameless shape at the front leaves no trace: ""
// and "a" give "a".
inline std::string Names(const TZorShapeList& shapes) {
  std::string names;
  for (const TShapePtr& shape : shapes) names += (names.empty() ? "" : " ") + shape->GetLayerName();
  return names;
}

// The nodes are raw pointers, so the shapes must outlive the list.
inline TVyNodeList NodesOf(const TZorShapeList& shapes) {
  TVyNodeList nodes;
  for (const TShapePtr& shape : shapes) nodes.push_back(shape.get());
  return nodes;
}

using TKeys = std::vector<std::pair<std::string, std::string>>;

inline std::unique_ptr<IVySorter> Sorter(int style, const TKeys& keys = {}, int fillStyle = 0, bool moves = false) {
  InitializePackage();
  std::unique_ptr<IVySorter> sorter = GSorter(style, fillStyle, moves);
  for (const auto& [key, value] : keys) sorter->SetParam(key, value);
  return sorter;
}

/// The names in the order of a sort from the origin, which must succeed.
inline std::string Order(int style, const TZorShapeList& shapes, const TKeys& keys = {}) {
  const std::unique_ptr<IVySorter> sorter = Sorter(style, keys);
  const TZorShapeList sorted = sorter->Sort(shapes, {0, 0});
  // A failed sort answers the input order, which the names alone might not tell from a success.
  EXPECT_EQ(sorter->GetParamStr("ResultStatus"), "");
  return Names(sorted);
}

/// Collects the error log for a scope.
struct TCapturedLog {
  std::string Text;
  // The sink holds `this`, so the object must stay in place until the destructor puts the previous
  // sink back.
  TLogSink Previous = TCerr::SetSink([this](std::string_view line) { Text.append(line).append("\n"); });
  ~TCapturedLog() { TCerr::SetSink(Previous); }
};

}  // namespace dravik::sequence
