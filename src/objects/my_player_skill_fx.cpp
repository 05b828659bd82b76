/*
 * Gives the effect sections one short way to spawn, aim and tune the effects of the player's
 * pending skill step. The constructor copies position, facing, skill, level, step, hit count and
 * target kind, while the linked targets, the layer and the reported skill id are read from the
 * player at each call. A change to the player after construction therefore reaches only the second
 * group. The spawners hand over to the player or the spawn port, and the other helpers take the
 * effect by reference, so a caller tests the pointer in between.
 */
#include "objects/my_player_skill_fx.h"

#include <cmath>

#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kTopLevel = 40;

}  // namespace

// The step is kept in two readings: an action step of 65535 gives `step` -1 but `stepLow` 255.
MySkillFx::MySkillFx(jObject_MyPlayer& player)
    : p(player),
      X(player.GetX()),
      Y(player.GetY()),
      Xe(player.x),
      Ye(player.y),
      dir(player.GetDirection()),
      skill(player.m_nUseSkillId),
      level(player.m_cUseSkillLevel),
      step(static_cast<int16_t>(player.m_wActionStep)),
      stepLow(static_cast<uint8_t>(player.m_wActionStep)),
      hits(static_cast<int8_t>(player.m_hitCount)),
      kind(player.m_targetKind) {}

int16_t MySkillFx::T(int32_t i) const {
  if (i < 0 || i >= jObject_MyPlayer::kLinkedIds) return -1;
  return p.m_targetIds[static_cast<size_t>(i)];
}

jObject_Effect* MySkillFx::E(int32_t id, uint8_t sound) const {
  return GetSkillEffectSpawnPort().SpawnMySkillEffect(p, id, p.m_skillId, sound);
}

// The exact position is cut toward zero, so x 120.9 spawns at 120, and the facing passed is 1
// whatever `dir` holds.
jObject_Effect* MySkillFx::H(int32_t id, uint8_t soulForm) const {
  return GetSkillEffectSpawnPort().SpawnHitEffect(p.GetServerId(), id, static_cast<int32_t>(Xe),
                                                  static_cast<int32_t>(Ye), 1, p.layer, soulForm,
                                                  1);
}

// The id goes out as 16 unsigned bits, so -1 for no target arrives as 65535.
jObject_Effect* MySkillFx::P(uint8_t targetKind, int32_t targetId, int32_t x, int32_t y) const {
  return p.SpawnHandProjectile(targetKind, static_cast<uint16_t>(targetId), x, y, 0, 0, 0, 0);
}

jObject_Effect* MySkillFx::S(uint8_t targetKind, int32_t tx, int32_t ty, int32_t x,
                             int32_t y) const {
  return p.SpawnSecondStepEffect(targetKind, tx, ty, x, y);
}

jObject_Effect* MySkillFx::Follow(jObject_Effect& e, int32_t id, int32_t followKind,
                                  int32_t motion) const {
  return GetSkillEffectSpawnPort().AttachEffectToEffect(e, LoadEffectSprite(id),
                                                        GetEffectSprite(id), followKind, motion);
}

bool MySkillFx::ChaseFrom(jObject_Effect& e, double x, double y) const {
  return GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(x), static_cast<float>(y), e);
}

void MySkillFx::Home(jObject_Effect& e, float ahead, float raise) const {
  GetEffectSteeringPort().StepEffectHoming(static_cast<float>(Xe), static_cast<float>(Ye), ahead,
                                           raise, dir, e, 500.0f);
}

bool MySkillFx::HasRecord() const {
  return GetSkillTable().Find(skill) != nullptr;
}

// On false `*out` is left untouched, so a caller must preset it or test the result.
bool MySkillFx::Level(int32_t c, int32_t at, float* out) const {
  if (at < 0 || at > kTopLevel || !HasRecord()) return false;
  *out = jObject_Player::SkillLevelValue(skill, c, at);
  return true;
}

// The level comes from the effect and not from `level`, so the effect must carry its level before
// this call.
void MySkillFx::SpeedFrom(jObject_Effect& e, int32_t c, bool keepWhenMissing) const {
  float v = 0.0f;
  if (Level(c, SkillEffectFields::SkillLevel(e), &v)) {
    e.moveSpeed = v;
  } else if (!keepWhenMissing) {
    e.moveSpeed = 0.0f;
  }
}

void MySkillFx::HitByte(jObject_Effect& e) const {
  if (const SkillEntry* r = GetSkillTable().Find(skill))
    SkillEffectFields::SkillRecordByte(e) = r->value7;
}

void MySkillFx::Copy(jObject_Effect& e, int32_t i) const {
  SkillEffectFields::SetTarget(e, kind, T(i));
}

void MySkillFx::Link(jObject_Effect& e) const {
  e.SetLink(skill, static_cast<uint8_t>(level));
}

// A chase point 30 across and 40 down from the effect gives length 50 and direction (0.6, 0.8).
// The chase point must be set and the effect placed beforehand.
void MySkillFx::AimAtChasePoint(jObject_Effect& e) {
  // In single precision, as the chase point is kept: a point on the effect gives no difference.
  const float vx = e.aimX - static_cast<float>(e.GetX());
  const float vy = e.aimY - static_cast<float>(e.GetY());
  const float len = std::sqrt(vx * vx + vy * vy);
  e.dirX = len > 0.0f ? vx / len : 0.0f;
  e.dirY = len > 0.0f ? vy / len : 0.0f;
  e.dirZ = 0.0f;
}

}  // namespace vaelmoor
