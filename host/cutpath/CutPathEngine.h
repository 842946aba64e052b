#pragma once

namespace dravik {

/// Offers the cut-path engine through the application object. To withdraw it, register an empty factory under
/// ICutPathGenerator::kObjectName.
void RegisterCutPathEngine();

}  // namespace dravik
