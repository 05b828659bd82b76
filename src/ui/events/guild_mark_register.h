#pragma once

namespace vaelmoor {

// The guild mark's registration: the browse button lets a guild master pick a picture, the
// register button looks for a mark item and asks, the answer sends the loaded picture and uses
// the item. Main thread.
void OnGuildMarkButton();
void OnGuildMarkRegisterButton();
void OnGuildMarkRegisterReply();

}  // namespace vaelmoor
