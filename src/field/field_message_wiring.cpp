#include "field/field_message_wiring.h"

#include "field/field_message_registry.h"
#include "field/notice_messages.h"

namespace vaelmoor {

void InstallFieldMessages() {
  // Announcements, server notices and chat.
  static FieldMessageFunction<&OnAnnouncement> announcement;
  static FieldMessageFunction<&OnServerNotice> server_notice;
  static FieldMessageFunction<&OnChatSave> chat_save;
  static FieldMessageFunction<&OnSystemMessage> system_message;
  FieldMessageRegistry& field_messages = GetFieldMessageRegistry();
  field_messages.Register(17, announcement);
  field_messages.Register(18, server_notice);
  field_messages.Register(23, chat_save);
  field_messages.Register(132, system_message);
}

}  // namespace vaelmoor
