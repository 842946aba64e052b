/*
 * Lets a single shape take part in the drawing tree by passing the questions about outline, ends
 * and direction straight to it. No geometry is cached, so a node needs no update when its shape
 * changes.
 */
#pragma once

#include "host/kernel/VyNode.h"

namespace dravik {

/// Stands for one shape of the portion, and answers as that shape does.
class TVyShapeNode : public TVyNode {
 public:
  explicit TVyShapeNode(TShapePtr shape) : FShape(std::move(shape)) {}

  // Must stay a reference: TVyTopNode::PlacesOf returns a span over this very handle.
  const TShapePtr& Shape() const { return FShape; }
  TZorShapeList GetShapes() const override;

  TShapePtr NodeShape() override { return FShape; }
  TLABPolyline NodeLoop() const override { return FShape->NodeLoop(); }
  TVHPolygon NodePolygon() const override { return FShape->NodePolygon(); }
  double NodeArea() const override { return FShape->NodeArea(); }
  bool NodeIsClosed() const override { return FShape->NodeIsClosed(); }
  TRect2D NodeBoundBox() const override { return FShape->NodeBoundBox(); }
  TPoint2D NodeStart() const override { return FShape->NodeStart(); }
  TPoint2D NodeEnd() const override { return FShape->NodeEnd(); }
  void NodeReverse() override { FShape->NodeReverse(); }

 private:
  // Never null, as the methods use it unchecked.
  TShapePtr FShape;
};

}  // namespace dravik
