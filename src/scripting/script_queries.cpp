/*
 * Answers the scripts' questions about the character, its items and the game state.
 * FindScriptQuery looks a name up in kQueries and returns the Lua function for it. Many rows are
 * instances of a wrapper template around a plain reader: the wrapper handles the Lua stack and a
 * missing g_pMyInfoState, and the reader sees just the state and perhaps a number. The readers
 * that search the pockets share ForPocket, whose visitor returns true to go on and false to stop.
 */
#include "scripting/script_queries.h"

#include <array>
#include <cstdint>
#include <utility>

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "net/wire_bytes.h"
#include "objects/seance_object.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/npc_script_registry.h"
#include "scripting/ox_quiz_port.h"
#include "scripting/script_stage_port.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// A byte offset into the raw ItemData, not a member access, so a change to that struct's layout
// must keep the charge here.
constexpr size_t kChargeOffset = 36;

// Returns the number of results for Lua, so a query can end with `return PushInt(...)`.
int PushInt(lua_State* state, int32_t value) {
  lua_pushnumber(state, value);
  return 1;
}

// The queries that read a field: 0 without an own character state.
template <int32_t (*Read)(const MyInfoState&)>
int FieldQuery(lua_State* state) {
  return PushInt(state, g_pMyInfoState != nullptr ? Read(*g_pMyInfoState) : 0);
}

// Those that take one number: the argument is checked before anything else.
template <int32_t (*Read)(const MyInfoState&, int32_t)>
int ArgumentQuery(lua_State* state) {
  // Index -1 is the top of the stack, so a script that passes several arguments is answered for
  // the last one. The settop(-2) then pops just that value.
  const int32_t argument = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  return PushInt(state, g_pMyInfoState != nullptr ? Read(*g_pMyInfoState, argument) : 0);
}

int32_t Fame(const MyInfoState& s) {
  return s.Character().fame;
}
int32_t Level(const MyInfoState& s) {
  return s.Character().level;
}
int32_t Job1(const MyInfoState& s) {
  // The cast to a signed byte makes a stored 0xFF read as -1 in the script instead of 255.
  return static_cast<int8_t>(s.Character().job1);
}
int32_t Job2(const MyInfoState& s) {
  return static_cast<int8_t>(s.Character().job2);
}
int32_t Faction(const MyInfoState& s) {
  return static_cast<int8_t>(s.Character().faction);
}
int32_t PvpLPoint(const MyInfoState& s) {
  return s.Character().pvpLPoint;
}
int32_t Transformer(const MyInfoState& s) {
  return static_cast<int8_t>(s.Character().transformer);
}
int32_t SkillPoints(const MyInfoState& s) {
  return s.Stats().skillPoints;
}
int32_t StatPoints(const MyInfoState& s) {
  return s.Stats().statPoints;
}
int32_t PvpPoint(const MyInfoState& s) {
  return s.Character().pvpPoint;
}
int32_t JqvLevel(const MyInfoState& s) {
  return s.Character().jqvLevel;
}
int32_t Sex(const MyInfoState& s) {
  return static_cast<int8_t>(s.Character().sex);
}

// A skill's first level is not counted: skills at levels 1, 3 and 5 give 0 + 2 + 4 = 6. The id
// test keeps unused entries out, as one with level 0 would take 1 off the sum.
int32_t UsedSkillPoints(const MyInfoState& s) {
  int32_t sum = 0;
  for (const SkillData& skill : s.Skills().skillTab0)
    if (skill.id > 0) sum += skill.level - 1;
  return sum;
}

int32_t EquipCheck(const MyInfoState& s, int32_t id) {
  // Ids of 0 or less mark empty slots, so without this test a query for 0 could match an unused
  // equipment slot.
  if (id <= 0) return 0;
  for (const ItemData& item : s.Pockets().equipment)
    if (item.itemId == id) return 1;
  return 0;
}

