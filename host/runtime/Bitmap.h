#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dravik {

enum class TPenColor : std::uint8_t { White, Black, Red, Blue };

/// A white picture for diagnostic drawings with a pen one pixel wide. y runs downward; what falls outside is clipped.
class TBitmap {
 public:
  /// Throws ERangeError for a picture without pixels or with more than 2^28.
  TBitmap(std::int64_t width, std::int64_t height);

  void SetPixel(std::int64_t x, std::int64_t y, TPenColor color);
  /// With both ends.
  void DrawLine(int x0, int y0, int x1, int y1, TPenColor color);
  /// The outline, without its corner pixels, of the square of `size` pixels that begins at (left, top).
  void DrawRoundSquare(std::int64_t left, std::int64_t top, int size, TPenColor color);
  /// As a BMP file with a palette. Throws EFileError.
  void SaveToFile(const std::filesystem::path& path) const;

 private:
  std::int64_t RowSize() const { return (FWidth + 3) / 4 * 4; }

  std::int64_t FWidth;
  std::int64_t FHeight;
  /// As in the file: a byte to the pixel, rows padded to four bytes, the bottom row first.
  std::string FPixels;
};

}  // namespace dravik
