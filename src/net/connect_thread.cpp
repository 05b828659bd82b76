/*
 * Turns phase-1 requests of the current chapter into network links on a worker thread. Run calls
 * Step after each 10 ms pause, and Step picks the handler by ChapterIndex. ChapterIndex and
 * ChapterPhase are the shared state: a handler that leaves its chapter in phase 1 is called again
 * on the next turn. In phase 4 of the stage the same loop ticks the stage ports and dials the
 * messenger when its link is down.
 */
#include "net/connect_thread.h"

#include <string>

#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "gui/system_message_ids.h"
#include "net/castle_war_tick_port.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/char_select_port.h"
#include "net/field_connect_port.h"
#include "net/frame_pacing_port.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/stage_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/wide_text.h"

namespace vaelmoor {

CConnectThread::CConnectThread()
    : CConnectThread(GetChannelServer(), GetCharSelServer(), GetMessengerServer()) {}

// Keeps references, so the three links must outlive this object.
CConnectThread::CConnectThread(CChannelServer& channel, CCharSelServer& char_sel,
                               CMessengerServer& messenger)
    : channel_(channel), char_sel_(char_sel), messenger_(messenger) {}

// Stops here because Run uses this class's members, which must still exist until the body has
// ended.
CConnectThread::~CConnectThread() {
  Stop();
}

int32_t CConnectThread::Start() {
  if (run_flag_.load() != 0) return 0;
  // Set before the thread starts, because Run returns at once when it finds the flag at 0.
  run_flag_ = 1;
  Thread::Start();
  return 1;
}

int32_t CConnectThread::Stop() {
  if (run_flag_.load() == 0) return 0;
  // Cleared before Thread::Stop so that the loop can end while that call waits for it.
  run_flag_ = 0;
  Thread::Stop();
  return 1;
}

uint32_t CConnectThread::Run() {
  SleepMs(100);
  if (run_flag_.load() == 0) return 0;
  while (run_flag_.load() != 0) {
    SleepMs(10);
    Step();
  }
  return 0;
}

void CConnectThread::Step() {
  switch (ChapterIndex.load()) {
    case kChapterLogin:
      // Login opens no link here; phase 1 simply passes to 3.
      if (ChapterPhase.load() == 1) ChapterPhase = 3;
      break;
    case kChapterServerList:
      if (ChapterPhase.load() == 1) Relogin();
      break;
    case kChapterCharacterList:
      if (ChapterPhase.load() == 1) ConnectCharacterSelect();
      break;
    case kChapterStage:
      StageStep();
      break;
    default:
      break;
  }
}

// Makes up to four attempts and rewrites LoginServerPort between them. Starting from 16102,
// failures lead through 16101, 16103 and 16104.
void CConnectThread::Relogin() {
  bool tried[4] = {false, false, false, false};
  bool connected = false;
  for (int attempt = 0; attempt < 4 && !connected; ++attempt) {
    // A link that is already active counts as connected even when Connect returns 0.
    connected =
        channel_.Connect(0, 100, LoginServerAddress, LoginServerPort) != 0 || channel_.IsActive();
    if (connected) break;
    const int32_t port = AToI(LoginServerPort);
    for (int i = 0; i < 4; ++i) {
      if (port == kReloginPorts[i]) {
        tried[i] = true;
        LoginServerPort.clear();
      }
    }
    for (int i = 0; i < 4; ++i) {
      if (!tried[i]) {
        LoginServerPort = std::to_string(kReloginPorts[i]);
        break;
      }
    }
  }
  if (!connected) {
    const int32_t text = channel_.GetState() == kTcpSocketFailed ? 1150010 : 1150066;
    NetShowMessage(NetString(text), kQuitNoticeKind);
    // Leaving phase 1 on failure too keeps Step from dialling again and repeating the notice every
    // turn.
    ChapterPhase = 2;
    return;
  }
  SleepMs(200);
  CPacketLogin request = BuildLoginRequest(LoginRequestKind::kAgain, KeptPasswordProof, 0);
  // A fresh number for the next first login; this request carries the kept one.
  LoginNumber = static_cast<uint16_t>(CrtRand() % 9000 + 1000);
  channel_.SendPacket(request);
  ChapterPhase = 2;
  GetFramePacingPort().ResetFramePacing();
  LoginRequestSent = 0;
}

void CConnectThread::ConnectCharacterSelect() {
  if (ServerMoveRequested.load() == 1) {
    SleepMs(100);
    // During a server move the stage port makes the connection, and only at step 3. The phase is
    // not changed here, so earlier steps are polled again on later turns.
    if (ServerMoveStep.load() == 3) GetStagePort().ReentryConnect();
    return;
  }
  SleepMs(100);
  if (char_sel_.Connect(0, 100, CharSelServerAddress, CharSelServerPort) == 0) {
    NetShowMessage(NetString(1150068));
    NetLog(FormatA("Connect Fail to Character - %s[%s]", CharSelServerAddress, CharSelServerPort));
    ChapterIndex = kChapterServerList;
    // Phase 0 leaves the server list idle; phase 1 would make the next Step log in again.
    ChapterPhase = 0;
    return;
  }
  NetLog(FormatA("Connect to Character - %s[%s]", CharSelServerAddress, CharSelServerPort));
  if (LaunchLineRefresh.load() != 0 && ParseLaunchParameters(LaunchLine) < 0) {
    NetShowMessage(NetString(1150063), kQuitNoticeKind);
    return;
  }
  // The list request carries the account's id text, as the character selection reads it.
  AccountIdText = CutToPlace(WideToMultiByte(ServiceCodePage(), LoginAccountId), 256);
  const auto request = BuildCharListRequest(AccountIdText, SendSerial.load());
  char_sel_.SendCharListReq(request.data());
  ChapterPhase = 2;
}

void CConnectThread::StageStep() {
  const int32_t phase = ChapterPhase.load();
  if (phase == 1) {
    if (GetFieldConnectPort().Connect(0, 100, GetCharSelectPort().SelectedChannelAddress(),
                                      GetCharSelectPort().SelectedChannelPort()) != 0) {
      ChapterPhase = 2;
      // Backdating by 59 seconds lets the messenger be dialled just over one second from now, not
      // after a full minute: at tick 100000 this stores 41000, and the 60000 test passes from
      // 101001.
      MessengerRetryTime = TickCount() - 59000u;
    } else {
      NetShowMessage(NetString(1150070));
      ChapterIndex = kChapterCharacterList;
      // Phase 1 makes the next Step run ConnectCharacterSelect, so a failed field connect leads
      // back through the character server.
      ChapterPhase = 1;
    }
    return;
  }
  if (phase != 4) return;
  // These steps run on the connection thread, not the main thread, once per turn while the phase
  // is 4.
  GetStagePort().StepGameClock();
  GetStagePort().StepCountdowns();
  GetCastleWarTickPort().TickCastleWar();
  // The scene value the condition also names is never written anywhere: it reads as 0. A stage
  // being left has closed the link itself: the quit or the way to the character list does not
  // log in again.
  if (MessengerEnabled.load() != 0 && !messenger_.IsActive() && GetStagePort().OwnPlayerExists() &&
      !GetStagePort().Leaving() && DisconnectReason.load() == 0 &&
      TickCount() - MessengerRetryTime.load() > 60000u) {
    messenger_.Connect(0, 100, MessengerServerAddress, MessengerServerPort);
    // Taken after the attempt whatever its result, so a failed dial waits more than 60 seconds
    // before the next one.
    MessengerRetryTime = TickCount();
  }
}

}  // namespace vaelmoor
