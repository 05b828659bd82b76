#pragma once

namespace vaelmoor {

// The QWKeeper game's ports and its relay messages' handlers.
void InstallQWKeeper();

}  // namespace vaelmoor
