/*
 * Applies the field server's messages about the own character: death, HP, experience, money,
 * quests, pets, buffs and options. OnOwnStateMessage first looks the id up in kHandOffs, whose
 * messages go to the own state as fixed-size records, and otherwise picks a handler in its switch.
 * Handlers that report a change read the held value before they hand the new record to the own
 * state, since the notice needs the old amount. Results go out through the own state, player and
 * stage ports, the notice lines and a few shared globals that other code reads.
 */
#include "field/own_state_messages.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_record_cases.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "field/map_objects_port.h"
#include "field/own_state_stage_port.h"
#include "field/quick_slots_port.h"
#include "field/trade_port.h"
#include "field/world_map_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "gui/button_drawing.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

// The life given to most coloured lines here; a few calls pass 1000 or 3000 instead.
constexpr int32_t kNoticeLife = 1600;

// The messages handed to the own state as their local record.
constexpr FieldRecordCase kHandOffs[] = {
    {80, 216},   {82, 28},    {83, 28},    {84, 20},   {85, 20},     {86, 20},    {87, 28},
    {88, 28},    {89, 28},    {90, 36},    {96, 92},   {100, 23088}, {102, 6636}, {103, 6348},
    {104, 1528}, {105, 1236}, {106, 5052}, {110, 16},  {113, 28},    {114, 16},   {115, 708},
    {117, 20},   {843, 20},   {904, 16},   {910, 24},  {920, 20},    {968, 40},   {971, 24},
    {975, 20},   {976, 24},   {979, 16},   {982, 152}, {1828, 20},   {1829, 20},  {1841, 20},
    {1842, 20},  {507, 28},   {508, 28},   {619, 24},  {620, 24},    {665, 32},   {711, 48},
    {712, 24},   {713, 24},   {750, 20},   {777, 20},  {578, 28},    {610, 116},  {611, 40},
    {636, 44},   {641, 20},   {685, 16},   {694, 20},  {695, 16},    {696, 24},   {700, 44},
    {728, 16},   {730, 16},   {731, 20},   {733, 32},  {741, 16},    {1007, 36},  {421, 1932},
};

// The size must cover the furthest offset the caller reads, because the handlers index the result
// without further checks. The ids used in this file reach 2010 at most, so the cast to 16 bits
// loses nothing.
std::vector<uint8_t> Record(uint32_t id, size_t size, const uint8_t* message, size_t available) {
  return LocalFieldRecord(static_cast<uint16_t>(id), size, message, available);
}

void Line(const std::u16string& text, int32_t r, int32_t g, int32_t b) {
  MainNoticeLines.AddLine(text, r, g, b, kNoticeLife);
}

void SendHeaderOnly(uint16_t type, uint32_t serial) {
  // The message is the 12-byte header alone, and its size word says 12.
  uint8_t m[12] = {};
  WriteFieldMsgHeader(m, type, 12, serial);
  GetFieldServer().Send(m, 12);
}

