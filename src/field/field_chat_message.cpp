#include "field/field_chat_message.h"

#include <algorithm>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"

namespace vaelmoor {

std::array<uint8_t, kFieldChatMessageBytes> NewFieldChatMessage(uint32_t kind,
                                                                std::string_view name,
                                                                std::string_view line) {
  constexpr size_t kCharacterAt = 12;
  constexpr size_t kKindAt = 16;
  constexpr size_t kNameAt = 20;
  constexpr size_t kNameField = 20;
  constexpr size_t kLineAt = 40;
  constexpr size_t kLineField = kFieldChatMessageBytes - kLineAt;
  std::array<uint8_t, kFieldChatMessageBytes> m{};
  WriteFieldMsgHeader(m.data(), 23, kFieldChatMessageBytes, SendSerial.load());
  PutLe32(m.data() + kCharacterAt, static_cast<uint32_t>(MyCharacterId));
  PutLe32(m.data() + kKindAt, kind);
  name = name.substr(0, kNameField);
  line = line.substr(0, kLineField);
  // An empty view's data() may be null, which memcpy must not get even for no bytes.
  std::copy(name.begin(), name.end(), m.begin() + kNameAt);
  std::copy(line.begin(), line.end(), m.begin() + kLineAt);
  return m;
}

}  // namespace vaelmoor