// The slots in use of pocket 1..5.
template <typename Visit>
void ForPocket(const MyInfoState& s, int32_t pocket, Visit visit) {
  // For another pocket number the visitor is never called, so a reader returns its starting value,
  // such as 0 from EmptySlots.
  if (pocket < 1 || pocket > kInventoryPockets) return;
  const auto& slots = s.Pockets().pockets[static_cast<size_t>(pocket - 1)];
  int32_t used = GetPocketSlotCount(pocket);
  // The slot count comes from elsewhere than the array, so it is cut to the array's size to keep
  // the loop inside it.
  if (used > static_cast<int32_t>(slots.size())) used = static_cast<int32_t>(slots.size());
  for (int32_t i = 0; i < used; ++i)
    if (!visit(slots[static_cast<size_t>(i)])) return;
}

// `found` is kept apart from the count so that a stack whose count is 0 still ends the caller's
// search. It is only ever set here, so the caller must start it at false.
int32_t FirstStack(const MyInfoState& s, int32_t pocket, int32_t id, bool* found) {
  int32_t count = 0;
  ForPocket(s, pocket, [&](const ItemData& item) {
    if (item.itemId != id) return true;
    *found = true;
    count = ItemStackCount(item);
    return false;
  });
  return count;
}

// The order of the steps decides the answer. The first stack in pocket 1 or 2 wins at once;
// pockets 3 and 4 are added up, but a stack in pocket 5 or a worn copy goes before that sum.
// Stacks of 30 and 20 in pockets 3 and 4 give 50, yet with a stack of 7 in pocket 5 the answer is
// 7, and with a worn copy instead it is 1.
int32_t ItemCount(const MyInfoState& s, int32_t id) {
  if (id < 1) return 0;
  bool found = false;
  for (int32_t pocket : {1, 2}) {
    const int32_t count = FirstStack(s, pocket, id, &found);
    if (found) return count;
  }
  int32_t sum = 0;
  for (int32_t pocket : {3, 4})
    ForPocket(s, pocket, [&](const ItemData& item) {
      if (item.itemId == id) sum += ItemStackCount(item);
      return true;
    });
  const int32_t fifth = FirstStack(s, 5, id, &found);
  if (found) return fifth;
  // These two ids skip the worn test, so wearing one does not hide the sum of pockets 3 and 4.
  if (id != 8590002 && id != 8590009 && EquipCheck(s, id) != 0) return 1;
  return sum > 0 ? sum : 0;
}

// Slots beyond the pocket's slot count are not visited and so do not count as empty.
int32_t EmptySlots(const MyInfoState& s, int32_t pocket) {
  int32_t empty = 0;
  ForPocket(s, pocket, [&](const ItemData& item) {
    if (item.itemId <= 0) ++empty;
    return true;
  });
  return empty;
}

// Gives the highest raw charge among the copies in pocket 2, with no division by a maximum.
// Starting from 0 means a negative charge is never returned.
int32_t ItemPercent(const MyInfoState& s, int32_t id) {
  int32_t best = 0;
  ForPocket(s, 2, [&](const ItemData& item) {
    if (item.itemId == id && ItemCharge(item) > best) best = ItemCharge(item);
    return true;
  });
  return best;
}

constexpr size_t kSealBoxSlot = 5;

// Takes the largest gauge among the copies in pocket 2 and the worn one, except that a gauge of
// exactly 100 is final: 40 then 70 gives 70, while 250 then 100 gives 100 and ends the walk.
int32_t SealBoxAnywhere(const MyInfoState& s, int32_t id) {
  int32_t fill = 0;
  ForPocket(s, 2, [&](const ItemData& item) {
    if (item.itemId != id) return true;
    const int16_t gauge = ItemCharge(item);
    if (gauge == 100) {
      fill = 100;
      return false;
    }
    if (gauge > fill) fill = gauge;
    return true;
  });
  const ItemData& worn = s.Pockets().equipment[kSealBoxSlot];
  // A 100 from the pocket is already final, so the worn box is not looked at then.
  if (fill != 100 && worn.itemId == id) {
    const int16_t gauge = ItemCharge(worn);
    if (gauge == 100 || gauge > fill) fill = gauge;
  }
  return fill;
}

// A gauge below 1 reads as 0, the same as no such box worn.
int32_t SealBoxWorn(const MyInfoState& s, int32_t id) {
  const ItemData& worn = s.Pockets().equipment[kSealBoxSlot];
  return worn.itemId == id && ItemCharge(worn) >= 1 ? ItemCharge(worn) : 0;
}

