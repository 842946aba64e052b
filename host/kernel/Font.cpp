/*
 * Turns UTF-8 text into glyph contours measured in capital heights. Named has Fontconfig choose a
 * file and keeps one font for each file and face. SetLine takes the text apart, places the glyphs
 * by advance and kerning, and gets each from Glyph, which reads it through FreeType once and has
 * TOutlineTracer convert its outline. The font tables, the glyph cache and FreeType's glyph slot
 * are shared without a lock, so calls must come from one thread at a time.
 */
#include "host/kernel/Font.h"

#include <algorithm>
#include <map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "host/runtime/Text.h"

namespace dravik {
namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr FcChar32 kReplacementCharacter = 0xFFFD;
/// The height of capitals in the em square, for a font that has no "H".
constexpr double kUsualCapHeight = 0.7;

const FcChar8* Bytes(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// The file of the font that suits a family best, and the number of the face in it.
std::pair<std::string, int> FindFontFile(const std::string& family) {
  using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  // Loaded at the first call and kept, so a font installed later is not seen until the program
  // starts again.
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                            FcConfigDestroy);
  // The machine's substitution rules are not applied, so that they cannot change what is cut.
  const TPattern wanted(FcPatternCreate(), FcPatternDestroy);
  // Fontconfig prefers families in the order they were added, so the fallback counts only after
  // the wanted one.
  if (!family.empty()) FcPatternAddString(wanted.get(), FC_FAMILY, Bytes(family.c_str()));
  FcPatternAddString(wanted.get(), FC_FAMILY, Bytes(kFallbackFamily));
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  // Fills in what is still open, such as weight and slant, so that a regular face is preferred to
  // a bold or italic one.
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const TPattern match(config ? FcFontMatch(config.get(), wanted.get(), &result) : nullptr, FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw EFileError("No font is installed, so a text has no outlines.");
  }
  int faceIndex = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
  // The file name belongs to the match, so it is copied into the result before the match is
  // destroyed.
  return {reinterpret_cast<const char*>(file), faceIndex};
}

/// Takes the first character off a text that is not empty. A byte that starts none counts as one unknown character.
FcChar32 TakeCharacter(std::string_view& text) {
  constexpr std::size_t kLongestCharacter = 4;
  FcChar32 character = 0;
  const int size =
      FcUtf8ToUcs4(Bytes(text.data()), &character, static_cast<int>(std::min(text.size(), kLongestCharacter)));
  // At least one byte goes even on failure, or the loop in SetLine would never end. The bytes C3
  // A9 give one character and a size of 2; a lone C3 at the end gives -1, and one byte is dropped.
  text.remove_prefix(std::max(size, 1));
  return size > 0 ? character : kReplacementCharacter;
}

/// Turns the strokes of a glyph's outline into closed chains of lines and cubics.
class TOutlineTracer {
 public:
  static std::vector<TLABPolyline> Trace(FT_Outline& outline, double unit) {
    TOutlineTracer tracer(unit);
    // The two zeros are FreeType's shift and delta, which leave the coordinates as they are
    // stored. FreeType leads each contour back to its first point, so no closing segment has to be
    // added.
    const FT_Outline_Funcs strokes{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    FT_Outline_Decompose(&outline, &strokes, &tracer);
    // Fonts use contours of a single point as anchors.
    std::erase_if(tracer.FPaths, [](const TLABPolyline& path) { return path.IsEmpty(); });
    return std::move(tracer.FPaths);
  }

 private:
  explicit TOutlineTracer(double unit) : FUnit(unit) {}

  static TOutlineTracer& Of(void* user) { return *static_cast<TOutlineTracer*>(user); }
  TPoint2D At(const FT_Vector* at) const {
    return TPoint2D{static_cast<double>(at->x), static_cast<double>(at->y)} * FUnit;
  }

  // A segment without length is left out, but the pen still moves. Returning 0 tells FreeType to
  // go on; any other value would stop the decomposition.
  int Add(const TLABSegline& segment) {
    if (!segment.IsPoint()) FPaths.back().Add(segment);
    FPen = segment.EndPoint();
    return 0;
  }

  static int MoveTo(const FT_Vector* to, void* user) {
    TOutlineTracer& tracer = Of(user);
    tracer.FPaths.emplace_back();
    tracer.FPen = tracer.At(to);
    return 0;
  }

  static int LineTo(const FT_Vector* to, void* user) {
    TOutlineTracer& tracer = Of(user);
    return tracer.Add(TLine2D{tracer.FPen, tracer.At(to)});
  }

  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    TOutlineTracer& tracer = Of(user);
    const TPoint2D apex = tracer.At(control);
    const TPoint2D end = tracer.At(to);
    // A quadratic curve is exactly a cubic whose controls lie two thirds of the way from each end
    // to the apex: from (0,0) over (3,3) to (6,0) they are (2,2) and (4,2).
    return tracer.Add(TBezierSegment2D{tracer.FPen, Lerp(tracer.FPen, apex, 2.0 / 3), Lerp(end, apex, 2.0 / 3), end});
  }

