// The character information and statistics messages of the own character.
#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/title_nickname_ids.h"
#include "net/field_msg_header.h"
#include "net/net_state.h"
#include "objects/my_player_object.h"
#include "objects/seance_ports.h"
#include "state/item_arrays.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_quest_script_port.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "state/player_form_port.h"
#include "state/state_message_bytes.h"
#include "state/state_sends.h"
#include "tables/map_location_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Guards the handlers below: nothing is stored before the character is loaded, and need covers the
// highest byte the handler reads, so no read passes the end of the message.
bool Usable(const MyInfoState& s, const uint8_t* m, size_t size, size_t need) {
  return s.loaded != 0 && m != nullptr && size >= need;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// The automatic potions of message 81.
bool IsAutoPotion(int32_t id) {
  return id == 8843011 || id == 8843019 || id == 8843020 || id == 8843029;
}

// The skill tabs message 117 may change, by tab number.
std::pair<SkillData*, size_t> Tab117(MyInfoState& s, int32_t tab) {
  switch (tab) {
    case 0:
      return {s.Skills().skillTab0.data(), s.Skills().skillTab0.size()};
    case 1:
      return {s.Skills().skillTab1.data(), s.Skills().skillTab1.size()};
    case 2:
      return {s.Skills().skillTab2.data(), s.Skills().skillTab2.size()};
    case 3:
      return {s.Skills().skillTab3.data(), s.Skills().skillTab3.size()};
    case 4:
      return {s.Skills().skillTab4.data(), s.Skills().skillTab4.size()};
    case 11:
      return {s.Skills().skillTab11.data(), s.Skills().skillTab11.size()};
    case 12:
      return {s.Skills().skillTab12.data(), s.Skills().skillTab12.size()};
    default:
      return {nullptr, 0};
  }
}

CGUISlot* PetWindowSlot() {
  CGUIDialog* dialog = FindDialog(kPetDialogId);
  return dialog != nullptr ? dialog->GetSlot(kPetItemSlot) : nullptr;
}

// Levels are held to the ten rows of a pet's per-level table: 0 becomes 1 and 14 becomes 10.
// PetMaxFullness gives 0 for a level outside them.
void ClampPetLevel(uint8_t& level) {
  if (level < 1) level = 1;
  if (level > 10) level = 10;
}

// The statistics both message 80 and message 96 carry: the base stats at `stats`, then from
// `attack` on the eight attack words and what follows them in the same order.
void StoreStatistics(MyInfoState& s, const uint8_t* m, size_t stats, size_t attack) {
  // The two starts are passed separately because the gap between them differs: OnCharacterInfo
  // uses 110 and 120, OnStats 20 and 28. The attack block runs for 62 bytes, so OnStats needs 28 +
  // 62 = 90.
  for (size_t i = 0; i < 4; ++i) s.Stats().baseStats[i] = MsgI16(m, stats + 2 * i);
  for (size_t i = 0; i < 8; ++i) s.Combat().attack[i] = MsgU32(m, attack + 4 * i);
  s.Combat().combatValue = MsgI32(m, attack + 32);
  s.Combat().attackSpeed = m[attack + 36];
  s.Combat().attackByte = m[attack + 37];
  s.Combat().combatByte = m[attack + 38];
  s.Stats().statPoints = MsgU16(m, attack + 40);
  s.Stats().skillPoints = MsgU16(m, attack + 42);
  for (size_t i = 0; i < 6; ++i) s.Stats().statusValuesB[i] = MsgI16(m, attack + 44 + 2 * i);
  s.Stats().statusValueC = MsgU16(m, attack + 56);
  s.Stats().statusValuesB[6] = MsgI16(m, attack + 58);
  s.Stats().statusValuesB[7] = MsgI16(m, attack + 60);
}

}  // namespace

void SetSlotContent(CGUISlot* slot, int32_t id, int32_t kind, int32_t index) {
  if (slot == nullptr) return;
  slot->SetContent(id, kind, index);
}

