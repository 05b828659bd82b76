/*
 * Builds message 71 from its whole layout, then returns only the leading header bytes as an array.
 */
#include "field/death_report.h"

#include <cstring>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

std::array<uint8_t, kFieldMsgHeaderSize> BuildDeathReport() {
  FieldMsg71 m;
  m.Init();
  std::array<uint8_t, kFieldMsgHeaderSize> message{};
  std::memcpy(message.data(), m.data(), message.size());
  return message;
}

}  // namespace vaelmoor
