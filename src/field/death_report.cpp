#include "field/death_report.h"

namespace vaelmoor {

std::array<uint8_t, kFieldMsgHeaderSize> BuildDeathReport() {
  std::array<uint8_t, kFieldMsgHeaderSize> message{};
  WriteFieldMsgHeader(message.data(), 71, kFieldMsgHeaderSize, SendSerial.load());
  return message;
}

}  // namespace vaelmoor
