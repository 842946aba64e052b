#pragma once

#include <string>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"

/// What a package offers for putting technology on parts. `xml` is the text of a TAutoTechConfig. The services change
/// the shapes directly: update brackets and undo are the caller's.
namespace dravik {

class TCADView;

using TPortionList = std::vector<TZorDocPortion*>;

/// Gives shapes the technology of a set that the caller passes as XML, and takes technology off. It tells nobody of a
/// contour that its compensation leaves to be cut as drawn: TToolPathNotices finds those.
struct ICADNewAutoTechService : IInterface {
  static constexpr std::string_view kGuid = "{AA0BFD91-2C80-424C-8DD7-B5FD19D6995E}";

  /// Treats the portions' own curves; inserts are not opened.
  virtual void AutoTechToShapes(const TPortionList& portions, const std::string& xml) = 0;
  /// The answer only says that a text was given.
  virtual bool AutoTechToPart(TZorDocPortion& portion, const std::string& xml) = 0;
  /// Takes off leads, compensation, joints, stop points and corner rings. Cut starts and geometry stay.
  virtual void ClearPartAutoTech(TZorDocPortion& portion) = 0;
};

/// Gives portions the technology that their document asks for.
struct ICADAutoTechService : IInterface {
  static constexpr std::string_view kGuid = "{6EF8B8AF-DB19-4EA5-A5C9-A293058A4E3C}";

  /// Acts only while the view's document asks for automatic technology. Without `xml` it takes the user's set, else
  /// the library's for the document's material. It tells the view of each contour that it compensated and that is cut
  /// as drawn, as its kerf compensation gives no tool path.
  virtual void SetAllAutoTech(TCADView& view, const TPortionList& portions, const std::string& xml) = 0;
};

struct ICADNewAutoTechExService : IInterface {
  static constexpr std::string_view kGuid = "{6E348721-F7E7-4429-AB53-0D50574176C7}";

  /// The answer only says that a text was given.
  virtual bool AutoTechToParts(const TPortionList& portions, const std::string& xml) = 0;
};

/// Carries joints and stop points over from one set of curves to another.
struct ICADMapTechService : IInterface {
  static constexpr std::string_view kGuid = "{496DCB52-D20E-4006-A7F0-1BC4BE0B4F7E}";

  /// Clears the joints and stop points of the curves of `dest`, even of one that is also a source, and then gives
  /// each those of the curves of `source` that start on it.
  virtual void MapTech(const TZorShapeList& source, const TZorShapeList& dest) = 0;
};

}  // namespace dravik
