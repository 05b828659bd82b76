#include "state/state_player_own_state.h"

#include "net/my_guild_info.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "state/rar_oda_table.h"

namespace vaelmoor {

int32_t StatePlayerOwnState::GetBonusItemKind() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetBonusItemKind() : 0;
}

int32_t StatePlayerOwnState::GetPreviewItemKind() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetPreviewItemKind() : 0;
}

int32_t StatePlayerOwnState::GetSeriesItemStep() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetSeriesItemStep() : 0;
}

int32_t StatePlayerOwnState::GetAttackValue(int32_t slot) {
  if (g_pMyInfoState == nullptr || slot < 0 || slot > 3) return 0;
  return static_cast<int32_t>(g_pMyInfoState->Combat().attack[static_cast<size_t>(slot)]);
}

// The own guild of the messenger's guild state answer; -1 without one.
int32_t StatePlayerOwnState::MyGuildId() {
  return MyGuildInfo.guildId;
}

// Waits for: which field of the guild answer 3322 is the own guild's side (its five fields are
// the guild id, grade, alliance id, alliance code and alliance flag; none is called a side).
int32_t StatePlayerOwnState::MyGuildSide() {
  return -1;
}

// Waits for: the field message that sets the special look flag (nothing names it).
uint8_t StatePlayerOwnState::SpecialLookFlag() {
  return 0;
}

// Waits for: the internet-cafe type's place in the login reply (nothing gives it).
int32_t StatePlayerOwnState::PcBangType() {
  return 0;
}

// The skill-use map the hit reports read a cast's serial from.
void StatePlayerOwnState::RecordSkillUse(int32_t useSkillId, int32_t serial) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->SetSkillMapValue(useSkillId, serial);
}

int32_t StatePlayerOwnState::EquippedItemId(int32_t slot) {
  if (g_pMyInfoState == nullptr) return 0;
  const ItemData* record = g_pMyInfoState->ItemAt(0, slot);
  return record != nullptr && record->itemId > 0 ? record->itemId : 0;
}

int32_t StatePlayerOwnState::EquipMotionCode() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetEquipMotionCode() : 0;
}

bool StatePlayerOwnState::IsIdRecordSkill(int32_t skillId) {
  return IdRecordListContains(skillId);
}

int32_t StatePlayerOwnState::HitPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().hp : 0;
}

// Waits for: the field messages that set the skill-lock byte (nothing names them).
uint8_t StatePlayerOwnState::SkillLock() {
  return 0;
}

void StatePlayerOwnState::StoreStance(int32_t kind, int32_t ticks) {
  if (g_pMyInfoState == nullptr) return;
  g_pMyInfoState->Combat().stanceKind = kind;
  g_pMyInfoState->Combat().stanceTime = ticks;
}

}  // namespace vaelmoor
