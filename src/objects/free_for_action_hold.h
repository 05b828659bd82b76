#pragma once

#include <functional>

namespace vaelmoor {

// The game that holds the local player back from being taken into an outside action (the Yut
// board while it runs or shows), set by the feature at install. Main thread.
using FreeForActionHold = std::function<bool()>;

// Empty clears the hold: nothing holds the player.
void SetFreeForActionHold(FreeForActionHold hold);
// Whether the installed hold holds the player now.
bool FreeForActionHeld();

}  // namespace vaelmoor
