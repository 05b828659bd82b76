#pragma once

#include <cstdint>

namespace vaelmoor {

// Relay switches: arena and player-fight relaying, and the game-master stop of relay sends.
extern uint8_t& ArenaRelayMode;
extern uint8_t& PvpRelayMode;
extern uint8_t& UdpDisabled;

}  // namespace vaelmoor
