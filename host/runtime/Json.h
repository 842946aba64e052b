#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dravik {

/// Objects keep their keys in the order written. Only a .cpp file includes <nlohmann/json.hpp>.
using TJson = nlohmann::ordered_json;

}  // namespace dravik
