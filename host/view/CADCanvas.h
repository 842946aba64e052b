#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/kernel/GeoGeometry.h"

namespace dravik {

/// 0xBBGGRR.
using TColor = std::uint32_t;

inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;

enum class TPenStyle { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3 };

struct TPen {
  TColor Color = clWhite;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;

  friend bool operator==(const TPen&, const TPen&) = default;
};

/// Where commands draw their previews. It records what is drawn, for the window to show. Every operation takes its
/// pen, so there is no state to restore.
class TCADCanvas {
 public:
  struct TStroke {
    TLABPolyline Path;
    TPen Pen;
    /// The path is in pixels, not in drawing coordinates.
    bool IsOnScreen = false;
    std::optional<TColor> Fill;
  };
  struct TLabel {
    std::string Text;
    TPoint2D ScreenPoint;
    TColor Color;
    std::string FontName;
    int FontSize;
  };

  /// What previews are drawn with unless a command has a colour of its own.
  static constexpr TColor kPreviewColor = clWhite;
  static constexpr TColor kBackColor = 0x000000;
  static constexpr TPen kRubberBandPen{kPreviewColor, 1, TPenStyle::psDot};

  const std::vector<TStroke>& Strokes() const { return FStrokes; }
  const std::vector<TLabel>& Labels() const { return FLabels; }
  void Clear();

  void DrawPoint(TPoint2D point, const TPen& pen) { DrawLine(point, point, pen); }
  void DrawLine(TPoint2D start, TPoint2D end, const TPen& pen);
  void DrawPath(TLABPolyline path, const TPen& pen);
  void DrawGeometry(const TGeoGeometry& geometry, const TPen& pen);
  void DrawShape(const TZorShape& shape, const TPen& pen);

  void DrawScreenLine(TPoint2D start, TPoint2D end, const TPen& pen);
  void DrawScreenRect(const TRect2D& rect, const TPen& pen, std::optional<TColor> fill = {});
  void DrawText(std::string text, TPoint2D screenPoint, TColor color, std::string fontName, int fontSize);

 private:
  std::vector<TStroke> FStrokes;
  std::vector<TLabel> FLabels;
};

}  // namespace dravik
