// The character information and statistics messages of the own character.
#include <algorithm>
#include <cstring>

#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "net/field_msg_header.h"
#include "net/net_state.h"
#include "objects/my_player_object.h"
#include "objects/seance_ports.h"
#include "state/item_arrays.h"
#include "state/my_info_state.h"
#include "state/own_quest_script_port.h"
#include "state/player_form_port.h"
#include "state/state_message_bytes.h"
#include "state/state_sends.h"
#include "tables/map_location_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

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
      return {s.skillTab0.data(), s.skillTab0.size()};
    case 1:
      return {s.skillTab1.data(), s.skillTab1.size()};
    case 2:
      return {s.skillTab2.data(), s.skillTab2.size()};
    case 3:
      return {s.skillTab3.data(), s.skillTab3.size()};
    case 4:
      return {s.skillTab4.data(), s.skillTab4.size()};
    case 11:
      return {s.skillTab11.data(), s.skillTab11.size()};
    case 12:
      return {s.skillTab12.data(), s.skillTab12.size()};
    default:
      return {nullptr, 0};
  }
}

CGUISlot* PetWindowSlot() {
  CGUIDialog* dialog = FindDialog(18500);
  return dialog != nullptr ? dialog->GetSlot(18511) : nullptr;
}

void ClampPetLevel(uint8_t& level) {
  if (level < 1) level = 1;
  if (level > 10) level = 10;
}

// The statistics both message 80 and message 96 carry: the base stats at `stats`, then from
// `attack` on the eight attack words and what follows them in the same order.
void StoreStatistics(MyInfoState& s, const uint8_t* m, size_t stats, size_t attack) {
  for (size_t i = 0; i < 4; ++i) s.baseStats[i] = MsgI16(m, stats + 2 * i);
  for (size_t i = 0; i < 8; ++i) s.attack[i] = MsgU32(m, attack + 4 * i);
  s.combatValue = MsgI32(m, attack + 32);
  s.attackSpeed = m[attack + 36];
  s.attackByte = m[attack + 37];
  s.combatByte = m[attack + 38];
  s.statPoints = MsgU16(m, attack + 40);
  s.skillPoints = MsgU16(m, attack + 42);
  for (size_t i = 0; i < 6; ++i) s.statusValuesB[i] = MsgI16(m, attack + 44 + 2 * i);
  s.statusValueC = MsgU16(m, attack + 56);
  s.statusValuesB[6] = MsgI16(m, attack + 58);
  s.statusValuesB[7] = MsgI16(m, attack + 60);
}

}  // namespace

void SetSlotContent(CGUISlot* slot, int32_t id, int32_t kind, int32_t index) {
  if (slot == nullptr) return;
  slot->content[0] = static_cast<uint32_t>(kind);
  slot->content[1] = static_cast<uint32_t>(id);
  slot->content[2] = static_cast<uint32_t>(index);
}

void MyInfoState::OnCharacterInfo(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 216)) return;
  StoreWide(characterName, MsgText(m, 12, 20));
  StoreWide(secondText, MsgText(m, 32, 20));
  sex = m[52];
  level = m[53];
  job1 = m[54];
  job2 = m[55];
  profileByte3 = m[56];
  profileByte4 = m[57];
  // The local player keeps only its faction byte of these copies.
  if (jObject_MyPlayer* player = LocalPlayer()) player->m_nFaction = m[58];
  faction = m[58];
  profileByte2 = m[60];
  transformer = m[61];
  sharedValue = MsgI32(m, 64);
  maxHp = MsgI32(m, 68);
  hp = MsgI32(m, 72);
  maxMp = MsgI32(m, 76);
  mp = MsgI32(m, 80);
  expA = MsgI64(m, 84);
  expB = MsgI64(m, 92);
  fame = MsgI32(m, 100);
  auxMax = MsgI16(m, 104);
  auxCurrent = MsgI16(m, 106);
  moveInputs[0] = m[108];
  moveInputs[1] = m[109];
  StoreStatistics(*this, m, 110, 120);
  pvpPoint = MsgI32(m, 184);
  pvpLPoint = MsgI32(m, 188);
  for (size_t i = 0; i < 4; ++i) pvpValues[i] = MsgI32(m, 192 + 4 * i);
  selectedTitle = MsgI32(m, 212);
  if (CGUIDialog* titles = FindDialog(800100))
    if (CGUIListControl* list = titles->GetListControl(800101)) {
      // A title number that no row carries selects no row.
      int32_t row = -1;
      for (int32_t i = 0; i < list->GetRowCount(); ++i)
        if (static_cast<int32_t>(list->rows[static_cast<size_t>(i)]->value) == selectedTitle) {
          row = i;
          break;
        }
      list->SelectRow(row);
    }
  if (statusValueC >= 50000) statusValueC = 0;
}

