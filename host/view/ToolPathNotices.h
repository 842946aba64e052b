#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/kernel/ZorCurve.h"

namespace dravik {

class TDocumentChanges;
class TZorDocPortion;
class TZorShapes;

/// Finds the contours that are cut as drawn because their kerf compensation gives no single tool path, and words a
/// message for each, naming it by its place and saying why. A contour is told of once, and again only when its
/// compensation or the reason has changed, or after it has had a tool path in between.
///
/// It is asked after each piece of work, such as a step of a job. The first check of a portion judges every curve; it
/// then follows the document's record of changes (TDocumentChanges) until the next check, which judges only the curves
/// that have come in or changed meanwhile, and answers what a judgement of every curve would.
class TToolPathNotices {
 public:
  TToolPathNotices();
  TToolPathNotices(TToolPathNotices&&) noexcept;
  TToolPathNotices& operator=(TToolPathNotices&&) noexcept;
  ~TToolPathNotices();

  /// The messages for the cut curves of the portion, inserts opened, that have not been told of, in drawing order.
  std::vector<std::string> Check(const TZorDocPortion& portion);
  /// The same from a judgement of every curve, whatever has changed.
  std::vector<std::string> CheckAll(const TZorDocPortion& portion);

 private:
  struct TTold {
    /// Held, so that no other curve can come to the same address.
    std::shared_ptr<const TZorShape> Curve;
    TCompensation Compensation;
    TToolPathFault Fault = TToolPathFault::None;
  };
  struct TNotice {
    const TZorCurve* Curve;
    std::string Message;
  };

  /// Starts to follow the changes of the portion's document, if it has one.
  void Follow(const TZorDocPortion& portion);
  void CheckShape(const TZorShape& shape, std::vector<TNotice>& notices);
  void CheckCurve(const TZorCurve& curve, std::vector<TNotice>& notices);

  std::unordered_map<const TZorCurve*, TTold> FTold;
  /// The portion of the last check, and what has changed in its document since.
  const TZorDocPortion* FPortion = nullptr;
  std::unique_ptr<TDocumentChanges> FChanges;
};

/// What the user is told of a curve whose compensation gives no tool path.
std::string ToolPathFaultText(const TZorCurve& curve, TToolPathFault fault);
/// A message about a curve, which names it by its kind and box: `pattern` takes SOutlineWord, SHoleWord or
/// SOpenCurveWord, the four coordinates of the box, and `size`.
std::string CurveNotice(const std::string& pattern, const TZorCurve& curve, double size);

}  // namespace dravik
