/*
 * Takes a right click on a pocket-3 item through numbered gates that send the use, ask, refuse
 * with a notice or stop silently. UsePocket3Item reads the section-6 record once into a
 * Consumable, then tests open windows, the map, weapon loading, single ids and the id band before
 * the record's kind decides. Kind 25 goes to Kind25, the other kinds to UsePocket3ItemKind. The
 * order of the steps is part of the rules: several early ones serve items that a later one would
 * drop. Questions keep the cell in SystemMessageCell, in PendingItemRef or in the callback of
 * their yes.
 */
#include "ui/inventory/bag_consumables.h"

#include <algorithm>
#include <initializer_list>

#include "field/event_features_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/feature_window_port.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/inventory/bag_consumable_kinds.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

// The section-6 fields the rules read.
struct Consumable {
  // While this is false the other fields hold zeros. Zero is also a kind the war gate accepts, so
  // `found` has to be tested before `kind` means anything.
  bool found = false;
  int32_t requirement = 0;
  int32_t kind = 0;
  int32_t subKind = 0;
  bool instantUse = false;
};

Consumable ReadConsumable(int32_t id) {
  Consumable c;
  const ItemRecord<6>* r = GetItemDatabase().FindSection6(id);
  if (r == nullptr) return c;
  c.found = true;
  c.requirement = static_cast<int32_t>(ReadItemField(6, r->bytes, 3));
  c.kind = static_cast<int32_t>(ReadItemField(6, r->bytes, 4, true));
  c.subKind = static_cast<int32_t>(ReadItemField(6, r->bytes, 5, true));
  // The flag is true for any value other than zero.
  c.instantUse = ReadItemField(6, r->bytes, 12) != 0;
  return c;
}

void Use(int32_t cell) {
  SendItemUseRequest(3, cell);
}

void SendWeaponLoad(int32_t cell) {
  const FieldMsg109 msg = BuildFieldMsg109(3, static_cast<uint8_t>(cell));
  GetFieldServer().SendMsg109(msg.data());
}

