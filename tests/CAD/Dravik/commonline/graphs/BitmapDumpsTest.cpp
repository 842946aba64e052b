/*
 * Writes polygons and curves to a bitmap file and reads it back byte by byte, to check header,
 * size and single pixels. Each save overwrites the same file, so a dump has to be read before the
 * next one.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/graphs/BitmapDumps.h"
#include "host/runtime/Files.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0xFF0000;

std::filesystem::path DumpFile() { return std::filesystem::path(std::getenv("DRAVIK_HOME")) / "dump.bmp"; }

struct TDump {
  // Stays the first member, since Width and Height are read from it.
  std::string Bytes = ReadFile(DumpFile());
  int Width = Number(18);
  int Height = Number(22);

  int Number(int offset) const {
    int number = 0;
    // Numbers are stored with the low byte first.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(Bytes.at(offset + i));
    return number;
  }
  int ColorAt(int x, int y) const {
    // Rows lie bottom up and are padded to four bytes: a width of 31 takes 32. The pixel is an
    // index into the colours from byte 54.
    return Number(54 + 4 * Bytes.at(Number(10) + (Height - 1 - y) * ((Width + 3) / 4 * 4) + x));
  }
};

TEST(BitmapDumps, DrawsAPolygonInRedOnAPictureOfItsSize) {
  SavePolygonToBmp({{TVPolyline2D::FromRect({{-7, 5}, {21, 30}})}}, DumpFile());
  const TDump dump;
  EXPECT_EQ(dump.Bytes.substr(0, 2), "BM");
  EXPECT_EQ(dump.Number(2), CountOf(dump.Bytes));
  EXPECT_EQ(std::pair(dump.Width, dump.Height), std::pair(31, 40));
  for (const auto& [x, y] : {std::pair{10, 5}, {21, 20}, {10, 30}, {1, 20}, {0, 3}})
    EXPECT_EQ(dump.ColorAt(x, y), kRed);
  EXPECT_EQ(dump.ColorAt(10, 20), kWhite);
  EXPECT_THROW(SavePolygonToBmp({{TVPolyline2D::FromRect({{0, 0}, {1e6, 1e6}})}}, DumpFile()), ERangeError);
}

TEST(BitmapDumps, ColoursCurvesInTurnAndClipsThem) {
  TCurveList curves;
  for (const double y : {10, 20, 30, 40}) curves.push_back(test::Line({10, y}, {1e9, y}));
  SaveCurvesToBmp(curves, DumpFile());
  const TDump dump;
  // The fourth line is black again, as three colours take turns.
  for (const auto& [y, color] : {std::pair{10, 0}, {20, kRed}, {30, 0x0000FF}, {40, 0}, {41, kWhite}}) {
    EXPECT_EQ(dump.ColorAt(4999, y), color);
  }
}

}  // namespace
}  // namespace dravik::commonline
