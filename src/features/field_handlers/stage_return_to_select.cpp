#include "features/field_handlers/stage_return_to_select.h"

#include "features/field_handlers/return_to_char_select.h"

namespace vaelmoor {

void StageReturnToSelect::OnReturnToCharSelectReply(const uint8_t* message, size_t size) {
  OnReturnToCharSelectMessage(message, size);
}

}  // namespace vaelmoor
