#pragma once

#include <cstdint>
#include <optional>

#include "objects/character_combat_fields.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"

namespace vaelmoor {

class MyStage;

// One character a relay message names, whichever class holds it: the local player, another
// player or a player shadow. The combat handlers read and write the shared player values through
// it; the classes keep them in their own layouts. Not owned; valid while the message is handled.
struct CombatTarget {
  jObject* body = nullptr;
  jObject_MyPlayer* own = nullptr;  // the local player
  jObject_Player* other = nullptr;  // another player, or a shadow
  jObject_PlayerShadow* shadow = nullptr;
  CharacterCombatFields* combat = nullptr;

  static CombatTarget Of(jObject_MyPlayer& player) {
    return {&player, &player, nullptr, nullptr, &player.m_combat};
  }
  static CombatTarget Of(jObject_Player& player) {
    return {&player, nullptr, &player, nullptr, &player.m_combat};
  }
  static CombatTarget Of(jObject_PlayerShadow& player) {
    return {&player, nullptr, &player, &player, &player.m_combat};
  }

  bool Local() const { return own != nullptr; }
  CharacterCombatFields& C() const { return *combat; }
  int32_t Id() const;
  int32_t& JumpState() const { return own != nullptr ? own->m_airState : other->m_airState; }
  int32_t& AttackStep() const { return own != nullptr ? own->m_actionStep : other->m_actionStep; }
  int32_t& Dead() const { return own != nullptr ? own->m_dead : other->m_dead; }
  // The damage of the last reported defence.
  int32_t& Damage() const { return own != nullptr ? own->m_lockState : other->m_lockState; }
  int32_t& HitState() const { return own != nullptr ? own->m_nHitState : combat->hitState; }
  uint8_t& Airborne() const { return own != nullptr ? own->m_bAirborne : other->m_airborne; }
  uint8_t RideMode() const { return own != nullptr ? own->m_nModeCode : other->m_rideMode; }
  uint8_t SoulForm() const { return own != nullptr ? own->m_soulForm : other->m_soulForm; }
  uint8_t& StanceByte() const { return own != nullptr ? own->m_stanceByte : combat->stanceByte; }
  // The condition code and its remaining duration (another player keeps them in its aura
  // bytes, as the movement sync does).
  uint8_t& ConditionCode() const {
    return own != nullptr ? own->m_nCondition : other->m_stanceKind;
  }
  int16_t& ConditionDuration() const {
    return own != nullptr ? own->m_wConditionFrames : other->m_stanceTimer;
  }
  int32_t Fishing() const { return own != nullptr ? own->m_fishingState : other->m_fishingState; }
  uint8_t* ElementFlags() const {
    return own != nullptr ? own->m_resultFlags : other->m_resultFlags.data();
  }
  uint8_t& FloorCheck() const { return own != nullptr ? own->m_bFloorCheck : combat->floorCheck; }
  uint8_t& KnockFlag() const { return own != nullptr ? own->m_bBraking : other->m_sliding; }
  float& KnockSpeed() const { return own != nullptr ? own->m_fBrakeSpeed : other->m_slideSpeed; }
  int32_t& GuildId() const { return own != nullptr ? own->m_guildId : other->m_guildId; }
  // The stealth byte: GetStealthFlag of the local player, IsUntargetable of the others.
  uint8_t& Stealth() const { return own != nullptr ? own->m_nHideState : other->m_untargetable; }
  // The skill the character performs and its level.
  int32_t& SkillId() const { return own != nullptr ? own->m_nUseSkillId : other->m_attackSkillId; }
  int8_t& SkillLevel() const {
    return own != nullptr ? own->m_cUseSkillLevel : other->m_skillLevel;
  }
  uint8_t& SkillStateByte() const { return own != nullptr ? own->m_hitCount : other->m_hitCount; }
  bool AnySuperArmour() const { return combat->superArmour[0] != 0 || combat->superArmour[1] != 0; }
  bool AnyAntiKnockBack() const;
  float& HorizontalSpeed() const { return body->moveSpeed; }
  float VerticalSpeed() const { return body->speed; }
  // Whole-number position, truncated toward zero.
  int32_t X() const { return static_cast<int32_t>(body->GetX()); }
  int32_t Y() const { return static_cast<int32_t>(body->GetY()); }
  int8_t Facing() const { return body->GetDirection(); }
  uint8_t Layer() const { return body->layer; }
  void SetLinkedId(int32_t index, int16_t id) const;
  void ReleaseHeldEffect() const;
};

// The character a message names by index: the local player for the own index (there and in
// use), else the first in-use player slot with that server id. The scene must exist.
std::optional<CombatTarget> FindCombatCharacter(MyStage& stage, int32_t index);

}  // namespace vaelmoor
