#pragma once

namespace vaelmoor {

// Installs the mini-games' answers to the combat handlers (MiniGamesAdapter). The port's header
// stays out of this one.
void InstallMiniGamesAdapter();

}  // namespace vaelmoor
