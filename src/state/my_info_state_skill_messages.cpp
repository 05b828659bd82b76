// The skill and state field messages of the own character.
#include <algorithm>
#include <array>

#include "field/field_state.h"
#include "field/quick_slots_port.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/skill_window_port.h"
#include "state/state_message_bytes.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// One row ties a skill id to its index in skillTab10 and to the hit effect it shows. Several
// skills share a record: 13105 and 14105 both write record 0, so the later one replaces the
// earlier.
struct Stance {
  int32_t skill;
  int32_t record;
  int32_t effect;
};
constexpr Stance kStances[] = {
    {13105, 0, 2715}, {14105, 0, 2715}, {10313, 1, 2213}, {11313, 1, 2213}, {13305, 1, 2717},
    {14305, 1, 2717}, {13205, 2, 2716}, {14205, 2, 2716}, {13405, 3, 2718}, {14405, 3, 2718},
    {13505, 4, 2719}, {14505, 4, 2719}, {13604, 6, 2657}, {33510, 7, 2667}};

void HitEffectAt(const jObject& player, int32_t kind) {
  GetSkillEffectSpawnPort().SpawnHitEffect(
      player.GetServerId(), kind, static_cast<int32_t>(player.GetX()),
      static_cast<int32_t>(player.GetY()), 1, player.layer, 0, 1);
}

// Hides the whole range of marks first, so a falling count leaves no old mark lit. A count of 2
// lights two marks, 5 lights three, and zero or less lights none.
void ShowCharges(int32_t count) {
  CGUIDialog* dialog = FindDialog(kEnergyBlastDialogId);
  if (dialog == nullptr) return;
  for (uint32_t id = kEnergyBlastFirstChargeMark; id <= kEnergyBlastLastChargeMark; ++id)
    if (CGUIControl* c = dialog->GetControlById(id)) c->visible = 0;
  for (int32_t i = 0; i < count && i < 3; ++i)
    if (CGUIControl* c =
            dialog->GetControlById(kEnergyBlastFirstChargeMark + static_cast<uint32_t>(i)))
      c->visible = 1;
}

}  // namespace

// Fills tabs 5 and 6 from one message, ten records each, then rebuilds the second skill window's
// buttons. The 116 bytes asked for cover the last byte read, 104 + 9 = 113.
void MyInfoState::OnSkillTabs56(const uint8_t* m, size_t size) {
  if (loaded == 0 || m == nullptr || size < 116) return;
  bool tab5 = false;
  bool tab6 = false;
  for (size_t i = 0; i < 10; ++i) {
    Skills().skillTab5[i].id = MsgI32(m, 12 + 4 * i);
    Skills().skillTab5[i].level = MsgI8(m, 52 + i);
    Skills().skillTab6[i].id = MsgI32(m, 64 + 4 * i);
    Skills().skillTab6[i].level = MsgI8(m, 104 + i);
    tab5 = tab5 || Skills().skillTab5[i].id > 0;
    tab6 = tab6 || Skills().skillTab6[i].id > 0;
  }
  SkillWindowPort& windows = GetSkillWindowPort();
  windows.ClearSkillWindows();
  if (tab5) windows.AddTabButton(2, kSkillSoulTab6Button, 590, 49, true);
  if (tab6) {
    windows.AddTabButton(2, kSkillSoulTab5Button, 590, 86, false);
    windows.SendRadioChanged(kSkillSoulTab6Button);
  }
  windows.UpdateSkillWindowRects();
  QuickSlotsPort& slots = GetQuickSlotsPort();
  // One live entry with an id from 101 to 8998 is enough to leave the quick slots untouched.
  // Otherwise the first free entry, marked by -1, receives 105, and the return keeps the other
  // free ones empty.
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
    const int32_t id = slots.Entry(QuickSlotsPort::kLive, i).itemId;
    if (id > 100 && id < 8999) return;
  }
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
    if (slots.Entry(QuickSlotsPort::kLive, i).itemId != -1) continue;
    slots.SetEntry(QuickSlotsPort::kLive, i, {105, 6, 0});
    return;
  }
}

