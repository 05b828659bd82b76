// The general item path of the quick-slot keys: an item of the bar is used under its own rules
// (refusals, questions, windows and the item-use messages), then the bar is pointed at another
// stack of the item or emptied.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "charselect/my_char_select.h"
#include "core/id_bands.h"
#include "core/one_of.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/quick_slots_port.h"
#include "field/udp_client.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gamedata/shared_lookups.h"
#include "gui/captions_window_ids.h"
#include "gui/channel_change_port.h"
#include "gui/feature_window_port.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/buff_bar_item_rule.h"
#include "stage/gui_handlers_port.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/quick_bar_port.h"
#include "stage/quick_slot_key.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Slots 0 to 71 are the ones searched, both for worn-out items in ItemRules and for another stack
// in Refill.
constexpr int32_t kPocketSlotCount = 72;

void Notice(int32_t text, uint32_t r, uint32_t g, uint32_t b, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, life);
}

// Kind first, text second. Both are int32_t, so swapped arguments still compile.
void Box(int32_t kind, int32_t text) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// A question box whose answer reads the slot kept in the box's stored value.
void AskWithSlot(int32_t kind, int32_t text, int32_t slot) {
  // Only the slot is stored with the box; the pocket and the item id are not.
  Box(kind, text);
  SystemMessageDialog.gameValues[0] = slot;
}

// The fields of an item's section-6 record the rules read: the body type (0 any), the kind and
// sub-kind, and the usable byte (0: not used from the bar).
struct Section6Fields {
  // Tells a missing record from one whose fields are all 0; both callers test it before using the
  // rest.
  bool found = false;
  int32_t kind = 0;
  int32_t subKind = 0;
  uint8_t bodyType = 0;
  uint8_t usable = 0;
};

Section6Fields ReadSection6(int32_t id) {
  Section6Fields out;
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(id);
  if (record == nullptr) return out;
  out.found = true;
  out.bodyType = static_cast<uint8_t>(ReadItemField(6, record->bytes, 3));
  out.kind = static_cast<int32_t>(ReadItemField(6, record->bytes, 4, true));
  out.subKind = static_cast<int32_t>(ReadItemField(6, record->bytes, 5, true));
  out.usable = static_cast<uint8_t>(ReadItemField(6, record->bytes, 12));
  return out;
}

// Reads the two bytes at offset 40 of ItemData, so a change to that layout must be matched here.
// The memcpy avoids an unaligned or wrongly typed read.
uint16_t StackCount(const ItemData& item) {
  uint16_t count = 0;
  std::memcpy(&count, reinterpret_cast<const uint8_t*>(&item) + 40, sizeof count);
  return count;
}

bool Visible(uint32_t id) {
  return IsDialogVisible(id);
}

// ApplyQuickBarItemRules tests for kEnd alone: it ends the key with the bar left as it is, while
// other results go on to Refill.
enum class Outcome { kEnd, kRefill, kNext };

// The toggled shout window: shown when hidden, hidden when shown; built afresh when shown.
void ToggleShoutWindow(uint32_t id, int32_t slot) {
  CGUIDialog* w = FindDialog(id);
  if (w == nullptr) return;
  // Stored on hiding as well as on showing, so the window holds the slot of the latest press.
  w->gameValues[0] = slot;
  const bool show = w->visible == 0;
  w->SetVisible(show ? 1 : 0);
  CGUIDialog::ClearFocus();
  w->SetLocation(GetScreenWidth() / 2 - SystemMessageDialog.width / 2,
                 GetScreenHeight() / 2 - SystemMessageDialog.height / 2);
  if (!show) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  // The old controls go before new ones are added; otherwise each opening would pile another set
  // on top. The edit box is therefore new and empty every time the window is shown.
  w->RemoveAllControls();
  // Two windows share this routine. The cash one uses controls 24302 to 24304; the other uses
  // 24306 to 24308, places its buttons further right and adds an item cell.
  const bool first = id == kCashShoutDialogId;
  CGUIIMEEditBox* box = nullptr;
  w->AddIMEEditBox(first ? 24304 : 24308, u"", 60, first ? 360 : 540, 24, 36, 180, 80, 0, &box);
  if (!first) w->AddSlot(kSanginShoutItemCell, 227, 30, 0, 34, 34, 1, nullptr);
  auto& sprites = GlobalSpriteTable();
  w->AddButton(first ? 24302 : 24306, first ? 143 : 183, 75, &sprites[61], 0, 0, nullptr);
  w->AddButton(first ? 24303 : 24307, first ? 185 : 225, 75, &sprites[62], 0, 0, nullptr);
  // AddIMEEditBox hands the box back through the pointer, which stays null if none was set, so
  // focus is given only when there is one.
  if (box != nullptr) {
    w->RequestFocus(box);
    box->OnFocusIn();
  }
  w->Refresh();
}