void MyInfoState::OnGauges(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 24)) return;
  hp = MsgI32(m, 12);
  mp = MsgI32(m, 16);
  const int16_t previous_max = auxMax;
  auxCurrent = MsgI16(m, 20);
  if (auxCurrent == previous_max) auxLimitReached = 1;
  auxMax = MsgI16(m, 22);

  if (static_cast<int64_t>(mp) <= static_cast<int64_t>(maxMp) * 50 / 100) {
    const auto& pocket3 = pockets[2];
    for (int32_t slot = 0; slot < kPocketSlots; ++slot) {
      const ItemData& item = pocket3[static_cast<size_t>(slot)];
      if (!IsAutoPotion(item.itemId) || ItemLockByte(item) != 0) continue;
      FieldMsg111 use;
      use.Init();
      use.SetU8(12, 3);
      use.SetU8(13, static_cast<uint8_t>(slot));
      SendStateItemUse(use.data());
      break;
    }
  }

  if (inParty != 0) {
    uint8_t party[32] = {};
    WriteFieldMsgHeader(party, 161, sizeof party, SendSerial.load());
    PutLe32(party + 12, static_cast<uint32_t>(MyCharacterId));
    PutLe32(party + 16, static_cast<uint32_t>(GetShownMaxHp()));
    PutLe32(party + 20, static_cast<uint32_t>(hp));
    PutLe32(party + 24, static_cast<uint32_t>(GetShownMaxMp()));
    PutLe32(party + 28, static_cast<uint32_t>(mp));
    SendStateToParty(party);
  }
}

void MyInfoState::OnRelayGauge(const uint8_t* m, size_t size, bool trusted) {
  if (!trusted || !Usable(*this, m, size, 16)) return;
  mp = MsgI32(m, 12);
}

void MyInfoState::SetLevelAndExp(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 24)) return;
  level = m[12];
  expB = MsgI64(m, 16);
}

void MyInfoState::OnFameGain(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 16)) return;
  fame = static_cast<int32_t>(static_cast<uint32_t>(fame) + MsgU32(m, 12));
}

void MyInfoState::OnPvpPoint(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 16)) return;
  pvpPoint = MsgI32(m, 12);
}

void MyInfoState::OnValue904(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 13)) return;
  value904() = m[12];
}

void MyInfoState::OnMapStateClear(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, kFieldMsgHeaderSize)) return;
  if (mapState == 2) mapStateValues[0] = 0;
}

void MyInfoState::OnStats(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 90)) return;
  maxHp = MsgI32(m, 12);
  maxMp = MsgI32(m, 16);
  StoreStatistics(*this, m, 20, 28);
}

void MyInfoState::OnAttackUpdate(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 32)) return;
  attack[0] = MsgU32(m, 16);
  attack[1] = MsgU32(m, 20);
  const int32_t a = MsgI32(m, 24);
  const int32_t c = MsgI32(m, 28);
  if (c == combatValue) return;
  int32_t& t = msg90Bonus();
  if (t == 0)
    t = a;
  else if (static_cast<int64_t>(t) + a == 0 || a == 0)
    t = 0;
  else if (t < 0)
    t = a;
  combatValue = c;
}

void MyInfoState::OnSkillLevel(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 18)) return;
  const auto [tab, count] = Tab117(*this, m[14]);
  const int32_t index = MsgI8(m, 15);
  if (tab != nullptr && index >= 0 && static_cast<size_t>(index) < count) {
    tab[index].level = m[16];
    tab[index].level2 = m[17];
  }
  skillPoints = MsgU16(m, 12);
}