// Takes the first copy with a gauge of at least 1, not the fullest: gauges 0, 35 and 80 give 35.
int32_t SealBoxCarried(const MyInfoState& s, int32_t id) {
  int32_t fill = 0;
  ForPocket(s, 2, [&](const ItemData& item) {
    if (item.itemId != id || ItemCharge(item) < 1) return true;
    fill = ItemCharge(item);
    return false;
  });
  return fill;
}

// The fill percentage of a seal box; no value without its item record, 0 for a box whose
// capacity is 0 (the division has no answer).
template <int32_t (*Fill)(const MyInfoState&, int32_t)>
int SealBoxQuery(lua_State* state) {
  const int32_t id = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  uint32_t capacity = 0;
  // Returning 0 means no results for Lua, which lets a script tell an unknown item from an empty
  // box.
  if (!ItemKindMaximum(id, &capacity)) return 0;
  const int32_t fill = g_pMyInfoState != nullptr ? Fill(*g_pMyInfoState, id) : 0;
  // Dividing as double keeps the fraction that integer division would lose, and the cast then cuts
  // it: a fill of 1 with capacity 3 gives 33. There is no upper limit, so a fill above the
  // capacity gives more than 100.
  const int64_t percent =
      capacity == 0 ? 0 : static_cast<int64_t>(static_cast<double>(fill) / capacity * 100.0);
  return PushInt(state, static_cast<int32_t>(percent));
}

int HasSkill(lua_State* state) {
  const int32_t id = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  // The null test must stay first, as it keeps FindSkill from being called without a state; the
  // answer is then false.
  lua_pushboolean(state, g_pMyInfoState != nullptr && g_pMyInfoState->FindSkill(id) != nullptr);
  return 1;
}

int SpiritLevel(lua_State* state) {
  // The client keeps the equipped spirit's level at 0.
  return PushInt(state, 1);
}

// The argument is checked and popped but plays no part in the answer.
int QrnServer(lua_State* state) {
  CheckScriptInt(state, -1);
  lua_settop(state, -2);
  lua_pushboolean(state, GetMyCharSelect().GetServerIndex() == 5);
  return 1;
}

int BloodRoom(lua_State* state) {
  return PushInt(state, static_cast<int32_t>(TimedEvents.bloodRoomValue));
}

int PcRoomUser(lua_State* state) {
  return PushInt(state, GetScriptStagePort().PcRoomType());
}

int FactionOnOff(lua_State* state) {
  // The unsigned value is passed on as signed, so 0xFFFFFFFF reaches the script as -1.
  return PushInt(state, static_cast<int32_t>(GetScriptingState().FactionOnOffValue));
}

// The local player's guild or alliance value; no value while there is no local player.
template <bool kAlliance>
int LocalPlayerValue(lua_State* state) {
  // One port call fetches both values, and the template flag picks the one to push.
  int32_t guild = 0;
  int32_t alliance = 0;
  if (!GetScriptStagePort().LocalPlayerValues(&guild, &alliance)) return 0;
  return PushInt(state, kAlliance ? alliance : guild);
}

int OxState(lua_State* state) {
  return PushInt(state, GetOxQuizPort().OxQuizState());
}

int KeyboardBattleState(lua_State* state) {
  return PushInt(state, GetKbQuizPort().KeyboardBattleState());
}

// The own spirit in spirit slot 0: its id when above 0, else -1.
int SpiritId(lua_State* state) {
  // A missing project, an empty slot and an id of 0 or less all end as -1.
  const jObject_Seance* spirit = g_pProject != nullptr ? g_pProject->GetSeance(0) : nullptr;
  const int32_t id = spirit != nullptr ? spirit->GetTypeId() : 0;
  return PushInt(state, id > 0 ? id : -1);
}

constexpr uint8_t kToyExpStage = 10;

// 10 when a pocket-5 copy of the item is at stage 10 (the record's byte 108); otherwise the
// stage of the pocket's last slot in use when that slot holds the item, else 0.
int32_t ToyExpCheck(const MyInfoState& s, int32_t id) {
  int32_t last = 0;
  bool found = false;
  ForPocket(s, 5, [&](const ItemData& item) {
    if (item.itemId == id && item.ByteB == kToyExpStage) {
      found = true;
      return false;
    }
    // Overwritten at each slot, so a copy at stage 4 counts only from the last slot; with another
    // item or an empty slot after it the answer is 0.
    last = item.itemId == id ? item.ByteB : 0;
    return true;
  });
  return found ? kToyExpStage : last;
}

