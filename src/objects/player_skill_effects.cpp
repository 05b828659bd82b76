// The skill effects another player casts, and the set-up steps every skill step shares.

#include <cmath>

#include "gamedata/skill_tables.h"
#include "objects/element_effect_kind.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/skill_follow_effect.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

// Column 0 of a level row is its leading whole number, columns 1..40 its values.
constexpr int32_t kLevelColumns = 41;

// Stage 1 gives a range of 0, stage 4 gives 150, and stage 0 gives -50. The spawns below treat a
// range that is not above 0 as "does not travel".
int32_t StageRange(int8_t stage) {
  return 50 * stage - 50;
}

}  // namespace

// Level 0 reads the row's leading number, level 1 reads values[0] and level 40 reads values[39].
// An unknown skill, row or level gives 0, which looks like a real value of 0, so a caller that
// must tell them apart looks the skill up itself first.
float jObject_Player::SkillLevelValue(int32_t skillId, int32_t row, int32_t level) {
  const SkillEntry* entry = GetSkillTable().Find(skillId);
  // The skill level is a server byte: only the row's own columns are read.
  if (entry == nullptr || row < 0 || level < 0 || level >= kLevelColumns) return 0.0f;
  // The cast cannot wrap, because negative rows have already been turned away above.
  if (static_cast<size_t>(row) >= entry->rows.size()) return 0.0f;
  const SkillLevelRow& r = entry->rows[static_cast<size_t>(row)];
  return level == 0 ? static_cast<float>(r.value) : r.values[level - 1];
}

void jObject_Player::LinkEffect(jObject_Effect& effect) const {
  F::SetLink(effect, m_skillId, m_skillLevel);
  F::SkillParamF(effect) = m_skillParamF;
}

// One target kind is shared by all the slots of m_targetIds, so only the id depends on the index.
// An index outside the array leaves the effect's target as it was.
void jObject_Player::TargetEffect(jObject_Effect& effect, int32_t index) const {
  if (index < 0 || index >= kTargetIds) return;
  F::SetTarget(effect, m_targetKind, m_targetIds[static_cast<size_t>(index)]);
}

// With byKind set, the effect kind comes from the kind argument and the follow effect from
// followSkill; otherwise both come from the player's own m_effectKind2 and m_skillId. Returns null
// when the spawn fails, and the caller may place the returned effect further.
jObject_Effect* jObject_Player::SpawnSkillEffect(int32_t targetKind, int16_t targetId, int32_t px,
                                                 int32_t py, bool byKind, int32_t followSkill,
                                                 int32_t kind) {
  const int32_t k = byKind ? kind : m_effectKind2;
  // Written before the spawn, so it holds the chosen kind even when null is returned.
  m_weaponClass = k;
  jObject_Effect* e =
      GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, k, m_attackSkillId, 1);
  if (e == nullptr) return nullptr;
  e->SetPos(px, py);
  e->targetKind = static_cast<uint8_t>(targetKind);
  e->targetId = targetId;
  F::HitCount(*e) = m_hitCount;
  F::SetLink(*e, m_skillId, m_skillLevel);
  F::LookA(*e) = static_cast<int8_t>(m_look5);
  F::LookB(*e) = static_cast<int8_t>(m_look4);
  // Stage 3 gives a range of 100 and a speed of 20; stage 1 gives 0 for both, so the effect stays
  // where it was put.
  const int32_t range = StageRange(m_skillStage);
  F::SetRange(*e, range);
  e->moveSpeed = range > 0 ? 20.0f : 0.0f;
  // These two speeds replace the one chosen from the range, so both skills move at 3 or 10 even at
  // stage 1.
  if (m_skillId == 32504) e->moveSpeed = 3.0f;
  if (m_skillId == 53103) e->moveSpeed = 10.0f;
  if (targetKind > 0) e->SetDirection(1);
  // Without a record the byte stays as the spawn made it.
  if (const SkillEntry* r = GetSkillTable().Find(m_skillId)) F::SkillRecordByte(*e) = r->value7;
  F::SkillParamF(*e) = m_skillParamF;

  // Second kinds 1222..1227 and 1319..1321 carry no skill of their own.
  const bool noSkill = (m_effectKind2 >= 1222 && m_effectKind2 <= 1227) ||
                       (m_effectKind2 >= 1319 && m_effectKind2 <= 1321);
  // This 0 only steers the choice of the follow effect; the link set above still carries the real
  // skill id.
  const int32_t skill = noSkill ? 0 : m_skillId;
  int32_t follow = -1;
  if (byKind) {
    if (followSkill == 13207 || followSkill == 14107) follow = kElementSkillFollow;
  } else if (skill == 6 || skill == 8 || skill == 9 || skill == 10) {
    // Kinds 1470 to 1475 map to elements 0 to 5, so 1473 gives 3; any other kind stores 255. These
    // skills get no follow effect.
    const int32_t element = m_effectKind2 - 1470;
    F::Element(*e) = element >= 0 && element <= 5 ? static_cast<uint8_t>(element) : 255;
  } else {
    follow = SkillFollowEffect(skill);
  }
  // kElementSkillFollow is a marker, not an effect kind. It has to become the player's element
  // effect, or -1 for types that take none, before the attach below.
  if (follow == kElementSkillFollow)
    follow = TakesNoElementFollow(e->typeId) ? -1 : ElementEffectKind(m_element);
  if (follow > 0) {
    jObject_Effect* next = GetSkillEffectSpawnPort().AttachEffectToEffect(
        *e, LoadEffectSprite(follow), GetEffectSprite(follow), follow, 0);
    if (next != nullptr) {
      next->SetDirection(e->GetDirection());
      if (targetKind > 0) next->SetDirection(1);
    }
  }
  return e;
}

