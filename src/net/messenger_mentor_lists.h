#pragma once

#include <cstdint>

namespace vaelmoor {

// CMessengerServer::OnGraduateList: the kept graduate record (1006 bytes, the selector u32 at
// 1002) into the messenger window's graduate list 71567: for selector 0, while the graduate tab
// 71566 is the checked one, the follower list and its buttons give way (the invite button stays
// for a character without a mentor role, or a master with room, by `followerRole`) and one row goes
// in per 20-byte name from offset 2 (at most 50, up to the first empty one), the name in its second
// cell. Main thread.
void ShowKeptGraduateList(const uint8_t* record, int32_t followerRole);

}  // namespace vaelmoor
