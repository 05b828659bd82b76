#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The item-work replies that only tell the player how it went, once the scene is up.
// MyStage::OnPlainWorkResult (308, 16 bytes): result 0 red 1120003, else green 1120002.
void OnPlainWorkResult(MyStage& stage, const uint8_t* record);
// MyStage::OnNamedItemResult (313, 20 bytes): result 0 red 1073011, else green 100040 with the
// name of the section-13 item at 16 (no name for an id without a record). Main thread.
void OnNamedItemResult(MyStage& stage, const uint8_t* record);

}  // namespace vaelmoor