// The revive rules of the own death, tried in order; the first that holds applies.
void ApplyReviveRule(bool has_player, const ReviveRules& rules, int32_t theme, int32_t stage_here) {
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  FieldOwnPlayerPort& players = GetFieldOwnPlayerPort();
  // A countdown rule holds only while the own player object exists.
  auto countdown = [&](int32_t frames) {
    // False lets the chain go on, so without a player object a rule that matches is passed over
    // and a later one may apply.
    if (!has_player) return false;
    players.SetReviveCountdown(frames);
    return true;
  };
  const bool war = rules.chaosWarOnMap || rules.crossServerWarOnStage;
  // The state is tested first and the countdown is called last, because the call itself sets the
  // frames. Swapping the two would start a countdown even when the rule does not hold.
  if (own.MatchState() == 2 && countdown(120)) return;
  if (rules.factionZoneSide0 && countdown(120)) return;
  if (war && countdown(120)) return;
  if (own.SecondMatchState() >= 2 && countdown(120)) return;
  // Stages 60 to 69 of theme 10 and 60 to 68 of theme 110 show only the notice. No countdown or
  // revive window follows, with or without a player object.
  if ((theme == 10 && stage_here >= 60 && stage_here <= 69) ||
      (theme == 110 && stage_here >= 60 && stage_here <= 68)) {
    NetShowMessage(NetString(1065051), kMoveBackNoticeKind);
    return;
  }
  if ((theme == 100 && stage_here == 40) || (theme == 102 && stage_here >= 1 && stage_here <= 32))
    return;
  // The arena stages of themes 10 (its fate war channels) and 15.
  const bool fate_arena = (theme == 10 && rules.fateWarState == 1 &&
                           (rules.channelIndex == 5 || rules.channelIndex == 15)) ||
                          theme == 15;
  // Theme 15 needs only a stage from 21 to 28. Theme 10 also needs fate war state 1 and channel 5
  // or 15: on stage 25, channel 5 gets the countdown, while channel 6 goes on to the rules below.
  if (fate_arena && stage_here >= 21 && stage_here <= 28 && countdown(120)) return;
  if (rules.pvpLeagueOnMap && countdown(120)) return;
  // This map gets neither a countdown nor the revive window, and an open trade stays as it is.
  if (rules.gtEventOnMap) return;
  if (war && countdown(120)) return;
  // The one rule with a longer wait, 400 frames where the others give 120.
  if (rules.infinityDungeonEnd && countdown(400)) return;
  // An open trade is cancelled at the server and cleared locally before the revive window comes
  // up. The rules that returned above leave the trade alone.
  if (IsDialogVisible(kTradeDialogId)) {
    const FieldMsg150 cancel = BuildFieldMsg150();
    GetFieldServer().Send(cancel.data(), FieldMsg150::kSize);
    GetTradePort().ResetExchangeState();
    GetTradePort().SetTradePartnerIndex(-1);
  }
  // Reached when no rule above applied, which includes countdown rules that held without a player
  // object.
  SendHeaderOnly(229, 0);
  GetOwnStateStagePort().ShowReviveWindow();
}

// 72: the own character died. Other characters' deaths are not this client's.
void OnOwnDeath(const uint8_t* message, size_t available) {
  // The whole layout must have arrived, because the copy below takes all its bytes without looking
  // at the length again.
  if (!LongEnough(72, available, FieldMsg72::kBytes)) return;
  // A plain copy of the message's bytes, whatever its size word says.
  FieldMsg72 m;
  std::memcpy(m.data(), message, FieldMsg72::kBytes);
  if (static_cast<int32_t>(m.CharacterIndex()) != MyCharacterId) return;
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  FieldOwnPlayerPort& players = GetFieldOwnPlayerPort();
  OwnStateStagePort& stage = GetOwnStateStagePort();
  const auto player = players.OwnPlayer();
  // Player and rules are read once, before the death state is set, and the revive choice at the
  // end works on this same snapshot.
  const ReviveRules rules = stage.Revive();
  // With another player state, outside the event map, HP, death state, sound and dialogs are left
  // alone. The warp target and the revive rule below are still handled.
  if (player && (player->state == 0 || rules.isGtEventMap)) {
    own.SetHpSp(0, 1);
    players.SetDeathState(1);
    if (player->deathSound == 1)
      PlaySound2D(14, "sound/Cha_Effect/Cha_death_1.wav", 0, 0);
    else
      PlaySound2D(15, "sound/Cha_Effect/Cha_death_2.wav", 0, 0);
    stage.HideAutoHuntSubDialogs();
  }
  // An item held by the mouse at the moment of death is let go; an id of 0 or less means nothing
  // is held.
  if (HeldItemRef.itemId > 0) HeldItemRef.Clear();

  const int32_t theme = CurrentTheme();
  const int32_t stage_here = CurrentStage();
  // A death on stage 61 or 62 of theme 10 keeps that stage whatever the message names: with
  // respawn stage 5, a death on stage 61 still warps to 61. Theme, x and y come from the message
  // in both cases.
  const int32_t warp_stage =
      theme == 10 && (stage_here == 61 || stage_here == 62) ? stage_here : m.RespawnStage();
  // The target is set before the revive rule runs, so it is in place when a countdown or the
  // revive window starts.
  GetFieldStagePort().SetWarpTarget(m.RespawnTheme(), warp_stage, m.RespawnX(), m.RespawnY());

  ApplyReviveRule(player.has_value(), rules, theme, stage_here);
  // The match's own report; the messenger has no layout for it yet, so it stays quiet.
  if (own.MatchState() == 2) GetMessengerServer().SendMatchState();
}

