#pragma once

#include <map>

#include "CAD/Dravik/countersink/CntSinkPrm.h"
#include "host/kernel/ZorCircle.h"

namespace dravik::countersink {

/// A countersunk hole: concentric circles, each with its own channel port, diameter and lead-in.
///
/// It keeps a centre and one parameter record per circle. The circles are generated from those when somebody reads
/// them; they belong to the countersink and are in no collection of the drawing.
class TZorCountersink : public TZorShape {
 public:
  static constexpr const char* kClassName = "Countersink";

  TZorCountersink() = default;
  explicit TZorCountersink(TPoint2D center) : FCenterPoint(center) {}
  /// Null unless SetAllParams accepts `prm`.
  static std::shared_ptr<TZorCountersink> Make(TPoint2D center, const TCADSetCntSinkPrm& prm);

  TPoint2D GetCenterPoint() const { return FCenterPoint; }
  void SetCenterPoint(TPoint2D center);
  const std::string& GetName() const { return FName; }
  const std::string& GetMaterial() const { return FMaterial; }
  const std::string& GetCfgName() const { return FCfgName; }
  int GetSettingIdx() const { return FSettingIdx; }

  /// Replaces everything but the centre, and takes the port of the first circle that it accepts. True when there are
  /// circles and each was accepted under a number of its own.
  bool SetAllParams(const TCADSetCntSinkPrm& prm);
  /// Stores one circle in place of any of its number, and answers the number of circles. Answers -1, and stores
  /// nothing, for a number below 1, a port that the product lacks, a diameter not above 0 or an unknown kind of lead.
  /// With `checkLead` a lead-in becomes the straight one from the centre.
  int AddOneCircleParam(const TCntSinkCirclePrm& prm, bool checkLead);
  /// Drops the circles, the name and the material.
  void Clear();

  /// In ascending number. The reference lasts until the countersink changes.
  const std::vector<TCirclePtr>& GetCircles() const;
  int GetShapeCount() const { return CountOf(GetCircles()); }
  /// Null outside the range.
  TCirclePtr GetShape(int index) const;
  using TZorShape::GetShape;
  /// The circle that stands for the hole: the smallest that cuts through, else the largest. Null without circles.
  TCirclePtr GetCutCircle() const;
  /// Null without circles.
  TCirclePtr GetMaxCircle() const;
  /// The sampled circles, the largest first.
  std::vector<TVPolyline2D> GetPolyline2DList() const;
  double GetTotalLength() const;

  TPoint2D GetStartPoint() const override;
  TPoint2D GetEndPoint() const override;
  /// Its circles with their leads too.
  bool IsWithinBound() const override;
  void SetSelected(bool selected) override;
  /// Only the centre moves: the screw does not grow with the part.
  TShapePtr TransformBy(const TMatrix2D& matrix) override;
  std::set<int> GetUsedChannels() const override;
  std::string ToString() const override;

  std::string GetFilerName() const override;
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;
  bool IsNeedSaveOldShape() const override;
  /// A copy of the cut circle.
  TShapePtr SaveAsOldShape() const override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
  TRect2D CalcBoundBox() const override;
  /// Each circle is an entity of its own, with its own port.
  void InternalDrawPath(TGeoGeometry& geometry) const override;

 private:
  bool StoreCircleParam(TCntSinkCirclePrm prm, bool checkLead);
  void Invalidate();
  void CheckGeoValid() const;
  void GenerateShapes() const;
  void AddCircle(const TCntSinkCirclePrm& prm) const;
  void MaintainMaxCircle() const;

  TPoint2D FCenterPoint;
  std::string FName;
  std::string FMaterial;
  std::string FCfgName;
  int FSettingIdx = 0;
  /// By number. A file may bring entries that this product cannot cut: they give no circle, but are saved again.
  std::map<int, TCntSinkCirclePrm> FCircleDict;
  mutable std::vector<TCirclePtr> FShapes;
  mutable bool FGeoValid = false;
  mutable TCirclePtr FMaxCircle;
};

using TCountersinkPtr = std::shared_ptr<TZorCountersink>;

}  // namespace dravik::countersink