// Refusals of the free-warp items; the window opens when none holds.
Outcome FreeWarpRule(int32_t slot) {
  // The checks run in this order and the first that holds decides which message the player sees.
  if (IsInstanceTheme(-1) || GetPetModeRulesPort().IsInfinityDungeonMap()) {
    Notice(1010141, 255, 0, 0, 1600);
    return Outcome::kEnd;
  }
  if (!IsActionAllowedOnMap()) {
    Box(kPlainNoticeKind, 1100091);
    return Outcome::kEnd;
  }
  if (!CanStartPlayerAction()) {
    Box(kPlainNoticeKind, 1010190);
    return Outcome::kEnd;
  }
  if (CGUIDialog* warp = FindDialog(kFreeWarpDialogId); warp != nullptr && warp->visible == 0)
    warp->SetVisible(1);
  RebuildListRows();
  // The slot is kept in the inventory window, and no use request is sent here. The item is not
  // spent yet, so the kRefill that follows changes nothing while its stack count is above 0.
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) inventory->gameValues[0] = slot;
  return Outcome::kRefill;
}

// In the rule functions `c` is the item id, `t` its pocket tab and `s` its slot in that tab, as
// passed on by ApplyQuickBarItemRules.
Outcome BuffRule(int32_t c, int32_t t, int32_t s) {
  if (!BuffBarItemAllows(c)) return Outcome::kEnd;
  SendItemUseRequest(t, s);
  return Outcome::kRefill;
}

// A chain of refusals by map, by state and by what the player is doing. The first match shows its
// text and ends the key; only when none matches is the request sent.
Outcome ReturnRule(MyStage& stage, int32_t t, int32_t s) {
  const StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, st = state.CurrentStage;
  // Shows the text in red and yields kEnd, so each refusal below fits in one return.
  auto refuse = [](int32_t text) {
    Notice(text, 255, 0, 0, 1600);
    return Outcome::kEnd;
  };
  if (theme == 23 && InBand(st, 16, 17)) return refuse(1074346);
  if (theme == 35 && InBand(st, 2, 3)) return refuse(1064043);
  // May be null; the riding, steering, seat and duel checks are then skipped and the request still
  // goes out.
  const jObject_MyPlayer* player = stage.LocalPlayer;
  if (state.FishingStateA > 0) return refuse(1120016);
  if (state.FishingStateB > 0) return refuse(1120046);
  if (GetFieldOwnStatePort().MatchState() == 2) return refuse(1061051);
  // Theme 10's stages join them while the fate war runs on channel 5.
  if (InBand(st, 21, 28) && (theme == 15 || (theme == 10 && GetEventMapPort().FateWarState() == 1 &&
                                             GetMyCharSelect().GetChannelIndex() == 5)))
    return refuse(1065118);
  PetModeRulesPort& maps = GetPetModeRulesPort();
  if (maps.IsChaosWarMap(theme, st)) return refuse(1065197);
  if (maps.IsInfinityDungeonMap()) return refuse(1074285);
  if (maps.IsChaosServerWarStage(theme, st) || maps.IsChaosServerWarLobby(theme, st))
    return refuse(1065207);
  if (player != nullptr) {
    if (player->m_riding != 0) return refuse(1073040);
    if (player->m_steeringMode == 1) return refuse(1074243);
    if (player->m_omokSeatA > 0 || player->m_omokSeatB > 0 || player->m_combat.duelFlag != 0)
      return refuse(1030058);
  }
  // Active skills are switched off before the request leaves, and not at all when the use was
  // refused.
  SwitchOffActiveSkills(stage, 1);
  SendItemUseRequest(t, s);
  return Outcome::kRefill;
}

