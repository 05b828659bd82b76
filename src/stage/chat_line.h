#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The flood control of one chat input: a line within 600 ms of the last send is fast, and the
// fifth fast line mutes the input for 60 seconds.
struct ChatFloodGuard {
  uint32_t LastSendTime = 0;
  uint32_t MuteStart = 0;
  int32_t Muted = 0;
  int32_t FastCount = 0;
};

// One typed line through a flood guard at `now`: false when the guard drops it (while muted, or
// when the fifth fast line starts the mute). The warnings go to `show`: the fast line's text
// `fastText` in yellow, the mute's text in red.
using ChatListLineFn = void (*)(const char16_t* text, uint32_t colour);
bool PassChatFloodGuard(ChatFloodGuard& guard, uint32_t now, int32_t fastText, ChatListLineFn show);

// The text in a code page, cut to at most `maxBytes` bytes on a whole character.
std::string NarrowWithin(uint32_t codePage, std::u16string_view text, size_t maxBytes);

// The own character's name as the chat messages carry it (its entry of the peer table).
std::u16string OwnChatName();

// The messenger whisper (3632): its id, the partner's name in the client code page (whole
// characters, 19 bytes at most) and the UTF-8 line (199 bytes at most), zero-filled.
std::array<uint8_t, 222> WhisperMessage(std::u16string_view target, std::u16string_view line);

// The chat room's line (3212): its id, the own name in UTF-8 (whole characters, 19 bytes at
// most), the text's byte count and the UTF-8 text without a terminator: 28 + n bytes.
std::vector<uint8_t> RoomChatMessage(std::u16string_view name, std::u16string_view line);

}  // namespace vaelmoor
