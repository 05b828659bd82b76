#pragma once

#include <cmath>
#include <cstdint>

#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/effect_steering_port.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"

namespace vaelmoor {

// The steps the second-effect routines of another player's skill frame share: the two
// projectile spawners, placing, the chase with its fallbacks, the target mapping and the aim.
// Each step is used only on an effect that was made.
struct SecondEffectSteps {
  using F = SkillEffectFields;

  // The names the routines give to effect work fields the effect update reads.
  static float& StartX(jObject_Effect& e) { return e.fxFloatD; }
  static float& StartY(jObject_Effect& e) { return e.fxFloatE; }
  static int32_t& ShotIndex(jObject_Effect& e) { return e.fxIntA; }
  static int32_t& CornerIndex(jObject_Effect& e) { return e.fxIntK; }
  static int32_t& MoveAngle(jObject_Effect& e) { return e.heading; }
  // What the effect hands to the effect it makes when it hits.
  static uint16_t& FollowKind(jObject_Effect& e) { return e.fxShortC; }
  static uint8_t& FollowStage(jObject_Effect& e) { return e.fxFlagD; }
  static uint8_t& FollowTargetKind(jObject_Effect& e) { return e.fxFlagC; }
  static int16_t& FollowTargetId(jObject_Effect& e) { return e.fxShortA; }

  // An effect of the second kind at (px, py) with the target (kind, id); null when none.
  static jObject_Effect* Shot(jObject_Player& p, int32_t kind, int16_t id, int32_t px, int32_t py) {
    return p.SpawnSkillEffect(kind, id, px, py, false, 0, 0);
  }
  // An effect of the second kind at (sx, sy) flying to (tx, ty), with the caster's target kind.
  static jObject_Effect* ShotTo(jObject_Player& p, int32_t tx = 0, int32_t ty = 0, int32_t sx = 0,
                                int32_t sy = 0) {
    return p.SpawnSkillEffectToPoint(p.m_targetKind, tx, ty, sx, sy);
  }

  // A projectile without a target at (int(rx + ahead f), int(ry) + dy).
  static jObject_Effect* PlainShot(jObject_Player& p, double ahead, int32_t dy) {
    return Shot(p, 0, -1, static_cast<int32_t>(p.x + ahead * p.direction),
                static_cast<int32_t>(p.y) + dy);
  }
  // One projectile with the caster's target as it is, 20 ahead at chest height, at `Speed`.
  template <int32_t Speed>
  static void TargetedShot(jObject_Player& p, jObject_Effect*) {
    jObject_Effect* e =
        Shot(p, p.m_targetKind, p.m_targetIds[0], static_cast<int32_t>(p.x) + 20 * p.direction,
             static_cast<int32_t>(p.y) - 35);
    if (e == nullptr) return;
    e->moveSpeed = static_cast<float>(Speed);
    Record(*e, p);
    Link(*e, p);
  }

  // No second effect: the main effect, when there is one, takes the skill and the flag 1.
  static void MarkMainEffect(jObject_Player& p, jObject_Effect* main) {
    if (main == nullptr) return;
    NoTarget(*main);
    Hits(*main, p);
    Link(*main, p);
    F::ParamA(*main) = 1;
  }

  static int32_t Stage(const jObject_Player& p) { return p.m_skillStage; }
  static int32_t Facing(const jObject_Player& p) { return p.direction; }
  static void Place(jObject_Effect& e, const jObject_Player& p, double dx, double dy) {
    e.SetPos(p.GetX() + dx, p.GetY() + dy);
  }
  static void MoveBy(jObject_Effect& e, double dx, double dy) {
    e.SetPos(e.GetX() + dx, e.GetY() + dy);
  }
  static void Face(jObject_Effect& e, const jObject_Player& p) { e.SetDirection(p.direction); }

  // The record's effect byte (when the skill has a record) and the caster's value.
  static void Record(jObject_Effect& e, const jObject_Player& p) {
    if (const SkillEntry* r = GetSkillTable().Find(p.m_skillId)) F::SkillRecordByte(e) = r->value7;
    F::SkillParamF(e) = p.m_skillParamF;
  }
  static void Link(jObject_Effect& e, const jObject_Player& p) {
    F::SetLink(e, p.m_skillId, p.m_skillLevel);
  }
  static void Hits(jObject_Effect& e, const jObject_Player& p) { F::HitCount(e) = p.m_hitCount; }
  static void NoTarget(jObject_Effect& e) {
    e.targetKind = 0;
    e.targetId = -1;
  }
  // The caster's target kind with target slot `slot` (kind 4: a monster by id + 10000); a slot
  // outside the six is no target.
  static void Target(jObject_Effect& e, const jObject_Player& p, int32_t slot = 0) {
    if (slot < 0 || slot >= jObject_Player::kTargetIds) return NoTarget(e);
    F::SetTarget(e, p.m_targetKind, p.m_targetIds[static_cast<size_t>(slot)]);
  }
  static void TargetIfAny(jObject_Effect& e, const jObject_Player& p) {
    if (p.m_targetKind != 0) Target(e, p);
  }

