#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// A character took an item from the ground (77): the item flies to its collector or vanishes,
// and an own pick-up shows its quest goal progress. The field dispatcher, the stage keys and
// the riding pick-up call it. Main thread.
void OnItemPickup(MyStage& stage, const FieldMsg77& message);

}  // namespace vaelmoor