void OnHitPoints(const uint8_t* message, size_t available) {
  FieldMsg81 record;
  // The defaults go in first and the received bytes over them, so a short message leaves default
  // values in the fields it lacks.
  record.Init();
  record.CopyReceived(message, available);
  const int32_t level = AccountLevel.load();
  // Only account levels 1 to 3 with the notices switched on see the raw numbers.
  if (GetFieldStagePort().GmNoticesOn() && level >= 1 && level <= 3) {
    MainNoticeLines.AddLine(FormatW(u"MyHP -> %d / MySP -> %d ", record.Hp(), record.Sp()), 50, 100,
                            50, kNoticeLife);
  }
  GetFieldOwnStatePort().OnStateMessage(81, record.data(), FieldMsg81::kBytes);
}

// One pet's part of the experience message.
void PetValue(int32_t which, uint32_t value, int32_t gained_text, int32_t lost_text) {
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  // A value of 0 or a missing pet changes nothing, so the previous value stays for the next
  // comparison.
  if (value == 0 || !own.HasPet(which)) return;
  // Widening first keeps a loss negative: 100 after 150 gives -50, where unsigned 32-bit
  // arithmetic would wrap to 4294967246.
  const int64_t difference = static_cast<int64_t>(value) - own.PreviousPetValue(which);
  if (difference > 0)
    Line(FormatW(NetString(gained_text), difference), 50, 255, 50);
  else if (difference < 0)
    Line(FormatW(NetString(lost_text), difference), 255, 50, 50);
  // Stored only after the difference is taken; the other way round it would be 0 each time.
  own.SetPreviousPetValue(which, value);
  GetOwnStateStagePort().UpdatePetGrowth(which, value);
}

// The new amount (money, experience) less the held one; a server can report any two amounts, so a
// difference beyond 64 bits stops at the nearest limit.
int64_t ChangeFromHeld(int64_t reported, int64_t held) {
  int64_t change = 0;
  // The builtin returns true on overflow and leaves a wrapped result, so the limit is chosen by
  // comparing the inputs. INT64_MAX reported against -1 held gives INT64_MAX, and INT64_MIN
  // against 1 gives INT64_MIN.
  if (!__builtin_sub_overflow(reported, held, &change)) return change;
  return reported < held ? INT64_MIN : INT64_MAX;
}

void OnExperienceGain(const uint8_t* message, size_t available) {
  if (!LongEnough(91, available, FieldMsg91::kBytes)) return;
  FieldMsg91 record;
  record.Init();
  record.CopyReceived(message, available);
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  OwnStateStagePort& stage = GetOwnStateStagePort();
  // Measured against the amount held before this message; the record goes to the own state only
  // after the notices.
  const int64_t change = ChangeFromHeld(record.Experience(), own.Experience());
  const int32_t bonus = record.Bonus();
  stage.KeepExperienceChange(change);
  // A gain gets one of two lines: the plain one when the bonus is 0, the event one below when it
  // is positive. A loss is reported whatever the bonus is.
  if (change > 0 && bonus == 0) {
    const int32_t theme = stage.BonusTheme();
    // A bonus theme of 0 means none, so it does not count as a match even if the current theme is
    // 0.
    const bool bonus_theme = theme != 0 && theme == CurrentTheme();
    Line(FormatW(NetString(bonus_theme ? 1074011 : 1074009), change), 50, 255, 50);
  } else if (change < 0) {
    Line(FormatW(NetString(1074012), change), 255, 50, 50);
  }
  if (bonus > 0 && change > 0) {
    int32_t text = 0;
    switch (stage.EventBonusKind()) {
      case 7:
        text = 1074010;
        break;
      case 8:
        text = 1015525;
        break;
      case 9:
        text = 1074614;
        break;
      case 10:
        text = 1074625;
        break;
      default:
        break;
    }
    // An event kind outside 7 to 10 leaves the text id at 0, and the gain then gets no line.
    if (text != 0) Line(FormatW(NetString(text), change, bonus), 50, 255, 50);
  }
  own.OnStateMessage(91, record.data(), FieldMsg91::kBytes);
  // The pets are handled even when the character's own experience did not change.
  PetValue(0, record.FirstPetValue(), 1113023, 1113024);
  PetValue(1, record.SecondPetValue(), 1113128, 1113129);
}

