#pragma once

#include <string>

#include "host/types/Rect2D.h"

/// The package's own texts. Each is a variable that is read when it is used, because a change of language replaces it.
namespace dravik::DravikStrs {

/// Asks which of several parts a deletion is meant for.
extern std::string SSelectPartToDel;
/// Refuses a size that a command is given: the size and the bound, both in millimetres.
extern std::string SSizeBeyondBound;

/// Refuses a common-line route whose points lie too far apart for the keys by which its crossings are matched: the
/// extent of the route across and up, and the extent within which the keys tell points apart, in millimetres.
extern std::string SSpanBeyondKeys;

/// SSizeBeyondBound for that size.
std::string SizeBeyondBoundMessage(double size);
/// SSpanBeyondKeys for a route of that extent, whose keys hold `limit`.
std::string SpanBeyondKeysMessage(const TRect2D& extent, TPoint2D limit);

/// Reads the texts from the section "DravikStrings" of the locale; without an active translation they stay as they are.
void LoadLocaleResources();

}  // namespace dravik::DravikStrs