  static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    TOutlineTracer& tracer = Of(user);
    return tracer.Add(TBezierSegment2D{tracer.FPen, tracer.At(first), tracer.At(second), tracer.At(to)});
  }

  double FUnit;
  TPoint2D FPen;
  std::vector<TLABPolyline> FPaths;
};

}  // namespace

TFont& TFont::Named(const std::string& family) {
  static std::map<std::pair<std::string, int>, TFont> byFile;
  static std::unordered_map<std::string, TFont*> byFamily;
  // When the lookup or the opening throws, the entry stays null and the next call tries again.
  TFont*& font = byFamily[family];
  if (!font) {
    const auto file = FindFontFile(family);
    // Families that lead to the same file and face share one font. A std::map never moves its
    // elements, so the stored pointers stay valid.
    font = &byFile.try_emplace(file, file.first, file.second).first->second;
  }
  return *font;
}

TFont::TFont(const std::string& file, int faceIndex) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) == 0) FLibrary.reset(library, FT_Done_FreeType);
  // The face belongs to the library and must be released before it, which the order of the two
  // members ensures.
  if (FLibrary && FT_New_Face(library, file.c_str(), faceIndex, &face) == 0) FFace.reset(face, FT_Done_Face);
  if (!FFace || !FT_IS_SCALABLE(face)) throw EFileError(Format("The font {} has no readable outlines.", file));

  const unsigned capital = FT_Get_Char_Index(face, 'H');
  const bool hasCapital =
      capital != 0 && FT_Load_Glyph(face, capital, FT_LOAD_NO_SCALE) == 0 && face->glyph->metrics.horiBearingY > 0;
  // Unscaled metrics are in font units. An "H" 1400 units high gives 1/1400; without one, an em of
  // 1000 gives 1/700.
  FUnit =
      1 / (hasCapital ? static_cast<double>(face->glyph->metrics.horiBearingY) : kUsualCapHeight * face->units_per_EM);
}

// FreeType counts the descender as negative below the baseline, hence the sign.
double TFont::Descent() const { return -FFace->descender * FUnit; }

TGlyphLine TFont::SetLine(std::string_view text) {
  TGlyphLine line;
  unsigned previous = 0;
  while (!text.empty()) {
    const FcChar32 character = TakeCharacter(text);
    if (character < ' ' && character != '\t') continue;
    const unsigned index = FT_Get_Char_Index(FFace.get(), character == '\t' ? ' ' : character);
    const TGlyph& glyph = Glyph(index);
    // Index 0 is the font's missing glyph, so nothing is kerned after it or at the start of the
    // line.
    if (previous != 0) line.Width += Kerning(previous, index);
    // The address stays valid while the cache grows, since an unordered_map does not move its
    // elements when it rehashes.
    line.Glyphs.emplace_back(&glyph, line.Width);
    line.Width += glyph.Advance;
    previous = index;
  }
  return line;
}

const TGlyph& TFont::Glyph(unsigned index) {
  if (const auto known = FGlyphs.find(index); known != FGlyphs.end()) return known->second;
  if (FT_Load_Glyph(FFace.get(), index, FT_LOAD_NO_SCALE) != 0) throw EFileError("A glyph of the font cannot be read.");
  // The slot holds only the glyph loaded last, so everything needed is taken from it before
  // another load.
  FT_Outline& outline = FFace->glyph->outline;
  const bool outlinesRunClockwise = FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_FILL_RIGHT;
  TGlyph glyph{.Advance = static_cast<double>(FFace->glyph->metrics.horiAdvance) * FUnit};
  for (TLABPolyline& path : TOutlineTracer::Trace(outline, FUnit)) {
    // TrueType fills clockwise contours and PostScript the others, so the direction is compared
    // with that of the whole outline. In a TrueType "O" the outer ring runs clockwise and is ink,
    // the inner one is a hole.
    const bool isOutline = path.IsClockwise() == outlinesRunClockwise;
    glyph.Contours.push_back({std::move(path), isOutline});
  }
  // False sorts before true, which puts the holes first.
  std::ranges::stable_sort(glyph.Contours, {}, &TGlyphContour::IsOutline);
  return FGlyphs.emplace(index, std::move(glyph)).first->second;
}

double TFont::Kerning(unsigned left, unsigned right) const {
  FT_Vector kerning{};
  FT_Get_Kerning(FFace.get(), left, right, FT_KERNING_UNSCALED, &kerning);
  return static_cast<double>(kerning.x) * FUnit;
}

}  // namespace dravik
