#pragma once

namespace vaelmoor {

// Installs the mini-games' answers to the combat handlers (MiniGamesAdapter). The port's header
// stays out of this one: its BossGauge enum shares a name with the boss gauge feature's class.
void InstallMiniGamesAdapter();

}  // namespace vaelmoor
