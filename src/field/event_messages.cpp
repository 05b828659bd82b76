/*
 * Decodes received event messages and passes their values to ports, shared state and dialogs. The
 * handlers work on a fixed-size local copy from LocalFieldRecord and read fields by byte offset,
 * starting at 12. Ids without logic of their own go through the kForwarded table to one port call,
 * while the rest have a handler that picks the fields apart. Lists are cut to size by EntryCount
 * before their entries are handed on one by one. What must outlast a message is kept in
 * TimedEvents, Duel and Msg677Pending, or behind the ports.
 */
#include "field/event_messages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/event_features_port.h"
#include "field/event_windows_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_record_cases.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "field/timed_events_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/quest_call_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The ids whose local copy goes to their feature's handler, with the copy's size.
constexpr FieldRecordCase kForwarded[] = {
    {487, 16},  {489, 16},   {493, 16}, {495, 416}, {496, 16},   {497, 96},  {501, 24},
    {510, 20},  {512, 16},   {525, 16}, {527, 20},  {529, 20},   {531, 152}, {532, 36},
    {534, 20},  {535, 20},   {539, 16}, {540, 104}, {541, 16},   {555, 20},  {558, 652},
    {564, 16},  {565, 16},   {577, 16}, {579, 148}, {580, 44},   {582, 36},  {583, 16},
    {649, 16},  {650, 160},  {651, 16}, {653, 56},  {657, 2604}, {659, 16},  {663, 20},
    {667, 160}, {673, 6156}, {699, 48}, {772, 152}, {773, 44},   {778, 16},
};

bool IsQWKeeperMessage(uint32_t id) {
  return id == 555 || id == 558 || id == 564 || id == 565;
}

int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// The entries of a list message: its count held to the entries it holds and to the bytes that
// arrived.
size_t EntryCount(const std::vector<uint8_t>& r, size_t available, size_t first, size_t bytes,
                  size_t capacity) {
  const int32_t count = I32(r, 12);
  // A negative count cast to size_t would be huge, and the minimum below would then yield every
  // entry that arrived, up to the capacity.
  if (count <= 0) return 0;
  const size_t received = std::min(available, r.size());
  // Only whole entries count, and the comparison keeps the unsigned subtraction from wrapping.
  // With 50 bytes received and 12-byte entries from 16 on, (50 - 16) / 12 gives 2, even if the
  // message claims 5.
  const size_t held = received > first ? (received - first) / bytes : 0;
  return std::min({static_cast<size_t>(count), capacity, held});
}

// A narrow name of 20 bytes that may fill them without a terminator, converted.
std::u16string Name20(const std::vector<uint8_t>& r, size_t at) {
  const auto* start = reinterpret_cast<const char*>(r.data() + at);
  return MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, 20)));
}

// The height of the minimap's current background image; 0 without one.
int32_t MinimapImageHeight() {
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  jSpriteFrame* frame = minimap != nullptr && minimap->sprite != nullptr
                            ? minimap->sprite->Frame(static_cast<int32_t>(minimap->frameIndex))
                            : nullptr;
  SpriteRect box{};
  return frame != nullptr && frame->GetRect(&box) ? box.bottom - box.top : 0;
}

}  // namespace

void OnEventFeatureMessage(uint32_t id, const uint8_t* message, size_t available) {
  const FieldRecordCase* f = FindRecordCase(kForwarded, id);
  if (f == nullptr) return;
  EventFeaturesPort& features = GetEventFeaturesPort();
  if (IsQWKeeperMessage(id) && !features.QWKeeperGameExists()) return;
  const auto r = LocalFieldRecord(static_cast<uint16_t>(id), f->size, message, available);
  features.OnFeatureMessage(id, r.data(), r.size());
}

void OnCoupleRequest523(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(523, 36, message, available);
  GetEventFeaturesPort().OnCoupleRequest(r.data(), Name20(r, 16));
}

