#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The monster, item and stage-object messages (56, 63, 66, 67, 74, 75, 77, 78, 79, 92, 97,
// 99): each builds its local record, drops what arrives while the map loads (or without the
// scene, as its rule says) and hands the rest to the stage. Main thread, inside a receive step.
void OnMapObjectMessage(uint32_t id, const uint8_t* message, size_t available);

}  // namespace vaelmoor
