#pragma once

#include <cstdint>

namespace vaelmoor {

// CMessengerServer::OnFriendList (3601, the parsed friend list: u16 id, u16, u32 count, then 50
// entries of 36 bytes): counts the friends up to the first without a job class, sorts them by
// the messenger window's sort tab and order, and fills the friend page's list 71312 of dialog
// 71300 and the small friend panel's list 28014 of dialog 28013 for the view shown; the rows'
// channels and guilds stay in MessengerWindowState. Nothing changes while either list is
// missing. Main thread.
void OnFriendList(const uint8_t* message, int32_t length);

}  // namespace vaelmoor
