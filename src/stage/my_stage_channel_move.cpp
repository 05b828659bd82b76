// A move to another channel: the select-server request of the server and channel chapter, and
// the connection thread's step that reconnects character selection and goes back to the stage.

#include <atomic>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/packet.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "stage/main_thread_post.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Set while a chapter change of the reconnect step waits for the main thread: the connection
// thread keeps asking for the step until the chapter moves on, and must not run it twice.
std::atomic<bool> g_change_posted{false};

void PostChapterChange(int32_t chapter, int32_t phase) {
  g_change_posted = true;
  PostToMainThread([chapter, phase] {
    ChapterIndex = chapter;
    ChapterPhase = phase;
    g_change_posted = false;
  });
}

}  // namespace

void SendSelectServer(MyStage& stage) {
  const StageState& state = GetStageState();
  // The answer stores the channel's field address in the selected channel's record: select the
  // target first, or the address lands in the old channel's record and the link enters the
  // target's list entry instead.
  if (state.TargetChannelNumber >= 1)
    GetMyCharSelect().SetChannelIndex(state.TargetChannelNumber - 1);
  CPacketSelectServer packet;
  // The server the character selection chose; only the channel changes.
  packet.group_id = SelectedServerId;
  packet.server_id = static_cast<uint16_t>(static_cast<int16_t>(state.TargetChannelNumber));
  GetChannelServer().SendPacket(packet);
  ServerMoveSelectSent = 1;
}

// Connection thread. The box and the chapter change go to the main thread; the GUI is never
// touched from here.
void ReconnectForChannelMove(MyStage& stage) {
  if (g_change_posted.load()) return;
  GetChannelServer().Disconnect();
  const int32_t channel = GetStageState().TargetChannelNumber - 1;
  PostToMainThread([channel] { GetMyCharSelect().SetChannelIndex(channel); });
  CCharSelServer& charSel = GetCharSelServer();
  if (charSel.Connect(0, 100, CharSelServerAddress, CharSelServerPort) == 0) {
    const std::u16string text = StringText(1150068);
    ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    PostChapterChange(kChapterServerList, 0);
    SleepMs(1000);
    return;
  }
  AccountIdText = CutToPlace(WideToMultiByte(ServiceCodePage(), LoginAccountId), 256);
  const auto request = BuildCharListRequest(AccountIdText, SendSerial.load());
  charSel.SendCharListReq(request.data());
  if (ServerMoveRequested.load() == 1) {
    charSel.Disconnect();
    PostChapterChange(kChapterStage, 0);
  }
  SleepMs(100);
}

}  // namespace vaelmoor