void MyInfoState::OnSoulWarriorValues(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 37) return;
  if (m[36] != 0) MainNoticeLines.AddLine(StringText(1020017), 0, 255, 0, 1600);
  for (size_t i = 0; i < 5; ++i) Stats().statusValues[i] = MsgI16(m, 12 + 2 * i);
  Character().jqvLevel = MsgI16(m, 22);
  for (size_t i = 0; i < 3; ++i) Character().jqvValues[i] = MsgI32(m, 24 + 4 * i);
  // Counted anew from 4 on each message, so repeats do not add up. Level 95 reaches 30, 50, 70 and
  // 90 and gives 8 slots; from level 170 on it is 12.
  Skills().soulSlotCount = 4;
  for (int32_t step : {30, 50, 70, 90, 110, 130, 150, 170})
    if (Character().jqvLevel >= step) ++Skills().soulSlotCount;
}

void MyInfoState::OnActiveSkillValue(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 16) return;
  // The message is not asked which skill it means: the record is the one the marker points to. The
  // marker must start with 1, and its index must be neither 0xFF nor beyond the tab.
  const auto& marker = g_StateState.skillMarker;
  if (marker[0] != 1 || marker[1] == 0xFF || marker[1] >= Skills().skillTab1.size()) return;
  Skills().skillTab1[marker[1]].tabOneValue = MsgI32(m, 12);
}

// Handles a stance change of the own character or of another player. Skills outside the stance
// table are ignored, and nothing happens while there is no map view.
void MyInfoState::OnStanceSkill(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 22 || g_pProject == nullptr || g_pProject->GetMapView() == nullptr)
    return;
  const int32_t index = MsgI32(m, 12);
  const int32_t skill = MsgI32(m, 16);
  const Stance* stance = nullptr;
  for (const Stance& s : kStances)
    if (s.skill == skill) stance = &s;
  if (stance == nullptr) return;
  // Only a message about the own character changes the own stance record.
  if (index == MyCharacterId) {
    SkillData& record = Skills().skillTab10[static_cast<size_t>(stance->record)];
    record.id = skill;
    record.level = MsgI8(m, 20);
  }
  // Byte 21 only decides about the effect; with zero, the own record above has still been updated.
  if (m[21] == 0) return;
  if (index == MyCharacterId) {
    const jObject_MyPlayer* player = g_pProject->GetMyPlayer();
    if (player != nullptr && player->inUse != 0) HitEffectAt(*player, stance->effect);
    return;
  }
  // Others are matched by server id, and empty places in the player list are skipped.
  for (int64_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* other = g_pProject->GetPlayer(i);
    if (other != nullptr && other->GetServerId() == index) HitEffectAt(*other, stance->effect);
  }
}

// Switches a skill off only if the id is in the skill table and the character has a record for it;
// otherwise the buff icon stays as well.
void MyInfoState::OnSkillOff(int32_t skillId) {
  if (skillId < 0 || GetSkillTable().Find(skillId) == nullptr) return;
  SkillData* record = FindSkill(skillId);
  if (record == nullptr) return;
  record->on = 0;
  GetBuffBarPort().RemoveBuffIcon(static_cast<uint32_t>(skillId));
}

void MyInfoState::OnSkillCharges(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 24) return;
  const int32_t selected = MsgI32(m, 12);
  const int32_t count = MsgI32(m, 16);
  ShowCharges(count);
  // Both tests need the previous count, so they stand before the assignment. Going from 1 to 2
  // sets the flag and the pulse; a repeated 3 sets neither.
  if (skillChargeCount() < count) Skills().chargeGainedFlag = 1;
  if (skillChargeCount() != 3) Skills().gaugePulses[2][0] = 255;
  skillChargeCount() = count;
  Skills().selectionValues[3] = MsgI32(m, 20);
  selectedSkillId() = selected;
}

void MyInfoState::ResetSkillCharges() {
  Skills().selectionValues[2] = Skills().selectionValues[3] = Skills().selectionValues[4] = 0;
  ShowCharges(0);
  if (CGUIDialog* dialog = FindDialog(kEnergyBlastDialogId)) dialog->SetVisible(0);
}

void MyInfoState::OnItemBuffValue(const uint8_t* m, size_t size) {
  if (loaded == 0 || m == nullptr || size < 20) return;
  // Stored before the item is looked up, so the value changes even when the item is unknown and no
  // icon is touched.
  Buffs().slot975.value = MsgI32(m, 12);
  const int32_t item = MsgI32(m, 16);
  if (GetItemDatabase().FindSection6(item) == nullptr) return;
  if (Buffs().slot975.value <= 0) {
    GetBuffBarPort().RemoveBuffIcon(static_cast<uint32_t>(item));
    return;
  }
  // A repeated message with a positive value updates the value but adds no second icon.
  if (!BuffBarShows(static_cast<uint32_t>(item))) GetBuffBarPort().AddBuffIcon(item, 0);
}

}  // namespace vaelmoor
