#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "host/geometry/LABPolyline.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace dravik {

/// A closed contour of a glyph: an outline of its ink, or a hole in it.
struct TGlyphContour {
  TLABPolyline Path;
  bool IsOutline = true;
};

struct TGlyph {
  /// The holes come first.
  std::vector<TGlyphContour> Contours;
  double Advance = 0;
};

/// One line of text, set along the x axis from the origin.
struct TGlyphLine {
  /// Each glyph with the x of its origin.
  std::vector<std::pair<const TGlyph*, double>> Glyphs;
  double Width = 0;
};

/// An outline font, measured in the height of its capitals. Fonts are opened and glyphs read on first use, and both
/// last as long as the program.
class TFont {
 public:
  /// The installed family of that name, else DejaVu Sans. Throws EFileError when no outline font is installed.
  static TFont& Named(const std::string& family);

  TFont(const std::string& file, int faceIndex);

  /// How far descenders reach below the baseline.
  double Descent() const;
  /// `text` is UTF-8. A tab is a blank; other control characters are passed over.
  TGlyphLine SetLine(std::string_view text);

 private:
  const TGlyph& Glyph(unsigned index);
  double Kerning(unsigned left, unsigned right) const;

  std::shared_ptr<FT_LibraryRec_> FLibrary;
  std::shared_ptr<FT_FaceRec_> FFace;
  /// The size of one font unit.
  double FUnit = 1;
  std::unordered_map<unsigned, TGlyph> FGlyphs;
};

}  // namespace dravik