void OnLevelUp(const uint8_t* message, size_t available) {
  // While a map load is pending the message is dropped whole, not kept for later.
  if (GetFieldStagePort().MapLoadPending()) return;
  FieldMsg93 record;
  record.Init();
  record.CopyReceived(message, available);
  OwnStateStagePort& stage = GetOwnStateStagePort();
  // Only the own level-up brings the notice and refills HP and SP. The stage call further down
  // runs for every character, the own one included.
  if (static_cast<int32_t>(record.CharacterIndex()) == MyCharacterId) {
    stage.OnOwnLevelUp();
    Line(NetString(1010043), 50, 255, 50);
    GetFieldOwnStatePort().FillHpSp();
  }
  stage.OnLevelUp(record);
  stage.RefreshQuestGuide();
}

void OnValueChange(const uint8_t* message, size_t available) {
  if (GetFieldStagePort().MapLoadPending()) return;
  FieldMsg94 record;
  record.Init();
  record.CopyReceived(message, available);
  const int32_t change = record.Change();
  // The negation of the lowest value does not exist; it reads as the largest.
  const int32_t shown = change > 0 ? change : change == INT32_MIN ? INT32_MAX : -change;
  // A change of -5 is shown as 5 in text 1065026, and a change of 0 takes that text too.
  Line(FormatW(NetString(change > 0 ? 1065025 : 1065026), shown), 255, 255, 255);
  GetFieldOwnStatePort().OnStateMessage(94, record.data(), FieldMsg94::kBytes);
}

void OnMoney(const uint8_t* message, size_t available) {
  if (!LongEnough(107, available, FieldMsg107::kBytes)) return;
  FieldMsg107 record;
  record.Init();
  record.CopyReceived(message, available);
  // The sound plays for each message that is long enough, whether money came, went or stayed the
  // same.
  PlaySound2D(405, "sound/Ui_Effect/UI_itempickup.wav", 0, 0);
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  // Has to be taken before the own state gets the record, or the old amount could no longer be
  // compared.
  const int64_t change = ChangeFromHeld(record.NewMoney(), own.Money());
  const int64_t extra = record.ExtraAmount();
  std::u16string text;
  if (change < 0) {
    // The negation of the lowest value does not exist; it reads as the largest.
    text = FormatW(NetString(1071003), change == INT64_MIN ? INT64_MAX : -change);
    // The one-player board game keeps its own account of the money.
    KeeperGamePort& keeper = GetKeeperGamePort();
    // OnePlayerRunning is asked only once the game is known to exist. The game's list then gets
    // the loss and the new total, on top of the normal notice line.
    if (keeper.Exists() && keeper.OnePlayerRunning()) {
      keeper.SetList1(text, 0xFF7FFF7Fu);
      keeper.SetList1(FormatW(NetString(1071006), FormatNumberWithCommas(record.NewMoney())),
                      0xFFFF7F7Fu);
    }
  } else if (change == 0 && MoneyNoticeFlag == 0) {
    // An unchanged amount uses the loss text with 0; the 64-bit zero matches the type the other
    // call passes to that text. With MoneyNoticeFlag set, a zero change goes on to the gain texts
    // instead.
    text = FormatW(NetString(1071003), int64_t{0});
  } else if (extra > 0) {
    text =
        FormatW(u"%s%s", FormatW(NetString(1071004), change), FormatW(NetString(1050976), extra));
  } else {
    text = FormatW(NetString(1071004), change);
  }
  Line(text, 255, 255, 50);
  own.OnStateMessage(107, record.data(), FieldMsg107::kBytes);
}