// The lobby counts as part of the war, so the same items are refused there.
bool ChaosServerWar(int32_t theme, int32_t stage) {
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

// The items that load the worn weapon: handled (sent or refused) or not theirs.
enum class Load { kSent, kEnd, kNotLoaded };

// `weapon` is the id worn in equipment slot 0 and `inUse` the cell that already supplies it. The
// item's id picks a band, and the band's weapon ranges decide. With item 8880051 in cell 4, weapon
// 8040500 and cell 7 in use, the first band matches and the load is sent.
Load WeaponLoad(int32_t id, int32_t cell, int32_t weapon, int32_t inUse) {
  struct Band {
    int32_t lo, hi;
    std::initializer_list<std::pair<int32_t, int32_t>> weapons;
  };
  const Band bands[] = {{8880011, 8880181, {{8040000, 8049999}, {18040000, 18049999}}},
                        {8880311, 8880441, {{7930011, 7939999}}},
                        {8880511, 8880551, {{7940011, 7949999}, {17940000, 17949999}}},
                        {8881011, 8881081, {{8090011, 8090020}}}};
  for (const Band& b : bands) {
    if (!In(id, b.lo, b.hi)) continue;
    // The cell is already in use, so the click ends with nothing sent.
    if (cell == inUse) return Load::kEnd;
    for (const auto& [lo, hi] : b.weapons)
      if (In(weapon, lo, hi)) {
        SendWeaponLoad(cell);
        return Load::kSent;
      }
    // The item belongs to a band but the worn weapon does not fit. The click is not ended: it goes
    // on through the later steps of UsePocket3Item.
    return Load::kNotLoaded;
  }
  if (id == 8880211 || id == 8880221) {
    // Each of these two items fits exactly one weapon, 8880211 with 9300011 and 8880221 with
    // 9300031. Unlike the bands above, a wrong weapon ends the click.
    if (cell != inUse && weapon == (id == 8880211 ? 9300011 : 9300031)) SendWeaponLoad(cell);
    return Load::kEnd;
  }
  return Load::kNotLoaded;
}

// Fireworks: the use, then the effect shown around when the draw hits.
void Fireworks(int32_t id, int32_t cell) {
  Use(cell);
  SleepMs(1);
  // One draw serves whichever id was used. A draw of 15 hits only for 8890215, since 15 divides by
  // 5 but not by 2 or 10; a draw of 20 would hit for each of the three.
  const int32_t draw = CrtRand();
  if (id == 8890204 && draw % 2 == 0) SendPlayerCondition(5);
  if (id == 8890214 && draw % 10 == 0) SendPlayerCondition(5);
  if (id == 8890215 && draw % 5 == 0) SendPlayerCondition(11);
}

// The card section looks up 1100000-1199998 only.
bool IsDictionaryCard(int32_t id) {
  return GetItemDatabase().FindSection17(id) != nullptr;
}

// A card the dictionary holds is used; another opens its page beside the bag and asks.
void UseDictionaryCard(int32_t id, int32_t cell) {
  // Card 1100305 ends in 05 and so counts as a cover; its pieces are counted under 1000305, the id
  // less 100000.
  MonsterDictionaryPort& dictionary = GetMonsterDictionaryPort();
  // A page's cover card (last two digits 00-09) is refused once the page has nine pieces.
  if (id % 100 < 10 && dictionary.CountPieces(id - 100000) >= 9) return Box(1073108);
  if (dictionary.HasPiece(id)) return Use(cell);
  // An open storage window ends the click before any window is moved or a question is asked.
  if (Visible(kStorageDialogId)) return;
  CGUIDialog* window = FindDialog(kMonsterDictionaryDialogId);
  CGUIDialog* bag = FindDialog(kInventoryDialogId);
  if (window != nullptr && window->visible == 0) window->SetVisible(1);
  // `visible` is read again after SetVisible, so the layout runs only for a window that is really
  // showing.
  if (window != nullptr && window->visible != 0 && bag != nullptr) {
    // The bag goes to the left edge of the screen and the dictionary directly to its right, both
    // at the height the dictionary already had.
    window->SetLocation(bag->width, window->y);
    bag->SetLocation(0, window->y);
    bag->Refresh();
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    bag->focus = 1;
    // The old selection is dropped before the refresh, and the new card and its tab are chosen
    // after it.
    dictionary.ClearSelection();
    window->Refresh();
    dictionary.SelectCard(id);
    // Each tab covers a hundred ids: 1100305 gives 305 / 100 = 3.
    dictionary.SelectPageTab((id - 1100000) / 100);
  }
  Question(37621, 1031002);
  // The question goes up even when the dictionary window is missing. The cell is stored in the bag
  // as well, if there is one.
  if (bag != nullptr) bag->gameValues[0] = cell;
  // Its yes (37622) uses the card this pending reference names.
  PendingItemRef.Set(id, 3, static_cast<uint8_t>(cell));
}

// The use question of the kind-25 boxes: its yes (37068) uses this cell's item.
void Ask37616(int32_t cell) {
  // The cell is kept twice. The yes registered below uses the copy in its callback and not the
  // shared SystemMessageCell.
  SystemMessageCell() = cell;
  Question(37616, 1074100);
  AnswerMessageBox(37068, [cell] { OnItemEffectUseReply(cell); });
}

// The level-gated boxes of kind 25.
void Kind25(int32_t id, int32_t cell, const Consumable& s, const MyInfoState& state) {
  const int32_t level = state.Character().level;
  // For this kind the record's subKind is read as a level.
  const int32_t requirement = s.subKind;
  const OwnCharacter& c = state.Character();
  // The three bytes are compared as signed values. Below, `a` refuses at 0 and under, while `b`
  // and `d` refuse only under 0.
  const auto a = static_cast<int8_t>(c.profileByte2);
  const auto b = static_cast<int8_t>(c.profileByte3);
  const auto d = static_cast<int8_t>(c.profileByte4);
  if (In(id, 8843801, 8843904) || In(id, 8843912, 8843914)) {
    if (level < requirement) return Notice(1022040, 255, 50, 50, 1600);
    // The soul-warrior window's slots are the list the souls go into.
    g_MusaWindow.CountFilledSlots();
    // Asked only after CountFilledSlots has run; keep that order, so that the limit is judged on
    // fresh slots.
    if (g_MusaWindow.IsAtLimit()) return Box(1020004);
    if (!g_MusaWindow.CanRegisterSoul(id)) return Box(1020005);
    SystemMessageCell() = cell;
    return Question(18045, 1020022);
  }
  // These ids have no level test at all and go straight to the question.
  if (OneOf(id, {8846601, 8846602, 8846433, 8846437, 8846438, 8890288, 8890308, 8890314}) ||
      In(id, 8846441, 8846443) || In(id, 8846451, 8846455) || In(id, 8846121, 8846124) ||
      In(id, 8846471, 8846473) || In(id, 8846478, 8846494) || In(id, 8846628, 8846634))
    return Ask37616(cell);
  if (In(id, 8846071, 8846075)) {
    // Written before the tests, so a refused item leaves its cell here too. 8846071 has no test of
    // its own and always asks.
    SystemMessageCell() = cell;
    if (id == 8846072 && a <= 0) return Box(1021001);
    if (id == 8846073 && level < 30) return Box(1022001);
    if (id == 8846074 && b < 0) return Box(1073105);
    if (id == 8846075 && d < 0) return Box(1021004);
    return Ask37616(cell);
  }
  if (In(id, 8846066, 8846070) || In(id, 8846401, 8846408) || id == 8846421) {
    SystemMessageCell() = cell;
    struct Gate {
      int32_t id;
      bool refused;
      int32_t text;
    };
    // A row holding `true` refuses its item whatever the character is like. Otherwise the
    // condition decides: 8846404 is refused at level 29 and asks at 30. Ids of the group without a
    // row, such as 8846401, ask directly.
    const Gate gates[] = {
        {8846067, true, 1021001},  {8846402, a <= 0, 1021001},     {8846403, level < 20, 1140274},
        {8846068, true, 1022001},  {8846404, level < 30, 1022001}, {8846069, true, 1073105},
        {8846405, b < 0, 1073105}, {8846406, level < 50, 1140275}, {8846070, true, 1021004},
        {8846407, d < 0, 1021004}, {8846408, level < 70, 1140276}, {8846421, level < 60, 1140277}};
    for (const Gate& g : gates)
      if (g.id == id && g.refused) return Box(g.text);
    return Ask37616(cell);
  }
  if (In(id, 8846411, 8846418)) {
    SystemMessageCell() = cell;
    struct Gate {
      int32_t id, level, text;
    };
    const Gate gates[] = {{8846412, 10, 1022097},
                          {8846413, 20, 1022004},
                          {8846414, 30, 1022001},
                          {8846415, 40, 1022200},
                          {8846416, 60, 1022008}};
    // Reaching the level is enough: 8846413 is refused at 19 and passes at 20. 8846411 has no row
    // and no level.
    for (const Gate& g : gates)
      if (g.id == id && level < g.level) return Box(g.text);
    // These two are kept out of the table because their shared text takes the level, 80 or 110, as
    // a value.
    if ((id == 8846417 && level < 80) || (id == 8846418 && level < 110))
      return BoxFormatted(1140372, id == 8846417 ? 80 : 110);
    return Ask37616(cell);
  }
  if (In(id, 8846701, 8846705)) {
    if (level < requirement) return Notice(1022040, 255, 50, 50, 1600);
    SystemMessageCell() = cell;
    return Question(37747, 1073102);
  }
  // Reached only by items of kind 25 that no group above has claimed. Stage numbers from 30 up
  // refuse them whatever the level.
  if (CurrentStage() >= 30) return Box(1073008);
  // Sitting at a board or having the duel flag set refuses the item. Without a local player the
  // test is skipped.
  if (const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
      player != nullptr &&
      (player->m_omokSeatA > 0 || player->m_omokSeatB > 0 || player->m_combat.duelFlag != 0))
    return Notice(1030058, 255, 0, 0, 1600);
  if (level >= requirement) {
    SystemMessageCell() = cell;
    return Question(37574, 1073007);
  }
  Box(1022010);
}

}  // namespace

