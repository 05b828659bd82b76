#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// Routes one of the stage's own field messages (1011, 483, 482, 598, 606, 597, 550, 687, 688,
// 468, 553, 556; 548 has nothing to do) to its MyStage handler with the received
// record; false for any other id. Main thread, inside a receive step.
bool OnStageHandlerMessage(MyStage& stage, uint32_t id, const uint8_t* record, size_t size);

}  // namespace vaelmoor