void OnQuestGoals(const uint8_t* message, size_t available) {
  FieldMsg128 record;
  record.Init();
  record.CopyReceived(message, available);
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  // The goals go in and the progress is refreshed before QuestState is asked below, so the tests
  // follow this message.
  own.OnStateMessage(128, record.data(), FieldMsg128::kBytes);
  own.RefreshQuestProgress();
  const int16_t quest = record.QuestNumber();
  // Applies from quest 1801 on and only in state 1; 1800 itself is not included.
  if (quest > 1800 && own.QuestState(quest) == 1) own.UpdateUseItemQuestData();
  // The two goal-item quests route the player to their items' map.
  if ((quest == 1113 || quest == 1340) && own.QuestState(quest) == 1 && CurrentTheme() != -1 &&
      CurrentStage() != -1)
    GetWorldMapPort().UpdateGoalItemRoute(quest == 1113 ? 1 : 2, quest);
}

// 782: the skill's cool-down on every skill quick slot that holds it.
void OnSkillCooldown(const uint8_t* message, size_t available) {
  FieldMsg782 record;
  record.Init();
  record.CopyReceived(message, available);
  const int32_t skill = record.SkillId();
  const int32_t seconds = record.Seconds();
  // A skill id of 0 must not reach the loop, where it would match any slot whose SkillIdAt is 0.
  if (skill == 0 || seconds <= 0) return;
  // Frames of 40 a second; a count too large for the record is held at its largest.
  const int32_t remaining = seconds > INT32_MAX / 40 ? INT32_MAX : seconds * 40;
  // A skill missing from the table still gets its remaining time, with a length of -1.
  const SkillEntry* entry = GetSkillTable().Find(skill);
  // The table's seconds times 40.0 in double precision, as the product is written.
  const int32_t length =
      entry != nullptr ? static_cast<int32_t>(static_cast<double>(entry->coolDown) * 40.0) : -1;
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  QuickSlotsPort& slots = GetQuickSlotsPort();
  // The loop does not stop at the first match, because the same skill can be referenced by several
  // slots.
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i) {
    const auto [tab, index] = slots.SkillReference(i);
    if (own.SkillIdAt(tab, index) != skill) continue;
    own.SetSkillCooldown(tab, index, remaining, length);
  }
}

void OnOptionValues(const uint8_t* message, size_t available) {
  const auto record = Record(814, 116, message, available);
  GetFieldOwnStatePort().OnStateMessage(814, record.data(), record.size());
  GetOwnStateStagePort().LoadOptions();
  OptionFlagByte = record[110];
  // Message 918 writes this mode too, so the one that arrives last decides.
  PvpRelayMode = record[112];
}

void OnValueTable(const uint8_t* message, size_t available) {
  FieldMsg909 record;
  record.Init();
  record.CopyReceived(message, available);
  ValueTable909First = record.FirstValue();
  // Table value i and pair i belong to the same index, so one pass fills the shared table and the
  // own state together.
  for (int32_t i = 0; i < 20; ++i) {
    const auto at = static_cast<size_t>(i);
    ValueTable909[i] = record.TableValue(at);
    GetFieldOwnStatePort().SetValuePair(record.PairValue(at), 0, i);
  }
}

void OnPlayerValue(const uint8_t* message, size_t available) {
  FieldMsg911 record;
  record.Init();
  record.CopyReceived(message, available);
  const int32_t value = record.Value();
  // Values of 6 and above are dropped before the stage sees them.
  if (value >= 6) return;
  GetOwnStateStagePort().SetPlayerDisplayValue(record.CharacterIndex(), value);
}

void OnJobChange() {
  MainNoticeLines.AddLine(NetString(1021024), 255, 255, 255, 1000);
  GetOwnStateStagePort().UpdateQuestTracker();
  // The quest tracker is refreshed on every job change, but the sound and the second line need a
  // growth byte of 255. OnSystemMessage makes the same test when the change arrives as text.
  if (GetFieldOwnStatePort().JobGrowthByte() != 255) return;
  PlaySound2D(465, "sound/ETC/jobchange.wav", 0, 0);
  MainNoticeLines.AddLine(NetString(1022027), 255, 255, 0, kNoticeLife);
}

