// Motions 29 and 31: the volleys of the local player's skills.

#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

constexpr int16_t kNoTarget = -1;  // 65535 as a 16-bit id

}  // namespace

// Turns the stored target into the kind and id a hand projectile expects. Kind 4 packs two kinds
// into one id: 10023 becomes kind 2 with id 23, while 57 becomes kind 1 with id 57. Other positive
// kinds pass through unchanged. With no usable target the shot still flies, with kind 0 and id -1,
// sent as 65535.
void jObject_MyPlayer::FireVolleyShot() {
  // Read as signed, so a stored kind of 128 or more turns negative and counts as no target.
  const int32_t kind = static_cast<int8_t>(m_targetKind);
  const int16_t id = m_targetIds[0];
  uint8_t shotKind = 0;
  int32_t shotId = -1;
  if (kind == 4) {
    if (id >= 10000) {
      shotKind = 2;
      shotId = id - 10000;
    } else if (id >= 0) {
      shotKind = 1;
      shotId = id;
    }
  } else if (kind > 0 && id >= 0) {
    shotKind = static_cast<uint8_t>(kind);
    shotId = id;
  }
  // The shot starts 40 pixels ahead of the character and 35 above its position.
  SpawnHandProjectile(shotKind, static_cast<uint16_t>(shotId),
                      static_cast<int32_t>(x + 40.0 * GetDirection()),
                      static_cast<int32_t>(y - 35.0), 0, 0, 0, 0);
}

// Spawns the effects of several skills at set moments of the motion, then brakes and checks for
// the end. The spawning comes before FinishSkill because it reads the skill id, level, targets and
// effect kinds.
void jObject_MyPlayer::UpdateSkillMotion29() {
  HideSelf();
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  const int32_t skill = m_nUseSkillId;
  const int8_t f = GetDirection();
  const double px = GetX();
  const double py = GetY();
  // Stamps the current skill and level on an effect, so it has to run while m_nUseSkillId is still
  // set.
  const auto link = [this](jObject_Effect& e) {
    e.SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  };

  // An update that finds the hold at 19 or at 1 fires one shot, so the volley depends on the hold
  // passing each value once.
  if (skill == 32504 && (m_frameHolds[2] == 19 || m_frameHolds[2] == 1)) FireVolleyShot();

  if ((skill == 31510 || skill == 32510) && GetFrame() == 1) {
    // The first effect has no target and stands still, with its range taken from StepTravel. The
    // three shots below need a delay of exactly 1.
    if (GetDelay() <= 1) {
      if (jObject_Effect* e = SpawnOwnHitEffect(m_effectKind)) {
        e->targetKind = 0;
        e->targetId = kNoTarget;
        e->fxState = static_cast<int8_t>(m_hitCount);
        link(*e);
        e->moveSpeed = 0.0f;
        SkillEffectFields::SetRange(*e, StepTravel());
      }
    }
    if (GetDelay() == 1) {
      static constexpr int32_t kTravel[] = {7, 0, 13};
      for (int32_t k = 0; k < 3; ++k) {
        jObject_Effect* e = SpawnOwnHitEffect(m_effectKind2);
        // A failed spawn drops only this shot; the others keep their own height, range and target.
        if (e == nullptr) continue;
        e->targetKind = m_targetKind;
        e->fxState = static_cast<int8_t>(m_hitCount);
        link(*e);
        e->SetAction(0);
        e->SetDirection(f);
        e->SetLoop(0);
        e->SetScale(1.0f);
        // The shots are stacked 60, 30 and 0 pixels above the character's y, each 45 pixels ahead.
        e->SetPos(px + 45.0 * f, py - 30.0 * (2 - k));
        SkillEffectFields::SetRange(*e, kTravel[k]);
        const int16_t own = m_targetIds[static_cast<size_t>(k)];
        // A shot without a target of its own joins the first one: ids {12, -1, 40} send the three
        // shots to 12, 12 and 40.
        e->targetId = own != kNoTarget ? own : m_targetIds[0];
      }
    }
  }

  if (skill == 31504 && m_frameHolds[0] == 11) {
    jObject_Effect* a = spawner.SpawnMySkillEffect(*this, m_effectKind, m_skillId, 1);
    // Falls back to an ordinary hit effect when the skill effect could not be made.
    if (a == nullptr) a = SpawnOwnHitEffect(m_effectKind);
    if (a != nullptr) {
      a->targetKind = 0;
      a->targetId = kNoTarget;
      a->fxState = static_cast<int8_t>(m_hitCount);
      link(*a);
      const int32_t travel = StepTravel();
      SkillEffectFields::SetRange(*a, travel);
      // The effect flies only when there is a distance to cover and no second effect kind is set;
      // otherwise it stays in place.
      a->moveSpeed = travel > 0 && m_effectKind2 == 0 ? 20.0f : 0.0f;
      SkillEffectFields::NoFade(*a);
      // Clearing the kind after a successful spawn marks the first effect as spent; a failed spawn
      // leaves it stored.
      m_effectKind = 0;
    }
    if (jObject_Effect* e = SpawnSecondStepEffect(m_targetKind, 0, 0, 0, 0)) {
      e->SetAction(0);
      // The effect starts without a target and gets one below only if the skill has a target kind.
      e->targetId = kNoTarget;
      e->targetKind = 0;
      e->SetDirection(f);
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->alpha = 255.0f;
      if (m_targetKind != 0) SkillEffectFields::SetTarget(*e, m_targetKind, m_targetIds[0]);
      // When the chase finds nothing to steer to, the effect is placed by the step count, 65
      // pixels per step less 300. At px 1000 and step 8, facing right gives 1000 + 520 - 300 =
      // 1220, facing left 780.
      if (!GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(px), static_cast<float>(py),
                                                     *e)) {
        const int32_t reach = static_cast<uint8_t>(m_wActionStep) * f * 65;
        e->SetPos(static_cast<int32_t>(px + reach) - 300 * f, py - 14.0);
        e->SetMoveTarget(static_cast<float>(e->GetX()), static_cast<float>(py), 0.0f);
      }
      e->workA = 0;
    }
  }

  BrakeStep(0.5f);
  if (PlayedToEnd(*this)) FinishSkill();
}

