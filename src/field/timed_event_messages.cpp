/*
 * Handles the messages of events that run on time or in rounds: minigame, game clock, monster
 * dictionary, raid, top three, board game and quest timeout. Each handler that reads its message
 * first copies it into a local record, then shows a notice, updates the shared TimedEvents state
 * or calls the TimedEventsPort. Values in TimedEvents stay until a later message replaces them,
 * whereas a record lasts only for its handler, so the port must copy what it keeps.
 */
#include "field/timed_event_messages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/resource_config.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/party_port.h"
#include "field/timed_events_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// Does no bounds check: the record must hold at least `at` + 4 bytes, so offset 12 needs 16. The
// cast makes 0xFFFFFFFF read as -1, which the sign tests below rely on.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// OnFocusOut is called after hiding, also for a dialog that was hidden already; a missing dialog
// is skipped.
void HideWithFocusOut(uint32_t id) {
  if (CGUIDialog* dialog = FindDialog(id)) {
    dialog->SetVisible(0);
    dialog->OnFocusOut();
  }
}

// The first entry counts as the leader. A negative index is rejected before the comparison, so an
// unset entry cannot match an equally unset own id.
bool OwnIsPartyLeader() {
  const std::vector<PartyMemberEntry> members = GetPartyPort().PartyMembers();
  return !members.empty() && members[0].index >= 0 && members[0].index == MyCharacterId;
}

}  // namespace

// An index out of range changes nothing. The name is cut to 127 characters here too, so the limit
// holds for any caller.
void TopThreeRecord::SetEntry(int32_t n, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                              const std::u16string& name) {
  if (n < 0 || n >= static_cast<int32_t>(entries.size())) return;
  TopThreeEntry& e = entries[static_cast<size_t>(n)];
  e.values = {a, b, c, d};
  e.name = name.substr(0, 127);
}

void OnEventReward(const uint8_t* message, size_t available) {
  GetTimedEventsPort().OnEventReward(LocalFieldRecord(217, 24, message, available).data());
}

void OnMinigameState(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(320, 20, message, available);
  const int32_t state = I32(r, 12);
  const int32_t value = I32(r, 16);
  // Both dialogs close before the state is looked at, so they go away even when the message ends
  // in a notice.
  HideWithFocusOut(kSystemMessageDialogId);
  HideWithFocusOut(kNpcDialogId);
  if (state < 0 && value < 0) {
    MainNoticeLines.AddLine(NetString(1030031), 255, 50, 50, 1600);
    return;
  }
  // States 5 and 6 stop here for the party leader only; other players go on to the map change and
  // SetMinigameState.
  if (state == 5 && OwnIsPartyLeader()) {
    MainNoticeLines.AddLine(NetString(1050023), 250, 0, 0, 2000);
    return;
  }
  if (state == 6 && OwnIsPartyLeader()) {
    NetShowMessage(NetString(1030026));
    return;
  }
  GetFieldStagePort().SetCurrentMap(100, 10);
  TimedEventsPort& events = GetTimedEventsPort();
  // With state -1 the value counts up towards 400: a value of 100 leaves 300 remaining. States
  // without a branch of their own pass through unchanged.
  if (state == 1)
    events.StartMinigameHud(1, 1, -1);
  else if (state == -1 && value >= 0)
    events.SetMinigameRemainingTime(400 - value);
  else
    events.SetMinigameState(state);
}

// The message's bytes are not read; its arrival alone sets state 3.
void OnMinigameEnd(const uint8_t*, size_t) {
  GetTimedEventsPort().SetMinigameState(3);
}

void OnMinigamePlayerLeft(const uint8_t* message, size_t available) {
  const int32_t slot = I32(LocalFieldRecord(326, 16, message, available), 12);
  TimedEventsPort& events = GetTimedEventsPort();
  // Slot 0 takes down the whole display. For 1 to 5 the slot is cleared first, so the last-player
  // check runs with it already empty; other numbers are ignored.
  if (slot == 0) {
    events.ResetMinigameHud();
  } else if (slot >= 1 && slot <= 5) {
    events.ClearMinigameSlot(slot);
    events.ResetMinigameHudIfLastPlayer();
  }
}

void OnMinigameResults(const uint8_t* message, size_t available) {
  GetTimedEventsPort().ShowMinigameResults(LocalFieldRecord(328, 36, message, available).data());
}

void OnGameClock(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(352, 36, message, available);
  // The arrival tick is stored with the record, so the clock has a local time to relate the
  // message to.
  TimedEvents.gameClock.Store(r.data(), TickCount());
}

void OnMonsterDictionaryPage(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(365, 1212, message, available);
  // The dictionary's page file lives in the table folder.
  const std::u16string folder =
      ResourceConfig != nullptr ? ResourceFolderText(ResourceConfig->table_folder) : u"";
  // A folder text of "data" gives the path "data\mob.mdd".
  GetTimedEventsPort().LoadMonsterDictionaryPage(FormatW(u"%s\\%s", folder, u"mob.mdd"), r.data());
}

void OnMonsterDictionaryPieces(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(366, 20, message, available);
  if (I32(r, 12) == 0) {
    MainNoticeLines.AddLine(NetString(1031005), 200, 100, 100, 1000);
    return;
  }
  GetTimedEventsPort().SetMonsterDictionaryPieces(r.data());
}

