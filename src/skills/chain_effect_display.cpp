/*
 * Counts updates since the last chain step and ends the chain when its window runs out. Show puts
 * Frame back to 0, and UpdateTimer raises it by one per call until it reaches Duration. The count
 * itself lives in the own state, reached through ChainCount and SetChainCount, so without that
 * state the timer only ever clears itself.
 */
#include "skills/chain_effect_display.h"

#include <cstring>

#include "core/process_owned.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/skill_tables.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "state/skill_data.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTabZeroSkills = 10;

// The chain's end switches the selected skill off: its toggle with the client's on flag.
void SendSkillOff(int32_t index, const SkillData& record) {
  const SkillEntry* skill = GetSkillTable().Find(record.id);
  const FieldMsg118 m =
      BuildFieldMsg118(0, static_cast<uint8_t>(index), static_cast<uint8_t>(record.level),
                       skill != nullptr ? skill->value8 : 0, 1, 0);
  GetFieldServer().Send(m.data(), static_cast<int32_t>(FieldMsg118::kSize));
}

}  // namespace

ChainEffectDisplay& GetChainEffectDisplay() {
  return ProcessOwned<ChainEffectDisplay>();
}

int32_t ChainCount() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().ChainCount : 0;
}

void SetChainCount(int32_t count) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Combat().ChainCount = count;
}

void ChainEffectDisplay::Show() {
  Frame = 0;
}

void ChainEffectDisplay::Reset() {
  *this = ChainEffectDisplay{};
}

void ChainEffectDisplay::UpdateTimer() {
  const int32_t count = ChainCount();
  // Recomputed on each call, so a count of 11 gives Duration 0 and ends the chain at once. From
  // Frame 0 with a valid count, 400 calls only count up and the 401st ends the chain.
  Duration = count >= 1 && count <= kMaxCount ? kWindow : 0;
  if (Duration > Frame) {
    ++Frame;
    return;
  }
  if (count < 1) {
    Frame = Duration = 0;
    return;
  }
  if (g_pMyInfoState != nullptr) {
    const int32_t selected = g_pMyInfoState->selectedSkillId();
    const auto& tab = g_pMyInfoState->Skills().skillTab0;
    for (int32_t i = 0; i < kTabZeroSkills; ++i) {
      // The first entry with the selected id settles the search, whether or not its record is on.
      if (tab[static_cast<size_t>(i)].id != selected) continue;
      const SkillData* record = g_pMyInfoState->GetSlot(0, i);
      if (record != nullptr && record->on == 1) SendSkillOff(i, *record);
      break;
    }
  }
  // With the count at 0 the next update takes the early return above, so the switch-off and the
  // sound happen once per chain.
  SetChainCount(0);
  PlaySound2D(413, "sound/Ui_Effect/con_off_1.wav", 0, 0);
  Frame = Duration = 0;
}

}  // namespace vaelmoor