  // Row `row` of the caster's skill at `level`; 0.0 without a record or for a level outside 0..40.
  static float Row(const jObject_Player& p, int32_t row, int32_t level) {
    return jObject_Player::SkillLevelValue(p.m_skillId, row, level);
  }
  static bool HasRecord(const jObject_Player& p) {
    return GetSkillTable().Find(p.m_skillId) != nullptr;
  }

  // True when the effect's target was found from (px, py); it then stands on it.
  static bool Chase(jObject_Effect& e, double px, double py) {
    return GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(px), static_cast<float>(py),
                                                     e);
  }
  static bool Chase(jObject_Effect& e, const jObject_Player& p) {
    return Chase(e, p.GetX(), p.GetY());
  }
  static void Home(jObject_Effect& e, const jObject_Player& p, float range, float speed,
                   float limit) {
    GetEffectSteeringPort().StepEffectHoming(static_cast<float>(p.x), static_cast<float>(p.y),
                                             range, speed, p.direction, e, limit);
  }
  // A chase that falls back to (S - 1) d f ahead; a found target is stood on.
  static void ChaseWithFallback(jObject_Effect& e, const jObject_Player& p, double d) {
    if (Chase(e, p))
      e.SetPos(F::TargetX(e), F::TargetY(e));
    else
      Place(e, p, (Stage(p) - 1) * d * Facing(p), 0.0);
  }
  // A chase that, when it finds nothing, aims 200 ahead and stands there (plus the offset).
  static void ChaseAhead200(jObject_Effect& e, const jObject_Player& p, double chaseX,
                            double ox = 0.0, double oy = 0.0) {
    if (Chase(e, chaseX, p.GetY())) return;
    F::TargetX(e) = static_cast<float>(p.GetX() + 200.0 * Facing(p));
    F::TargetY(e) = static_cast<float>(p.GetY());
    Place(e, p, 200.0 * Facing(p) + ox, oy);
  }

  // The direction vector from the effect to its aim point, of length 1; a point on the effect
  // gives (0, 0, 0), never NaN.
  static void AimAtTargetPoint(jObject_Effect& e) {
    const double vx = static_cast<double>(F::TargetX(e)) - e.GetX();
    const double vy = static_cast<double>(F::TargetY(e)) - e.GetY();
    const double len = std::sqrt(vx * vx + vy * vy);
    e.dirX = len > 0.0 ? static_cast<float>(vx / len) : 0.0f;
    e.dirY = len > 0.0 ? static_cast<float>(vy / len) : 0.0f;
    e.dirZ = 0.0f;
  }
  // The start point and the distance in x to the aim point as the three travel counters, then
  // the direction to the aim point.
  static void StartTowardsTargetPoint(jObject_Effect& e) {
    StartX(e) = static_cast<float>(e.GetX());
    StartY(e) = static_cast<float>(e.GetY());
    const auto d = static_cast<int32_t>(std::fabs(e.GetX() - static_cast<double>(F::TargetX(e))));
    F::ParamC(e) = d;
    F::SetRange(e, d);
    AimAtTargetPoint(e);
  }

  // The projectile's target from the first slot: kind 4 names a monster (kind 2) from 10000
  // and a player (kind 1) below; an empty slot keeps kind 4.
  static void MapTarget(const jObject_Player& p, int32_t* kind, int16_t* id) {
    *kind = p.m_targetKind;
    *id = p.m_targetIds[0];
    if (*kind == 4 && *id >= 10000) {
      *kind = 2;
      *id = static_cast<int16_t>(*id - 10000);
    } else if (*kind == 4 && *id >= 0) {
      *kind = 1;
    }
  }
  // Aims the effect at the caster's first target found through the stage's finders; a target
  // that is not found leaves the effect without one, facing the caster's way.
  static void Aim(jObject_Effect& e, const jObject_Player& p);
};

}  // namespace vaelmoor
