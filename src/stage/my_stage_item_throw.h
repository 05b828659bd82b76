#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// Message 691 (28 bytes): u32 character id at 12, i32 value at 16, u32 at 20 for the thrown
// item, u8 kind at 24. Kind 1 throws (an item flies off when the value is above 0, else the
// character winds up and the own player is busy), kind 2 ends the throw. The own character, or
// every shown other player with that id that is not a shadow. A shorter message is refused.
// Main thread.
void OnItemThrowState(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
