/*
 * Parses JSON text and reads single values from it with conversion. ParseJson throws on bad input
 * where TryParseJson returns null, and the getters never demand a type but return a default when
 * they cannot convert.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/JsonText.h"

namespace dravik {
namespace {

TEST(JsonText, RefusesMalformedAndDeepTexts) {
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_THROW(ParseJson(text), EConvertError);
    EXPECT_TRUE(TryParseJson(text).is_null());
  }
  // The escaped quote does not end the text, so the brackets after it must not count towards the
  // depth.
  EXPECT_TRUE(ParseJson("\"\\\"" + std::string(100, '[') + "\"").is_string()) << "brackets in a text do not nest";
}

TEST(JsonText, GettersConvertWhatTheyCanAndFallBackOtherwise) {
  const TJson json = ParseJson(R"({"text": "2.5", "number": 3.5, "flag": true, "huge": 1e30, "list": [1]})");
  EXPECT_EQ(JsonFloat(json, "text"), 2.5);
  // 3.5 is rounded to 4, not cut to 3.
  EXPECT_EQ(JsonInteger(json, "number"), 4);
  EXPECT_EQ(JsonInteger(json, "flag"), 1);
  EXPECT_TRUE(JsonBool(json, "flag"));
  EXPECT_TRUE(JsonBool(json, "number"));
  EXPECT_EQ(JsonString(json, "number"), "3.5");
  for (const char* key : {"huge", "list", "missing"}) EXPECT_EQ(JsonInteger(json, key, 9), 9) << key;
  // A getter asked about an array instead of an object also returns its default.
  EXPECT_EQ(JsonString(json["list"], "text", "no object"), "no object");
}

}  // namespace
}  // namespace dravik