// Kind 19's question items: (item, class byte asked (0 always), box kind, text).
struct ClassQuestion {
  int32_t item;
  int32_t classByte;
  int32_t kind;
  int32_t text;
};
// Example: 8841014 asks for class byte 1, so its question 1074066 opens only if job1 is above 0,
// while 8841013 has 0 and is asked regardless.
constexpr ClassQuestion kClassQuestions[] = {{8841013, 0, 37532, 1131009},
                                             {8841014, 1, 37556, 1074066},
                                             {8841015, 2, 37557, 1074069},
                                             {8841017, 3, 37563, 1074416},
                                             {8841020, 4, 37967, 1074621}};

// Class bytes 1..4: the class byte of the character and the three that follow it.
int32_t ClassByte(int32_t n) {
  // Dereferenced without a test: ApplyQuickBarItemRules has already returned if the pointer is
  // null. A number outside 1 to 4 yields 1, which passes the caller's "above 0" test.
  const MyInfoState& own = *g_pMyInfoState;
  switch (n) {
    case 1:
      return own.Character().job1;
    case 2:
      return own.Character().faction;
    case 3:
      return own.Character().profileByte2;
    case 4:
      return own.Character().job2;
    default:
      return 1;
  }
}

// The kinds allowed on the cross-server war's stages and lobby.
bool CrossWarKind(int32_t kind) {
  // Also lists kind 0. Under rule 5 any kind not named here is refused on those maps.
  return IsOneOf(kind, {0, 1, 2, 3, 5, 6, 11, 12, 13, 21, 22, 23, 24, 29, 35, 36, 39, 41});
}

