#include "gui/table_notice_adapter.h"

#include "gui/system_message.h"

namespace vaelmoor {

void TableNoticeAdapter::ShowNotice(const char16_t* text) {
  if (text == nullptr) return;
  ShowSystemMessage(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace vaelmoor
