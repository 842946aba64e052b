#pragma once

#include <string>

namespace dravik {

/// A new GUID in braces and upper case. GUIDs name blocks, and the same input must give the same drawing, so every
/// run draws the same sequence: they are unique within a run, not between runs.
std::string NewGuidText();

/// Starts that sequence again.
void ResetGuidSequence();

}  // namespace dravik
