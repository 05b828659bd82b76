// Whether the local player is free to be taken into an outside action, and the removal of its
// finished attached effects by kind.

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "objects/aura_list_step.h"
#include "objects/free_for_action_hold.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/player_own_state_port.h"

namespace vaelmoor {

namespace {

// The war against the own war list (the guild war): 2 while it is on.
int32_t WarListState() {
  return GuildWarState;
}

}  // namespace

bool jObject_MyPlayer::IsFreeForAction(uint8_t mode) const {
  const bool m0 = mode == 0;
  const bool m1 = mode == 1;
  const int32_t skill = m_nUseSkillId;
  if (GetPlayerOwnStatePort().HitPoints() <= 0) return false;
  if (m_nBusyFrames > 0 || m_dead == 1) return false;
  if (GetTimer() != 0 && (m0 || static_cast<int8_t>(m_cSideCode) <= 0)) return false;
  if (m0 && m_nHideState != 0 && WarListState() != 2 && !IsFactionZoneEventMap(1) &&
      GetObjectStagePort().SideWarState() < 2)
    return false;
  if (m_bBraking != 0) return false;
  if (m1 && m_riding != 0) return false;
  if (m_nModeCode == 3 || skill == 32201) return false;
  if ((skill == 31304 || skill == 32304) && GetSpecialFlag() != 0) return false;
  if (GetPlayerOwnStatePort().SkillLock() == 1) return false;
  if (m1 && m_fishingLineActive == 1) return false;
  if (GetMotion() == 25 || GetMotion() == 26) return false;
  if (m1 && (m_omokSeatA != -1 || m_omokSeatB != -1)) return false;
  if (IsOneOf(skill, {10308, 11308, 10509, 11509, 33105, 13511, 14511})) return false;
  if (m0 && skill == 115) return false;
  if (m1 && (GetLinkedNameId() != 0 || m_bNotReady != 0)) return false;
  if (m_soulState != -1) return false;
  if (IsOneOf(skill, {13108, 53505, 13309, 14309})) return false;
  if (FreeForActionHeld()) return false;
  return !IsOneOf(skill, {14108, 53402});
}

void jObject_MyPlayer::RemoveAttachedEffects(int32_t kind) {
  AuraListStep::RemoveKind(m_auraEffects, kind);
}

}  // namespace vaelmoor
