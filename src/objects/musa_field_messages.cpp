/*
 * Sends the soul equip request and applies the soul slot list, equip and EXP messages to the soul
 * window and the own character. OnSlotList fills m_aSlot, and the equip and EXP handlers then look
 * up the soul's id and level there, so they depend on a list having come first. The three handlers
 * copy the bytes into a fixed layout and drop null or short messages before changing any state.
 * What lies outside the window goes through the MusaStatePort.
 */
#include <algorithm>
#include <string_view>

#include "device/sound_front_ends.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "gui/field_request_port.h"
#include "gui/notice_lines.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Byte offsets of three parallel arrays in the slot list: one byte per level, four per id and four
// per EXP value. Slot 3 has its level at 17, its id at 40 and its EXP at 88. The twelve ids fill
// 28 to 75, right up to the EXP values.
constexpr size_t kLevelsAt = 14;
constexpr size_t kIdsAt = 28;
constexpr size_t kExpAt = 76;

// One soul weapon, reachable by either of two ids, which are equal in some rows. kind is the
// effect outside soul form and soulFormKind the one in it; the sound is played when the soul is
// equipped in soul form.
struct SoulWeaponRow {
  int32_t id;
  int32_t pair;
  int32_t kind;
  int32_t soulFormKind;
  int32_t soundId;
  std::string_view sound;
};

constexpr SoulWeaponRow kSoulWeapons[] = {
    {8843801, 8843801, 150, 152, 2613, "sound/JQV_SND/qz_w_white.wav"},
    {8843901, 8843901, 150, 151, 2614, "sound/JQV_SND/qz_w_black.wav"},
    {8843802, 8843812, 145, 153, 2629, "sound/JQV_SND/qz_w_ice.wav"},
    {8843803, 8843813, 146, 183, 2661, "sound/JQV_SND/qz_w_life.wav"},
    {8843804, 8843814, 147, 161, 2659, "sound/JQV_SND/qz_w_gust.wav"},
    {8843902, 8843912, 144, 154, 2630, "sound/JQV_SND/qz_w_fire.wav"},
    {8843903, 8843913, 149, 162, 2660, "sound/JQV_SND/qz_w_stone.wav"},
    {8843904, 8843914, 148, 184, 2662, "sound/JQV_SND/qz_w_poison.wav"},
};

const SoulWeaponRow* FindSoulWeapon(int32_t soulId) {
  for (const SoulWeaponRow& row : kSoulWeapons)
    if (row.id == soulId || row.pair == soulId) return &row;
  return nullptr;
}

}  // namespace

// Returns 0 for an id in neither id column. For example, 8843812 matches the pair of the third row
// and gives 145, or 153 in soul form.
int32_t SoulWeaponEffectKind(int32_t soulId, bool soulForm) {
  const SoulWeaponRow* row = FindSoulWeapon(soulId);
  if (row == nullptr) return 0;
  return soulForm ? row->soulFormKind : row->kind;
}

// Changes nothing locally; the slot fields move when OnSoulEquip receives the result.
void SendSoulEquipRequest(uint8_t slot) {
  FieldMsg615 message;
  message.Init().SetSlot(slot);
  GetFieldRequestPort().SendFieldMessage(message.data(), static_cast<int32_t>(FieldMsg615::kSize));
}

void MusaWindow::OnSlotList(const uint8_t* message, size_t size) {
  if (message == nullptr) return;
  FieldMsg613 m;
  m.Init();
  // A short record is refused rather than read past its end.
  if (size < FieldMsg613::kSize || m.CopyReceived(message, size) < FieldMsg613::kSize) return;
  m_nSoulCounter = m.SoulCounter();
  // Only -1 or a slot index is kept; anything else means none.
  const int32_t equipped = m.EquippedSlot();
  m_nEquippedSlot = equipped >= 0 && equipped < kSlots ? equipped : -1;
  const uint32_t event = m.LevelEvent() & 0xFF;
  // The value is masked to its low byte, and only 1 and 2 are queued; other values leave the queue
  // alone.
  if (event == 1 || event == 2) m_EffectQueue.push_back(static_cast<int32_t>(event));
  for (int32_t k = 0; k < kSlots; ++k) {
    const size_t at = static_cast<size_t>(k);
    SoulSlot& slot = m_aSlot[at];
    const int32_t id = m.I32(kIdsAt + 4 * at);
    // Compares with the old id, so it must stay ahead of the assignment below. If several empty
    // slots fill in one message, the highest index becomes the target.
    if (slot.id == 0 && id != 0) m_nTargetSlot = k;
    slot.id = id;
    slot.level = m.Get<int8_t>(kLevelsAt + at);
    slot.exp = m.I32(kExpAt + 4 * at);
  }
  // Also discards a target found in the loop above, so this has to run before the selection takes
  // over m_nTargetSlot.
  if (m_nEquippedSlot == -1) {
    m_nSelectedSlot = -1;
    m_nTargetSlot = -1;
  }
  // A pending request to select the new slot is served once. The soul is shown as not equipped, so
  // ShowSoul lists its skills without writing them to the soul skill tab.
  if (m_bSelectNewSlot != 0) {
    m_nSelectedSlot = m_nTargetSlot;
    const SoulSlot* selected = SlotAt(m_nSelectedSlot);
    ShowSoul(0, selected != nullptr ? selected->id : -1);
    GetMusaStatePort().OpenSoulWindow();
    m_bSelectNewSlot = 0;
  } else if (m_nEquippedSlot == -1) {
    ShowSoul(0, -1);
  } else {
    ShowSoul(1, m_aSlot[static_cast<size_t>(m_nEquippedSlot)].id);
  }
  m_nListStart = 0;
  FillList();
}

