#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// A leading word and five entries of eight words, as the cash shop's page records and the item
// tooltip keep them.
#pragma pack(push, 1)
struct FiveSlotRecord {
  int32_t lead = 0;
  std::array<std::array<int32_t, 8>, 5> entries{};

  // Every entry to 0, 1, 0, -1, 0, 0, 0, 0; the leading word stays.
  void Init() {
    for (auto& entry : entries) entry = {0, 1, 0, -1, 0, 0, 0, 0};
  }
};
#pragma pack(pop)
static_assert(sizeof(FiveSlotRecord) == 164);

}  // namespace vaelmoor
