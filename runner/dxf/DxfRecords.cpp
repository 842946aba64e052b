/*
 * Cuts a DXF text into lines, pairs the lines into groups and gathers the groups into records.
 * Values are views into the text, so nothing is copied, but the text has to stay alive as long as
 * the records. The reader keeps one group in hand: the constructor takes the first, and each call
 * of Next starts from it and stops at the code 0 group of the following record. At EOF that group
 * stays, so a further call returns false again.
 */
#include "runner/dxf/DxfRecords.h"

#include <algorithm>
#include <charconv>

#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

constexpr int kEmbeddedObjectCode = 101;
constexpr int kLastGroupCode = 1071;
/// Well above any coordinate: the radius of a nearly straight arc may be this large.
constexpr double kMaxReal = 1e15;

std::string_view Trimmed(std::string_view text) {
  // As unsigned, bytes above 127 do not count as blanks, which keeps the letters of UTF-8 and of
  // code pages.
  const auto isBlank = [](unsigned char c) { return c <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

/// The first line decides: what follows the drawing may end its lines otherwise.
char LineEndOf(std::string_view text) {
  // Any run of carriage returns is passed over first, so "\r\n" and "\r\r\n" give '\n', and a lone
  // '\r' before text gives '\r'.
  const std::size_t next = text.find_first_not_of('\r', text.find_first_of("\r\n"));
  return next != std::string_view::npos && text[next] == '\n' ? '\n' : '\r';
}

/// Padding may follow without a line end.
bool IsEndOfFile(std::string_view type) {
  return type.starts_with("EOF") && (type.size() == 3 || type[3] < 'A' || type[3] > 'Z');
}

}  // namespace

void RefuseDxf(int line, std::string_view reason) { throw EFileError(Format("line {}: {}", line, reason)); }

std::string_view TDxfGroup::Word() const { return Trimmed(Value); }

double TDxfGroup::Real() const {
  // The text as it stands is tried first; "1,5" fails there and is read as 1.5 in the second
  // attempt.
  auto number = TryStrToFloat(Value);
  // Some programs write numbers with the decimal comma of their user's language.
  if (!number) number = TryStrToFloat(ReplaceAll(Value, ",", "."));
  if (!number) RefuseDxf(Line, Format("expected a finite number for group {}", Code));
  if (std::abs(*number) > kMaxReal)
    RefuseDxf(Line, Format("expected a number up to {:g} for group {}", kMaxReal, Code));
  return *number;
}

int TDxfGroup::Integer() const {
  const auto number = TryStrToFloat(Value);
  if (!number || std::abs(*number) > std::numeric_limits<int>::max())
    RefuseDxf(Line, Format("expected a whole number of at most 31 bits for group {}", Code));
  // Whole numbers written as reals are accepted, and a fraction is cut off: "70.0" gives 70 and
  // "2.7" gives 2.
  return Trunc(*number);
}

const TDxfGroup* TDxfRecord::Find(int code) const {
  const auto group = std::ranges::find(Groups, code, &TDxfGroup::Code);
  return group != Groups.end() ? &*group : nullptr;
}

int TDxfRecord::Count(int code) const { return static_cast<int>(std::ranges::count(Groups, code, &TDxfGroup::Code)); }

int TDxfRecord::Integer(int code) const {
  const TDxfGroup* group = Find(code);
  return group ? group->Integer() : 0;
}

TDxfRecordReader::TDxfRecordReader(std::string_view text) : FRest(text), FLineEnd(LineEndOf(text)) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (FRest.starts_with(kByteOrderMark)) FRest.remove_prefix(kByteOrderMark.size());
  // This also lets the loop below end, which drops leading blank lines through TakeLine so that
  // they still count in the line numbers.
  if (Trimmed(FRest).empty()) RefuseDxf(1, "the file is empty, expected an ASCII DXF drawing");
  if (FRest.substr(0, 20).find("Binary DXF") != std::string_view::npos)
    RefuseDxf(1, "the file is a binary DXF, expected an ASCII one");
  while (Trimmed(FRest.substr(0, FRest.find(FLineEnd))).empty()) TakeLine({});
  FOpening = TakeGroup();
  if (FOpening.Code != 0 || !SameText(FOpening.Word(), "SECTION"))
    RefuseDxf(FOpening.Line, "expected SECTION, with which a DXF drawing begins");
}

bool TDxfRecordReader::Next(TDxfRecord& record) {
  record.Type = UpperCase(FOpening.Word());
  record.Line = FOpening.Line;
  record.Groups.clear();
  if (IsEndOfFile(record.Type)) return false;

  // An embedded object uses the codes of its entity for other things.
  bool isEmbedded = false;
  for (FOpening = TakeGroup(); FOpening.Code != 0; FOpening = TakeGroup()) {
    // Once set, the flag holds to the end of the record, so every group from code 101 on is read
    // past but not kept.
    isEmbedded |= FOpening.Code == kEmbeddedObjectCode;
    if (!isEmbedded) record.Groups.push_back(FOpening);
  }
  return true;
}

std::string_view TDxfRecordReader::TakeLine(std::string_view expected) {
  // Counted before the check, so that a refusal names the line that is lacking.
  ++FLine;
  if (FRest.empty()) RefuseDxf(FLine, Format("the file is cut short, expected {}", expected));
  std::string_view line = FRest.substr(0, FRest.find(FLineEnd));
  // The last line may have no line end, and then there is no extra character to remove.
  FRest.remove_prefix(std::min(line.size() + 1, FRest.size()));
  while (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

TDxfGroup TDxfRecordReader::TakeGroup() {
  TDxfGroup group;
  do {
    // The code may be padded, as in "  0", but must be a number to its last character: "10x" is
    // refused. A comment is taken with its value, so the pairing of lines holds.
    const std::string_view code = Trimmed(TakeLine("further groups and the closing EOF"));
    const char* const end = code.data() + code.size();
    const auto [stop, error] = std::from_chars(code.data(), end, group.Code);
    if (error != std::errc{} || stop != end || group.Code < 0 || group.Code > kLastGroupCode)
      RefuseDxf(FLine, Trimmed(FRest).empty() ? "the file ends here, expected a DXF group code and the closing EOF"
                                              : "expected a DXF group code");
    // Kept with its blanks, which may matter in a text; Word trims where they do not.
    group.Value = TakeLine("the value of a group and the closing EOF");
    group.Line = FLine;
  } while (group.Code == kCommentCode);
  return group;
}

}  // namespace dravik::runner