// The rules are tried in their numbered order and the first that decides returns, so moving one
// changes which refusal or window wins. An item that no rule stops or handles reaches the plain
// use request at the end. The caller has made sure that `r` was found and that the character data
// exists.
Outcome ItemRules(MyStage& stage, int32_t c, int32_t t, int32_t s, const Section6Fields& r) {
  StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, st = state.CurrentStage;
  jObject_MyPlayer* player = stage.LocalPlayer;
  // Shows a coloured notice and ends the key; endBox below does the same with a plain message box.
  auto end = [](int32_t text, uint32_t red, uint32_t green, uint32_t blue, int32_t life) {
    Notice(text, red, green, blue, life);
    return Outcome::kEnd;
  };
  auto endBox = [](int32_t text) {
    Box(kPlainNoticeKind, text);
    return Outcome::kEnd;
  };
  // 2. (The fate war's item lock of rule 1 belongs to the fate war feature.)
  if (theme == 100 && (st == 42 || (st == 41 && GetFeatureWindowPort().RuntimeQuestActive())))
    return end(1010195, 255, 0, 0, 1000);
  // 3.
  if (r.bodyType != 0 && r.bodyType != g_pMyInfoState->Character().sex) return Outcome::kEnd;
  // 4.
  if (t == 3) {
    // A locked item is not used. Its pocket and slot are kept in the stage state alongside the
    // question box, whose text depends on the item's Restriction.
    const ItemData* held = g_pMyInfoState->ItemAt(3, s);
    if (held != nullptr && held->Locked != 0) {
      state.ExpiredBoxPocket = 3;
      state.ExpiredBoxSlot = s;
      Box(37525, held->Restriction == 1 ? 1073014 : 1073013);
      return Outcome::kEnd;
    }
  }
  PetModeRulesPort& maps = GetPetModeRulesPort();
  // 5.
  if ((maps.IsChaosServerWarStage(theme, st) || maps.IsChaosServerWarLobby(theme, st)) &&
      !CrossWarKind(r.kind))
    return end(1065207, 255, 0, 0, 1000);
  // 6.
  if (stage.Actions().PvpMatchActive != 0 &&
      (IsOneOf(r.kind, {2, 3, 21}) || InBand(c, 8843021, 8843025) ||
       IsOneOf(c, {8890202, 8890238, 8890239})))
    return end(theme == 102 ? 1065035 : 1065031, 255, 0, 0, 1600);
  // 7.
  if (theme == 102 && InBand(st, 55, 64)) return end(1074394, 255, 0, 0, 1600);
  // 8.
  if (r.kind == 17 && IsOneOf(r.subKind, {3, 5, 6, 7, 8, 125, 126, 127})) {
    // An outstanding item request drops the press silently, while a running cooldown tells the
    // player.
    if (GetItemRequestFlag() != 0) return Outcome::kEnd;
    if (state.ItemUseCooldown != 0) {
      Notice(1073029, 255, 50, 50, 1000);
      return Outcome::kRefill;
    }
    // Set before the send, so another press is answered with the notice until the value is back at
    // 0.
    state.ItemUseCooldown = 200;
    SendItemUseAt(player, t, s);
    return Outcome::kRefill;
  }
  // 9.
  if (r.kind == 18) {
    if (r.subKind != 0) return endBox(1022054);
    CGUIDialog* reset = FindDialog(kAllStateDownDialogId);
    if (reset != nullptr) reset->SetVisible(1);
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    // Reset before the window is refreshed, and also when the window is not found. The slot is
    // kept in the window; no use request is sent here.
    g_pMyInfoState->ResetStatPoints();
    if (reset != nullptr) {
      reset->Refresh();
      reset->gameValues[0] = s;
    }
    return Outcome::kEnd;
  }
  // 10.
  if (r.kind == 19) {
    if (r.subKind != 0) return endBox(1090046);
    for (const ClassQuestion& q : kClassQuestions) {
      if (q.item != c) continue;
      // Example: 8841015 with a faction byte of 0 gets no question. The loop runs out and the item
      // goes on to the rules below, ending at the usable test and the plain request.
      if (q.classByte == 0 || ClassByte(q.classByte) > 0) {
        AskWithSlot(q.kind, q.text, s);
        return Outcome::kEnd;
      }
    }
  }
  // 11.
  if (r.kind == 17) {
    if (c == 8890276) return endBox(1140000);
    if (c == 8890266 || c == 8890309 || c == 8890296) {
      // These items are not requested here: the open game dialogs are closed and the item, pocket
      // and slot are stored in PendingUseItem.
      GetGuiHandlersPort().CloseGameDialogs(c == 8890296 ? 8890296 : 49190);
      state.PendingUseItem = {c, static_cast<uint16_t>(t), static_cast<uint16_t>(s)};
      return Outcome::kRefill;
    }
  }
  // 12.
  if (r.kind == 26) {
    // 0 stands for "no refusal". The tests form one else-if chain, so the first match sets the
    // text.
    int32_t text = 0;
    if (theme == 23 && InBand(st, 16, 17))
      text = 1074346;
    else if (theme == 35 && InBand(st, 2, 3))
      text = 1074418;
    else if (player != nullptr && player->GetModeCode() == 3)
      text = 1020037;
    else if (theme == 10 && InBand(st, 60, 68))
      text = 1074394;
    if (text != 0) {
      Notice(text, 255, 0, 0, 1600);
      return Outcome::kRefill;
    }
    AskWithSlot(37607, 1073027, s);
    return Outcome::kRefill;
  }
  // 13.
  if (r.kind == 20) {
    if (state.MobKingNoticeFrames != 0) return endBox(1073047);
    // Stored before either shout window opens, because the window itself is given just the slot.
    state.ShoutItemId = c;
    if (c == 8842001 || c == 8842002) ToggleShoutWindow(kCashShoutDialogId, s);
    if (InBand(c, 8842011, 8842013)) ToggleShoutWindow(kSanginShoutDialogId, s);
    return Outcome::kRefill;
  }
  // 14.
  switch (c) {
    case 8844104:
      if (player != nullptr && player->m_soulForm != 0) return endBox(1020007);
      // The narrow type is enough for the slots searched in this file, as the highest, 71, is
      // below 127.
      stage.WindowsData().Box37778Slot = static_cast<int8_t>(s);
      Box(37778, 1074218);
      return Outcome::kEnd;
    case 8844105:
      state.Box70567Slot = s;
      Box(70567, 1073054);
      return Outcome::kEnd;
    case 8890150:
      AskDaysItemUseA(stage, GetItemDaysSince(stage, s));
      return Outcome::kEnd;
    case 8847020:
    case 8890653:
      AskDaysItemUseB(stage, GetItemDaysSince(stage, s));
      return Outcome::kEnd;
    case 8849003:
    case 8890201:
    case 8849036:
      return FreeWarpRule(s);
    case 8849019:
    case 8849020:
    case 8849021:
    case 8849023:
      // The captions window must be closed before the slot and item of a new question are stored.
      if (Visible(kCaptionsDialogId)) return end(1010190, 255, 50, 50, 1600);
      stage.WindowsData().Box70573Slot = static_cast<uint8_t>(s);
      Box(c == 8849023 ? 70658 : 70573, c == 8849023 ? 1074419 : 1073030);
      state.PendingItemSlot = s;
      state.PendingItemId = c;
      return Outcome::kEnd;
    case 8849040:
      // Opens the upgrade window only on these stages of theme 1; elsewhere the player gets a box.
      // No request is sent from here in either case.
      if (theme == 1 && InBand(st, 50, 54)) {
        GetGuiHandlersPort().OnInvenUpgradeDialog();
        return Outcome::kEnd;
      }
      return endBox(1074582);
    case 8841018:
      return Outcome::kRefill;
    case 8890011:
    case 8890021:
    case 8840111:
    case 8840112:
      return BuffRule(c, t, s);
    case 8849034:
      // One of the two states is enough to allow the use.
      if (state.Msg694Flag != 0 || state.Msg980State == 2) {
        SendItemUseRequest(t, s);
        return Outcome::kRefill;
      }
      return endBox(1073103);
    case 8890204:
    case 8890214:
    case 8890215: {
      if (maps.IsFactionZoneEventMap(0) || maps.IsFactionZoneEventMap(1) || theme == 102)
        return end(1073063, 255, 255, 255, 1000);
      QuickBarPort& bar = GetQuickBarPort();
      // Refuses 8890214 while its own effect still has value left; 8890204 and 8890215 are not
      // held back this way.
      if (c == 8890214 && bar.ActiveBuffItemId() == c && bar.ActiveBuffValue() > 0)
        return end(1010145, 255, 255, 255, 1000);
      SendItemUseRequest(t, s);
      SleepMs(1);
      // After the request a condition may follow by chance: about 1 in 2 for 8890204, 1 in 10 for
      // 8890214 and 1 in 5 for 8890215. The random number is drawn only for the item in question,
      // since && tests the id first.
      if (c == 8890204 && CrtRand() % 2 == 0) SendPlayerCondition(5);
      if (c == 8890214 && CrtRand() % 10 == 0) SendPlayerCondition(5);
      if (c == 8890215 && CrtRand() % 5 == 0) SendPlayerCondition(11);
      return Outcome::kRefill;
    }
    case 8849026:
      Box(70771, 1074578);
      return Outcome::kRefill;
    default:
      break;
  }
  if (InBand(c, 8844051, 8844054)) {
    if (Visible(kCaptionsDialogId)) return end(1010190, 255, 50, 50, 1600);
    // Clears the earlier item reference before the box opens; the slot for this question is kept
    // in Box70656Slot instead.
    PendingItemRef.Clear();
    stage.WindowsData().Box70656Slot = static_cast<uint8_t>(s);
    Box(70656, 1073028);
    return Outcome::kEnd;
  }
  if (IsOneOf(c, {8890194, 8890361, 8890362, 8890363, 8890396, 8890397, 8890458, 8890475, 8890507,
                  8890537, 8890543, 8890544, 8890548, 8890648, 8890649})) {
    // Sent before the usable byte is looked at, so a 0 there does not block these items. The same
    // goes for the return items below.
    SendItemUseRequest(t, s);
    return Outcome::kRefill;
  }
  if (IsOneOf(c, {8850011, 8850021, 8850031, 8850041, 8850051, 8850061, 8850071, 8850081, 8850091,
                  8850101, 8850111, 8850121, 8850141, 8850161}))
    return ReturnRule(stage, t, s);
  // 15.
  if (r.usable == 0) return Outcome::kEnd;
  // 17. (The caption lock of rule 16 belongs to the caption feature.)
  if (IsOneOf(c, {8849008, 8890183, 8890193})) {
    // The slot is stored first, then the window is toggled; a press that closes the window stores
    // it too.
    stage.WindowsData().FollowSlot = static_cast<uint8_t>(s);
    ToggleFollowWindow(stage);
    SwitchOffActiveSkills(stage, 1);
    return Outcome::kRefill;
  }
  // 18.
  if (c == 8874017 && theme == 10 && InBand(st, 60, 68)) return end(1010141, 0, 255, 0, 1000);
  // 19.
  if (IsOneOf(c, {8874015, 8874012, 8871705, 8871706})) {
    // These items need a party; without one the player gets a box and nothing is sent.
    if (GetPartyState().PartyActive() != 0)
      SendItemUseRequest(t, s);
    else
      Box(kPlainNoticeKind, 1050033);
    return Outcome::kRefill;
  }
  // 20.
  if (InBand(c, 8843013, 8843018) || c == 8843271 || c == 8843272) {
    // Looks through pocket 3 for a copy of this item whose ValueA is 0 or less and says so once,
    // hence the break. It is a notice and not a refusal: the request below is still sent.
    for (int32_t i = 0; i < kPocketSlotCount; ++i) {
      const ItemData* item = g_pMyInfoState->ItemAt(3, i);
      if (item != nullptr && item->itemId == c && item->ValueA <= 0) {
        Notice(1074482, 255, 50, 50, 1600);
        break;
      }
    }
  }
  // 20, 21.
  SendItemUseRequest(t, s);
  return Outcome::kRefill;
}

