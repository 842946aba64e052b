#pragma once

#include "host/kernel/ZorBlock.h"

namespace dravik::commonline::groups {

/// The cutting path of a rectangle grid. It is no part, even when one of its contours encloses the others.
class TRectCoedgeBlock : public TZorBlock {
 public:
  static constexpr const char* kClassName = "RectCoedge";

  bool AllowsBound() const override { return false; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override { return std::make_shared<TRectCoedgeBlock>(); }
};

}  // namespace dravik::commonline::groups
