/*
 * Forwards each operation to the local player or to another player, whichever pointer is set. The
 * constructors set at most one of them, so the paired ifs in the setters never both act. With
 * neither set, the setters do nothing and the getters answer null, zero or, for a target entry,
 * -1.
 */
#include "objects/skill_caster.h"

#include "objects/my_player_object.h"
#include "objects/player_object.h"

namespace vaelmoor {

jObject* SkillCaster::Object() const {
  if (own_ != nullptr) return own_;
  return other_;
}

void SkillCaster::SetPendingEffectKind(int16_t kind) {
  if (own_ != nullptr) own_->SetPendingSkillB(kind);
  if (other_ != nullptr) other_->m_effectKind2 = kind;
}

void SkillCaster::SetPendingAction(int32_t skillId, int8_t level) {
  if (own_ != nullptr) own_->SetPendingAction(skillId, level);
  if (other_ != nullptr) {
    other_->m_skillId = skillId;
    other_->m_skillLevel = level;
  }
}

// No effect kind is passed here, so SetPendingEffectKind has to come first.
jObject_Effect* SkillCaster::LaunchPendingEffect(uint8_t targetKind, int32_t targetX,
                                                 int32_t targetY, int32_t x, int32_t y) {
  if (own_ != nullptr) return own_->SpawnSecondStepEffect(targetKind, targetX, targetY, x, y);
  if (other_ != nullptr) return other_->SpawnSkillEffectToPoint(targetKind, targetX, targetY, x, y);
  return nullptr;
}

// The local launch takes the id unsigned, so -1 arrives there as 65535. The other player's launch
// gets the flag as a bool and no value.
jObject_Effect* SkillCaster::LaunchTargetedEffect(uint8_t targetKind, int16_t targetId, int32_t x,
                                                  int32_t y, uint8_t flag, int32_t skillId,
                                                  int32_t kind, int32_t value) {
  if (own_ != nullptr)
    return own_->SpawnHandProjectile(targetKind, static_cast<uint16_t>(targetId), x, y, flag,
                                     skillId, kind, value);
  if (other_ != nullptr)
    return other_->SpawnSkillEffect(targetKind, targetId, x, y, flag != 0, skillId, kind);
  return nullptr;
}

// The unsigned cast keeps the result in 0 to 255: step 0x0103 reads as 3.
int32_t SkillCaster::ActionStepLowByte() const {
  if (own_ != nullptr) return static_cast<uint8_t>(own_->m_wActionStep);
  if (other_ != nullptr) return static_cast<uint8_t>(other_->GetActionStepB());
  return 0;
}

// The local player keeps 16 bits. For another player 200 is stored as -56, whose low byte is still
// 200.
void SkillCaster::SetActionStep(int32_t step) {
  if (own_ != nullptr) own_->m_wActionStep = static_cast<uint16_t>(step);
  if (other_ != nullptr) other_->m_skillStage = static_cast<int8_t>(step);
}

uint8_t SkillCaster::TargetKindByte() const {
  if (own_ != nullptr) return own_->m_targetKind;
  return other_ != nullptr ? other_->m_targetKind : uint8_t{0};
}

// The range check comes before either list is touched and uses the one bound for both player
// classes.
int16_t SkillCaster::TargetEntry(int32_t index) const {
  if (index < 0 || index >= jObject_Player::kTargetIds) return -1;
  const auto i = static_cast<size_t>(index);
  if (own_ != nullptr) return own_->m_targetIds[i];
  return other_ != nullptr ? other_->m_targetIds[i] : int16_t{-1};
}

// Both outputs are written before the kind test, so they are set on every path and must not be
// null. With kind 4, entry 10025 gives kind 2 and id 25, entry 25 gives kind 1 and id 25, and -1
// stays kind 4 with id -1.
void SkillCaster::FirstTarget(uint8_t* kind, int16_t* id) const {
  const uint8_t kind_byte = TargetKindByte();
  const int16_t v = TargetEntry(0);
  *kind = kind_byte;
  *id = v;
  if (kind_byte != 4) return;
  if (v >= 10000) {
    *kind = 2;
    *id = static_cast<int16_t>(v - 10000);
  } else if (v >= 0) {
    *kind = 1;
  }
}

float SkillCaster::LevelValue() const {
  if (own_ != nullptr) return own_->m_fSkillValue;
  return other_ != nullptr ? other_->m_skillParamF : 0.0f;
}

}  // namespace vaelmoor
