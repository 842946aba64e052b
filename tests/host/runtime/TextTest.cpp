/*
 * Converts numbers and truth values to text and back, and checks comparing, splitting, replacing
 * and formatting. Readers come in three kinds: the Try forms return an optional, the Def form a
 * given default, and the plain ones throw EConvertError.
 */
#include <gtest/gtest.h>

#include "host/runtime/Errors.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

TEST(Text, NumbersSurviveARoundTrip) {
  for (const double value : {0.1, 1.0 / 3, -1e-300, 123456789.123456789, 1.7976931348623157e308, 5.0})
    EXPECT_EQ(StrToFloat(FloatToStr(value)), value);
  EXPECT_EQ(FloatToStr(5.0), "5");
  // The sum is stored as 0.30000000000000004; fifteen digits round that away.
  EXPECT_EQ(FloatToStr(0.1 + 0.2, 15), "0.3");
}

TEST(Text, ReadersTakeOnlyAWholeFiniteNumber) {
  EXPECT_EQ(TryStrToFloat(" +1.5e1\t"), 15);
  EXPECT_EQ(TryStrToInt("-12"), -12);
  EXPECT_EQ(TryStrToInt64("4294967296"), 4294967296);
  for (const char* text : {"", " ", "1,5", "1.5mm", "+-1", "nan", "inf", "1e999"})
    EXPECT_EQ(StrToFloatDef(text, 7), 7) << text;
  // 2147483648 is one more than an int can hold.
  for (const char* text : {"1.0", "2147483648", "1 2"}) EXPECT_THROW(StrToInt(text), EConvertError) << text;
  EXPECT_EQ(TryStrToBool("TRUE"), true);
  EXPECT_EQ(TryStrToBool("0"), false);
  EXPECT_EQ(TryStrToBool("maybe"), std::nullopt);
}

TEST(Text, ComparesAndEditsWithoutTouchingOtherScripts) {
  EXPECT_TRUE(SameText("ByBlock", "BYBLOCK"));
  EXPECT_LT(CompareText("a", "B"), 0);
  EXPECT_GT(CompareText("ab", "A"), 0);
  // Only the ASCII letter changes; the bytes of the other characters must stay as they are.
  EXPECT_EQ(UpperCase(Trim(" 折弯a\n")), "折弯A");
  EXPECT_EQ(Split("a--b", '-'), (std::vector<std::string>{"a", "", "b"}));
  // Inserted text is not searched again, or the dots would multiply without end.
  EXPECT_EQ(ReplaceAll("a.b.", ".", ".."), "a..b..");
}

TEST(Text, FormatsRunTimePatterns) {
  EXPECT_EQ(Format(std::string("{1} of {0:.2f}"), 1.0, "half"), "half of 1.00");
  EXPECT_THROW(Format("{} {}", 1), EConvertError);
}

}  // namespace
}  // namespace dravik
