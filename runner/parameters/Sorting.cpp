/*
 * Adds a check of sort styles to the ordinary reading of a record. SortCommand builds a record
 * parameter and passes it through WithSortStyles, whose new Make runs the old one first and then
 * hands the named fields to CheckSortStyle. A style passes if the factory lists it or the command
 * resolves it itself.
 */
#include <nlohmann/json.hpp>

#include "CAD/Dravik/sequence/SortParam.h"
#include "CAD/Dravik/sequence/SorterFactory.h"
#include "host/runtime/Text.h"
#include "runner/parameters/SortStyles.h"

namespace dravik::runner {

using sequence::TSorterFactory;
using sequence::TSortStyle;

void CheckSortStyle(const TJsonPlace& style, const std::vector<int>& ownStyles) {
  std::vector<int> styles(TSorterFactory::kStyles.begin(), TSorterFactory::kStyles.end());
  styles.insert(styles.end(), ownStyles.begin(), ownStyles.end());
  if (std::ranges::find(styles, style.Value().get<int>()) != styles.end()) return;
  // Own styles were appended at the end, so the message needs them put in order.
  std::ranges::sort(styles);
  std::string list;
  for (const int known : styles) list += Format("{}{}", list.empty() ? "" : ", ", known);
  style.Expect("a sort style, one of " + list);
}

TParameter WithSortStyles(std::vector<std::string> fields, TParameter parameter, std::vector<int> ownStyles) {
  // The old Make is copied into the lambda before the assignment replaces it, so the wrapper calls
  // the record's reader and not itself.
  parameter.Make = [fields = std::move(fields), ownStyles = std::move(ownStyles), make = parameter.Make](
                       const TJson& given, const TShapeFinder& findShape) {
    // The record's own reader refuses what is no whole number.
    TArgument argument = make(given, findShape);
    for (const std::string& field : fields) {
      // A field that is left out goes unchecked.
      if (const auto style = given.is_object() ? TJsonPlace(given).Find(field) : std::nullopt)
        CheckSortStyle(*style, ownStyles);
    }
    return argument;
  };
  return parameter;
}

namespace {

/// The sort commands turn the heat style into one of the factory's.
TParameter SortCommand(std::string name) {
  return WithSortStyles({"OuterSortType", "InterSortType"}, Record<sequence::TSortParam>(std::move(name)),
                        {TSortStyle::Heat});
}

}  // namespace

const TParameterTable kSortingParameters{SortCommand("sort"), SortCommand("DrawSortFromNest"),
                                         SortCommand("sortblock")};

}  // namespace dravik::runner