// Sends the effect to a map point instead of an object: the target id is not written, the hit
// count is fixed at 1 and no follow effect is attached.
jObject_Effect* jObject_Player::SpawnSkillEffectToPoint(uint8_t targetKind, int32_t tx, int32_t ty,
                                                        int32_t px, int32_t py) {
  jObject_Effect* e =
      GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, m_effectKind2, m_attackSkillId, 1);
  if (e == nullptr) return nullptr;
  e->SetPos(px, py);
  e->targetKind = targetKind;
  e->SetMoveTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
  F::HitCount(*e) = 1;
  F::SetLink(*e, m_skillId, m_skillLevel);
  F::LookA(*e) = static_cast<int8_t>(m_look5);
  F::LookB(*e) = static_cast<int8_t>(m_look4);
  const int32_t range = StageRange(m_skillStage);
  F::SetRange(*e, range);
  e->moveSpeed = range > 0 ? 32.0f : 0.0f;
  // Kind 1644 keeps the facing the spawn gave it.
  if (m_effectKind2 != 1644) e->SetDirection(1);
  return e;
}

// The first argument is ignored and the kind is fixed at 1704. Facing right at (400, 300) with no
// offsets, the effect starts at (450, 260); with distance 200, height 30 and factor 1 it heads for
// (600, 290). The offsets shift the start only, not the destination.
jObject_Effect* jObject_Player::SpawnArcEffect(int32_t, float distance, float height,
                                               float arcSpeed, float arcScale, float arcAlpha,
                                               float facingFactor, float depth, int32_t offsetX,
                                               int32_t offsetY) {
  jObject_Effect* e =
      GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, 1704, m_attackSkillId, 1);
  if (e == nullptr) return nullptr;
  const double px = GetX();
  const double py = GetY();
  e->SetPos(px + offsetX + direction * 50.0, py - 40.0 + offsetY);
  e->targetKind = 1;
  e->targetId = -1;
  F::SetRange(*e, 2000);
  e->moveSpeed = arcSpeed;
  e->SetScale(arcScale);
  e->alpha = arcAlpha;
  // The factor can turn the effect round: facing -1 with factor -1 gives 1. Truncation makes a
  // factor between -1 and 1 give direction 0.
  e->SetDirection(static_cast<int8_t>(std::trunc(direction * facingFactor)));
  e->SetMoveTarget(static_cast<float>(std::trunc(px + direction * distance * facingFactor)),
                   static_cast<float>(std::trunc(py - 40.0 + height)), depth);
  return e;
}

}  // namespace vaelmoor
