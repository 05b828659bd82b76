/*
 * Passes each call straight to the field server, the shared SkillsState or the event games port.
 */
#include "skills/skill_use_stage.h"

#include "field/field_server.h"
#include "skills/event_games_port.h"
#include "skills/skills_state.h"

namespace vaelmoor {

void SkillUseStage::SendMsg118(uint8_t tab, uint8_t index, uint8_t level, uint8_t kind, uint8_t on,
                               uint8_t extra) {
  GetFieldServer().SendMsg118(tab, index, level, kind, on, extra);
}

bool SkillUseStage::OptionByte() {
  return GetSkillsState().SkillOptionByte != 0;
}

// Overwrites the running value, even with a shorter one.
void SkillUseStage::SetGlobalCoolDown(int32_t frames) {
  GetSkillsState().GlobalCoolDown = frames;
}

// A result of -1 becomes 0xFFFFFFFF here.
uint32_t SkillUseStage::EquippedCardSlot1() {
  return static_cast<uint32_t>(GetEventGamesPort().EquippedCard(1));
}

}  // namespace vaelmoor
