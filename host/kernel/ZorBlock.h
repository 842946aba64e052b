#pragma once

#include "containers/Collection.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik {

class TMemberNumbers;

/// A portion used as a template. Each insert copies its members when it is placed, so an edit of the block reaches
/// only later placements.
class TZorBlock : public TZorDocPortion {
 public:
  /// The bit index that marks a finished cutting path: a fly-cut or a common-line grid.
  static constexpr int kFlyScanBit = 8;
  static constexpr int kRefusesTech = -1;

  TZorBlock();
  ~TZorBlock() override;

  bool GetFlagBit(int index) const { return (FFlags >> index & 1U) != 0; }
  void SetFlagBit(int index, bool value);
  bool IsFlyScan() const { return GetFlagBit(kFlyScanBit); }
  TPoint2D GetBasePoint() const { return FBasePoint; }
  void SetBasePoint(TPoint2D point) { FBasePoint = point; }
  double GetFlyScanArea() const { return FFlyScanArea; }
  void SetFlyScanArea(double area) { FFlyScanArea = area; }
  int AllowAddTech() const { return FAllowAddTech; }
  void SetAllowAddTech(int answer) { FAllowAddTech = answer; }
  TZorDemandSide GetOutSide() const { return FOutSide; }
  void SetOutSide(TZorDemandSide side) { FOutSide = side; }

  /// The live closed outline whose box holds those of all the others; null when there is none or none is allowed.
  TCurvePtr GetBound() const;
  /// False for a block that is a cutting path and no part: neither it nor its placements have a bound shape.
  virtual bool AllowsBound() const { return !IsFlyScan(); }
  /// An outline given apart from the members; null until set. It belongs to no collection, so whoever changes it in
  /// place calls OutlineChanged.
  const TCurvePtr& GetOutlineB() const { return FOutline; }
  void SetOutLineB(TCurvePtr outline);
  /// Tells the document, for its record of changes (TDocumentChanges), that the outline has been set or changed.
  void OutlineChanged() const;

  /// A placement that puts the base point at `position`. It is in no collection yet.
  TInsertPtr NewInsert(TPoint2D position, double angle = 0, double scaleX = 1, double scaleY = 1);
  /// Copies the members' corner rings to their copies in every placement in the document.
  void UpdateReferencingInserts();
  /// Some insert, in a drawing or not, places it.
  bool IsPlaced() const { return !FPlacements.IsEmpty(); }
  /// Orders the members nearest first from `startPt`, contents before their containers.
  void SortShapes(TPoint2D startPt, int fillStyle);

  /// The element is always "Block"; a derived class writes its own name into the attribute "Class".
  std::string GetFilerName() const override { return "Block"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;

 private:
  friend class TZorInsert;
  friend std::vector<TInsertPtr> InsertsPlacing(const TCADDocument&, const TCollection<TBlockPtr>&);

  TMemberNumbers& MemberNumbers();

  std::uint32_t FFlags = 0;
  TPoint2D FBasePoint;
  double FFlyScanArea = 0;
  int FAllowAddTech = 0;
  TZorDemandSide FOutSide = TZorDemandSide::Outline;
  TCurvePtr FOutline;
  /// Every insert that places it, in a drawing or not, in the order in which they took it.
  TCollection<TZorInsert*> FPlacements;
  std::unique_ptr<TMemberNumbers> FMemberNumbers;
};

using TZorCADBlock = TZorBlock;

/// The live closed outline among `shapes` whose box holds those of all the others, or null.
TCurvePtr FindBoundShape(const TZorShapes& shapes);

}  // namespace dravik
