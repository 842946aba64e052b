/*
 * Draws into a buffer of palette indices that already has the row order and padding of a BMP file,
 * so saving only puts the headers and the palette in front. Lines and squares are drawn through
 * SetPixel, which does the clipping.
 */
#include "host/runtime/Bitmap.h"

#include <algorithm>
#include <array>

#include "host/runtime/Files.h"
#include "host/runtime/Numbers.h"

namespace dravik {
namespace {

// Padding a row to four bytes can at worst quadruple this, to 2^30 bytes, so the sizes still fit
// the four-byte fields of the file.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
/// 0xRRGGBB, in the order of TPenColor.
constexpr std::array kPalette{0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF};

// The low byte goes first: 3780, which is 0x0EC4, becomes C4 0E 00 00.
void AppendLittleEndian(std::string& bytes, std::int64_t value, int size = 4) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

/// Calls `plot(along, across)` for each step of a line along its longer axis that lies from 0 to below `limit`.
template <class TPlot>
void TraceLine(std::int64_t from, double fromAcross, std::int64_t to, double toAcross, std::int64_t limit,
               const TPlot& plot) {
  // A line of a single point has no slope; the test avoids dividing by zero, and the point is
  // still drawn.
  const double slope = from == to ? 0 : (toAcross - fromAcross) / static_cast<double>(to - from);
  const std::int64_t last = std::min(std::max(from, to), limit - 1);
  // Only steps inside the picture are walked, however far away the ends are. The slope still
  // counts from the true start: a line from (-10, 0) to (10, 10) enters at x 0 with y 5.
  for (std::int64_t along = std::max<std::int64_t>(std::min(from, to), 0); along <= last; ++along) {
    plot(along, Round64(fromAcross + slope * static_cast<double>(along - from)));
  }
}

}  // namespace

TBitmap::TBitmap(std::int64_t width, std::int64_t height) : FWidth(width), FHeight(height) {
  // Dividing avoids the overflow that width times height could cause, and the earlier tests keep
  // height from being zero.
  if (width < 1 || height < 1 || width > kMaxPixels / height) throw ERangeError("Bitmap size out of range.");
  FPixels.assign(RowSize() * height, static_cast<char>(TPenColor::White));
}

void TBitmap::SetPixel(std::int64_t x, std::int64_t y, TPenColor color) {
  if (x < 0 || x >= FWidth || y < 0 || y >= FHeight) return;
  // The top row is stored last. In a picture 5 wide and 3 high a row takes 8 bytes, so pixel (2,
  // 0) is at 2 * 8 + 2 = 18.
  FPixels[(FHeight - 1 - y) * RowSize() + x] = static_cast<char>(color);
}

void TBitmap::DrawLine(int x0, int y0, int x1, int y1, TPenColor color) {
  // Stepping along the longer axis leaves no gaps. The difference of two ints may not fit an int,
  // hence the 64 bits.
  if (std::abs(std::int64_t{x1} - x0) >= std::abs(std::int64_t{y1} - y0)) {
    TraceLine(x0, y0, x1, y1, FWidth, [&](std::int64_t x, std::int64_t y) { SetPixel(x, y, color); });
  } else {
    TraceLine(y0, x0, y1, x1, FHeight, [&](std::int64_t y, std::int64_t x) { SetPixel(x, y, color); });
  }
}

void TBitmap::DrawRoundSquare(std::int64_t left, std::int64_t top, int size, TPenColor color) {
  for (const int side : {0, size - 1}) {
    // A size of 2 or less draws nothing; a size of 3 draws four pixels round an empty middle.
    for (int along = 1; along < size - 1; ++along) {
      SetPixel(left + along, top + side, color);
      SetPixel(left + side, top + along, color);
    }
  }
}

void TBitmap::SaveToFile(const std::filesystem::path& path) const {
  constexpr int kFileHeaderSize = 14;
  constexpr int kInfoHeaderSize = 40;
  constexpr int kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * CountOf(kPalette);
  constexpr int kPixelsPerMetre = 3780;
  const std::int64_t pixelBytes = RowSize() * FHeight;

  std::string bytes = "BM";
  AppendLittleEndian(bytes, kPixelOffset + pixelBytes);
  AppendLittleEndian(bytes, 0);  // Reserved
  AppendLittleEndian(bytes, kPixelOffset);
  AppendLittleEndian(bytes, kInfoHeaderSize);
  AppendLittleEndian(bytes, FWidth);
  // In a BMP a positive height means that the bottom row comes first.
  AppendLittleEndian(bytes, FHeight);
  AppendLittleEndian(bytes, 1, 2);  // Planes
  AppendLittleEndian(bytes, 8, 2);  // Bits per pixel
  AppendLittleEndian(bytes, 0);     // No compression
  AppendLittleEndian(bytes, pixelBytes);
  AppendLittleEndian(bytes, kPixelsPerMetre);
  AppendLittleEndian(bytes, kPixelsPerMetre);
  AppendLittleEndian(bytes, CountOf(kPalette));
  AppendLittleEndian(bytes, 0);  // Every colour matters
  // The low byte first gives blue, green, red and a zero, the order of a BMP palette entry.
  for (const int color : kPalette) AppendLittleEndian(bytes, color);
  bytes += FPixels;
  WriteFile(path, bytes);
}

}  // namespace dravik
