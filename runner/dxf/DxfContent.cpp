/*
 * Turns the callbacks that dxflib makes while it reads the screened groups into layers, blocks and
 * entities with shapes. A callback that starts an entity calls Begin, which completes a pending
 * polyline or spline and then takes over the new entity's attributes and plane. The result is
 * appended to the list that FEntities points at, the open block's or model space. Polylines and
 * splines leave their work in FFinish until their points have arrived, so FinishEntity must also
 * run at block borders and after the last group.
 */
#include "runner/dxf/DxfContent.h"

#include <sstream>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorPoint.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfRecords.h"
#include "runner/dxf/DxfShapes.h"

namespace dravik::runner {
namespace {

constexpr int kClosedFlag = 1;
constexpr int kPeriodicFlag = 2;
constexpr int kSpatialPolylineFlag = 8;
constexpr int kLastColorIndex = 255;
/// A plane whose projection shrinks areas more than this is seen edge-on.
constexpr double kEdgeOnShrinkage = 1e-6;

/// Receives the entities from dxflib. A polyline or a spline arrives in pieces and is complete when the next begins.
class TContentCollector : public DL_CreationAdapter {
 public:
  explicit TContentCollector(TDxfContent& content) : FContent(content) {}

  void addLayer(const DL_LayerData& layer) override {
    // A layer that is switched off has its colour negated.
    const int color = std::abs(attributes.getColor());
    // A colour of -3 is kept as 3, while 0 or 256 gives the default index of TCADLayer.
    const bool hasColor = color >= 1 && color <= kLastColorIndex;
    FContent.Layers.push_back({layer.name, hasColor ? color : TCADLayer{}.ColorIndex, attributes.getLinetype()});
  }

  void addBlock(const DL_BlockData& data) override {
    FinishEntity();
    TDxfBlock& block = FContent.Blocks[UpperCase(data.name)];
    // A second block of the same name, whatever its case, replaces the first together with its
    // entities.
    block = {data.name, {data.bpx, data.bpy}};
    FEntities = &block.Entities;
  }

  void endBlock() override {
    FinishEntity();
    FEntities = &FContent.ModelSpace;
  }

  void addPoint(const DL_PointData& point) override {
    Begin("POINT");
    Add(std::make_shared<TZorPoint>(TPoint2D{point.x, point.y}));
  }

  void addLine(const DL_LineData& line) override {
    Begin("LINE");
    const TLine2D ends{{line.x1, line.y1}, {line.x2, line.y2}};
    Add(ends.StartPt != ends.EndPt ? std::make_shared<TZorLine>(ends) : nullptr);
  }

  void addCircle(const DL_CircleData& circle) override {
    Begin("CIRCLE");
    AddInPlane(MakeCircle(circle));
  }

  void addArc(const DL_ArcData& arc) override {
    Begin("ARC");
    AddInPlane(MakeArc(arc));
  }

  void addEllipse(const DL_EllipseData& ellipse) override {
    Begin("ELLIPSE");
    Add(MakeEllipse(ellipse, *extrusion));
  }

  void addPolyline(const DL_PolylineData& polyline) override {
    Begin("POLYLINE");
    // DXF gives the vertices of a spatial polyline in world coordinates, so the plane that Begin
    // derived from the extrusion must not move them.
    if ((polyline.flags & kSpatialPolylineFlag) != 0) FPlane = {};
    FVertices.clear();
    FFinish = [this, closed = (polyline.flags & kClosedFlag) != 0] { AddInPlane(MakePolyline(FVertices, closed)); };
  }

  void addVertex(const DL_VertexData& vertex) override { FVertices.push_back({{vertex.x, vertex.y}, vertex.bulge}); }

  void addSpline(const DL_SplineData& spline) override {
    Begin("SPLINE");
    // A fresh TSpline also drops the points, knots and weights of the spline before.
    FSpline = {.Degree = static_cast<int>(spline.degree),
               .IsClosed = (spline.flags & (kClosedFlag | kPeriodicFlag)) != 0,
               .StartTangent = {spline.tangentStartX, spline.tangentStartY},
               .EndTangent = {spline.tangentEndX, spline.tangentEndY}};
    FFinish = [this] { Add(MakeSpline(FSpline)); };
  }

  void addControlPoint(const DL_ControlPointData& point) override {
    FSpline.ControlPoints.push_back({point.x, point.y});
    FSpline.Weights.push_back(point.w);
  }
  void addFitPoint(const DL_FitPointData& point) override { FSpline.FitPoints.push_back({point.x, point.y}); }
  void addKnot(const DL_KnotData& knot) override { FSpline.Knots.push_back(knot.k); }

