/*
 * Answers a filter box's request for its alpha by moving that box's stored fade one step, so
 * asking changes state.
 */
#include "ui/dialogs/chat_tab_adapter.h"

#include "ui/dialogs/chat_window.h"

namespace vaelmoor {

uint8_t ChatTabAdapter::ChatTabAlpha(uint32_t controlId, uint8_t alpha) {
  // The cast loses nothing: the result lies between 0 and alpha.
  return static_cast<uint8_t>(
      ActiveChatWindow().FadeFilterBox(static_cast<int32_t>(controlId), alpha));
}

}  // namespace vaelmoor