void OnRaidEntryResult(const uint8_t* message, size_t available) {
  const int32_t result = I32(LocalFieldRecord(372, 16, message, available), 12);
  switch (result) {
    case 0:
      NetShowMessage(NetString(1012140));
      return;
    case 1:
      NetShowMessage(NetString(1064029));
      return;
    case 2:
      NetShowMessage(NetString(1050024));
      return;
    default:
      break;
  }
  // After the switch only negative results are stopped here; anything above 2 is an entry and
  // starts the raid timer.
  if (result <= 2) return;
  TimedEventsPort& events = GetTimedEventsPort();
  events.SetRaidTimerDuration(1800000);
  events.MarkRaidTime();
  events.SetRaidEntryValue(result);
}

void OnRaidTime374(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(374, 16, message, available);
  const int32_t value = I32(r, 12);
  // A message too short to carry bytes 12 to 15 keeps the earlier value.
  if (available >= 16) TimedEvents.bloodRoomValue = GetLe32(r.data() + 12);
  TimedEventsPort& events = GetTimedEventsPort();
  // 4800 is a marker and not a time: it zeroes the timer and sets phase 2 of stage 4, without
  // marking a start time.
  if (value == 4800) {
    events.SetRaidTimerDuration(0);
    events.SetRaidStagePhase(2);
    events.SetRaidStage(4);
    events.SetRaidTimeWord(4800);
    return;
  }
  // Stage 15 counts from 4800; the product stays in 32 bits as the timer's.
  const int64_t frames = CurrentStage() == 15 ? static_cast<int64_t>(value) - 4800 : value;
  // At stage 15 a value of 5000 gives 200 * 25 = 5000, elsewhere 5000 * 25 = 125000. The 64-bit
  // product cannot overflow, and the unsigned step wraps it to 32 bits.
  events.SetRaidTimerDuration(static_cast<int32_t>(static_cast<uint32_t>(frames * 25)));
  events.MarkRaidTime();
  events.SetRaidTimeWord(value);
}

void OnRaidStage(const uint8_t* message, size_t available) {
  const int32_t value = I32(LocalFieldRecord(375, 16, message, available), 12);
  const int32_t stage = CurrentStage();
  // Raid stages apply only on theme 23, stages 16 and 17; zero and negative values are dropped.
  if (CurrentTheme() != 23 || (stage != 16 && stage != 17) || value <= 0) return;
  GetTimedEventsPort().SetRaidStage(value);
  // Stage 4 begins in phase 1 here, while the 4800 marker in OnRaidTime374 sets phase 2.
  if (value == 4) GetTimedEventsPort().SetRaidStagePhase(1);
}

void OnTopThree(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(393, 460, message, available);
  TopThreeRecord& top = TimedEvents.topThree;
  // The count is stored as received; the loop fills three entries whatever it says.
  top.count = I32(r, 20);
  for (size_t n = 0; n < 3; ++n) {
    // A name that fills its 128-byte field keeps to it.
    const auto* start = reinterpret_cast<const char*>(r.data() + 72 + 128 * n);
    std::u16string name =
        MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, 128)));
    if (name.size() > 127) name.resize(127);
    // The four values lie in separate columns of three, 12 bytes apart, each in a 4-byte cell of
    // which the low word is read. Entry 1 takes offsets 28, 40, 52 and 64, and its name starts at
    // 200.
    top.SetEntry(static_cast<int32_t>(n), GetLe16(r.data() + 24 + 4 * n),
                 GetLe16(r.data() + 36 + 4 * n), GetLe16(r.data() + 48 + 4 * n),
                 GetLe16(r.data() + 60 + 4 * n), name);
  }
}

void OnBoardGameSeat(const uint8_t* message, size_t available) {
  GetTimedEventsPort().OnBoardGameSeat(LocalFieldRecord(394, 20, message, available).data());
}

void OnBoardGameJoin(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(395, 84, message, available);
  // Only 1 means the seat was granted; any other result shows the notice and never reaches the
  // port.
  if (I32(r, 12) == 1) {
    GetTimedEventsPort().OnBoardGameJoin(r.data());
    return;
  }
  MainNoticeLines.AddLine(NetString(1010140), 255, 0, 0, 1600);
}

void OnBoardGameMessage(const uint8_t* message, size_t available) {
  GetTimedEventsPort().OnBoardGameMessage(LocalFieldRecord(396, 256, message, available).data());
}

void OnBoardGameValue(const uint8_t* message, size_t available) {
  const auto value =
      static_cast<int16_t>(GetLe16(LocalFieldRecord(397, 16, message, available).data() + 12));
  // The word is read as signed, so 0xFFFF is -1 and leaves the previous value in place.
  if (value >= 0) TimedEvents.boardGameValue = value;
}

void OnQuestTimeout(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(408, 16, message, available);
  // A word of 0xFFFF at 14 marks the failure; only then is message 123 sent back, built from the
  // word at 12.
  if (static_cast<int16_t>(GetLe16(r.data() + 14)) == -1) {
    NetShowMessage(NetString(1032013));
    const FieldMsg123 fail = BuildFieldMsg123(GetLe16(r.data() + 12));
    GetFieldServer().SendMsg123(fail.data());
  }
  // The level is loaded once so both comparisons see the same value. The line appears for levels 1
  // to 3 whether or not the quest failed.
  const int32_t level = AccountLevel.load();
  if (level >= 1 && level <= 3)
    MainNoticeLines.AddLine(u"---- QUEST TIMEOUT FAIL ACK ----------", 255, 255, 255, 10000);
}

}  // namespace vaelmoor
