#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Releasing a character's pet (ReleaseOwnerPet for pool A, ReleaseOwnerPetB for pool B): the
// pet's slot is freed; for the own character the HUD is tidied first, the pet windows closing and
// the windows beside them moving back where the stage puts them with one pet or none. Another
// character's pet touches no window; an owner without a pet changes nothing. Main thread.
void ReleaseOwnerPet(int32_t ownerId);
void ReleaseOwnerPetB(int32_t ownerId);
// Message 446 (the owner id at 12): a pet of pool B leaves. The own character is told so; the
// owner's active pet starts fading out (unless it already does) with its motion counter cleared.
// Nothing else changes: the slot is freed when the fade ends.
void OnPetLeaving(const uint8_t* record, size_t size);
// The party window at the left edge, below the character panel and the status panel under it
// (the height of the character panel's first background frame plus the status panel's height).
void PlacePartyWindow();
// The own pet's windows when the stage has made the own pet of pool A (ShowOwnPetWindows) or of
// pool B (ShowOwnPetBWindows): the pet's window is shown at the first pet-window place (right of
// the status panel and the charge dialog, at the character panel's height; pool A's window also
// takes the mode-0 picture on its mode button); with both pets present pool B's window takes the
// first place and pool A's stands right of it by pool B's window's width, as the release leaves
// them. Then the party window is placed and the pet windows refreshed.
void ShowOwnPetWindows();
void ShowOwnPetBWindows();

}  // namespace vaelmoor
