#pragma once

namespace vaelmoor {

// Message-box replies that use a ticket or move the player. Main thread.

// 37605: the first usable ticket of pocket 3 (8890192 or 8890200, else 8860111, else 8890182 or
// 8860112) is used, and the ticket use is marked; nothing without one.
void OnTicketItemUseConfirm();
// 37606: the map move to the warp target the stage kept before it left the map.
void OnPendingWarpButton();

}  // namespace vaelmoor