void MyInfoState::OnCharacterInfo(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 216)) return;
  StoreWide(Character().characterName, MsgText(m, 12, 20));
  StoreWide(Character().secondText, MsgText(m, 32, 20));
  Character().sex = m[52];
  Character().level = m[53];
  Character().job1 = m[54];
  Character().job2 = m[55];
  Character().profileByte3 = m[56];
  Character().profileByte4 = m[57];
  // The local player keeps only its faction byte of these copies.
  if (jObject_MyPlayer* player = LocalPlayer()) player->m_nFaction = m[58];
  Character().faction = m[58];
  Character().growthByte = m[59];
  Character().profileByte2 = m[60];
  Character().transformer = m[61];
  Character().sharedValue = MsgI32(m, 64);
  Stats().maxHp = MsgI32(m, 68);
  Stats().hp = MsgI32(m, 72);
  Stats().maxMp = MsgI32(m, 76);
  Stats().mp = MsgI32(m, 80);
  Character().expA = MsgI64(m, 84);
  Character().expB = MsgI64(m, 92);
  Character().fame = MsgI32(m, 100);
  Stats().auxMax = MsgI16(m, 104);
  Stats().auxCurrent = MsgI16(m, 106);
  Combat().moveInputs[0] = m[108];
  Combat().moveInputs[1] = m[109];
  StoreStatistics(*this, m, 110, 120);
  Character().pvpPoint = MsgI32(m, 184);
  Character().pvpLPoint = MsgI32(m, 188);
  for (size_t i = 0; i < 4; ++i) Character().pvpValues[i] = MsgI32(m, 192 + 4 * i);
  Character().selectedTitle = MsgI32(m, 212);
  if (CGUIDialog* titles = FindDialog(kTitleNickNameDialogId))
    if (CGUIListControl* list = titles->GetListControl(kTitleNickNameList)) {
      // A title number that no row carries selects no row.
      int32_t row = -1;
      for (int32_t i = 0; i < list->GetRowCount(); ++i)
        if (static_cast<int32_t>(list->rows[static_cast<size_t>(i)]->value) ==
            Character().selectedTitle) {
          row = i;
          break;
        }
      list->SelectRow(row);
    }
  // statusValueC is an unsigned 16-bit word and can arrive as high as 65535. From 50000 up it is
  // kept as 0, while 49999 stays.
  if (Stats().statusValueC >= 50000) Stats().statusValueC = 0;
}

// The gauges lead to two replies: an automatic potion when MP is low, and an update to the party
// when the character is in one. Both use the values stored first, so the stores must stay ahead of
// them.
void MyInfoState::OnGauges(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 24)) return;
  Stats().hp = MsgI32(m, 12);
  Stats().mp = MsgI32(m, 16);
  // auxCurrent is compared with the maximum held before this message, so auxMax may be replaced
  // only after the test. Nothing in this handler sets auxLimitReached back to 0.
  const int16_t previous_max = Stats().auxMax;
  Stats().auxCurrent = MsgI16(m, 20);
  if (Stats().auxCurrent == previous_max && EnteringGame == 0) Stats().auxLimitReached = 1;
  Stats().auxMax = MsgI16(m, 22);

  // Widened to 64 bits so that maxMp * 50 cannot overflow. The division rounds down: with maxMp
  // 1001 the limit is 50050 / 100 = 500, so MP 500 starts a potion and 501 does not.
  if (static_cast<int64_t>(Stats().mp) <= static_cast<int64_t>(Stats().maxMp) * 50 / 100) {
    const auto& pocket3 = Pockets().pockets[2];
    for (int32_t slot = 0; slot < kPocketSlots; ++slot) {
      const ItemData& item = pocket3[static_cast<size_t>(slot)];
      if (!IsAutoPotion(item.itemId) || ItemLockByte(item) != 0) continue;
      // The array entry pockets[2] goes out as pocket 3. The loop ends after one request, so a
      // gauge message uses at most one potion.
      const FieldMsg111 use = BuildFieldMsg111(3, static_cast<uint8_t>(slot));
      SendStateItemUse(use.data());
      break;
    }
  }

  if (GetPartyState().inParty != 0) {
    FieldMsg161 party;
    party.Init()
        .SetCharacterIndex(static_cast<uint32_t>(MyCharacterId))
        .SetMaxHp(GetShownMaxHp())
        .SetHp(Stats().hp)
        .SetMaxMp(GetShownMaxMp())
        .SetMp(Stats().mp);
    SendStateToParty(party.data());
  }
}

void MyInfoState::OnRelayGauge(const uint8_t* m, size_t size, bool trusted) {
  if (!trusted || !Usable(*this, m, size, 16)) return;
  Stats().mp = MsgI32(m, 12);
}

void MyInfoState::SetLevelAndExp(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 24)) return;
  Character().level = m[12];
  Character().expB = MsgI64(m, 16);
}

void MyInfoState::OnFameGain(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 16)) return;
  // The sum is made unsigned so that an overflow wraps instead of being undefined. A loss works
  // too: fame 10 plus 0xFFFFFFFD gives 7.
  Character().fame = static_cast<int32_t>(static_cast<uint32_t>(Character().fame) + MsgU32(m, 12));
}

