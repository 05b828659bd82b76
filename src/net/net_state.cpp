#include "net/net_state.h"

#include "net/field_msg_header.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_list_port.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_scene_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_tcp.h"

namespace vaelmoor {

void ResetNetState() {
  ResetLoginState();
  LocalAddressText.clear();
  LocalAddressBytes = {};
  SendSerial = 1;
  ResetMessengerSequence();
  g_MessengerNoticeState = {};
  PendingStageNotice.clear();
  g_MessengerViewState = {};
  ResetGuildMarkState();
  SetMessengerOwnStatePort(nullptr);
  SetMessengerListPort(nullptr);
  SetMessengerStagePort(nullptr);
  SetMessengerScenePort(nullptr);
}

}  // namespace vaelmoor
