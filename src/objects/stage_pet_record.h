#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// A companion pet as a character keeps it (the own state's pets, the list and look-change
// messages' pets of other characters): what the stage's spawners need to make it again.
struct StagePetRecord {
  int32_t id = 0;
  std::u16string name;
  uint8_t level = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  uint32_t amount = 0;
  uint32_t decorationId = 0;
  uint32_t option = 0;
  uint8_t flag = 0;
};

}  // namespace vaelmoor
