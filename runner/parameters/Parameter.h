#pragma once

#include <initializer_list>

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"
#include "host/view/CmdParam.h"

/// How a job's "param" becomes what a command is started with. Each area of the package declares its commands in a
/// file of its own in this folder, which nothing else needs to mention:
///
///   namespace dravik::runner {
///   const TParameterTable kCornerParameters{
///       Unused("AutoRoundCorner"),
///       Number("Rounding", "the radius in thousandths of a millimetre", 1000),
///       Record<corners::TBevelCornerParam>("BevelCorner"),
///       Record("CornerRing", DefaultCornerRing),
///   };
///   }
///
/// A step without "param" gets the defaults, and `"param": 0` starts any command with nothing. Defaults are made anew
/// for each step, so they may follow the configuration.

namespace dravik::runner {

/// What a command is started with, and the owner of what that refers to. It is kept for as long as the command.
struct TArgument {
  TCmdParam Param;
  std::shared_ptr<const void> Referent;

  template <class T>
  static TArgument Of(std::shared_ptr<T> object) {
    return {TCmdParam::Of(*object), object};
  }
};

/// Answers the shape at a point of the drawing, or null. It is empty while a job is only being checked.
using TShapeFinder = std::function<TShapePtr(TPoint2D)>;

struct TParameter {
  std::string Command;
  /// For `list`: what it is, and its defaults as JSON.
  std::string Meaning;
  std::function<std::string()> Defaults;
  /// `given` is null for a step without "param". Throws EConvertError, which says what was expected.
  std::function<TArgument(const TJson& given, const TShapeFinder& findShape)> Make;
  /// Of a JSON form: the defaults with the keys that may be given besides, at any depth (OverDefaults). Empty for
  /// the others, whose keys are those of the defaults.
  std::function<std::string()> Form;
};

/// Declares parameters by being constructed.
struct TParameterTable {
  TParameterTable(std::initializer_list<TParameter> parameters);
};

/// Null for a command that no table declares.
const TParameter* FindParameter(std::string_view command);

/// Makes the argument of `command`; one that no table declares takes none.
TArgument MakeArgument(const std::string& command, const TJson& given, const TShapeFinder& findShape = {});

/// Strictly sets the fields that `given` names. A field that holds a shape takes {"at": [x, y]}; no other address can
/// be set.
void ReadRecord(const TJson& given, const TFields& fields, const TShapeFinder& findShape);

/// The keys, at any depth, of a JSON form whose numbers are lengths, sizes or coordinates in millimetres.
using TLengthKeys = std::vector<std::string_view>;

/// The JSON object `defaults` with the values of `given` in place of its own. Each key given must occur in `defaults`
/// or in the object `optionalKeys`, with a value of the same kind. The items of an array follow its first item there;
/// null and an empty array admit anything. A number must be finite, one whose default is whole must be a whole number
/// that an int holds, and one under a key of `lengths` must lie within kMaxCoordinate.
std::string OverDefaults(const TJson& given, const std::string& defaults, const std::string& optionalKeys,
                         const TLengthKeys& lengths = {});

/// `defaults` with the keys, at any depth, that only `optionalKeys` has; the items of an array follow its first item.
std::string WidenedForm(const std::string& defaults, const std::string& optionalKeys);

TParameter Unused(std::string command);

/// A whole number.
TParameter Number(std::string command, std::string meaning, std::int64_t fallback = 0);

/// A record with DRAVIK_FIELDS, which `makeDefault` returns by value.
template <class TMake>
TParameter Record(std::string command, TMake makeDefault) {
  return {std::move(command), "a record", [=] { return RecordToText(makeDefault()); },
          [=](const TJson& given, const TShapeFinder& findShape) {
            const auto record = std::make_shared<decltype(makeDefault())>(makeDefault());
            ReadRecord(given, record->Fields(), findShape);
            return TArgument::Of(record);
          }};
}

/// A record whose defaults are its member initialisers.
template <CRecord T>
TParameter Record(std::string command) {
  return Record(std::move(command), [] { return T{}; });
}

/// A JSON text, checked and completed by OverDefaults.
TParameter JsonText(std::string command, const std::function<std::string()>& makeDefault, const TLengthKeys& lengths,
                    const std::string& optionalKeys = "{}");

/// An object with a JSON form of its own, checked and completed by OverDefaults. A default-constructed T holds the
/// defaults; `write(object)` gives its text and `read(object, text)` sets it. Both may be member functions.
template <class T, class TWrite, class TRead>
TParameter Object(std::string command, TWrite write, TRead read, TLengthKeys lengths, std::string optionalKeys = "{}") {
  const auto defaults = [=]() -> std::string {
    T object;
    return std::invoke(write, object);
  };
  return {std::move(command), "an object", defaults,
          [=](const TJson& given, const TShapeFinder&) {
            const auto object = std::make_shared<T>();
            std::invoke(read, *object, OverDefaults(given, defaults(), optionalKeys, lengths));
            return TArgument::Of(object);
          },
          [=] { return WidenedForm(defaults(), optionalKeys); }};
}

}  // namespace dravik::runner