// The names are matched exactly, case included (GET_PLAYER_PVPLPoint), so they must stay as the
// scripts spell them. A new row needs the size 32 raised with it; a size larger than the list
// would add rows with an empty name and a null function.
constexpr std::array<std::pair<std::string_view, lua_CFunction>, 32> kQueries = {{
    {"GET_PLAYER_FAME", &FieldQuery<&Fame>},
    {"GET_PLAYER_LEVEL", &FieldQuery<&Level>},
    {"GET_PLAYER_JOB1", &FieldQuery<&Job1>},
    {"GET_PLAYER_JOB2", &FieldQuery<&Job2>},
    {"GET_PLAYER_FACTION", &FieldQuery<&Faction>},
    {"GET_PLAYER_PVPLPoint", &FieldQuery<&PvpLPoint>},
    {"GET_PLAYER_TRANSFORMER", &FieldQuery<&Transformer>},
    {"GET_PLAYER_SKILLPOINT", &FieldQuery<&SkillPoints>},
    {"GET_PLAYER_STATEPOINT", &FieldQuery<&StatPoints>},
    {"GET_PLAYER_USESKILLPOINT_C", &FieldQuery<&UsedSkillPoints>},
    {"GET_PLAYER_EQUIPCHECK", &ArgumentQuery<&EquipCheck>},
    {"GET_PLAYER_EQUIPSEANCEID", &SpiritId},
    {"GET_PLAYER_EQUIPSEANCELEVEL", &SpiritLevel},
    {"CHECK_ITEM_CNT", &ArgumentQuery<&ItemCount>},
    {"GET_PVP_POINT", &FieldQuery<&PvpPoint>},
    {"GET_JQV_LEVEL", &FieldQuery<&JqvLevel>},
    {"CHECK_INVENTORY_CNT", &ArgumentQuery<&EmptySlots>},
    {"CHECK_SKILL", &HasSkill},
    {"SET_ITEM_PERCENT", &ArgumentQuery<&ItemPercent>},
    {"SET_PLAYER_SEX", &FieldQuery<&Sex>},
    {"CHECK_BLOOD_ROOM", &BloodRoom},
    {"CHECK_PCROOM_USER", &PcRoomUser},
    {"CHECK_GUILD_MYUSER", &LocalPlayerValue<false>},
    {"FACTION_ON_OFF", &FactionOnOff},
    {"CHECK_ALLI_USER", &LocalPlayerValue<true>},
    {"EVENT_OX_STATE", &OxState},
    {"EVENT_KEYBOARD_BATTLE_STATE", &KeyboardBattleState},
    {"GET_SEAL_BOX_SOUL_PERSENT", &SealBoxQuery<&SealBoxAnywhere>},
    {"GET_SEAL_BOX_SOUL_EQUIP5_PERSENT", &SealBoxQuery<&SealBoxWorn>},
    {"GET_SEAL_BOX_SOUL_INVENTORY_PERSENT", &SealBoxQuery<&SealBoxCarried>},
    {"IS_QRN_SERVER", &QrnServer},
    {"GET_TOY_EXP_CHECK", &ArgumentQuery<&ToyExpCheck>},
}};

}  // namespace

// The bytes are read as unsigned and then cast, so 0xFFFF comes out as -1.
int16_t ItemCharge(const ItemData& item) {
  return static_cast<int16_t>(GetLe16(reinterpret_cast<const uint8_t*>(&item) + kChargeOffset));
}

bool ItemKindMaximum(int32_t id, uint32_t* maximum) {
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, id);
  // `maximum` is left untouched on this path, so the caller must test the result before using it.
  if (record == nullptr) return false;
  *maximum = ProgressMaximumOf(record);
  return true;
}

// Compares the rows in turn and stops at the first match.
lua_CFunction FindScriptQuery(std::string_view name) {
  for (const auto& [query, function] : kQueries)
    if (query == name) return function;
  return nullptr;
}

}  // namespace vaelmoor
