#pragma once

namespace vaelmoor {

// The free-warp window's question replies: saving the current place (37627), deleting the
// chosen one (37630) and warping to it (37633), each with field message 393 and a warp item of
// pocket 3. Main thread, inside a GUI event.
void OnLocationSaveReply();
void OnWarpDeleteConfirm();
void OnWarpGoConfirm();

}  // namespace vaelmoor