  void addText(const DL_TextData& text) override {
    Begin("TEXT");
    AddInPlane(MakeText(text));
  }
  void addAttribute(const DL_AttributeData& attribute) override { addText(attribute); }

  void addMTextChunk(const std::string& chunk) override { FMText += chunk; }

  void addMText(const DL_MTextData& text) override {
    Begin("MTEXT");
    Add(MakeMText(text, std::exchange(FMText, {}), *extrusion));
  }

  void addInsert(const DL_InsertData& insert) override {
    Begin("INSERT");
    // Two scales of 1e-7 give 1e-14, below the limit of 1e-12, and the insert counts as empty.
    // Past this test neither scale is zero, so CheckExpansion can divide by the shorter axis.
    if (IsEdgeOn() || std::abs(insert.sx * insert.sy) < Sqr(kEdgeOnShrinkage)) return Add(nullptr);
    // The frame leaves out the insert's scale, because the grid steps are taken from it too: in
    // the plain XY plane, at 90 degrees with a scale of 2 and a column spacing of 50, the step is
    // (0, 50), not (0, 100).
    const TMatrix2D frame =
        TMatrix2D::Rotation(DegToRad(insert.angle)).Then(TMatrix2D::Translation({insert.ipx, insert.ipy})).Then(FPlane);
    NewEntity().Placement = std::make_unique<TDxfPlacement>(
        TDxfPlacement{insert.name, TMatrix2D::Scaling(insert.sx, insert.sy).Then(frame), std::max(insert.cols, 1),
                      std::max(insert.rows, 1), frame.XAxis * insert.colSp, frame.YAxis * insert.rowSp});
  }

  void FinishEntity() {
    // FFinish is emptied before the call, so the work runs once even if it throws, and a further
    // call does nothing.
    if (FFinish) std::exchange(FFinish, {})();
  }

  /// Where the entity that is being read stands in the file.
  int Line() const { return FAttributes.getHandle(); }

 private:
  void Begin(std::string_view type) {
    // Must come first: the pending shape still reads FType, FPlane and FAttributes of its own
    // entity, and an error from it is reported at that entity's line.
    FinishEntity();
    FType = type;
    FAttributes = attributes;
    FPlane = PlaneMatrix(*extrusion);
  }

  bool IsEdgeOn() const { return std::abs(FPlane.Determinant()) < kEdgeOnShrinkage; }

  TDxfEntity& NewEntity() {
    const int color = FAttributes.getColor();
    return FEntities->emplace_back(TDxfEntity{Line(), FAttributes.getLayer(), FAttributes.getLinetype(),
                                              color >= 0 && color <= kLastColorIndex ? color : kColorByLayer});
  }

  void Add(TShapePtr shape) {
    if (shape) {
      NewEntity().Shape = StraightenedIfCentredBeyond(std::move(shape));
    } else {
      ++FContent.Skipped[Format("empty {}", FType)];
    }
  }

  void AddInPlane(TShapePtr shape) {
    if (IsEdgeOn()) {
      ++FContent.Skipped[Format("upright {}", FType)];
      return;
    }
    // A null shape passes through to Add, which counts it as empty. Where TransformBy gives null,
    // the shape itself is added.
    TShapePtr replacement = shape && FPlane != TMatrix2D{} ? shape->TransformBy(FPlane) : nullptr;
    Add(replacement ? std::move(replacement) : std::move(shape));
  }

  TDxfContent& FContent;
  std::vector<TDxfEntity>* FEntities = &FContent.ModelSpace;

  // The entity that is being read.
  std::string_view FType;
  DL_Attributes FAttributes;
  TMatrix2D FPlane;
  std::vector<TZorPolyPoint> FVertices;
  TSpline FSpline;
  std::string FMText;
  std::function<void()> FFinish;
};

}  // namespace

TDxfContent ReadDxfContent(TScreenedDxf screened) {
  TDxfContent content{.Skipped = std::move(screened.Skipped)};
  TContentCollector collector(content);
  std::istringstream groups(std::move(screened.Groups));
  try {
    DL_Dxf().in(groups, &collector);
    // No Begin follows the last entity, so a polyline or spline at the end would be lost without
    // this call.
    collector.FinishEntity();
  } catch (const Exception& error) {
    RefuseDxf(collector.Line(), error.what());
  }
  return content;
}

}  // namespace dravik::runner
