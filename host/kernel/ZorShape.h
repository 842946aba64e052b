#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <string>

#include "host/kernel/VyNodeIntf.h"
#include "host/kernel/ZorObject.h"

namespace dravik {

// Channel ports name the process that a shape is made with. Ports 1 to 14 cut through.
inline constexpr int kUncutPort = 0;
inline constexpr int kMarkPort = 15;
constexpr bool IsCuttingPort(int port) { return port >= 1 && port <= 14; }

/// The kind of a part's outline.
inline constexpr int kOutlineKind = 1024;

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

enum class TZorKeyPointType { None = 0, End = 2, Nearest = 14, Intersection = 15, Perpendicular = 16, Tangent = 17 };

/// A point by which a shape can be gripped.
struct TZorKeyPoint {
  TZorKeyPointType Type;
  TPoint2D Point;
  int Index = 0;
};

/// Anything that a drawing holds.
///
/// A new class overrides NewInstance, AssignTo, GetFilerName, the two XML operations, CalcBoundBox, the two end
/// points, TransformBy and InternalDrawPath, and calls ShapeChanged after each change of its geometry.
class TZorShape : public TZorObject, public IVyNode {
 public:
  ~TZorShape() override;

  // Place in the drawing

  /// The collection of a portion, an insert or a common-line group that holds this shape, or null. Of several, the
  /// one that received it last.
  TZorShapes* Owner() const;
  /// The insert whose own shape this is, or null.
  TZorInsert* ParentInsert() const;
  TZorDocPortion* GetPortion() const;
  TCADDocument* GetDocument() const;
  /// For an insert's own shape, the block member that it copies.
  const TShapePtr& Link() const { return FLink; }
  /// Its node in the drawing tree (for an insert's own shape, the insert's), or null outside a portion. The members
  /// of a common-line group all answer the group's node.
  TNodePtr GetNode() const;
  /// False for the members of a common-line group.
  bool CanEdit() const;
  /// Live, and listed in `shapes` or in the shapes of a live insert that is so listed, however deep: met by a walk of
  /// `shapes` that skips what is deleted and opens the inserts.
  bool IsReachedFrom(const TZorShapes& shapes) const;

  bool IsSelected() const { return FSelectionStamp != 0; }
  virtual void SetSelected(bool selected);
  /// Grows with each selecting, which gives a selection its order.
  std::uint64_t SelectionStamp() const { return FSelectionStamp; }

  // Attributes

  const std::string& GetLayerName() const { return FAttributes.LayerName; }
  void SetlayerName(std::string name) { Set(FAttributes.LayerName, std::move(name)); }
  int GetColorIndex() const { return FAttributes.ColorIndex; }
  void SetColorIndex(int index) { Set(FAttributes.ColorIndex, index); }
  const std::string& GetLineType() const { return FAttributes.LineType; }
  void SetLineType(std::string name) { Set(FAttributes.LineType, std::move(name)); }
  int GetChannelPort() const { return FAttributes.ChannelPort; }
  void SetChannelPort(int port) { Set(FAttributes.ChannelPort, port); }
  virtual std::set<int> GetUsedChannels() const;
  int GetKind() const { return FAttributes.Kind; }
  void SetKind(int kind);
  /// The cut starts on an earlier cut and needs no full pierce.
  bool GetFastPierce() const { return FAttributes.FastPierce; }
  void SetFastPierce(bool value) { Set(FAttributes.FastPierce, value); }
  bool GetIsRemnant() const { return FAttributes.IsRemnant; }
  void SetIsRemnant(bool value) { Set(FAttributes.IsRemnant, value); }
  /// A line that cuts up the skeleton of the sheet.
  bool GetIsCutupLine() const { return FAttributes.IsCutup; }
  void SetIsCutupLine(bool value) { Set(FAttributes.IsCutup, value); }
  bool GetIsRemnantOrCutup() const { return GetIsRemnant() || GetIsCutupLine(); }
  /// The bevelling class; 0 for an ordinary shape.
  int GetIsBeveLingShape() const { return FAttributes.BevelingClass; }
  void SetIsBeveLingShape(int bevelingClass) { Set(FAttributes.BevelingClass, bevelingClass); }
  bool IsBendingLine() const { return FAttributes.IsBendingLine; }
  void AddBendingInfo(int port);

  /// Copies layer, colour, line type, port, kind, fill flag and bending mark.
  virtual void AssignStyle(const TZorShape& source);
  /// Copies the fast-pierce mark and, between curves, the leads with their flags, the exclusion mark, corner ring and
  /// compensation. The cut start and the joints go to the nearest points and keep their sizes.
  virtual void AssignTech(const TZorShape& source);

  // Geometry

