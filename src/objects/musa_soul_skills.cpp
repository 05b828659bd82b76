/*
 * Works out which skills a soul grants and at what level, and shows them in the soul window. Step
 * k stands for skill id skillBase + k and opens at soul level |2k - 1|, a rule that
 * GetSoulSkillLevel and CheckSoulSkillLevel both apply. ShowSoul fills the list, picks the
 * illustration frames and, for an equipped soul, writes the levels to the soul skill tab. Those
 * levels come from the selected slot, so that slot must be set before the call.
 */
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kSoulWindow = kSoulWindowDialogId;
constexpr uint32_t kSkillPageList = kSoulSkillList;
constexpr uint8_t kGradeForSouls = 10;

struct ElementIcon {
  int32_t element;
  uint32_t iconId;
};
constexpr ElementIcon kElementIcons[] = {
    {1, 9900003}, {2, 9900001}, {3, 9900006}, {4, 9900005}, {5, 9900004}, {6, 9900002},
};

// The soul skill's faction requirement (the faction byte + 1, -1 none).
int32_t SkillFactionRequirement(const SkillEntry& skill) {
  return skill.value16;
}

}  // namespace

// Gives 1 when the faction fits, 2 when it is the wrong one and 3 when the character has none but
// the skill needs one. Byte 0 fits requirement 1 and fails 2 with a result of 2; byte 2 fits any
// requirement.
int32_t SoulSkillFactionCheck(uint8_t factionByte, const SkillEntry& skill) {
  const int32_t r = SkillFactionRequirement(skill);
  // 255 has to be caught before the signed cast below, which would turn it into -1 and compare 0
  // with the requirement.
  if (factionByte == 255) return r == -1 ? 1 : 3;
  if (r == -1) return 1;
  if (static_cast<int8_t>(factionByte) + 1 == r) return 1;
  if (factionByte == 2) return 1;
  return 2;
}

// 0 stands for no icon, the same value FillSoulSlotInfo stores when there is no bonus.
uint32_t SoulElementIconId(int32_t element) {
  for (const ElementIcon& e : kElementIcons)
    if (e.element == element) return e.iconId;
  return 0;
}

// A skill starts at level 1 when it opens and gains one per soul level up to its cap of 20 for
// step 0 or 8 for the others. Step 4 opens at soul level 7: soul level 6 gives 0, 10 gives 4, and
// 14 or more gives 8. Steps 0 and 1 open at level 1, so there the soul level itself is the answer.
int32_t MusaWindow::GetSoulSkillLevel(int32_t step) const {
  if (GetMusaStatePort().LocalPlayer() == nullptr || step == -1) return 0;
  const SoulSlot* slot = SlotAt(m_nSelectedSlot);
  if (slot == nullptr || FindSoulDef(slot->id) == nullptr) return 0;
  const int32_t cap = step == 0 ? 20 : 8;
  const int32_t need = AbsInt(2 * step - 1);
  const int32_t lvl = slot->level;
  if (lvl < need) return 0;
  const int32_t d = lvl - need;
  if (d >= cap) return cap;
  return need >= 3 ? d + 1 : lvl;
}

// Returns 1 for usable, 0 for no slot or too low a level, -1 for a missing record, and 2 or 3 from
// the faction check. A whisper-of-monster map answers 1 before the slot is even looked at.
int32_t MusaWindow::CheckSoulSkillLevel(uint8_t useEquippedSlot, int32_t step) const {
  MusaStatePort& state = GetMusaStatePort();
  const int32_t need = AbsInt(2 * step - 1);
  const SoulSlot* slot = SlotAt(useEquippedSlot != 0 ? m_nEquippedSlot : m_nSelectedSlot);
  if (state.OnWhisperOfMonsterMap()) return 1;
  if (slot == nullptr || slot->level < need) return 0;
  // Steps 0 to 3 carry no faction requirement here; later ones are checked against their skill
  // record.
  if (step <= 3) return 1;
  const SoulDef* def = FindSoulDef(slot->id);
  if (def == nullptr) return -1;
  const SkillEntry* skill = GetSkillTable().Find(def->skillBase + step);
  if (skill == nullptr) return -1;
  const int32_t faction = SoulSkillFactionCheck(state.FactionByte(), *skill);
  // A completed quest lifts only result 2, the wrong faction; a character without a faction keeps
  // 3.
  if (faction != 2) return faction;
  if (state.QuestCompleted(MusaWindow::kFactionQuestA) ||
      state.QuestCompleted(MusaWindow::kFactionQuestB))
    return 1;
  return 2;
}

void MusaWindow::ShowSoul(uint8_t asEquipped, int32_t soulId) {
  MusaStatePort& state = GetMusaStatePort();
  const CGUIDialog* window = FindDialog(kSoulWindow);
  CGUIListBoxSCol* list = window != nullptr ? window->GetSColListBox(kSkillPageList) : nullptr;
  // Emptied ahead of the early returns, so none of them leaves the previous soul's skills listed.
  if (list != nullptr) list->RemoveAllItems();
  if (soulId == -1) {
    m_nIllustFrame = -1;
    m_nIllustFillFrame = -1;
    return;
  }
  if (state.GradeByte() < kGradeForSouls) {
    m_nEquippedSlot = -1;
    m_nSelectedSlot = -1;
    m_nTargetSlot = -1;
    return;
  }
  const SoulDef* def = FindSoulDef(soulId);
  if (def == nullptr) return;
  // Reset before the search, so a soul without an entry in m_aFrames does not keep the last soul's
  // picture.
  m_nIllustFrame = -1;
  m_nIllustFillFrame = -1;
  for (const SoulFrames& frames : m_aFrames) {
    if (frames.id != soulId) continue;
    m_nIllustFrame = frames.illust;
    m_nIllustFillFrame = frames.fill;
    break;
  }
  for (int32_t k = 0; k < kSteps; ++k) {
    const int32_t skillId = def->skillBase + k;
    if (list != nullptr) list->AddItem(static_cast<uint32_t>(skillId));
    if (asEquipped != 0) state.SetSoulSkill(k, skillId, GetSoulSkillLevel(k));
  }
}

void MusaWindow::FillSoulSlotInfo(int32_t soulId) {
  MusaStatePort& state = GetMusaStatePort();
  const jObject_MyPlayer* player = state.LocalPlayer();
  const SoulDef* def = FindSoulDef(soulId);
  int32_t element = 0;
  // The order matters: def is checked before it is read, and the port call fills element before
  // the comparisons. The bonus needs soul form and a bound card whose nonzero element equals the
  // soul's; otherwise flag and icon are cleared.
  if (player != nullptr && player->m_soulForm != 0 && def != nullptr &&
      state.BoundSeanceCardElement(&element) && element == def->element && element != 0) {
    m_bElementBonus = 1;
    m_bElementPulseUp = 1;
    m_nElementIconId = SoulElementIconId(element);
    return;
  }
  m_bElementBonus = 0;
  m_nElementIconId = 0;
}

}  // namespace vaelmoor
