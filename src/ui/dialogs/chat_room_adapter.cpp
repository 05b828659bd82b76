/*
 * Passes the port's call on to the free function of the same name.
 */
#include "ui/dialogs/chat_room_adapter.h"

#include "stage/my_stage.h"
#include "ui/dialogs/chat_room_opening.h"

namespace vaelmoor {

void ChatRoomAdapter::OnChatRoomOpened() {
  // The vaelmoor:: prefix is needed: unqualified, the name would find this method first.
  if (g_pMyStage != nullptr) vaelmoor::OnChatRoomOpened(*g_pMyStage);
}

}  // namespace vaelmoor