void MyInfoState::OnPvpPoint(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 16)) return;
  Character().pvpPoint = MsgI32(m, 12);
}

void MyInfoState::OnValue904(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 13)) return;
  value904() = m[12];
}

void MyInfoState::OnMapStateClear(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, kFieldMsgHeaderSize)) return;
  if (Stats().mapState == 2) Stats().mapStateValues[0] = 0;
}

void MyInfoState::OnStats(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 90)) return;
  Stats().maxHp = MsgI32(m, 12);
  Stats().maxMp = MsgI32(m, 16);
  StoreStatistics(*this, m, 20, 28);
}

// The two attack words are stored even when the combat value has not changed; the bonus below is
// touched only when it has.
void MyInfoState::OnAttackUpdate(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 32)) return;
  Combat().attack[0] = MsgU32(m, 16);
  Combat().attack[1] = MsgU32(m, 20);
  const int32_t a = MsgI32(m, 24);
  const int32_t c = MsgI32(m, 28);
  if (c == Combat().combatValue) return;
  // msg90Bonus returns a reference, so what is written to t stays. From 5, a change of -5 or 0
  // gives 0 and a change of 3 leaves 5; from -5, a change of 3 gives 3. The sum is taken in 64
  // bits so that two large values cannot overflow.
  int32_t& t = msg90Bonus();
  if (t == 0)
    t = a;
  else if (static_cast<int64_t>(t) + a == 0 || a == 0)
    t = 0;
  else if (t < 0)
    t = a;
  Combat().combatValue = c;
}

void MyInfoState::OnSkillLevel(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 18)) return;
  const auto [tab, count] = Tab117(*this, m[14]);
  const int32_t index = MsgI8(m, 15);
  // The index is read as signed, so byte 0xFF becomes -1 and is refused, as is an index past the
  // tab's end. The skill points below are stored in either case.
  if (tab != nullptr && index >= 0 && static_cast<size_t>(index) < count) {
    tab[index].level = m[16];
    tab[index].level2 = m[17];
  }
  Stats().skillPoints = MsgU16(m, 12);
}

void MyInfoState::OnTab0Skill(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 28)) return;
  const int32_t k = MsgI8(m, 12);
  const int32_t mode = MsgI32(m, 20);
  const int32_t value = MsgI32(m, 24);
  // Mode 0 sets the display mask and touches no skill record. Only value 92002 outside theme 9
  // gives alpha 255; every other case gives 225.
  if (mode == 0) {
    Skills().msg578Value = value;
    Display().maskBright = value == 92002 ? 1 : 0;
    const bool theme9 = GetMapLocationPort().CurrentTheme() == 9;
    Display().maskAlpha = value == 92002 && !theme9 ? 255.0f : 225.0f;
    return;
  }
  // Only the ten tab-0 records exist: another index changes nothing.
  if (k < 0 || k >= static_cast<int32_t>(Skills().skillTab0.size())) return;
  SkillData& record = Skills().skillTab0[static_cast<size_t>(k)];
  record.id = value;
  // The level does not come from the message but is one above the equipped card value: a value of
  // 4 gives level 5. The cast keeps the low eight bits.
  record.level = static_cast<uint8_t>(GetSeanceStagePort().EquippedCardValue(1) + 1);
  // A record that is on keeps its timers; one that is off starts with all four at 0.
  if (record.on == 0) {
    record.timerA = record.timerA2 = record.timerB = record.timerB2 = 0;
  }
  Skills().msg578Index = static_cast<uint8_t>(k);
  // The record is already updated here, so the returns below skip only the refresh of the skill
  // window. The list is rebuilt only while the tab-0 radio is checked, or it would replace the
  // skills of another tab.
  if (GetPlayerFormPort().AlternateForm()) return;
  CGUIDialog* window = FindDialog(kSkillDialogId);
  if (window == nullptr) return;
  const CGUIRadioButton* first = window->GetRadioButton(kSkillTab0Radio);
  if (first == nullptr || first->checked == 0) return;
  if (CGUIListBoxSCol* list = window->GetSColListBox(kSkillWindowList)) {
    list->RemoveAllItems();
    for (const SkillData& skill : Skills().skillTab0)
      if (skill.id > 0) list->AddItem(static_cast<uint32_t>(skill.id));
  }
  for (int32_t i = 0; i < window->controls.GetSize(); ++i)
    if (CGUIControl* control = window->controls.GetAt(i)) control->UpdateRects();
}

