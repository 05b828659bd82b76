/*
 * Turns the war messages into calls on the realm war port, dialog changes, notice texts and the
 * shared FateWarAnnounce state. Some handlers test the length and read the raw message, others
 * first take a fixed-size local record and read that. OnFateWarState stores the war's state in the
 * port and arms announcements by kind and timer; OnFateWarResult asks the port for that state
 * before it announces a winner. OnFateWarEntryResult supplies the player's own side.
 */
#include "field/war_messages.h"

#include <vector>

#include "core/screen_size.h"
#include "field/event_messages.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_record_cases.h"
#include "field/field_state.h"
#include "field/notice_box_port.h"
#include "field/own_state_messages.h"
#include "field/realm_war_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/war_result_panic_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// The ids only handed on, with their copy's size.
constexpr FieldRecordCase kHandedOn[] = {
    {784, 160}, {785, 116},  {788, 56},   {789, 16},  {857, 16},  {859, 16},
    {861, 812}, {1006, 172}, {1014, 136}, {1015, 20}, {1016, 20}, {1017, 20},
    {1018, 20}, {1019, 140}, {1020, 748}, {1023, 20}, {1025, 24},
};

// Offsets count from the start of the message, header included, so the first value sits at 12.
// There is no bounds check: at + 4 must not pass the record's size.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// A missing dialog is accepted, and one already hidden gets no second SetVisible(0).
void HideIfVisible(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
}

// Both ends count: stage 28 of theme 15 matches, stage 29 does not.
bool IsFactionBattleMap(int32_t theme, int32_t stage) {
  return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28;
}

// A box already shown is reused with the new text; otherwise the text is set only if Open
// succeeds.
void ShowRoundNotice(const std::u16string& text) {
  NoticeBoxPort& box = GetNoticeBoxPort();
  if (box.IsShown() || box.Open(GetScreenWidth(), 1)) box.SetText(text);
  // The round notices' own colour, set whether or not the box opened.
  box.SetTextColour(0xFFFFFF14u);
}

void Box(int32_t text) {
  NetShowMessage(NetString(text));
}

}  // namespace

// An id outside kHandedOn is dropped. The table's size fixes the length of the record the port
// receives, whatever length arrived.
void OnWarHandOff(uint32_t id, const uint8_t* message, size_t available) {
  const FieldRecordCase* f = FindRecordCase(kHandedOn, id);
  if (f == nullptr) return;
  RealmWarPort& war = GetRealmWarPort();
  // The ranking ids are dropped while their dialog does not exist; the other ids skip this test.
  if ((id == 857 || id == 859 || id == 861) && !war.CwAttRankDialogExists()) return;
  const auto r = LocalFieldRecord(static_cast<uint16_t>(id), f->size, message, available);
  war.OnWarMessage(id, r.data(), r.size());
}

void OnChaosServerWarState(const uint8_t* message, size_t available) {
  // The value at 12 takes four bytes, so 16 is the least length that allows reading the raw
  // message.
  if (!LongEnough(783, available, 16)) return;
  const auto state = static_cast<int32_t>(GetLe32(message + 12));
  GetRealmWarPort().SetChaosServerWarState(state);
  if (state == 1) SwapWarStatusForBoard();
}

void OnWarApplyNotice787(const uint8_t* message, size_t available) {
  if (LongEnough(787, available, 16) && GetLe32(message + 12) != 0) Box(1065203);
}

void OnFateWarState(const uint8_t* message, size_t available) {
  // 17 covers the state at 12 to 15 and the side byte at 16.
  if (!LongEnough(1005, available, 17)) return;
  const auto state = static_cast<int32_t>(GetLe32(message + 12));
  const uint8_t side = message[16];
  RealmWarPort& war = GetRealmWarPort();
  const int32_t channel = war.ChannelIndex();
  const bool fate_channel = channel == 5 || channel == 15;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  FateWarAnnounceState& announce = FateWarAnnounce;
  // Stored before the switch, so a state without a case of its own, such as 4, still reaches the
  // port.
  war.SetFateWarState(state);
  switch (state) {
    case 0:
      war.SetFateWarPhaseFlag(0);
      war.SetFateWarActiveFlag(0);
      break;
    case 1:
      if (fate_channel)
        if (CGUIDialog* d = FindDialog(kSoulHelpDialogId)) d->SetVisible(0);
      HideIfVisible(kSoulSecondHelpDialogId);
      // Channel 15 hides the help dialog above but starts no board. On channel 5 the start depends
      // on warEntered, which state 3 sets and state 9 clears: while it is 0 the start is left
      // pending with a delay of 120 and the message's side, otherwise the board starts at once.
      // Stages 16 and 17 of theme 23 do neither.
      if (channel == 5 && !(theme == 23 && (stage == 16 || stage == 17)) &&
          war.FateWarPhaseByte() != 255) {
        if (announce.warEntered == 0) {
          announce.pendingDelay = 120;
          announce.pending = 1;
          announce.pendingSide = side;
        } else {
          war.StartFateWarBoard();
        }
      }
      war.PlayMapBgm(theme, stage);
      break;
    case 2:
      HideIfVisible(kFactionWarJoinDialogId);
      break;
    case 3:
      HideIfVisible(kFactionWarJoinDialogId);
      // Entering the war counts on channels 5 and 15; elsewhere the second help dialog is hidden
      // instead.
      if (fate_channel) {
        announce.warEntered = 1;
        announce.kind = 0;
        announce.timer = 200;
        war.SetFateWarPhaseFlag(1);
      } else {
        HideIfVisible(kSoulSecondHelpDialogId);
      }
      break;
    case 9:
      HideIfVisible(kFactionWarJoinDialogId);
      announce.warEntered = 0;
      // The faction battle maps get no announcement here, but warEntered, the music and the phase
      // flag are reset on every map.
      if (!IsFactionBattleMap(theme, stage)) {
        announce.kind = 1;
        announce.timer = 200;
      }
      war.PlayMapBgm(theme, stage);
      war.SetFateWarPhaseFlag(0);
      break;
    case 11:
      war.SetFateWarRound(1);
      ShowRoundNotice(FormatW(NetString(1063054), 1));
      break;
    case 12:
    case 13:
    case 14:
      // State 12 gives round 2, 13 round 3 and 14 round 4. These set the round without a notice,
      // unlike states 11 and 15.
      war.SetFateWarRound(state - 10);
      break;
    case 15:
      war.SetFateWarRound(5);
      ShowRoundNotice(FormatW(NetString(1063056), 5));
      break;
    default:
      break;
  }
}

