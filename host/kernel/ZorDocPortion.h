#pragma once

#include "host/kernel/ChannelTechnology.h"
#include "host/kernel/ZorShapes.h"

namespace dravik {

/// The sheet of a portion, and how it lies on the machine.
struct TPortionSettings {
  /// The sheet; invalid for a drawing that has none.
  TRect2D Extent;
  /// Where the head starts, and which point of the sheet that is: 1 to 9 down the columns from the top left.
  TPoint2D HomeRef;
  int HomeRefType = 3;
  /// The sheet lies on the machine turned by 90 degrees.
  bool IsAxisSwapped = false;
  bool HasBadMovePath = false;
  int State = 0;
  TChannelTechnology Channels{};
};

/// A part drawing or a sheet.
class TZorDocPortion : public TZorObject {
 public:
  TZorDocPortion();
  ~TZorDocPortion() override;

  const std::string& GetName() const { return FName; }
  /// A block of a document gets a variant of a name that is taken.
  void SetName(std::string name);
  TCADDocument* GetDocument() const { return FDocument; }
  TZorShapes& GetShapes() { return FShapes; }
  const TZorShapes& GetShapes() const { return FShapes; }
  TRect2D GetBoundBox() const { return FShapes.GetBoundBox(); }
  TVyTopNode& GetTopNode() const;
  TPoint2D GetHomeRef() const { return Settings.HomeRef; }

  std::string GetFilerName() const override { return "Portion"; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

  TPortionSettings Settings;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;

 private:
  friend class TCADDocument;
  friend class TZorShapes;

  std::string FName;
  TCADDocument* FDocument = nullptr;
  TZorShapes FShapes{*this};
  mutable std::unique_ptr<TVyTopNode> FTopNode;
};

}  // namespace dravik
