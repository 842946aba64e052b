#pragma once

#include "runner/job/JsonPlace.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

/// Refuses a style that the sorter factory does not know and that is not one of `ownStyles`, which the command
/// resolves itself. The value must be a whole number.
void CheckSortStyle(const TJsonPlace& style, const std::vector<int>& ownStyles = {});

/// For a record whose whole-number `fields` hold sort styles; see CheckSortStyle.
TParameter WithSortStyles(std::vector<std::string> fields, TParameter parameter, std::vector<int> ownStyles = {});

}  // namespace dravik::runner
