#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// One 24-byte record of the convenience panel (the convenient-function table's record as it
// stands): the control id a click on the entry stands for (bytes 4..7), the shown flag (byte 8),
// byte 9 (255: not listed), the slot index (byte 10, signed), the icon's base frame (byte 11) and
// the amount the entry costs (bytes 12..15).
struct ConvenientFunctionRecord {
  std::array<uint8_t, 24> bytes{};

  uint32_t ControlId() const;
  uint32_t Amount() const;
  bool Active() const { return ControlId() != 0 && bytes[8] != 0; }
  int8_t BaseFrame() const { return static_cast<int8_t>(bytes[11]); }
};
static_assert(sizeof(ConvenientFunctionRecord) == 24);

inline constexpr size_t kConvenientFunctionSlotCount = 20;

// The convenience panel's entries by slot index, filled once by the data start-up.
extern std::array<ConvenientFunctionRecord, kConvenientFunctionSlotCount>& ConvenientFunctionSlots;

// Copies every record of the convenient-function table (in key order) whose byte 8 is not 0,
// whose byte 9 is not 255 and whose signed byte 10 is 0 or more into the slot byte 10 names; a
// later record overwrites an earlier one of the same slot. A slot number beyond the 20 slots is
// refused with a log line. Loads the table first when it is not loaded.
void FillConvenientFunctionSlots();

}  // namespace vaelmoor