void OnFateWarResult(const uint8_t* message, size_t available) {
  // Without the winner and the buff time a cut message would reward whoever has no side.
  if (!LongEnough(1007, available, 28)) return;
  auto r = LocalFieldRecord(1007, 36, message, available);
  // A negative buff time becomes 0 in the local copy, before the result display and the own-state
  // handler receive it.
  if (I32(r, 24) < 0) PutLe32(r.data() + 24, 0);
  RealmWarPort& war = GetRealmWarPort();
  int8_t side = 0;
  // side means something only when own is true, so both uses below test own first.
  const bool own = war.OwnSideByte(side);
  const int32_t winner = I32(r, 16);
  war.SetFateWarActiveFlag(1);
  war.SetFateWarSide(winner);
  // State 2 suppresses the result display and the announcement, but not the reward at the end.
  if (war.FateWarState() != 2) {
    if (IsFactionBattleMap(CurrentTheme(), CurrentStage())) {
      if (own) war.ShowFateWarResult(r.data(), r.size());
    } else if (winner == 0 || winner == 1) {
      // Winner 0 announces kind 2 and winner 1 kind 3; another value leaves the announcement as it
      // was.
      FateWarAnnounce.kind = winner == 0 ? 2 : 3;
      FateWarAnnounce.timer = 200;
    }
  }
  // Only the winners' own state keeps the reward buff.
  if (own && side == winner) OnOwnStateMessage(1007, r.data(), r.size());
}

void OnFateWarEntryResult(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(1009, 24, message, available);
  // The side is applied before the result is looked at, and the announcement state takes it only
  // when the port reports success.
  if (GetRealmWarPort().SetOwnSideByte(r[16])) {
    FateWarAnnounce.ownSide = r[16];
    FateWarAnnounce.secondValue = I32(r, 20);
  }
  constexpr int32_t kTexts[] = {1100100, 1052016, 1065081, 1063028, 1062011, 1050034, 1100158};
  const int32_t result = I32(r, 12);
  // Result 1 takes the first text and 7 the last; 0 and values outside the range show nothing.
  if (result >= 1 && result <= 7) Box(kTexts[result - 1]);
}

void OnWarApplicationResult(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(1013, 20, message, available);
  const int32_t result = I32(r, 12);
  // An unknown value at 16 leaves the text empty, so no box opens, yet the notice line is still
  // added.
  if (result == 0) {
    const std::u16string name = GetRealmWarPort().OwnCharacterName();
    std::u16string text;
    switch (I32(r, 16)) {
      case 1:
        text = FormatW(NetString(1140453), name);
        break;
      case 2:
        text = NetString(1140452);
        break;
      case 3:
        text = FormatW(NetString(1140451), name);
        break;
      case 4:
        text = FormatW(NetString(1140450), name);
        break;
      default:
        break;
    }
    if (!text.empty()) NetShowMessage(text);
    MainNoticeLines.AddLine(NetString(1140500), 255, 255, 50, 1600);
    return;
  }
  if (result == 1) {
    NetShowMessage(u"npc index error");
    return;
  }
  constexpr int32_t kTexts[] = {1140075, 1111033, 1016042, 1140048};
  // Results 0 and 1 have already returned, so the table starts at 2: result 5 takes index 3.
  if (result >= 2 && result <= 5) Box(kTexts[result - 2]);
}

void OnWarMember(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(1026, 20, message, available);
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  RealmWarPort& war = GetRealmWarPort();
  const int32_t character = I32(r, 12);
  const auto mode = static_cast<int8_t>(r[16]);
  // The first matching map decides and any other map counts as the fate war. The whisper battle
  // gets the whole record, the others just the mode and the character.
  if (IsWhisperOfMonsterBattleMap(theme, stage))
    war.OnWarMessage(1026, r.data(), r.size());
  else if (IsChaosWarMap(theme, stage))
    war.UpdateWarMember(RealmWar::kChaosWar, mode, character);
  else if (IsChaosServerWarStage(theme, stage))
    war.UpdateWarMember(RealmWar::kChaosServerWar, mode, character);
  else
    war.UpdateWarMember(RealmWar::kFateWar, mode, character);
}

void OnWarScreenEffect(const uint8_t* message, size_t available) {
  if (LongEnough(1852, available, 16))
    GetRealmWarPort().PlayScreenEffect(static_cast<int32_t>(GetLe32(message + 12)));
}

}  // namespace vaelmoor
