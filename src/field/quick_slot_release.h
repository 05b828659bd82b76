#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace vaelmoor {

// Empties every quick-slot entry that points at one of the marked inventory places (pocket,
// slot) and holds an item that leaves the quick slots with it (8800000-8909999,
// 1100000-1199999, 7810000-7909999), telling the field server for each (message 168). The live
// table first, with set byte 1 while the second bar is shown; then the backup table (set byte
// 0) while it is shown, else the second bar's table (set byte 1). Main thread.
void ReleaseMarkedQuickSlots(const std::array<std::pair<int32_t, int32_t>, 12>& marks);

}  // namespace vaelmoor
