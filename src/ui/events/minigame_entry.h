#pragma once

#include <cstdint>

namespace vaelmoor {

// 29204 of the appendix game window 29201: refused while seated (1020007) or in a game room
// (1030021); otherwise the question of the checked game (kinds 29212, 29244, 29247; none
// checked: 1030023) and the window closes.
void OnMiniGameEntry();
// 29248: the room dialog 29206 for the second kind of room, its caption 1030074 hidden.
void OnMiniGameCreate(uint32_t controlId);
// 29245: message 546 of the first kind with the player's position, unless the player's action
// block refuses it (1065032).
void OnSswRequestConfirm();

}  // namespace vaelmoor
