/*
 * Fills a FieldMsg23 record with the own character, kind, name and line, and returns its bytes as
 * a fixed array.
 */
#include "field/field_chat_message.h"

#include <algorithm>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"

namespace vaelmoor {

std::array<uint8_t, kFieldChatMessageBytes> NewFieldChatMessage(uint32_t kind,
                                                                std::string_view name,
                                                                std::string_view line) {
  // The copy into the result takes its length from the array, so both sizes must agree.
  static_assert(FieldMsg23::kSize == kFieldChatMessageBytes);
  FieldMsg23 record;
  record.Init().SetCharacterId(static_cast<uint32_t>(MyCharacterId)).SetKind(kind);
  // Cutting first bounds the copies below: a 25-byte name loses its last five bytes.
  name = name.substr(0, FieldMsg23::kNameCount);
  line = line.substr(0, FieldMsg23::kLineCount);
  // An empty view's data() may be null, which memcpy must not get even for no bytes.
  std::copy(name.begin(), name.end(), record.NameBytes().begin());
  std::copy(line.begin(), line.end(), record.LineBytes().begin());
  std::array<uint8_t, kFieldChatMessageBytes> m{};
  std::copy(record.data(), record.data() + m.size(), m.begin());
  return m;
}

}  // namespace vaelmoor
