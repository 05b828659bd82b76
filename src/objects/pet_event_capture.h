#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The event's capture of the own pet, which a hit during the event replaces: the first in-use
// player with the event object's id (with `activeKeeper`, also active) moves onto the pet and
// becomes its owner, and the pet stops where it stands. `message` gets the pet warp the field
// server is told; false, with nothing changed, without an own pet or an event object.
bool CaptureOwnPetForEvent(bool activeKeeper, FieldMsg322* message);

}  // namespace vaelmoor
