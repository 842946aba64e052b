#pragma once

#include <string>

/// The package's own texts. Each is a variable that is read when it is used, because a change of language replaces it.
namespace dravik::DravikStrs {

/// Asks which of several parts a deletion is meant for.
extern std::string SSelectPartToDel;
/// Refuses a size that a command is given: the size and the bound, both in millimetres.
extern std::string SSizeBeyondBound;

/// SSizeBeyondBound for that size.
std::string SizeBeyondBoundMessage(double size);

/// Reads the texts from the section "DravikStrings" of the locale; without an active translation they stay as they are.
void LoadLocaleResources();

}  // namespace dravik::DravikStrs