// 624: the own state's item block, and for seven items the box naming their second item.
void OnItemBlock(const uint8_t* message, size_t available) {
  const auto record = Record(624, 56, message, available);
  // The own state gets the block before any check, so the early returns below only skip the
  // message box.
  GetFieldOwnStatePort().OnStateMessage(624, record.data(), record.size());
  const auto item = static_cast<int32_t>(GetLe32(record.data() + 12));
  static constexpr int32_t kSecond[] = {8990111, 8990112, 8990113, 8990114,
                                        8990158, 8990159, 8990160};
  // The range keeps the index into kSecond between 0 and 6: item 8863905 gives index 4 and so
  // 8990158.
  if (item < 8863901 || item > 8863907) return;
  const ItemDatabase& db = GetItemDatabase();
  // The first item only has to exist; the box shows the second item's name.
  if (db.FindSection6(item) == nullptr) return;
  const auto* second = db.FindSection<13>(kSecond[item - 8863901]);
  if (second == nullptr) return;
  NetShowMessage(FormatW(u"%s %s", second->name, NetString(1072033)));
}

void OnPetMode(const uint8_t* message, size_t available) {
  FieldMsg645 record;
  record.Init();
  record.CopyReceived(message, available);
  // The shared mode is kept even when the pet bar is not there, in which case only the button
  // update is skipped.
  PetMode = record.Mode();
  if (CGUIDialog* dialog = FindDialog(kPetBarDialogId))
    if (CGUIControl* control = dialog->GetControlById(kPetBarFusionButton))
      control->visible = record.Mode() == 1 ? 1 : 0;
  PetModeValue = record.SectionItemId();
  GetFieldOwnStatePort().OnStateMessage(645, record.data(), FieldMsg645::kBytes);
}

// 647: the label is the text at 20 up to its terminator or the record's end.
void OnSkillSlotLabel(const uint8_t* message, size_t available) {
  const auto record = Record(647, 40, message, available);
  const auto* text = reinterpret_cast<const char*>(record.data() + 20);
  // The record ends at 40, so a label without a terminator is cut at 20 bytes.
  SkillSlotLabel.assign(text, strnlen(text, record.size() - 20));
  GetFieldOwnStatePort().OnStateMessage(647, record.data(), record.size());
}

void OnBuff8871471(const uint8_t* message, size_t available) {
  if (!LongEnough(639, available, 16)) return;
  // Only the value 1 starts the buff. Any other value ends it, zeroes the cool-down and takes its
  // icon away.
  if (GetLe32(message + 12) == 1) {
    Buff8871471Active = 1;
    Buff8871471Cooldown = 24000;
    return;
  }
  Buff8871471Active = 0;
  Buff8871471Cooldown = 0;
  GetOwnStateStagePort().RemoveBuffIcons(8871471);
}

void OnValue723(const uint8_t* message, size_t available) {
  // While effects are suppressed the record does not reach the own state either, so the next
  // difference is taken from the older value.
  if (GetOwnStateStagePort().SuppressFieldEffects()) return;
  FieldMsg723 record;
  record.Init();
  record.CopyReceived(message, available);
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  const int32_t value = record.PvpPoint();
  // The 64-bit difference holds any two 32-bit values, such as 2000000000 less -2000000000, and
  // can be negated for the loss text.
  const int64_t d = static_cast<int64_t>(value) - own.Value723();
  std::u16string text;
  if (d > 0)
    text = FormatW(NetString(1015084), d);
  else if (d < 0)
    text = FormatW(NetString(1015083), -d);
  MainNoticeLines.AddLine(text, 255, 255, 255, kNoticeLife);
  own.OnStateMessage(723, record.data(), FieldMsg723::kBytes);
}

// 725: a summoning item came to a character; the own one names it first.
void AnnounceReceivedItem(const uint8_t* message, size_t available) {
  OwnStateStagePort& stage = GetOwnStateStagePort();
  if (stage.SuppressFieldEffects()) return;
  FieldMsg725 record;
  record.Init();
  record.CopyReceived(message, available);
  // CheckPickedItem runs only for the own character, and the sound needs it to return true. The
  // stage's pickup effect follows for every character.
  if (record.CharacterIndex() == MyCharacterId &&
      GetFieldOwnStatePort().CheckPickedItem(record.ItemId()))
    PlaySound2D(405, "sound/Ui_Effect/UI_itempickup.wav", 0, 0);
  stage.OnPickupEffect(record.data());
}

