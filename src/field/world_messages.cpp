/*
 * Dispatches the world messages by id. Ids listed in kForwarded go to the stage port as local
 * records; the rest are handled in OnWorldMessage's switch, which fills dialogs, stores values for
 * other windows, shows notices or passes the record on under a condition. Dialogs are looked up
 * per message and may be absent, in which case the display step is skipped while stored values are
 * still updated.
 */
#include "field/world_messages.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_record_cases.h"
#include "field/field_server.h"
#include "field/map_objects_port.h"
#include "field/peer_slots.h"
#include "field/stage_messages_port.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/ranking_event_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/stage_port.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

// Handed to the stage with their local record. 835, 842, 958 and 959 have no layout here;
// their records are zero beyond the message.
constexpr FieldRecordCase kForwarded[] = {
    {790, 12}, {792, 168}, {793, 120},  {796, 20}, {797, 20}, {835, 24},  {842, 20},
    {852, 20}, {867, 20},  {928, 2016}, {930, 20}, {941, 28}, {948, 16},  {957, 1472},
    {958, 20}, {959, 20},  {961, 20},   {964, 24}, {988, 20}, {1011, 20}, {1851, 20},
};

// The caller guarantees that at + 4 lies within the record, whose size is the constant it asked
// for.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// Accepts a null dialog, so callers can pass a lookup's result straight in. A control that is
// missing or not a static is skipped.
void SetStaticNumber(CGUIDialog* dialog, uint32_t control, const char16_t* format, int32_t value) {
  if (dialog == nullptr) return;
  if (auto* text = dynamic_cast<CGUIStatic*>(dialog->GetControlById(control)))
    text->SetTextNoResize(FormatW(format, value).c_str());
}

// The used ranking records (first i32 above 0) of `count` from `first`, in order.
void FillRanking(CGUIDialog* dialog, uint32_t list_id, const std::vector<uint8_t>& record,
                 size_t first, size_t count, bool short_entries) {
  if (dialog == nullptr) return;
  auto* list = dynamic_cast<CGUIListBoxMCol*>(dialog->GetControlById(list_id));
  if (list == nullptr) return;
  // The list is emptied before filling, so a message replaces the old ranking; the removal call
  // must match the kind of entry added below.
  if (short_entries)
    list->RemoveAllItemsG();
  else
    list->RemoveAllItemsE();
  for (size_t i = 0; i < count; ++i) {
    // Entries are 32 bytes apart, so the record must hold first + 32 * count bytes. Message 840
    // needs 12 + 32 * 30 = 972, its whole record; message 955 needs 12 + 32 * 50 = 1612, just
    // where its two single numbers begin.
    const uint8_t* entry = record.data() + first + 32 * i;
    // An unused entry is skipped rather than ending the loop, so used entries after a gap still
    // appear.
    if (static_cast<int32_t>(GetLe32(entry)) <= 0) continue;
    if (short_entries)
      list->AddShortRankEntry(0, entry);
    else
      list->AddRankEntry(0, entry);
  }
}

void OnKindAndValue(const std::vector<uint8_t>& record) {
  // The kind at byte 21 decides how the rest is used. Kind 0 alone changes the letter quest
  // values; an unknown kind changes nothing.
  switch (record[21]) {
    case 1:
    case 3:
      GetStageMessagesPort().OnStageMessage(862, record.data(), record.size());
      break;
    case 2:
      NetShowMessage(NetString(1032269));
      break;
    case 0:
      LetterQuestState = record[20];
      CurrentLetterQuest = static_cast<uint32_t>(I32(record, 12));
      QuestMarkValue = static_cast<uint32_t>(I32(record, 16));
      break;
    default:
      break;
  }
}

void OnAccountText(const std::vector<uint8_t>& record) {
  const auto* text = reinterpret_cast<const char*>(record.data() + 12);
  // The text may fill all 16 bytes without a terminator, hence the bounded length. Text1043 has 17
  // bytes, which leaves room for the added zero.
  const size_t length = strnlen(text, 16);
  // An empty text keeps the previous one and does not open the dialog.
  if (length == 0) return;
  std::memcpy(Text1043, text, length);
  Text1043[length] = 0;
  if (CGUIDialog* dialog = FindDialog(kOrbrinEventDialogId)) {
    dialog->SetVisible(1);
    // The banner is laid out for 1024 x 768: its pair of buttons shows, the 800 x 600 pair stays
    // hidden.
    for (const auto& [id, shown] :
         {std::pair{kOrbrinEventButton, 1}, std::pair{kOrbrinEventCloseButton, 1},
          std::pair{kOrbrinEventButton800, 0}, std::pair{kOrbrinEventCloseButton800, 0}})
      if (CGUIControl* button = dialog->GetControl(id, kGuiButton))
        button->visible = static_cast<uint8_t>(shown);
    dialog->Refresh();
  }
}

}  // namespace