// Points the bar at another stack of the used item or empties the cells that showed it.
void Refill(const MyStage& stage, int32_t row, int32_t cell, int32_t t, int32_t s) {
  // Starts zeroed, so fields that GetItemRecord leaves alone read as 0.
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, t, s);
  const int32_t item = record.itemId;
  const Section6Fields r = ReadSection6(item);
  // Example: a stack with 4 left keeps its cell. Only a count of 0 goes on, and kinds 21, 22 and
  // 29 are left alone even then.
  if (!r.found || StackCount(record) > 0 || IsOneOf(r.kind, {21, 22, 29})) return;
  // The bounds themselves are outside the test: 8820001 to 8829998 return here, while 8820000 does
  // not.
  if ((item > 8820000 && item < 8829999) || (item > 8810000 && item < 8819999)) return;
  // The party list holds five rows.
  if (GetPartyState().PartyActive() != 0)
    for (PartyRow& p : GetPartyState().PartyRows)
      if (p.ShortcutSlot == s) p.ShortcutSlot = -1;
  int32_t found = -1;
  // Takes the lowest slot of the same pocket that holds the item, passing over the used slot,
  // which may still show it.
  for (int32_t j = 0; j < kPocketSlotCount && found < 0; ++j) {
    if (j == s) continue;
    const ItemData* other = g_pMyInfoState->ItemAt(t, j);
    if (other != nullptr && other->itemId == item) found = j;
  }
  QuickSlotsPort& bar = GetQuickSlotsPort();
  // Turns row and cell into the bar's flat index: row 1, cell 2 is kQuickBarCells + 2.
  const int32_t used = row * kQuickBarCells + cell;
  // A copy, not a reference: the loop compares every entry with the old content while entries are
  // being overwritten.
  const QuickSlotEntry before = bar.Entry(QuickSlotsPort::kLive, used);
  const uint8_t form = stage.LocalPlayer != nullptr && stage.LocalPlayer->m_soulForm != 0 ? 1 : 0;
  for (int32_t e = 0; e < QuickSlotsPort::kEntries; ++e) {
    // With another stack found, the used cell is written after its assignment has been sent. With
    // none found it is not skipped, and the loop empties it along with the rest.
    if (found >= 0 && e == used) continue;
    QuickSlotEntry entry = bar.Entry(QuickSlotsPort::kLive, e);
    // Item, pocket and slot must all agree, so a cell that shows the same item from a different
    // stack keeps its content.
    if (entry.itemId != before.itemId || entry.pocket != before.pocket || entry.slot != before.slot)
      continue;
    if (found >= 0)
      entry.slot = static_cast<uint16_t>(found);
    else
      entry = QuickSlotEntry{};
    bar.SetEntry(QuickSlotsPort::kLive, e, entry);
  }
  if (found >= 0) {
    // Only the cell that was pressed is sent; matching cells elsewhere are changed through
    // SetEntry alone.
    SendQuickSlotAssignment(row, cell, item, t, found, form);
    QuickSlotEntry entry = before;
    entry.slot = static_cast<uint16_t>(found);
    bar.SetEntry(QuickSlotsPort::kLive, used, entry);
  } else {
    // Three times -1 stands for an emptied cell; the loop has already cleared the live entry.
    SendQuickSlotAssignment(row, cell, -1, -1, -1, form);
  }
}

}  // namespace

