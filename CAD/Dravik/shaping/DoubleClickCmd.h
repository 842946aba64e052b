#pragma once

#include "CAD/Dravik/shaping/HoleCurves.h"
#include "CAD/Dravik/shaping/ReplacingCmd.h"
#include "host/types/Line2D.h"

namespace dravik::shaping {

/// A command that replaces shapes along a line given by two clicks; Shift holds the line horizontal or vertical.
/// After the commit it starts again for the next line.
class TCmdBaseWithDoubleClick : public TCmdBaseReplacing {
 public:
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;

 protected:
  /// An insert, with clones of its shapes for the command to work on.
  struct TOpenedInsert {
    TInsertPtr Insert;
    TZorShapeList Shapes;

    static TOpenedInsert Of(const TInsertPtr& insert);
  };

  /// Fills FCandidates at the start.
  virtual void PrepareShapes(TZorShapes& shapes);
  /// What the user is asked after the first click.
  virtual std::string EndPointPrompt() const = 0;
  virtual void DrawLine(TCADCanvas& canvas);
  /// False refuses the line, and the command waits for another.
  virtual bool CheckCommit() { return true; }
  virtual void DoAfterCommit();
  void InternalCommit() override;
  void AfterCommit() override;

  /// Makes the insert's curves candidates.
  void Open(TOpenedInsert insert);
  /// The opened inserts go; those of their shapes that are not in FDeletedList stay as loose ones.
  void ReplaceOpenedInserts();
  /// The portion's loose closed curves that are not in FDeletedList.
  TCurveList RemainingContours() const;
  /// Replaces the curves of each group, old or new, by an insert of a new block that holds their clones.
  void PackIntoBlocks(const std::vector<THoleCurves>& groups);

  TCurveList FCandidates;
  std::vector<TOpenedInsert> FInsertList;
  TLine2D FLine;

 private:
  void SetEndPoint(TShiftState shift, TPoint2D point);
  void OpenCrossedInserts();

  bool FHasStartPoint = false;
  /// Opened only when the line turns out to cross them.
  std::vector<TInsertPtr> FClosedInserts;
};

}  // namespace dravik::shaping
