#include "features/field_handlers/stage_leave.h"

#include "features/field_handlers/return_to_char_select.h"

namespace vaelmoor {

void StageLeave::OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) {
  OnReturnToCharSelectMessage(reply.data(), reply.size());
}

}  // namespace vaelmoor
