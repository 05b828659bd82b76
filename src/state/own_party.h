#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The party values and flags (the own state's in-a-party flag, inParty, is the party state's).
struct OwnParty {
  uint32_t partyWord = 0;
  uint8_t slotFlagA = 0;
  uint8_t slotFlagB = 0;
  std::array<std::array<uint8_t, 40>, 8> entries40{};
  int64_t partyAmount = 0;
  std::array<int32_t, 3> partyValues{};
  uint8_t partyFlag1 = 0;
  uint8_t partyFlag2 = 0;
};

}  // namespace vaelmoor
