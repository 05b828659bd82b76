#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The field chat 23 (240 bytes, numbered with the current serial): the own character at 12, the
// chat kind at 16, the speaker's name at 20 (a 20-byte field, empty for most kinds) and the line
// at 40 (200 bytes), each already narrowed and cut by its sender; more than a field holds is cut
// to the field. The one builder of every field chat line. Main thread.
inline constexpr size_t kFieldChatMessageBytes = 240;
std::array<uint8_t, kFieldChatMessageBytes> NewFieldChatMessage(uint32_t kind,
                                                                std::string_view name,
                                                                std::string_view line);

}  // namespace vaelmoor
