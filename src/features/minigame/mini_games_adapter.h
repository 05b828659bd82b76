#pragma once

namespace vaelmoor {

// Installs the mini-games' answers to the combat handlers (MiniGamesAdapter).
void InstallMiniGamesAdapter();

}  // namespace vaelmoor