// 738: a title of at most 20 bytes in the client's code page.
void OnTitle(const uint8_t* message, size_t available) {
  // The title takes bytes 12 to 31 and the two words behind it end at 40, which is why the record
  // has that size.
  const auto record = Record(738, 40, message, available);
  const auto* text = reinterpret_cast<const char*>(record.data() + 12);
  std::u16string title = MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 20)));
  if (title.size() > 20) title.resize(20);
  GetFieldOwnStatePort().ShowTitle(title, GetLe32(record.data() + 32), GetLe32(record.data() + 36));
}

// 101: the own info, told to the peers and the messenger.
void OnOwnInfo(const uint8_t* message, size_t available) {
  const auto record = Record(101, 2344, message, available);
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  OwnStateStagePort& stage = GetOwnStateStagePort();
  // The own state takes the new info first, so what is then told to the peers and the messenger
  // can rest on it.
  own.OnStateMessage(101, record.data(), record.size());
  // The peers are told only when there is an own player object; the messenger gets its message
  // either way.
  if (GetFieldOwnPlayerPort().OwnPlayer()) stage.BroadcastOwnSync();
  GetMessengerServer().SendMyInfo();
  stage.OnOwnInfoForBoardGame();
  own.AfterOwnInfo();
}

// 121: the quest list.
void OnQuestList(const uint8_t* message, size_t available) {
  const auto record = Record(121, 2252, message, available);
  // The list must be in the own state before the quest trees and scroll buttons are rebuilt.
  GetFieldOwnStatePort().OnStateMessage(121, record.data(), record.size());
  GetOwnStateStagePort().RebuildQuestTrees();
  // A carried quest scroll's window follows the new list (nothing without a scroll).
  GetFieldOwnStatePort().UpdateUseItemQuestButtons();
}

void HandOff(const FieldRecordCase& c, const uint8_t* message, size_t available) {
  // The table gives the size, so a new message without extra steps needs only a row in kHandOffs.
  const auto record = Record(c.id, c.size, message, available);
  GetFieldOwnStatePort().OnStateMessage(c.id, record.data(), record.size());
  // These follow-ups run after the own state has taken the record; 113 also passes it to the
  // stage.
  switch (c.id) {
    case 80:
      GetFieldOwnStatePort().RefreshAvailableQuests();
      break;
    case 113:
      GetOwnStateStagePort().OnTorchLight(record.data());
      break;
    case 115:
      GetOwnStateStagePort().AfterMapBuffs();
      break;
    default:
      break;
  }
}

}  // namespace

