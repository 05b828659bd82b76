#pragma once

#include <cstdint>

namespace vaelmoor {

// The kept graduate record (1006 bytes, the selector u32 at 1002) into the messenger window's
// graduate list 71567: for selector 0, while the graduate tab 71566 exists, the follower list
// and its buttons give way and one row goes in per NUL-separated name from offset 2 (at most 50,
// up to the first empty one). Main thread.
void ShowKeptGraduateList(const uint8_t* record);

}  // namespace vaelmoor