void MusaWindow::OnSoulEquip(const uint8_t* message, size_t size) {
  if (message == nullptr) return;
  FieldMsg616 m;
  m.Init();
  if (m.CopyReceived(message, size) < FieldMsg616::kSize) return;
  MusaStatePort& state = GetMusaStatePort();
  if (!state.WorldLoaded()) return;
  const int32_t soulId = m.SoulId();
  // Another character's change is passed on whole, and none of this window's fields are touched.
  if (m.CharacterIndex() != MyCharacterId) {
    state.OnOtherSoulEquip(m.CharacterIndex(), soulId, m.Action());
    return;
  }
  jObject_MyPlayer* player = state.LocalPlayer();
  if (player == nullptr) return;
  // Any action other than 1 counts as unequipping. It only releases the weapon effect, and only in
  // soul form; the slot fields keep their values.
  if (m.Action() != 1) {
    if (player->m_soulForm != 0) player->ReleaseSoulWeaponEffect();
    return;
  }
  const int32_t slot = m.Slot();
  if (slot == -1) return;
  // A slot byte outside the twelve slots is refused.
  if (slot < 0 || slot >= kSlots) return;
  // Must come before ShowSoul, which takes the skill levels from the selected slot through
  // GetSoulSkillLevel.
  m_nEquippedSlot = m_nSelectedSlot = m_nTargetSlot = slot;
  const int32_t equippedId = m_aSlot[static_cast<size_t>(slot)].id;
  ShowSoul(1, equippedId);
  FillSoulSlotInfo(equippedId);
  if (m_bEquipRequested != 0) {
    m_nSelectedSlot = slot;
    m_nCooldownFrame = 0;
    m_bEquipRequested = 0;
    const SoulDef* def = FindSoulDef(equippedId);
    if (def == nullptr) return;
    const uint8_t faction = state.FactionByte();
    // Soul factions are numbered one above the faction byte. Byte 0 with a soul of faction 2 gives
    // 1 against 2 and adds the red notice, unless one of the two quests is done. Byte 2 is exempt,
    // while 255 becomes 256 and counts as a mismatch. The notice does not stop the equip.
    if (faction != 2 && !state.QuestCompleted(MusaWindow::kFactionQuestA) &&
        !state.QuestCompleted(MusaWindow::kFactionQuestB) && faction + 1 != def->faction)
      MainNoticeLines.AddLine(StringText(1020062), 255, 0, 0, 1000);
  }
  player->m_soulWeaponId = soulId;
  // Outside soul form the plain effect is attached without a sound. In soul form the weapon's
  // sound plays first, if the id has a row.
  if (player->m_soulForm == 0) {
    state.AttachOwnSoulWeaponEffect(SoulWeaponEffectKind(soulId, false));
    return;
  }
  const SoulWeaponRow* row = FindSoulWeapon(soulId);
  if (row != nullptr) PlaySound2D(row->soundId, row->sound, 0, 0);
  state.AttachOwnSoulWeaponEffect(SoulWeaponEffectKind(soulId, true));
}

void MusaWindow::OnSoulExp(const uint8_t* message, size_t size) {
  if (message == nullptr) return;
  FieldMsg618 m;
  m.Init();
  if (m.CopyReceived(message, size) < FieldMsg618::kSize) return;
  MusaStatePort& state = GetMusaStatePort();
  // The total is stored before the slot is looked up, so it is updated even when no soul is
  // equipped.
  state.SetTotalSoulExp(m.TotalSoulExp());
  SoulSlot* slot = SlotAt(m_nEquippedSlot);
  if (slot == nullptr) return;
  const SoulDef* def = FindSoulDef(slot->id);
  if (def == nullptr) return;
  // Without a skill record the slot keeps its old EXP and no notice appears, but the cap below
  // still applies.
  if (const SkillEntry* skill = GetSkillTable().Find(def->skillBase)) {
    slot->exp = static_cast<int32_t>(m.SoulExp());
    MainNoticeLines.AddLine(FormatW(StringText(160625), skill->name), 255, 255, 255, 1000);
  }
  const int32_t maximum = MaxExpOfLevel(slot->level);
  // EXP is unsigned on the wire; anything above the maximum, or read negative, is capped.
  if (static_cast<uint32_t>(slot->exp) > static_cast<uint32_t>(maximum)) slot->exp = maximum;
}

}  // namespace vaelmoor