// Same frame as motion 29: effects first, then braking and the end test.
void jObject_MyPlayer::UpdateSkillMotion31() {
  HideSelf();
  const int32_t skill = m_nUseSkillId;
  // Three hold values instead of motion 29's two, so this volley has up to three shots.
  if (skill == 32502 && (m_frameHolds[1] == 19 || m_frameHolds[1] == 10 || m_frameHolds[1] == 1))
    FireVolleyShot();

  if ((skill == 31511 || skill == 32511) && GetFrame() == 1 && GetDelay() == 1) {
    const int32_t kind = skill == 31511 ? 1535 : 1539;
    if (jObject_Effect* e =
            GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, kind, m_skillId, 1)) {
      // The position is cut to whole pixels before the 35 are taken off: y 410.8 gives 375.
      e->SetPos(static_cast<int32_t>(x), static_cast<int32_t>(y) - 35);
      // A skill absent from the table leaves the effect's ailment and fxFloatA as they were
      // spawned.
      if (const SkillEntry* r = GetSkillTable().Find(skill)) {
        e->ailmentKind = r->value7;
        e->fxFloatA = jObject_Player::SkillLevelValue(skill, 3, m_cUseSkillLevel);
      }
      // The effect carries the target kind but no particular target id.
      e->targetId = kNoTarget;
      e->targetKind = m_targetKind;
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
    }
  }

  BrakeStep(0.5f);
  if (PlayedToEnd(*this)) FinishSkill();
}

}  // namespace vaelmoor
