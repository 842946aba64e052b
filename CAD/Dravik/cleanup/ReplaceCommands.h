#pragma once

#include "CAD/Dravik/cleanup/ReplaceCmd.h"
#include "CAD/Dravik/cleanup/ShortenBendingTool.h"

namespace dravik::cleanup {

/// "CircleReplace": a curve becomes its smallest enclosing circle.
class TCADCircleReplaceCmd : public TCADReplaceCmd {
 protected:
  TZorShapeList CreateNewShape(const TShapePtr& shape) const override;
  bool MatchShape(const TShapePtr& shape) const override;
};

/// "PointReplace": a curve becomes the centre of its smallest enclosing circle.
class TCADPointReplaceCmd : public TCADReplaceCmd {
 protected:
  TZorShapeList CreateNewShape(const TShapePtr& shape) const override;
  bool MatchShape(const TShapePtr& shape) const override;
};

/// "CrossLineReplace": a curve becomes a cross that fills its box. With a fixed size, points become crosses too.
class TCADCrossLineReplaceCmd : public TCADReplaceCmd {
 public:
  /// Refuses a fixed size beyond the bound.
  void BeginCommand() override;

 protected:
  TZorShapeList CreateNewShape(const TShapePtr& shape) const override;
  bool MatchShape(const TShapePtr& shape) const override;

 private:
  bool HasFixedSize() const;
};

/// "ShortenBending": a straight line on the marking port becomes one or two short pieces.
class TCADShortenBendingCmd : public TCADReplaceCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;

 protected:
  TZorShapeList CreateNewShape(const TShapePtr& shape) const override;
  bool MatchShape(const TShapePtr& shape) const override;

 private:
  TShortenBendingTool FShortenBendingTool;
};

}  // namespace dravik::cleanup
