#pragma once

#include "host/kernel/ZorShapes.h"

namespace dravik {

/// The curve that lies nearest to a point, and where.
struct TNearestCurve {
  TCurvePtr Curve;
  TNearestPoint At;
};

/// Of equally near curves the first; nothing for an empty list.
std::optional<TNearestCurve> NearestOf(const TCurveList& curves, TPoint2D point);

/// A placement of a block. It holds a matrix and shapes of its own, in drawing coordinates, each linked to the block
/// member that it copies. Placements are independent: editing one changes neither the block nor another.
class TZorInsert : public TZorShape {
 public:
  TZorInsert();
  /// `matrix` takes block coordinates to drawing coordinates.
  explicit TZorInsert(TBlockPtr block, const TMatrix2D& matrix = {});
  ~TZorInsert() override;

  const TBlockPtr& GetBlock() const { return FBlock; }
  /// Copies the live members; setting the same block again does nothing. When the insert joins a document, so does
  /// its block.
  void SetBlock(TBlockPtr block);
  /// The name is resolved when the insert joins a portion of a document; that throws if no block has the name.
  void SetRefBlockName(std::string name);
  const TMatrix2D& GetBlockTransform() const { return FMatrix; }
  double GetRotation() const;
  /// The scale along the block's x and y; a mirror shows in y.
  TPoint2D GetScale() const;

  TZorShapes& GetShapes() { return FShapes; }
  const TZorShapes& GetShapes() const { return FShapes; }
  int GetShapeCount() const { return FShapes.GetCount(); }
  /// Its live shapes that are no inserts, through all levels; and the curves among them.
  TZorShapeList GetLeaves() const;
  TCurveList GetLeafCurves() const;
  std::optional<TNearestCurve> GetNearestCurve(TPoint2D point) const;
  /// This insert's live copy of the member that `curve`, a leaf of another placement, copies; or null.
  TCurvePtr GetRelativeCurve(const TZorCurve& curve) const;

  bool IsFlyScan() const;
  /// Its own outline, chosen as TZorBlock::GetBound chooses.
  TCurvePtr GetBound() const;
  bool IsPart() const { return GetBound() != nullptr; }
  /// GetBound, else a placed copy of the block's GetOutlineB, else null.
  TCurvePtr GetOutline() const;
  /// Drops what was computed from its shapes. It never copies, rebuilds or replaces one.
  void Refresh() { ShapeChanged(); }
  void ShapeChanged() override;

  /// The insertion point.
  TPoint2D GetStartPoint() const override;
  TPoint2D GetEndPoint() const override;
  /// Those of a part's outline; otherwise of the first and the last live shape.
  TPoint2D GetPathStart() const override;
  TPoint2D GetPathEnd() const override;
  TVHPolygon GetShape() const override;
  std::set<int> GetUsedChannels() const override;
  bool CheckEqual(const TZorShape& other, double tol) const override;
  double DistanceTo(TPoint2D point) const override;
  /// Its matrix, as a file holds it, and each of its own shapes.
  bool IsWithinBound() const override;
  TShapePtr TransformBy(const TMatrix2D& matrix) override;
  /// Reverses every live shape and, unless it is a part, their order.
  void ReverseDir() override;
  /// Clones of its live shapes, one level deep, in order but for the outline, which comes last.
  void ExplodeTo(TZorShapes& pieces) const override;
  void Draw(TGeoGeometry& geometry) const override;

  std::string GetFilerName() const override { return "Insert"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

  TLABPolyline NodeLoop() const override;
  double NodeArea() const override;
  bool NodeIsClosed() const override;
  void NodeReverse() override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TRect2D CalcBoundBox() const override { return FShapes.GetBoundBox(); }
  void InternalDrawPath(TGeoGeometry& geometry) const override;

 private:
  friend class TCADDocument;
  friend class TZorShapes;
  struct TCache;

  TCache& Cache() const;
  void ReferTo(TBlockPtr block);
  void CopyMembers();
  void BindLoadedLinks();
  void AddLinked(TShapePtr shape, TShapePtr member);
  TShapePtr CopyOf(const TZorShape& member) const;
  TShapePtr RelativeShape(const TZorShape& shape) const;
  /// Resolves the block's name and brings the block along, through all levels.
  void JoinDocument(TCADDocument& document);

  TBlockPtr FBlock;
  std::string FRefBlockName;
  /// It has its shapes from a file and waits for the block that their links lead to.
  bool FHasLoadedShapes = false;
  TMatrix2D FMatrix;
  TZorShapes FShapes{*this};
  mutable std::unique_ptr<TCache> FCache;
};

using TZorCADInsert = TZorInsert;

/// Throws when `content` is `container` or refers to it through inserts and blocks, so that it cannot become part of
/// it.
void RefuseSelfContainment(const TZorObject& container, const TZorObject& content);

}  // namespace dravik
