#pragma once

#include "host/view/CADView.h"
#include "tests/CAD/Dravik/package/Dice.h"

namespace dravik::test {

using TSay = std::function<void(const std::string& line)>;

/// Calls one of the services that the package offers a host, as a host would between commands: on the shapes, parts
/// and portions of the view's document, outside the command history. Says what it calls before the call, and throws
/// std::logic_error where the answer breaks the service's contract. An Exception of the host passes on.
void CallServiceAtRandom(TCADView& view, TDice& dice, const TSay& say);

}  // namespace dravik::test
