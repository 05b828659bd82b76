#include "field/field_services.h"

#include "net/net_services.h"
#include "platform/message_queue.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"

namespace vaelmoor {

FieldServices& GetFieldServices() {
  static FieldServices services;
  return services;
}

void FieldNoticeLine(const std::u16string& text, int r, int g, int b, int life_ms) {
  const auto& hook = GetFieldServices().add_notice_line;
  if (hook)
    hook(text, r, g, b, life_ms);
  else
    NetLog(Utf16ToUtf8(text));
}

}  // namespace vaelmoor
