/*
 * Reads JSON into records through the field lists they declare and writes them back as text. One
 * record with an enum, numbers, a text, a nested list and a pointer serves both tests. A strict
 * read throws EConvertError with the path of the wrong value, while the default read passes over
 * it and keeps what the record held.
 */
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/Fields.h"

namespace dravik {
namespace {

struct TSizeClass {
  double Size = 1.5;
  double Turn = 0;
  // AsLength limits Size to a billion millimetres either way; Turn, listed plainly, takes even
  // 1e300.
  DRAVIK_FIELDS(AsLength(Size), Turn)
};

struct TJobRecord {
  enum class TSide : std::uint8_t { Inner, Outer } Side = TSide::Inner;
  bool Closed = false;
  int Count = 3;
  std::string Name = "plate";
  std::vector<TSizeClass> Classes{{}};
  int* View = nullptr;
  // The order here is the order of the written text, whatever the order of the keys that were
  // read.
  DRAVIK_FIELDS(Side, Closed, Count, Name, Classes, View)
};

TEST(Fields, ReadWhatIsNamedAndWriteInDeclarationOrder) {
  TJobRecord record;
  ReadFields(
      TJson::parse(R"({"Classes":[{},{"Size":-1e9,"Turn":1e300}],"Count":-4.0,"Closed":true,"Side":1,"View":null})"),
      record.Fields(), TFieldCheck::Strict);
  // The empty object in Classes becomes an element with default values, -4.0 passes as a whole
  // number, and Name keeps its default because the input does not mention it.
  EXPECT_EQ(RecordToText(record),
            R"({"Side":1,"Closed":true,"Count":-4,"Name":"plate",)"
            R"("Classes":[{"Size":1.5,"Turn":0.0},{"Size":-1000000000.0,"Turn":1e+300}],"View":null})");
}

TEST(Fields, AWrongValueIsPassedOverOrRefusedByName) {
  // JSON text has no infinity, so this value can only be built in code.
  const TJson infinite = {{"Size", std::numeric_limits<double>::infinity()}};
  // nlohmann/json takes a braced list of pairs that begin with texts as an object. 256 is one too
  // many for the enum's eight bits, and -3e9 is whole but does not fit an int.
  const std::pair<TJson, const char*> cases[] = {
      {TJson::array(), "expected an object"},
      {{{"Closed", 1}}, "Closed: expected true or false"},
      {{{"Count", 2.5}}, "Count: expected a whole number"},
      {{{"Count", std::numeric_limits<std::uint64_t>::max()}}, "Count: expected a whole number"},
      {{{"Side", 256}}, "Side: expected a whole number within the range"},
      {{{"Name", nullptr}}, "Name: expected a text"},
      {{{"Classes", 1}}, "Classes: expected an array"},
      {{{"Classes", TJson::array({infinite})}}, "Classes[0].Size: expected a finite number"},
      {{{"Classes", {{{"Size", 1e300}}}}}, "Classes[0].Size: expected a number of millimetres from -1e+09 to 1e+09"},
      {{{"Classes", {{{"Size", -1.000001e9}}}}}, "Classes[0].Size: expected a number of millimetres"},
      {{{"Count", 1e300}}, "Count: expected a whole number"},
      {{{"Count", -3e9}}, "Count: expected a whole number within the range"},
      {{{"View", 4096}}, "View: expected null"},
      {{{"Cout", 1}}, R"(unknown key "Cout", expected one of "Side", "Closed")"}};
  for (const auto& wrong : cases) {
    TJobRecord record;
    ReadFields(wrong.first, record.Fields());
    // The wrong class lists hold one element, as the default list does, so the texts agree once
    // Size has fallen back to 1.5.
    EXPECT_EQ(RecordToText(record), RecordToText(TJobRecord{})) << wrong.second;
    EXPECT_THAT([&] { ReadFields(wrong.first, record.Fields(), TFieldCheck::Strict); },
                testing::ThrowsMessage<EConvertError>(testing::HasSubstr(wrong.second)));
  }
}

}  // namespace
}  // namespace dravik
