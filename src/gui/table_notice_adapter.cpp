/*
 * Forwards a table lookup's text to ShowSystemMessage as a plain notice; a null text shows
 * nothing.
 */
#include "gui/table_notice_adapter.h"

#include "gui/system_message.h"
#include "gui/system_message_ids.h"

namespace vaelmoor {

void TableNoticeAdapter::ShowNotice(const char16_t* text) {
  if (text == nullptr) return;
  ShowSystemMessage(text, kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace vaelmoor
