#pragma once

#include <cstdint>

namespace vaelmoor {

// The window procedure's part for the login, character-select and messenger sockets
// (WM_USER+1, +2, +4): the receive step on a read notification, closing on an error or a
// close. True when `message` was one of them. Main thread.
bool HandleLinkNotification(uint32_t message, uint64_t wparam, int64_t lparam);

}  // namespace vaelmoor