  TRect2D GetBoundBox() const;
  virtual TPoint2D GetStartPoint() const = 0;
  virtual TPoint2D GetEndPoint() const = 0;
  /// Where the cut starts and ends on the shape itself, without regard to leads and gaps.
  virtual TPoint2D GetPathStart() const { return GetStartPoint(); }
  virtual TPoint2D GetPathEnd() const { return GetEndPoint(); }
  virtual bool GetIsClosed() const { return false; }
  /// The sampled outline; the box, for a shape that has no other.
  virtual TVHPolygon GetShape() const;
  /// Negligible at `size`.
  virtual bool IsTrivial(double size) const;
  /// Of the same class and, within `tol`, of the same geometry.
  virtual bool CheckEqual(const TZorShape& other, double tol) const;
  /// Finite and within BoundSquare, with what it carries: what a drawing may hold. Here the box and the ends; a class
  /// that a box does not show whole, as it passes over points that are no numbers, checks each of its points.
  virtual bool IsWithinBound() const;
  /// The distance from `point` to what the shape draws.
  virtual double DistanceTo(TPoint2D point) const;
  virtual std::vector<TZorKeyPoint> GetKeyPoints() const;
  /// The tool path of a compensated curve, else this shape.
  virtual TShapePtr GetCompensationShapeIfExist();
  virtual std::string ToString() const;

  /// Transforms the shape in place and answers null; or, when its class cannot hold the result (an arc scaled
  /// unequally), leaves it alone and answers a replacement with all its attributes.
  virtual TShapePtr TransformBy(const TMatrix2D& matrix) = 0;
  void TranslateBy(TPoint2D offset) { TransformBy(TMatrix2D::Translation(offset)); }
  void RotateBy(double angle, TPoint2D center) { TransformBy(TMatrix2D::Rotation(angle, center)); }
  virtual void ReverseDir() {}
  /// Appends new shapes that together make this one: a text's outlines, clones of an insert's shapes. A shape that
  /// has no parts appends nothing.
  virtual void ExplodeTo(TZorShapes& pieces) const;

  /// Adds the shape to a display list as one entity.
  virtual void Draw(TGeoGeometry& geometry) const;
  /// Drops what was computed from the geometry, here and in the inserts that hold this shape.
  virtual void ShapeChanged();

  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;
  /// A shape may ask to be saved as a plainer one that older programs can read.
  virtual bool IsNeedSaveOldShape() const { return false; }
  virtual TShapePtr SaveAsOldShape() const { return nullptr; }

  TShapePtr NodeShape() override;
  TLABPolyline NodeLoop() const override;
  TVHPolygon NodePolygon() const override { return GetShape(); }
  double NodeArea() const override;
  bool NodeIsClosed() const override { return GetIsClosed(); }
  TRect2D NodeBoundBox() const override { return GetBoundBox(); }
  TPoint2D NodeStart() const override { return GetPathStart(); }
  TPoint2D NodeEnd() const override { return GetPathEnd(); }
  void NodeReverse() override { ReverseDir(); }

 protected:
  virtual TRect2D CalcBoundBox() const = 0;
  virtual void InternalDrawPath(TGeoGeometry& geometry) const = 0;
  void AssignTo(TZorObject& dest) const override;
  void Assigned(const TZorObject& /*source*/) override { ShapeChanged(); }
  void SetDeleted(bool deleted) override;

  /// Counts the changes of geometry and attributes.
  std::uint64_t Revision() const { return FRevision; }
  void AttributesChanged() {
    ++FRevision;
    NoteChange(false);
  }
  template <class T>
  void Set(T& attribute, std::type_identity_t<T> value) {
    attribute = std::move(value);
    AttributesChanged();
  }
  /// Every attribute of this level, whatever the class of `source`.
  void AssignShapeAttributes(const TZorShape& source);

 private:
  friend class TZorShapes;
  friend class TZorInsert;
  friend class TCADDocument;
  friend class TDocumentChanges;

  struct TAttributes {
    std::string LayerName;
    std::string LineType;
    int ColorIndex = kColorByLayer;
    int ChannelPort = 1;
    int Kind = 0;
    int BevelingClass = 0;
    bool FastPierce = false;
    bool IsRemnant = false;
    bool IsCutup = false;
    bool IsBendingLine = false;
  };

  /// Where it stands in one collection. The shape keeps this itself, so that no collection has to look it up.
  struct TPlace {
    TZorShapes* Collection;
    std::list<TShapePtr>::const_iterator Position;
    /// Valid while the collection's indices are.
    int Index = 0;
  };

  void TellOwnersOfChange();
  /// Tells an open record of the document's changes (TDocumentChanges) that the shape has changed or come in.
  void NoteChange(bool cameIn) const;

  TAttributes FAttributes;
  /// In the order of arrival. Being listed does not change a shape.
  mutable std::vector<TPlace> FListings;
  TShapePtr FLink;
  std::uint64_t FSelectionStamp = 0;
  std::uint64_t FRevision = 0;
  /// The number of the record of changes that holds it last.
  mutable std::uint64_t FNotedBy = 0;
  mutable std::optional<TRect2D> FBoundBox;
};

/// The four sides of a box, counter-clockwise; empty for an invalid one.
TLABPolyline BoxLoop(const TRect2D& box);
TVHPolygon BoxPolygon(const TRect2D& box);

/// The square within kMaxCoordinate of the origin, in which a drawing lies.
TRect2D BoundSquare();

}  // namespace dravik
