#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik::runner {

inline constexpr int kCommentCode = 999;

/// Throws EFileError with the text "line N: reason".
[[noreturn]] void RefuseDxf(int line, std::string_view reason);

/// A group code and the value on the line after it.
struct TDxfGroup {
  int Code = 0;
  std::string_view Value;
  /// The line of the value, counted from 1.
  int Line = 0;

  /// The value without the blanks round it.
  std::string_view Word() const;
  /// Both refuse anything but a finite number of a size that a drawing can hold.
  double Real() const;
  int Integer() const;
};

/// A group of code 0 and those up to the next: an entity, a table entry, or the start or end of a section.
struct TDxfRecord {
  /// In upper case.
  std::string Type;
  int Line = 0;
  std::vector<TDxfGroup> Groups;

  /// The first group of that code, or null.
  const TDxfGroup* Find(int code) const;
  int Count(int code) const;
  /// 0 when there is no such group.
  int Integer(int code) const;
};

/// Walks the records of an ASCII DXF text, which must outlive it. Refuses a text that is empty or binary, whose lines
/// do not pair up as groups, or that ends before its EOF record.
class TDxfRecordReader {
 public:
  explicit TDxfRecordReader(std::string_view text);

  /// Reads the next record into `record`; false at EOF.
  bool Next(TDxfRecord& record);

 private:
  std::string_view TakeLine(std::string_view expected);
  TDxfGroup TakeGroup();

  std::string_view FRest;
  char FLineEnd;
  int FLine = 0;
  /// The group that opens the next record.
  TDxfGroup FOpening;
};

}  // namespace dravik::runner
