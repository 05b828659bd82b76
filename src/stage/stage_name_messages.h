#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The messages of the stage that carry a typed name in the client's code page. Every name is
// cut to its field on a whole character, with room for its terminator; the rest is zero.

// Field message 593 (the follow request): the inventory slot at 12, the name at 13 (22 bytes).
std::array<uint8_t, 36> FollowRequestMessage(uint8_t slot, std::u16string_view name);
// Messenger message 3206: the name at 2 (19 bytes).
std::array<uint8_t, 22> MemberNameMessage(std::u16string_view name);
// Messenger message 3902 (a letter): the recipient at 3 (19 bytes), the memo at 23 (255 bytes).
std::array<uint8_t, 536> FriendMemoMessage(std::u16string_view to, std::u16string_view memo);

}  // namespace vaelmoor