void MyInfoState::OnConsumableSlot(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 20)) return;
  const int32_t id = MsgI32(m, 12);
  Stats().timedValue = MsgI32(m, 16);
  CGUIDialog* dialog = FindDialog(kOrbSlotDialogId);
  CGUISlot* slot = dialog != nullptr ? dialog->GetSlot(kOrbSlotCell) : nullptr;
  // Id 0 empties the cell and also drops whatever HeldSlotContent carries at that moment. The
  // dialog may be absent, since SetSlotContent ignores a null slot.
  if (id == 0) {
    SetSlotContent(slot, -1, -1, -1);
    if (HeldSlotContent.id > 0) HeldSlotContent.Clear();
    return;
  }
  SetSlotContent(slot, id, 12, -1);
}

// The order of the steps matters: the item records are copied first, then the slot words, and the
// pet blocks come last because they test the new item ids in slots 10 and 15.
void MyInfoState::OnEquipmentList(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 2344)) return;
  // Both arrays restart at zero before the loop below counts the new equipment, so that totals
  // from an earlier list do not carry over.
  Combat().kindValues.fill(0);
  Combat().weightedCounters.fill(0);
  // Each entry gives a message offset, an item count and the first equipment slot. The first one
  // takes four items to slots 0 to 3, and (112 - 12) / 4 shows that an item fills 25 bytes.
  CopyItemArrays(Pockets().equipment, m,
                 {{12, 4, 0},
                  {112, 1, 4},
                  {137, 10, 5},
                  {388, 2, 36},
                  {438, 2, 52},
                  {488, 20, 15},
                  {988, 20, 152},
                  {1620, 4, 128},
                  {1720, 4, 132},
                  {1820, 4, 136},
                  {1920, 4, 140},
                  {2020, 4, 144},
                  {2136, 4, 172},
                  {2240, 4, 176}});
  for (ItemData& item : Pockets().equipment) AddWeightedCount(item.itemId, item.HeadValues);
  // Each pair is an equipment slot and the message offset of its word. The last word, at 2340,
  // takes four bytes, which gives the minimum size of 2344.
  CopySlotWords(Pockets().equipment, m,
                {{0, 1576},
                 {21, 1580},
                 {11, 1584},
                 {4, 1588},
                 {6, 1592},
                 {12, 1596},
                 {18, 1600},
                 {2, 1604},
                 {3, 1608},
                 {14, 1612},
                 {1, 1616},
                 {20, 2236},
                 {22, 2340}});
  // Stored ahead of the pet blocks because it is the index they use to find the pet item in list
  // 5. A negative value means there is none.
  Pets().pet1State.value2 = MsgI32(m, 1524);

  if (Pockets().equipment[15].itemId > 0) {
    StorePetName(Pets().pet2State.name, m, 1537, 21);
    Pets().pet2State.level = m[1557];
    ClampPetLevel(Pets().pet2State.level);
    Pets().pet2State.value = MsgI32(m, 1560);
    Pets().pet2State.fullness = MsgI32(m, 1564);
    Pets().pet2State.word = MsgU32(m, 1568);
    PutRecordBytes(Pockets().equipment[15], 48, m + 1572, 4);
  }
  for (size_t i = 0; i < 3; ++i) Pets().pet1State.words[i] = MsgU32(m, 2120 + 4 * i);
  if (Pockets().equipment[10].itemId < 1) {
    Pets().pet1State.marker = 0xFFFFFFFFu;
  } else {
    StorePetName(Pets().pet1State.name, m, 1488, 21);
    Pets().pet1State.level = m[1508];
    ClampPetLevel(Pets().pet1State.level);
    Pets().pet1State.value = MsgI32(m, 1512);
    Pets().pet1State.fullness = MsgI32(m, 1516);
    Pets().pet1State.words[3] = MsgU32(m, 1520);
    Pets().pet1State.value3 = MsgI32(m, 1532);
    PutRecordBytes(Pockets().equipment[10], 48, m + 1532, 4);
    const int32_t index = Pets().pet1State.value2;
    const ItemData* pet = ItemAt(5, index);
    if (index >= 0 && pet != nullptr && pet->itemId >= 1)
      SetSlotContent(PetWindowSlot(), pet->itemId, 11, index);
  }
  // Tested outside the branch above, so a negative index blanks the window's slot whether or not
  // slot 10 holds a pet.
  if (Pets().pet1State.value2 < 0) SetSlotContent(PetWindowSlot(), 0, 11, 0);
  Character().guiByte = 40;
  GetOwnQuestScriptPort().FillQuestProgressList();
}

}  // namespace vaelmoor
