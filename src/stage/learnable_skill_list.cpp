/*
 * Rebuilds the skill learning window's list from the skill table. The own character is first
 * turned into bit masks by LearnerMasksOf, the window's mode into one wanted kind mask by
 * ModeKindMask, and FillLearnableSkillList then tests each record against both. What passes is
 * sorted by level and added as text rows, each with the record's bytes as user data.
 */
#include "stage/learnable_skill_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/learn_skill_ids.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_record_helpers.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// The record's fields between its key and its texts, in record order.
uint8_t RequiredLevelOf(const TB_LEARNSKILL& r) {
  return r.cells04[0];
}
uint8_t KindMaskOf(const TB_LEARNSKILL& r) {
  return r.cells04[1];
}
// Two bytes joined low byte first: 0x34 then 0x12 give 0x1234. Bit n stands for job n, matching
// jobBit.
uint16_t JobMaskOf(const TB_LEARNSKILL& r) {
  return static_cast<uint16_t>(r.cells04[2] | (r.cells04[3] << 8));
}
uint8_t SubJobMaskOf(const TB_LEARNSKILL& r) {
  return r.cells04[4];
}

// The learner's masks. The job is the first job byte; the second job byte is the sub-job (-1
// none) and, when set, also the first advancement; the profile byte kept after the faction and
// the third and fourth job bytes are the second to fourth advancements.
struct LearnerMasks {
  uint16_t jobBit = 0;
  uint16_t subBit = 0;
  uint8_t kindMask = 0;
};

LearnerMasks LearnerMasksOf(const OwnCharacter& c) {
  const int32_t job = c.job1;
  const int32_t sub_job = static_cast<int8_t>(c.job2);
  // A sub-job of -1 becomes 0 here, so having none does not count as the first advancement.
  const std::array<int32_t, 4> advancements = {
      sub_job == -1 ? 0 : sub_job, static_cast<int8_t>(c.profileByte2),
      static_cast<int8_t>(c.profileByte3), static_cast<int8_t>(c.profileByte4)};
  LearnerMasks m;
  // Shifts past 15 leave nothing in 16 bits.
  m.jobBit = job < 16 ? static_cast<uint16_t>(1u << job) : 0;
  // Moved up by one so that no sub-job has a bit of its own: -1 gives 1, 0 gives 2, 3 gives 16.
  // The record's mask has eight bits, so a sub-job above 6 matches no record.
  m.subBit = sub_job + 1 >= 0 && sub_job + 1 < 16 ? static_cast<uint16_t>(1u << (sub_job + 1)) : 0;
  m.kindMask = job != 0 ? 3 : 1;
  if (sub_job != -1) m.kindMask |= 4;
  // Advancements one to four set 8, 16, 32 and 64. A job other than 0 with sub-job 2 and no
  // further advancement ends at 3 + 4 + 8 = 15.
  for (size_t k = 0; k < advancements.size(); ++k)
    if (advancements[k] != 0) m.kindMask |= static_cast<uint8_t>(8u << k);
  return m;
}

// The kind mask a record of the mode has; 0 lists nothing.
uint8_t ModeKindMask(int32_t mode) {
  // The masks use the learner's advancement bits: 120 is 8 + 16 + 32 + 64, 96 is 32 + 64, and 64
  // is the fourth alone.
  switch (mode) {
    case 2:
      return 120;
    case 3:
      return 96;
    case 4:
      return 64;
    default:
      return 0;
  }
}

template <size_t N>
bool TabHolds(const std::array<SkillData, N>& tab, int32_t skill) {
  return std::any_of(tab.begin(), tab.end(), [skill](const SkillData& s) { return s.id == skill; });
}

bool ModeTabHolds(const OwnSkills& skills, int32_t mode, int32_t skill) {
  if (mode == 2) return TabHolds(skills.skillTab3, skill);
  if (mode == 3) return TabHolds(skills.skillTab11, skill);
  // Only mode 4 gets here, because the caller returns early for modes without a kind mask.
  return TabHolds(skills.skillTab12, skill);
}

}  // namespace

int32_t FillLearnableSkillList(MyStage& stage) {
  CGUIDialog* learning = FindDialog(kLearnSkillDialogId);
  CGUIListControl* list = learning != nullptr ? learning->GetListControl(kLearnSkillList) : nullptr;
  if (list == nullptr) return 0;
  // The old rows go before the mode and table checks, so a return of 0 from those checks leaves an
  // empty list, not a stale one.
  for (auto& row : list->rows) row->userData.clear();
  list->RemoveAllRows();
  const int32_t mode = stage.WindowsData().LearnSkillMode;
  const uint8_t wanted = ModeKindMask(mode);
  if (wanted == 0 || g_pLearnSkillTbl == nullptr || g_pMyInfoState == nullptr) return 0;
  const OwnCharacter& own = g_pMyInfoState->Character();
  const LearnerMasks masks = LearnerMasksOf(own);
  std::vector<const TB_LEARNSKILL*> found;
  for (const auto& [key, record] : g_pLearnSkillTbl->Records()) {
    const TB_LEARNSKILL& r = *record;
    // The learner needs just one bit in common with each mask, but the record's kind mask must
    // equal the wanted one exactly. In mode 3 a record of 64 is skipped even for a learner who has
    // that bit.
    if (RequiredLevelOf(r) > own.level || (masks.kindMask & KindMaskOf(r)) == 0 ||
        (masks.jobBit & JobMaskOf(r)) == 0 || (masks.subBit & SubJobMaskOf(r)) == 0 ||
        KindMaskOf(r) != wanted || ModeTabHolds(g_pMyInfoState->Skills(), mode, key))
      continue;
    found.push_back(&r);
  }
  // Stable, so records that compare equal stay in table order.
  std::stable_sort(found.begin(), found.end(), LessByLevelByte);
  const char16_t* lead = StringText(1015556);
  for (const TB_LEARNSKILL* qualifying : found) {
    const TB_LEARNSKILL& r = *qualifying;
    const char16_t* name = g_pLearnSkillTbl->TextOf(r.szTexts[0]);
    const std::u16string text =
        FormatW(u"[%s%3d  %s]", std::u16string_view(lead != nullptr ? lead : u""),
                static_cast<int32_t>(RequiredLevelOf(r)),
                std::u16string_view(name != nullptr ? name : u""));
    // Without the skip, rows.back() would be the previous row and its record would be overwritten.
    if (Failed(list->AddRow(text, 0xFFFFFFFF, 0, 0))) continue;
    std::vector<uint8_t>& data = list->rows.back()->userData;
    data.resize(sizeof r);
    std::memcpy(data.data(), &r, sizeof r);
  }
  return list->GetRowCount();
}

}  // namespace vaelmoor
