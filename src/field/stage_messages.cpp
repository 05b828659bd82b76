/*
 * Dispatches stage messages: ids in the kForwarded table are copied into a local record and go to
 * the port, the rest run a case of the switch, and an id found in neither does nothing. Cases that
 * read the raw message check its length first. Message 758 drives a small state machine in
 * Window758, which outlives the call together with AllFlagsClearPending.
 */
#include "field/stage_messages.h"

#include <cstring>

#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_own_state_port.h"
#include "field/field_record_cases.h"
#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "field/udp_client.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/quest_timer_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

Window758State::Window758State() {
  message.Init();
}

namespace {

// The messages whose handling is the stage's, with the size of their local record. 478, 537,
// 701 and 702 have no layout of their own; their records are zero beyond the message.
constexpr FieldRecordCase kForwarded[] = {
    {411, 24},   {419, 24}, {436, 20},  {445, 20},  {450, 252},  {457, 28}, {466, 24},
    {468, 60},   {478, 24}, {482, 16},  {483, 16},  {485, 16},   {537, 28}, {547, 80},
    {548, 16},   {550, 16}, {552, 160}, {553, 24},  {556, 36},   {569, 24}, {571, 24},
    {588, 8132}, {595, 16}, {597, 16},  {598, 20},  {606, 20},   {609, 24}, {613, 128},
    {616, 24},   {618, 20}, {687, 16},  {688, 268}, {691, 28},   {701, 24}, {702, 24},
    {704, 16},   {710, 16}, {715, 16},  {717, 16},  {718, 16},   {726, 20}, {736, 16},
    {765, 1012}, {779, 20}, {418, 16},  {446, 16},  {567, 2236}, {666, 12}, {756, 1128},
};

// The ranges include both ends: on theme 64, stages 87 and 91 are excluded but 88 to 90 are not.
bool IsWindow758ExcludedMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return (theme == 1 && stage == 91) ||
         (theme == 64 && ((stage >= 82 && stage <= 87) || (stage >= 91 && stage <= 97)));
}

// The start time is taken here, so each call begins the wait afresh, even for the state already
// set.
void StartPhase(int32_t state, uint32_t delay) {
  Window758.NoticeState = state;
  Window758.NoticeDelay = delay;
  Window758.NoticeStart = TickCount();
}

void OnWindow758(const uint8_t* message, size_t available) {
  if (GetFieldOwnStatePort().Level() < 11 || IsWindow758ExcludedMap()) {
    ResetWindow758();
    return;
  }
  // The record is stored before the tests below, so a message that starts no phase still replaces
  // the kept one.
  const auto record = LocalFieldRecord(758, 40, message, available);
  std::memcpy(Window758.message.data(), record.data(), FieldMsg758::kSize);
  const uint8_t kind = record[39];
  if (GetLe32(record.data() + 12) == 0 || kind == 2) return;
  if (record[36] == 0 && record[37] == 0 && record[38] == 0) AllFlagsClearPending = 1;
  // The pending flag outlives its message: three clear flags with kind 1 start phase 4 and leave
  // it set, so a later kind 0 starts phase 1 with a wait of 7000 even if its own flags are set.
  // When nothing is pending, kind 0 starts no phase.
  if (AllFlagsClearPending != 0) {
    if (kind == 0) {
      StartPhase(1, 7000);
      AllFlagsClearPending = 0;
    } else if (kind == 1) {
      StartPhase(4, 0);
    }
  } else if (kind == 1) {
    StartPhase(4, 0);
  }
}

// A dialog already open is left as it is, so a repeated message 448 does not set its focus again.
void ShowWithFocus(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog == nullptr || dialog->visible != 0) return;
  dialog->focus = 1;
  dialog->SetVisible(1);
}

}  // namespace

// The assignment runs the constructor, so the message passes through Init again;
// AllFlagsClearPending lies outside the state and keeps its value.
void ResetWindow758() {
  Window758 = {};
}

void OnStageMessage(uint32_t id, const uint8_t* message, size_t available, bool& run_end) {
  StageMessagesPort& port = GetStageMessagesPort();
  if (id == 607 && port.SuppressFieldEffects()) return;
  if (const FieldRecordCase* f = FindRecordCase(kForwarded, id)) {
    const auto record = LocalFieldRecord(static_cast<uint16_t>(id), f->size, message, available);
    port.OnStageMessage(id, record.data(), record.size());
    return;
  }
  switch (id) {
    case 464:
      run_end = false;
      break;
    case 607: {
      const auto record = LocalFieldRecord(607, 20, message, available);
      port.OnStageMessage(607, record.data(), record.size());
      break;
    }
    case 448:
      if (!LongEnough(448, available, 16)) return;
      port.SetWindowValue(static_cast<int32_t>(GetLe32(message + 12)), 2);
      ShowWithFocus(kRunTimeDialogId);
      break;
    case 451:
      port.SetWindowValue(-1, 0);
      if (CGUIDialog* dialog = FindDialog(kRunTimeDialogId)) dialog->SetVisible(0);
      break;
    case 758:
      OnWindow758(message, available);
      break;
    case 745:
      // Byte 16 is the last one read, hence 17 bytes; a shorter message leaves the peer's flag
      // alone.
      if (LongEnough(745, available, 17))
        GetUdpClient().SetPeerFlag(static_cast<int32_t>(GetLe32(message + 12)),
                                   static_cast<int8_t>(message[16]));
      break;
    case 542: {
      port.LoadBigHitSprite();
      std::optional<FieldMsg38> sync = port.OwnSync();
      // Without an own player the sprite is still loaded, but there is nothing to broadcast.
      if (!sync) break;
      sync->SetBigHitMark(1);
      GetUdpClient().BroadcastMsg38(sync->data());
      break;
    }
    case 764:
      if (!LongEnough(764, available, 20)) return;
      MainNoticeLines.AddLine(
          FormatW(NetString(1131001), GetLe32(message + 12), GetLe32(message + 16)), 255, 255, 255,
          1000);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
