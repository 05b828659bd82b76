/*
 * Passes requests to the field link's SendPacket; both methods return void, so its result code
 * does not reach the caller.
 */
#include "field/field_request_sender.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"

namespace vaelmoor {

void FieldRequestSender::SendFieldMessage(const uint8_t* data, int32_t length) {
  GetFieldServer().SendPacket(data, length);
}

void FieldRequestSender::SendChaosWarWindowRequest(uint32_t open) {
  const FieldMsg791 m = BuildFieldMsg791(open);
  GetFieldServer().SendPacket(m.data(), FieldMsg791::kSize);
}

}  // namespace vaelmoor
