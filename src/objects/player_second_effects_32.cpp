// The second effects of the 32xxx and 33xxx skills: shots from above, a spread per hit, a
// homing shot with its companion, four shots converging on one point and a fixed-kind effect.

#include <algorithm>

#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;
using St = SecondEffectSteps;

// An entry with this routine still counts as found in RunSecondEffect, so the skill gets no
// default projectile either.
void Nothing(jObject_Player&, jObject_Effect*) {}

void Skill32107(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
  if (e == nullptr) return;
  const int32_t f = St::Facing(p);
  // With the caster at (400, 300) and Facing 1, the shot starts at (450, 100) and heads for (570,
  // 310): 120 across and 210 down.
  St::Place(*e, p, 50.0 * f, -200.0);
  e->SetMoveTarget(static_cast<float>(p.GetX() + 170.0 * f), static_cast<float>(p.GetY() + 10.0),
                   0.0f);
  e->moveSpeed = 28.0f;
  St::NoTarget(*e);
  St::Hits(*e, p);
  St::Record(*e, p);
  St::Link(*e, p);
}

void Skill32101(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
  if (e == nullptr) return;
  St::NoTarget(*e);
  St::Hits(*e, p);
  St::Record(*e, p);
  St::Link(*e, p);
  // Stage 1 leaves the effect where it was spawned and stage 3 moves it by 100. The shift follows
  // the effect's own direction, not the caster's facing.
  e->SetPos(e->GetX() + e->GetDirection() * (St::Stage(p) - 1) * 50.0, e->GetY());
}

void Skill33401(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
  if (e == nullptr) return;
  St::NoTarget(*e);
  St::Hits(*e, p);
  St::Link(*e, p);
  St::Place(*e, p, -10.0 * St::Facing(p), 0.0);
}

// One shot per hit, spread by the stage; the spread has four places, so four shots at most.
void Skill32305(jObject_Player& p, jObject_Effect*) {
  const int32_t s = St::Stage(p);
  // The places are symmetric about the caster: stage 3 gives -100, -50, 50 and 100, while stage 1
  // gives 0 four times, so untargeted shots coincide.
  const int32_t offsets[] = {50 - 50 * s, 25 - 25 * s, 25 * s - 25, 50 * s - 50};
  // Keeps the index into `offsets` in range whatever the hit count; zero hits make no shot.
  const int32_t shots = std::min<int32_t>(p.m_hitCount, 4);
  for (int32_t i = 0; i < shots; ++i) {
    jObject_Effect* e = St::ShotTo(p);
    if (e == nullptr) continue;
    St::Face(*e, p);
    e->moveSpeed = 30.0f;
    e->SetScale(2.0f);
    // Each shot carries a single hit, because the caster's hit count is already spent as the
    // number of shots.
    F::HitCount(*e) = 1;
    St::ShotIndex(*e) = i;
    // When Chase finds no target, the shot is put on its own fallback point, so the move below
    // then covers just 16 in y.
    if (!St::Chase(*e, p)) {
      F::TargetX(*e) = static_cast<float>(p.GetX() + St::Facing(p) * offsets[i]);
      F::TargetY(*e) = static_cast<float>(p.GetY());
      e->SetPos(F::TargetX(*e), F::TargetY(*e));
    }
    e->SetMoveTarget(F::TargetX(*e), F::TargetY(*e) + 16.0f, 0.0f);
  }
}

void Skill32209(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  const int32_t f = St::Facing(p);
  St::Face(*e, p);
  e->moveSpeed = 15.0f;
  e->SetScale(2.0f);
  F::NoFade(*e);
  St::Place(*e, p, 28.0 * f, -30.0);
  St::Target(*e, p);
  St::Hits(*e, p);
  // The companion is optional: if it is not made, the main shot still homes. Its place is mirrored
  // by the caster's facing, but its direction is fixed at 1.
  if (jObject_Effect* c = GetSkillEffectSpawnPort().AttachEffectToEffect(
          *e, LoadEffectSprite(1286), GetEffectSprite(1286), jObject_Effect::kUnpinnedFollowKind,
          3)) {
    St::Place(*c, p, 90.0 * f, -30.0);
    c->SetDirection(1);
    c->SetLoop(0);
    c->SetScale(2.0f);
  }
  St::Home(*e, p, 28.0f, 30.0f, 500.0f);
}

void Skill32409(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  St::NoTarget(*e);
  St::Face(*e, p);
  e->moveSpeed = 30.0f;
  St::Hits(*e, p);
  e->alpha = 1.0f;
  St::Place(*e, p, 0.0, -20.0);
  // The stage is read as an unsigned byte here.
  const int32_t stage = static_cast<uint8_t>(p.m_skillStage);
  // Start and end are both 20 above the caster, so the flight is level; stage 3 reaches 150 ahead.
  e->SetMoveTarget(static_cast<float>(p.GetX() + St::Facing(p) * stage * 50.0),
                   static_cast<float>(p.GetY() - 20.0), 0.0f);
}

void Skill33407(jObject_Player& p, jObject_Effect*) {
  St::PlainShot(p, 1.0, 0);
}

