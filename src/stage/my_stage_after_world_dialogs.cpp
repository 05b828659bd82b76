// The second half of the frame work after the world: the message box's automatic actions, the
// event clock, the ends of some overlays, the pulses, the channel move's time-out, the
// messenger keep-alive and the letter notice.

#include <array>

#include "core/chapter_machine.h"
#include "gamedata/item_gates.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kKeepAliveFrames = 12000;
constexpr int32_t kLetterNoticeFrames = 12000;

void CountDown(int32_t& value) {
  if (value > 0) --value;
}

void CloseMessageBox(CGUIDialog& box) {
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  box.SetVisible(0);
  box.RemoveNonFixedControls();
}

// The first button of the box that has an automatic action decides, once the timer is 0.
void MessageBoxAutoAction(StageState& state) {
  CGUIDialog* box = FindDialog(31000);
  if (box == nullptr || box->visible == 0 || state.MessageBoxTimer != 0) return;
  for (uint32_t id : {37005u, 37009u, 37007u, 37593u, 37003u, 71540u, 31012u}) {
    CGUIControl* control = box->GetControlById(id);
    if (control == nullptr) continue;
    state.MessageBoxTimer = -1;
    if (id == 31012) {
      CloseMessageBox(*box);
    } else {
      CGUIControl* button = id == 71540 ? box->GetControlById(71541) : control;
      if (button != nullptr) box->SendEvent(0x0101, 1, button);
    }
    return;
  }
}

void StepPulse(uint16_t& value, int8_t& direction, int32_t up, int32_t top, int32_t down) {
  if (direction > 0) {
    value = static_cast<uint16_t>(value + up);
    if (value >= top) {
      value = static_cast<uint16_t>(top);
      direction = -1;
    }
  } else {
    const int32_t next = value - down;
    value = static_cast<uint16_t>(next > 0 ? next : 0);
    if (next <= 0) direction = 1;
  }
}

}  // namespace

void MyStage::UpdateAfterWorldDialogs() {
  StageState& state = GetStageState();
  MessageBoxAutoAction(state);

  if (EventMode == 2) {
    ++EventClockFrames;
    const int32_t minutes = EventClockFrames / 2400;
    EventClockMinutes = minutes % 60;
    EventClockHours = minutes / 60;
  }
  if (ListTimerA > 0) --ListTimerA;
  if (ListTimerB > 0)
    --ListTimerB;
  else if (ListTimerB < 0)
    ListTimerB = 0;

  if (PickupNoticeShown != 0 && --PickupNoticeFrames <= 0) {
    PickupNoticeShown = 0;
  }
  if (ItemUseCooldown > 0) --ItemUseCooldown;

  if (IsHighLevelPlayer()) StepPulse(HighLevelPulse, HighLevelPulseDirection, 8, 130, 6);
  StepPulse(SlotPulse, SlotPulseDirection, 3, 100, 2);

  if (ServerMoveRequested.load() != 0 && ++state.ChannelMoveFrames > 600) {
    ServerMoveRequested = 0;
    state.ChannelMoveFrames = 0;
  }
  if (ChatRoomHoverFrames > 0) --ChatRoomHoverFrames;
  if (ChatRoomMenuFrames >= 0) {
    --ChatRoomMenuFrames;
    if (ChatRoomMenuFrames == 0) {
      if (CGUIDialog* menu = FindDialog(71519)) menu->SetVisible(0);
    }
  }
  CountDown(MonsterCountdown);

  if (++MessengerKeepAliveFrames > kKeepAliveFrames) {
    std::array<uint8_t, 2> keepAlive{};
    PutLe16(keepAlive.data(), 3004);
    GetMessengerServer().SendCopy(keepAlive.data(), 2);
    MessengerKeepAliveFrames = 0;
  }
  if (MessengerCount > 0 && ++LetterNoticeFrames >= kLetterNoticeFrames) {
    MainNoticeLines.AddLine(FormatW(StringText(1051066), MessengerValue), 50, 250, 50, 3000);
    LetterNoticeFrames = 0;
  }
}

}  // namespace vaelmoor
