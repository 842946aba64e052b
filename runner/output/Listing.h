#pragma once

#include <string>

namespace dravik::runner {

/// What the package has registered, for a reader: each command with its description and its parameter's defaults.
std::string ListingText();

/// The names alone, as one JSON object.
std::string ListingJson();

}  // namespace dravik::runner
