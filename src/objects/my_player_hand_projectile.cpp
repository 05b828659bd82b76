// The projectile a skill step throws from the own character's hand, with the follow-up sprite
// that some skills hang on it, and the second effect of a step sent to a point.

#include "objects/element_effect_kind.h"
#include "objects/my_player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/skill_follow_effect.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

jObject_Effect* jObject_MyPlayer::SpawnHandProjectile(uint8_t targetKind, uint16_t targetId,
                                                      int32_t px, int32_t py, uint8_t useGiven,
                                                      int32_t chainSkillId, int32_t givenEffectId,
                                                      int32_t givenValue) {
  using F = SkillEffectFields;
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  const int32_t kind = useGiven != 0 ? givenEffectId : m_effectKind2;
  jObject_Effect* e = spawner.SpawnMySkillEffect(*this, kind, m_skillId, 1);
  if (e == nullptr) return nullptr;
  // The given value takes the place of the cast serial that the spawner stamps.
  if (useGiven != 0) e->fxIntI = givenValue;

  e->SetPos(px, py);
  e->targetId = static_cast<int16_t>(targetId);
  e->targetKind = targetKind;
  e->fxState = static_cast<int8_t>(m_hitCount);
  e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  // The hit pass compares the arena team with fxIntF and the war side with teamB.
  e->fxIntF = m_teamA;
  e->teamB = m_sideByte;

  const int32_t travel = StepTravel();
  F::SetRange(*e, travel);
  e->moveSpeed = travel > 0 ? 20.0f : 0.0f;
  if (m_nUseSkillId == 32504) e->moveSpeed = 3.0f;
  if (m_nUseSkillId == 53103) e->moveSpeed = 10.0f;
  if (targetKind > 0) e->SetDirection(1);

  const int32_t b = m_effectKind2;
  if ((b >= 1222 && b <= 1227) || (b >= 1319 && b <= 1321)) m_nUseSkillId = -1;

  int32_t follow = kNoSkillFollow;
  if (useGiven != 0) {
    if (chainSkillId == 13207 || chainSkillId == 14107) follow = kElementSkillFollow;
  } else if (m_nUseSkillId == 6 || m_nUseSkillId == 8 || m_nUseSkillId == 9 ||
             m_nUseSkillId == 10) {
    const int32_t variant = b - 1470;
    F::Element(*e) = variant >= 0 && variant <= 5 ? static_cast<uint8_t>(variant) : 255;
  } else {
    follow = SkillFollowEffect(m_nUseSkillId);
  }
  if (follow == kElementSkillFollow)
    follow = TakesNoElementFollow(b) ? kNoSkillFollow : ElementEffectKind(m_nSkillOption1);
  if (follow <= 0) return e;

  jObject_Effect* next = spawner.AttachEffectToEffect(*e, LoadEffectSprite(follow),
                                                      GetEffectSprite(follow), follow, 0);
  if (next == nullptr) return e;
  next->SetDirection(e->GetDirection());
  if (targetKind > 0) next->SetDirection(1);
  if (follow == 2537) next->SetPos(next->GetX() + 50.0, next->GetY());
  return e;
}

jObject_Effect* jObject_MyPlayer::SpawnSecondStepEffect(uint8_t targetKind, int32_t targetX,
                                                        int32_t targetY, int32_t px, int32_t py) {
  jObject_Effect* e =
      GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, m_effectKind2, m_skillId, 1);
  if (e == nullptr) return nullptr;
  e->SetPos(px, py);
  e->targetKind = targetKind;
  e->SetMoveTarget(static_cast<float>(targetX), static_cast<float>(targetY), 0.0f);
  e->fxIntF = m_teamA;
  e->teamB = m_sideByte;
  e->fxState = 1;
  e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  const int32_t travel = StepTravel();
  SkillEffectFields::SetRange(*e, travel);
  e->moveSpeed = travel > 0 ? 32.0f : 0.0f;
  // Effect 1644 keeps the facing it was spawned with.
  if (m_effectKind2 != 1644) e->SetDirection(1);
  return e;
}

}  // namespace vaelmoor