void MyInfoState::OnTab0Skill(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 28)) return;
  const int32_t k = MsgI8(m, 12);
  const int32_t mode = MsgI32(m, 20);
  const int32_t value = MsgI32(m, 24);
  if (mode == 0) {
    msg578Value = value;
    maskBright = value == 92002 ? 1 : 0;
    const bool theme9 = GetMapLocationPort().CurrentTheme() == 9;
    maskAlpha = value == 92002 && !theme9 ? 255.0f : 225.0f;
    return;
  }
  // Only the ten tab-0 records exist: another index changes nothing.
  if (k < 0 || k >= static_cast<int32_t>(skillTab0.size())) return;
  SkillData& record = skillTab0[static_cast<size_t>(k)];
  record.id = value;
  record.level = static_cast<uint8_t>(GetSeanceStagePort().EquippedCardValue(1) + 1);
  if (record.on == 0) {
    record.timerA = record.timerA2 = record.timerB = record.timerB2 = 0;
  }
  msg578Index = static_cast<uint8_t>(k);
  if (GetPlayerFormPort().AlternateForm()) return;
  CGUIDialog* window = FindDialog(12000);
  if (window == nullptr) return;
  const CGUIRadioButton* first = window->GetRadioButton(12001);
  if (first == nullptr || first->checked == 0) return;
  if (CGUIListBoxSCol* list = window->GetSColListBox(12012)) {
    list->RemoveAllItems();
    for (const SkillData& skill : skillTab0)
      if (skill.id > 0) list->AddItem(static_cast<uint32_t>(skill.id));
  }
  for (int32_t i = 0; i < window->controls.GetSize(); ++i)
    if (CGUIControl* control = window->controls.GetAt(i)) control->UpdateRects();
}

void MyInfoState::OnConsumableSlot(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 20)) return;
  const int32_t id = MsgI32(m, 12);
  timedValue = MsgI32(m, 16);
  CGUIDialog* dialog = FindDialog(18669);
  CGUISlot* slot = dialog != nullptr ? dialog->GetSlot(18670) : nullptr;
  if (id == 0) {
    SetSlotContent(slot, -1, -1, -1);
    if (SlotDragRef.id > 0) SlotDragRef = SlotDragRefState{};
    return;
  }
  SetSlotContent(slot, id, 12, -1);
}

void MyInfoState::OnEquipmentList(const uint8_t* m, size_t size) {
  if (!Usable(*this, m, size, 2344)) return;
  kindValues.fill(0);
  weightedCounters.fill(0);
  CopyItemArrays(equipment, m,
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
  for (ItemData& item : equipment) AddWeightedCount(item.itemId, item.counts);
  CopySlotWords(equipment, m,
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
  pet1State.value2 = MsgI32(m, 1524);

  if (equipment[15].itemId > 0) {
    StorePetName(pet2State.name, m, 1537, 21);
    pet2State.level = m[1557];
    ClampPetLevel(pet2State.level);
    pet2State.value = MsgI32(m, 1560);
    pet2State.fullness = MsgI32(m, 1564);
    pet2State.word = MsgU32(m, 1568);
    PutRecordBytes(equipment[15], 48, m + 1572, 4);
  }
  for (size_t i = 0; i < 3; ++i) pet1State.words[i] = MsgU32(m, 2120 + 4 * i);
  if (equipment[10].itemId < 1) {
    pet1State.marker = 0xFFFFFFFFu;
  } else {
    StorePetName(pet1State.name, m, 1488, 21);
    pet1State.level = m[1508];
    ClampPetLevel(pet1State.level);
    pet1State.value = MsgI32(m, 1512);
    pet1State.fullness = MsgI32(m, 1516);
    pet1State.words[3] = MsgU32(m, 1520);
    pet1State.value3 = MsgI32(m, 1532);
    PutRecordBytes(equipment[10], 48, m + 1532, 4);
    const int32_t index = pet1State.value2;
    const ItemData* pet = ItemAt(5, index);
    if (index >= 0 && pet != nullptr && pet->itemId >= 1)
      SetSlotContent(PetWindowSlot(), pet->itemId, 11, index);
  }
  if (pet1State.value2 < 0) SetSlotContent(PetWindowSlot(), 0, 11, 0);
  guiByte = 40;
  GetOwnQuestScriptPort().FillQuestProgressList();
}

}  // namespace vaelmoor