// Returns true when the key ends here, through a refusal, a window or a question. It returns false
// both for an item outside the bands below, which is left untouched, and after Refill has run.
bool ApplyQuickBarItemRules(MyStage& stage, int32_t row, int32_t cell, int32_t itemId, int32_t tab,
                            int32_t index) {
  // The rules and Refill use this pointer without testing it again, so this check must stay first.
  if (g_pMyInfoState == nullptr) return false;
  const int32_t c = itemId;
  if (!InBand(c, 8800001, 8880000) && !InBand(c, 8890011, 8899999)) return false;
  // On this map these items swallow the key without a sound or a notice.
  if (GetChannelChangePort().WhisperOfMonsterMap() &&
      (InBand(c, 8830000, 8842999) || InBand(c, 8843030, 8899999)))
    return true;
  if (InBand(c, 8810011, 8840101) ||
      IsOneOf(c,
              {8846017, 8846033, 8871004, 8871005, 8890125, 8890126, 8890135, 8890148, 8890149}) ||
      InBand(c, 8846039, 8846044) || InBand(c, 8846047, 8846054) || InBand(c, 8846713, 8846751))
    PlaySound2D(402, "sound/Ui_Effect/UI_remedyselect.wav", 0, 0);
  const Section6Fields r = ReadSection6(c);
  // An item without a section-6 record skips the rules, so no request is sent for it.
  if (r.found && ItemRules(stage, c, tab, index, r) == Outcome::kEnd) return true;
  Refill(stage, row, cell, tab, index);
  return false;
}

}  // namespace vaelmoor
