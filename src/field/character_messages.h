#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// The character state, inspection and result messages of ids 135 to 377. Main thread, inside
// a receive step.
void OnCharacterMessage(uint32_t id, const uint8_t* message, size_t available);

// The last inspection message (30820 bytes) and the event roster (2424 bytes), read by the
// inspection windows and the messenger; the result state word of message 333.
extern std::vector<uint8_t>& InspectRecord;
extern std::vector<uint8_t>& EventRoster;
extern int32_t& ProcessingResultState;
// Set when an inspection opens the skill window, cleared when that window closes: its tabs list
// the inspection's skill ids instead of the own records.
extern uint8_t& SkillTeachMode;

}  // namespace vaelmoor