void OnRaidEntryReply(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(453, 36, message, available);
  const uint32_t refused = GetLe32(r.data() + 12);
  const int32_t result = I32(r, 16);
  TimedEventsPort& raid = GetTimedEventsPort();
  // Entry needs both words to be zero. A result of 0 with a nonzero word at 12 is still a refusal
  // and shows text 1100105.
  if (result == 0 && refused == 0) {
    raid.SetRaidActive(1);
    raid.SetRaidTimerDuration(1800000);
    raid.MarkRaidTime();
    raid.SetRaidValues(GetLe32(r.data() + 32), GetLe32(r.data() + 20), GetLe32(r.data() + 24),
                       GetLe32(r.data() + 28));
    raid.SetRaidPhase(10);
    return;
  }
  raid.SetRaidActive(0);
  constexpr int32_t kTexts[] = {1050013, 1064035, 1064032, 1050007, 1010030,
                                1100075, 1100074, 1032005, 1032002};
  // Results 1 to 9 pick their text by position, so 3 shows kTexts[2], 1064032; other results fall
  // back to 1100105.
  NetShowMessage(NetString(result >= 1 && result <= 9 ? kTexts[result - 1] : 1100105));
}

void OnRaidTime455(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(455, 20, message, available);
  // A message shorter than 20 bytes leaves the previous value in place instead of storing a word
  // that did not fully arrive.
  if (available >= 20) TimedEvents.bloodRoomValue = GetLe32(r.data() + 16);
  const auto t = static_cast<int32_t>(GetLe32(r.data() + 16));
  TimedEventsPort& raid = GetTimedEventsPort();
  if (t == 0) {
    raid.SetRaidTimerDuration(0);
    raid.SetRaidResult(11);
    raid.SetRaidPhase(4);
    TimedEvents.raidTimeValue = 0;
  } else if (t > 0) {
    // The multiplication is done unsigned because signed overflow would be undefined; 100 becomes
    // 2500. A negative value matches neither branch and leaves the timer and raidTimeValue as they
    // were.
    raid.SetRaidTimerDuration(static_cast<int32_t>(static_cast<uint32_t>(t) * 25u));
    raid.MarkRaidTime();
    TimedEvents.raidTimeValue = t;
  }
}

void OnRaidPhase(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(456, 20, message, available);
  if (GetLe32(r.data() + 12) == 0) GetTimedEventsPort().SetRaidPhase(I32(r, 16));
}

void OnPropertyEntries(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(502, 2416, message, available);
  const size_t n = EntryCount(r, available, 16, 12, 200);
  for (size_t i = 0; i < n; ++i) GetEventFeaturesPort().OnPropertyEntry(r.data() + 16 + 12 * i);
}

void OnCoupleEntries(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(536, 1616, message, available);
  const size_t n = EntryCount(r, available, 16, 8, 200);
  for (size_t i = 0; i < n; ++i) GetEventFeaturesPort().OnCoupleEntry(r.data() + 16 + 8 * i);
}

void OnFieldPlayerList(const uint8_t* message, size_t available) {
  FieldStagePort& stage = GetFieldStagePort();
  const int32_t theme = stage.WarpTheme();
  if ((theme == 1 && stage.WarpStage() == 90) || theme == 77) return;
  const auto r = LocalFieldRecord(545, 32016, message, available);
  RealmWarPort& war = GetRealmWarPort();
  const int32_t channel = war.ChannelIndex();
  const bool fate_rule = channel == 5 || channel == 15;
  const size_t n = EntryCount(r, available, 16, 160, 200);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* entry = r.data() + 16 + 160 * i;
    const auto character = static_cast<int32_t>(GetLe32(entry));
    // A skipped entry still uses up its index, so the position given to SetFateWarPlayerValue is
    // the place in the message, not a running number of accepted players.
    if (character < 0) continue;
    if (fate_rule && war.FateWarState() == 1)
      war.SetFateWarPlayerValue(static_cast<int32_t>(i), character,
                                static_cast<int32_t>(GetLe32(entry + 52)));
    stage.OnFieldPlayerEntry(entry);
  }
  // Placed after the loop so that the stage has been given the entries before the flags are
  // applied; an empty list still gets here.
  EventWindowsPort& league = GetEventWindowsPort();
  if (league.PvpLeagueMatchActive() && IsGtEventMapCopy())
    league.ApplyPvpLeaguePlayerFlags(league.PvpLeagueMatchStateWord() == 4 ? 4 : 5);
}