void OnOwnStateMessage(uint32_t id, const uint8_t* message, size_t available) {
  // The table wins over the switch, so an id listed in kHandOffs would not reach a case of its own
  // below.
  if (const FieldRecordCase* c = FindRecordCase(kHandOffs, id)) {
    HandOff(*c, message, available);
    // The consignment shop's list: a game master with the notices on sees that it came.
    const int32_t level = AccountLevel.load();
    if (id == 421 && GetFieldStagePort().GmNoticesOn() && level >= 1 && level <= 3)
      MainNoticeLines.AddLine(u"COMMITSHOP List Update \n", 0, 255, 0, 3000);
    return;
  }
  // An id with no case is ignored without a notice.
  switch (id) {
    case 72:
      OnOwnDeath(message, available);
      break;
    case 101:
      OnOwnInfo(message, available);
      break;
    case 121:
      OnQuestList(message, available);
      break;
    case 81:
      OnHitPoints(message, available);
      break;
    case 91:
      OnExperienceGain(message, available);
      break;
    case 93:
      OnLevelUp(message, available);
      break;
    case 94:
      OnValueChange(message, available);
      break;
    case 107:
      OnMoney(message, available);
      break;
    case 119:
      if (LongEnough(119, available, 20)) {
        FieldMsg119 buff;
        std::memcpy(buff.data(), message, std::min(available, FieldMsg119::kBytes));
        GetOwnStateStagePort().AddBuffIcons(buff.BuffId(), buff.Duration());
      }
      break;
    case 120:
      if (LongEnough(120, available, FieldMsg120::kBytes)) {
        FieldMsg120 buff;
        std::memcpy(buff.data(), message, FieldMsg120::kBytes);
        GetOwnStateStagePort().RemoveBuffIcons(buff.BuffId());
      }
      break;
    case 128:
      OnQuestGoals(message, available);
      break;
    case 782:
      OnSkillCooldown(message, available);
      break;
    case 794: {
      const auto record = Record(794, 20, message, available);
      // A word below -1 at 16, such as -2, brings the red line and keeps the record from the own
      // state; -1 and above are handed on.
      if (static_cast<int32_t>(GetLe32(record.data() + 16)) < -1)
        MainNoticeLines.AddLine(NetString(1073138), 255, 0, 0, kNoticeLife);
      else
        GetFieldOwnStatePort().OnStateMessage(794, record.data(), record.size());
      break;
    }
    case 814:
      OnOptionValues(message, available);
      break;
    case 909:
      OnValueTable(message, available);
      break;
    case 911:
      OnPlayerValue(message, available);
      break;
    case 918:
      if (LongEnough(918, available, 16)) {
        // Two bytes of one word hold the modes: 0x00020100 sets the arena mode to 1 and the PvP
        // mode to 2.
        const uint32_t modes = GetLe32(message + 12);
        ArenaRelayMode = static_cast<uint8_t>(modes >> 8);
        PvpRelayMode = static_cast<uint8_t>(modes >> 16);
      }
      break;
    case 980: {
      const auto record = Record(980, 76, message, available);
      // Word i stands at 12 + 4 * i, so the 76 bytes hold 16 words, for i from 0 to 15.
      for (size_t i = 0; i < PlayerStatBlock.size(); ++i)
        PlayerStatBlock[i] = static_cast<int32_t>(GetLe32(record.data() + 12 + 4 * i));
      // The last Raroda level has no further slot to take.
      if (PlayerStatBlock[kRarodaSlotLevelWord] == 5)
        if (CGUIDialog* inventory = FindDialog(kInventoryDialogId))
          if (CGUIControl* button = inventory->GetControlById(kInventoryRarodaButton))
            button->visible = 0;
      break;
    }
    case 1827:
      if (LongEnough(1827, available, 16))
        EventValue1827 = static_cast<int32_t>(GetLe32(message + 12));
      break;
    case 2010:
      OnJobChange();
      break;
    case 586:
      if (LongEnough(586, available, 16)) FieldValue586 = GetLe32(message + 12);
      break;
    case 590:
      // Reads the single byte at 12, hence the minimum of 13; any value but 1 clears the flag.
      if (LongEnough(590, available, 13)) Flag590 = message[12] == 1 ? 1 : 0;
      break;
    case 624:
      OnItemBlock(message, available);
      break;
    case 634:
      // The message serves as a signal and its content is not read. Quest data and buttons are
      // brought up to date before the reward dialog opens.
      GetFieldOwnStatePort().UpdateUseItemQuestData();
      GetFieldOwnStatePort().UpdateUseItemQuestButtons();
      GetOwnStateStagePort().ShowQuestRewardDialog();
      break;
    case 639:
      OnBuff8871471(message, available);
      break;
    case 645:
      OnPetMode(message, available);
      break;
    case 647:
      OnSkillSlotLabel(message, available);
      break;
    case 678:
      // Only a 0 byte clears the durations; other values do nothing.
      if (LongEnough(678, available, 13) && message[12] == 0)
        GetOwnStateStagePort().ClearBuffDurations();
      break;
    case 709:
      if (LongEnough(709, available, 16)) TooltipValue709 = GetLe32(message + 12);
      break;
    case 723:
      OnValue723(message, available);
      break;
    case 725:
      AnnounceReceivedItem(message, available);
      break;
    case 738:
      OnTitle(message, available);
      break;

    default:
      break;
  }
}

}  // namespace vaelmoor