void Skill33511(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  // The level and the record come from the spawned effect, not from the caster's fields. Without a
  // record the speed is set to 0 and the other skill values stay as the spawn left them.
  const int32_t level = F::SkillLevel(*e);
  if (const SkillEntry* r = GetSkillTable().Find(e->skillId)) {
    e->moveSpeed = St::Row(p, 3, level);
    F::SkillParamF(*e) = St::Row(p, 4, level);
    F::SkillRecordByte(*e) = r->value7;
    // The row is multiplied before the cast drops the fraction, so 2.5 becomes 125 and not 100.
    F::ParamA(*e) = static_cast<int32_t>(St::Row(p, 2, level) * 50.0f);
  } else {
    e->moveSpeed = 0.0f;
  }
  const int32_t f = St::Facing(p);
  St::Face(*e, p);
  St::Hits(*e, p);
  St::Target(*e, p);
  if (!St::Chase(*e, p.GetX(), p.GetY() - 30.0)) {
    F::TargetX(*e) = static_cast<float>(p.GetX() + 20.0 * f);
    F::TargetY(*e) = static_cast<float>(p.GetY() - 30.0);
  }
  // Runs whether or not Chase found a target, so the shot starts 20 ahead and 30 up in both cases.
  // The fallback target point above is this same spot.
  St::Place(*e, p, 20.0 * f, -30.0);
}

// The point the four corner shots of 32508 meet at; a target that is not found gives the point
// in front of the caster rather than the map's corner.
void ConvergencePoint(const jObject_Player& p, int32_t* tx, int32_t* ty) {
  // Only the first target id counts. Kinds other than 1 and 2 are not searched and end at the
  // point in front.
  const int16_t id = p.m_targetIds[0];
  ObjectPoolPort& pool = GetObjectPoolPort();
  const jObject* at = nullptr;
  if (p.m_targetKind == 2) {
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && at == nullptr; ++i) {
      const jObject_Monster* m = pool.GetMonster(i);
      if (m != nullptr && m->GetServerId() == id) at = m;
    }
  } else if (p.m_targetKind == 1) {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots && at == nullptr; ++i) {
      const jObject_Player* other = pool.GetPlayer(i);
      if (other != nullptr && other->GetServerId() == id) at = other;
    }
    // The id of the local character may match no pool player, or one still at (0, 0); its own
    // object then gives the position.
    const bool unplaced = at == nullptr || (at->GetX() == 0.0 && at->GetY() == 0.0);
    if (unplaced && id == MyCharacterId) {
      if (const jObject_MyPlayer* own = pool.GetMyPlayer()) at = own;
    }
  }
  // With nothing found, a caster at (500, 300) with Facing 1 gives the point (600, 265).
  if (at != nullptr) {
    *tx = static_cast<int32_t>(at->GetX());
    *ty = static_cast<int32_t>(at->GetY());
    return;
  }
  *tx = static_cast<int32_t>(p.GetX()) + 100 * St::Facing(p);
  *ty = static_cast<int32_t>(p.GetY()) - 35;
}

// One start around the meeting point. dx and dy are added to that point without mirroring; only
// the angle depends on the effect's direction, and the two angles of a corner lie 180 apart.
struct Corner {
  float angleRight;
  float angleLeft;
  float speed;
  int32_t dx;
  int32_t dy;
  int32_t delay;
};

void Skill32508(jObject_Player& p, jObject_Effect*) {
  constexpr Corner kCorners[] = {
      {50.0f, -130.0f, 20.0f, -100, -160, 5},
      {-130.0f, 50.0f, 15.0f, 100, 90, 20},
      {130.0f, -50.0f, 15.0f, 105, -165, 35},
      {-50.0f, 130.0f, 20.0f, -100, 80, 50},
  };
  int32_t tx = 0;
  int32_t ty = 0;
  // Worked out once before the loop, so the four shots share one meeting point.
  ConvergencePoint(p, &tx, &ty);
  for (int32_t i = 0; i < 4; ++i) {
    jObject_Effect* e = St::Shot(p, p.m_targetKind, p.m_targetIds[0], tx, ty);
    if (e == nullptr) continue;
    St::Target(*e, p);
    e->SetAction(1);
    // Must come before the angle is chosen below, which reads the effect's direction.
    St::Face(*e, p);
    St::Hits(*e, p);
    e->alpha = 255.0f;
    const Corner& c = kCorners[i];
    e->moveSpeed = c.speed;
    St::CornerIndex(*e) = i;
    F::ParamC(*e) = c.delay;
    e->SetAngle(e->GetDirection() > 0 ? c.angleRight : c.angleLeft);
    // For a meeting point of (600, 265) the first corner starts at (500, 105).
    e->SetPos(tx + c.dx, ty + c.dy);
    e->SetMoveTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    F::SetRange(*e, 600);
  }
}

void Skill33402(jObject_Player& p, jObject_Effect*) {
  // The kind is fixed, so m_effectKind2 matters here only as the check in RunSecondEffect that it
  // is above zero.
  jObject_Effect* e = S::Spawn(p, 1952);
  if (e == nullptr) return;
  F::SkillParamF(*e) = p.m_skillParamF;
  St::Place(*e, p, 30.0 * St::Facing(p), 0.0);
  St::Face(*e, p);
  e->fading = 1;
  St::NoTarget(*e);
  St::Hits(*e, p);
  St::Link(*e, p);
  S::RecordByte(*e, 33402);
  F::ParamA(*e) = p.workA;
  e->alphaStep = 0.0f;
  e->moveSpeed = 0.0f;
  e->SetScale(1.0f);
}

constexpr SecondEffectEntry k32And33[] = {
    {32107, Skill32107},
    {32101, Skill32101},
    {32207, St::MarkMainEffect},
    {33401, Skill33401},
    {32305, Skill32305},
    {32209, Skill32209},
    {32409, Skill32409},
    {33407, Skill33407},
    {33511, Skill33511},
    {32501, St::TargetedShot<30>},
    {33504, Nothing},
    {32502, Nothing},
    {32504, Nothing},
    {32508, Skill32508},
    {33402, Skill33402},
};

}  // namespace

// The array has static storage, so the span and the entry pointers taken from it stay valid.
std::span<const SecondEffectEntry> SecondEffects32And33() {
  return k32And33;
}

}  // namespace vaelmoor