void OnWorldMessage(CFieldServer& link, uint32_t id, const uint8_t* message, size_t available) {
  StageMessagesPort& stage = GetStageMessagesPort();
  // The table is tried first, so an id listed there does not reach the switch; adding a case for
  // it below would have no effect.
  if (const FieldRecordCase* f = FindRecordCase(kForwarded, id)) {
    const auto record = LocalFieldRecord(static_cast<uint16_t>(id), f->size, message, available);
    stage.OnStageMessage(id, record.data(), record.size());
    return;
  }
  switch (id) {
    case 838: {
      const auto record = LocalFieldRecord(838, 24, message, available);
      CGUIDialog* dialog = FindDialog(kRankingEventDialogId);
      SetStaticNumber(dialog, kRankingEventOwnScore, u"%d", I32(record, 12));
      SetStaticNumber(dialog, kRankingEventOwnPlace, u"%d", I32(record, 16));
      // Keeps the low 16 bits: 65537 is stored as 1.
      Value838 = static_cast<uint16_t>(GetLe32(record.data() + 20));
      break;
    }
    case 840: {
      const auto record = LocalFieldRecord(840, 972, message, available);
      FillRanking(FindDialog(kRankingEventDialogId), kRankingEventRankingList, record, 12, 30,
                  false);
      break;
    }
    case 841:
      if (LongEnough(841, available, 16)) {
        const auto index = static_cast<int32_t>(GetLe32(message + 12));
        // The index comes from the message and is tested before it selects a slot; one out of
        // range is ignored.
        if (IsPeerIndex(index)) PeerSlots()[index].ready = 1;
      }
      break;
    case 862:
      OnKindAndValue(LocalFieldRecord(862, 24, message, available));
      break;
    // The temporary record lives until the end of the full statement, so the pointer holds during
    // the call but not after it.
    case 924:
      // The party holder keeps the value in its list area.
      stage.OnStageMessage(924, LocalFieldRecord(924, 16, message, available).data(), 16);
      break;
    case 926: {
      const auto record = LocalFieldRecord(926, 16, message, available);
      // 0 shows the notice line and hides both dialogs, 1 shows a message box, and other values do
      // nothing.
      if (I32(record, 12) == 0) {
        MainNoticeLines.AddLine(NetString(1064152), 255, 255, 50, 1600);
        for (const uint32_t hidden : {kPanicDialogId, kYangyakResurrectionDialogId})
          if (CGUIDialog* dialog = FindDialog(hidden)) dialog->SetVisible(0);
      } else if (I32(record, 12) == 1) {
        NetShowMessage(NetString(1064153));
      }
      break;
    }
    case 927: {
      const auto record = LocalFieldRecord(927, 16, message, available);
      SetStaticNumber(FindDialog(kYangyakResurrectionDialogId), kYangyakResurrectionCount, u"%d ",
                      I32(record, 12));
      break;
    }
    // Accepted without any effect.
    case 944:
    case 946:
      break;
    case 951: {
      const auto record = LocalFieldRecord(951, 16, message, available);
      // Only the value 1 is shown and passed to the stage.
      if (I32(record, 12) == 1) {
        NetShowMessage(NetString(1074619));
        stage.OnStageMessage(951, record.data(), record.size());
      }
      break;
    }
    case 955: {
      const auto record = LocalFieldRecord(955, 1620, message, available);
      // The dialog is found through the ranking list it holds, the same control that is filled
      // below.
      CGUIDialog* dialog = GUIManager.DialogHoldingControl(71679);
      SetStaticNumber(dialog, 71676, u"%d", I32(record, 1612));
      SetStaticNumber(dialog, 71677, u"%d", I32(record, 1616));
      FillRanking(dialog, 71679, record, 12, 50, true);
      break;
    }
    case 966:
      // The message is a bare request: its content is not read, and the reply goes out on the link
      // it was given.
      link.SendPositionReport();
      break;
    case 1043:
      OnAccountText(LocalFieldRecord(1043, 28, message, available));
      break;
    case 1044:
      // Dropped unless both the scene and the stage are there to receive it.
      if (GetMapObjectsPort().SceneExists() && GetStagePort().StageLoaded()) {
        const auto record = LocalFieldRecord(1044, 28, message, available);
        stage.OnStageMessage(1044, record.data(), record.size());
      }
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
