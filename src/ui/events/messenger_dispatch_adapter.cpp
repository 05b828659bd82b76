#include "ui/events/messenger_dispatch_adapter.h"

#include "field/field_state.h"
#include "net/guild_war_port.h"
#include "net/messenger_server.h"
#include "stage/stage_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/block_list.h"
#include "ui/events/case_helpers.h"
#include "ui/events/friend_list.h"

namespace vaelmoor {

void MessengerDispatchAdapter::Dispatch(uint16_t id, const uint8_t* payload, int32_t length) {
  switch (id) {
    case 3051:
      OnBlockList(payload, length);
      return;
    case 3053:
      OnBlockAdded(payload, length);
      return;
    case 3055:
      OnBlockRemoved();
      return;
    case 3601:
      OnFriendList(payload, length);
      return;
    default:
      // The other ids that reach here (the guild state 3322, the guild directory 3107, the
      // graduate and master pages 3927) are handled by the messenger link itself.
      return;
  }
}

// Of the four messenger windows a failed connect hides, only the guild messenger is named. This
// runs on the connect thread, so only the shown byte is cleared: the dialog's sprite images
// belong to the main thread.
void MessengerDispatchAdapter::ConnectFailed() {
  GetGuildDialogs().GuildMessengerDialog.visible = 0;
}

void MessengerDispatchAdapter::LinkClosed() {
  StageState& stage = GetStageState();
  if (GuildWarState == 2 || stage.GuildWarPhase == 2) AddTextNotice(1061077, 255, 0, 0, 5000);
  GetMessengerServer().guildWarRequestPending = 0;
  GuildWarState = 0;
  stage.GuildWarPhase = 0;
  GetGuildWarPort().ResetGuildWarDisplay();
}

}  // namespace vaelmoor