void OnChainCounter(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(592, 16, message, available);
  EventFeaturesPort& chain = GetEventFeaturesPort();
  if (r[12] != 0) {
    chain.RequestChainReset();
    return;
  }
  // The count stops at 10: 9 becomes 10 and 10 stays 10, yet the display and the sound are started
  // again each time.
  chain.SetChainCount(std::min(chain.ChainCount() + 1, 10));
  chain.StartChainDisplay();
  PlaySound2D(412, "sound/Ui_Effect/con_on_1.wav", 0, 0);
}

void OnDuelRequestState(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(668, 20, message, available);
  // The target is replaced whatever the state is; states other than 1 and 2 change nothing else.
  Duel.DuelTarget = GetLe32(r.data() + 16);
  const uint32_t state = GetLe32(r.data() + 12);
  if (state == 1) {
    Duel.DuelRequestOpen = 1;
  } else if (state == 2) {
    Duel.NoticeTimer = 160;
    Duel.DuelRequestOpen = 0;
  }
}

void OnDuelStart(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(669, 28, message, available);
  const uint8_t kind = r[12];
  if (kind != 1 && kind != 3) return;
  if (kind == 1) GetEventFeaturesPort().CloseTopDialogs();
  Duel.BattleMatchPlayerA = GetLe32(r.data() + 20);
  Duel.BattleMatchPlayerB = GetLe32(r.data() + 24);
  if (kind == 1) {
    // Both countdowns start equal, at 40 per unit sent, so 5 gives 200. Kind 3 leaves them as they
    // are.
    Duel.countdownA = static_cast<int32_t>(GetLe32(r.data() + 16) * 40u);
    Duel.countdownB = Duel.countdownA;
  } else {
    GetEventFeaturesPort().ShowBattleMatchIndices();
  }
}

void OnDuelOpponent(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(674, 68, message, available);
  // Set before the byte at 12 is looked at, so it is raised on both paths.
  Msg677Pending = 1;
  // Each name has 20 bytes and may fill them.
  Duel.nameA = Name20(r, 13);
  Duel.nameB = Name20(r, 40);
  Duel.duelValue = I32(r, 64);
  // A nonzero byte starts only the pass timer; the port is not given the opponent, though the
  // names and the value are already stored.
  if (r[12] != 0) {
    Duel.PassTimer = 160;
    return;
  }
  Duel.AnnounceTimer = 360;
  GetEventFeaturesPort().SetBattleMatchOpponent(r.data());
}

void OnDuelResult(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(676, 64, message, available);
  const uint8_t c = r[12];
  if (c == 1 || c == 2) Duel.ShortResultTimer = 160;
  if (c == 3 || c == 4) Duel.ResultTimer = 160;
  // Stored for every kind, also those outside 1 to 4, which start no timer.
  Duel.resultKind = static_cast<int8_t>(c);
  GetEventFeaturesPort().SetBattleMatchResult(r.data());
}

void OnChaosWarState(const uint8_t* message, size_t available) {
  // The temporary copy lives only until the end of this statement, so the word is read out here
  // and no pointer into the copy is kept.
  const uint32_t v = GetLe32(LocalFieldRecord(771, 16, message, available).data() + 12);
  GetEventFeaturesPort().SetChaosWarState(v);
  if (v == 1) SwapWarStatusForBoard();
}

void SwapWarStatusForBoard() {
  CGUIDialog* status = FindDialog(kQuestCallDialogId);
  if (status == nullptr || status->visible == 0) return;
  status->SetVisible(0);
  if (CGUIDialog* board = FindDialog(kQuestCallClosedDialogId)) {
    board->SetVisible(1);
    // Subtracting the width puts the board's right side on the screen edge: 1024 - 200 gives x =
    // 824. Without a minimap image y is 0.
    board->SetLocation(GetScreenWidth() - board->width, MinimapImageHeight());
  }
}

void OnChaosWarMember(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(776, 32, message, available);
  // 776 is not in kForwarded, so it is passed on here directly; the byte at 28 follows once the
  // feature has had the record.
  GetEventFeaturesPort().OnFeatureMessage(776, r.data(), r.size());
  GetEventFeaturesPort().SetChaosWarFlag(r[28]);
}

}  // namespace vaelmoor
