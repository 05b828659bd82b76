#pragma once

namespace vaelmoor {

// The guild mark's registration: the register button looks for a mark item and asks, the
// answer sends the loaded picture and uses the item. Main thread.
void OnGuildMarkRegisterButton();
void OnGuildMarkRegisterReply();

}  // namespace vaelmoor
