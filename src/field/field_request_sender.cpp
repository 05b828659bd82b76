#include "field/field_request_sender.h"

#include "field/field_server.h"

namespace vaelmoor {

void FieldRequestSender::SendFieldMessage(const uint8_t* data, int32_t length) {
  GetFieldServer().SendPacket(data, length);
}

}  // namespace vaelmoor
