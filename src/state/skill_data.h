#pragma once

#include <cstdint>

namespace vaelmoor {

// One learned skill of a skill-window tab. An in-memory record: skill records inside field
// messages are read by their byte offsets, never by copying this structure.
struct SkillData {
  int32_t id = 0;  // 0 or less: an empty record
  int8_t level = 0;
  uint8_t level2 = 0;
  uint8_t on = 0;
  int32_t timerA = 0;
  int32_t timerA2 = 0;
  int32_t timerB = 0;
  int32_t timerB2 = 0;
  int32_t tabOneValue = 0;  // tab 1 only
  uint8_t optionFlag = 0;
  int32_t levelCopy = 0;
};

}  // namespace vaelmoor