// The result is false on each path, so a caller cannot tell a sent use from a refusal. The record
// is read first, but an id without one is not dropped until step 16, which lets weapon loads,
// fireworks and cards work without it.
bool UsePocket3Item(int32_t cell, const ItemData& record) {
  MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  const int32_t id = record.itemId;
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  const Consumable s = ReadConsumable(id);
  // 1. The item already waits in the shout window.
  if (Visible(kSanginShoutDialogId)) {
    bool missing = false;
    if (SlotShows(kSanginShoutDialogId, kSanginShoutItemCell, 3, cell, missing) || missing) {
      // A match clears the held item and gives a notice. A slot reported as missing stops the
      // click silently.
      if (!missing) {
        HeldItemRef.Clear();
        Notice(1010195, 255, 0, 0, 1000);
      }
      return false;
    }
  }
  // 2.
  if (theme == 100 &&
      (stage == 42 || (stage == 41 && GetFeatureWindowPort().RuntimeQuestActive()))) {
    // Stage 42 refuses at all times, stage 41 only while the runtime quest is active.
    Notice(1010195, 255, 0, 0, 1000);
    return false;
  }
  if (theme == 102 && In(stage, 55, 64)) {
    Notice(1010194, 255, 50, 50, 1000);
    HeldItemRef.Clear();
    return false;
  }
  // 3.
  if (ChaosServerWar(theme, stage) && s.found &&
      !OneOf(s.kind, {0, 1, 2, 3, 5, 6, 11, 12, 13, 21, 22, 23, 24, 29, 35, 36, 39, 41})) {
    // Only the listed kinds may be used in the war. An item without a record passes this gate,
    // since its kind is unknown.
    Notice(1065207, 255, 0, 0, 1000);
    return false;
  }
  // 4.
  if (Visible(kCaptionsDialogId)) return false;
  // 5.
  const Load load =
      WeaponLoad(id, cell, state->Pockets().equipment[0].itemId, state->Pockets().ammoSlot);
  // Both a sent load and an ended one stop here; only kNotLoaded continues.
  if (load != Load::kNotLoaded) return false;
  // 6.
  const StageState& flags = GetStageState();
  if (OneOf(id, {8874015, 8874012, 8871705, 8871706})) {
    if (GetPartyState().PartyActive() == 0)
      Box(1050033);
    else
      Use(cell);
    return false;
  }
  if (id == 8890189 || id == 8890378) {
    Use(cell);
    return false;
  }
  // 7.
  if (id == 8849034) {
    if (flags.Msg694Flag != 0 || flags.Msg980State == 2)
      Use(cell);
    else
      Box(1073103);
    return false;
  }
  // 8.
  if (OneOf(id, {8890204, 8890214, 8890215})) {
    PetModeRulesPort& maps = GetPetModeRulesPort();
    if (maps.IsFactionZoneEventMap(0) || maps.IsFactionZoneEventMap(1) || theme == 102) {
      Notice(1073063, 255, 255, 255, 1000);
      return false;
    }
    const InventoryState& inv = Inventory();
    // Only 8890214 is held back by its own running buff; the other two fireworks can be used again
    // at once.
    if (id == 8890214 && inv.ActiveBuffItemId == 8890214 && inv.ActiveBuffValue > 0) {
      Notice(1010145, 255, 255, 255, 1000);
      return false;
    }
    Fireworks(id, cell);
    return false;
  }
  // 9.
  if (In(id, 8800001, 8809999)) {
    // Must stay ahead of step 10: the band there starts above 8810000 and would drop an id such as
    // 8800005.
    Use(cell);
    return false;
  }
  // 10.
  const bool band = (id > 8810000 && id <= 8880000) || In(id, 8890011, 8899999) ||
                    In(id, 1100000, 1199999) || In(id, 8846701, 8846705) ||
                    In(id, 1200000, 1299999) || (id > 8871000 && id < 8871999);
  if (!band || cell < 0) return false;
  // 11.
  const bool k25 = s.found && s.kind == 25;
  // Chooses only which text the refusal shows; it does not decide whether the item is refused.
  const bool guarded = In(id, 8843801, 8843804) || In(id, 8843812, 8843914);
  PetModeRulesPort& maps = GetPetModeRulesPort();
  if (k25 && (maps.IsFactionZoneEventMap(0) || maps.IsFactionZoneEventMap(1))) {
    Box(guarded ? 1063013 : 1065119);
    return false;
  }
  if (k25 && GetRideMapPort().ChaosWarState() == 1 && IsChaosWarMap(theme, stage)) {
    Box(1065197);
    return false;
  }
  if (k25 && GetFeatureWindowPort().ChaosServerWarState() == 1 && ChaosServerWar(theme, stage)) {
    Box(1065207);
    return false;
  }
  // 12.
  if (id == 8890039) {
    Box(1051050);
    return false;
  }
  // 13.
  if (In(id, 8810011, 8840101)) RemedySound();
  // 14.
  if (GetEventFeaturesPort().BattleMatchActive()) return false;
  // 15.
  if (IsDictionaryCard(id)) {
    // Cards are handled ahead of step 16, so a card needs no section-6 record to be used.
    if (ChaosServerWar(theme, stage))
      Box(1065207);
    else
      UseDictionaryCard(id, cell);
    return false;
  }
  // 16.
  if (!s.found) return false;
  // A requirement of 0 admits everybody. Any other value must equal the character's own code, and
  // a mismatch ends the click without a notice.
  if (s.requirement != 0 && s.requirement != state->Character().OwnRequirementCode) return false;
  // 17.
  if (s.kind == 25)
    Kind25(id, cell, s, *state);
  else
    UsePocket3ItemKind(cell, record, s.kind, s.subKind, s.instantUse);
  return false;
}

}  // namespace vaelmoor
