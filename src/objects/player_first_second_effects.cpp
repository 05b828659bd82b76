// The second effects of the first skill ids of the chain (33111 to 31301): chased shots,
// barrages from above and volleys, one routine per skill or pair of skills.

#include <algorithm>

#include "objects/monster_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;
using St = SecondEffectSteps;

// The volleys read one target id per shot, and the list holds six.
int32_t ShotsWithTargets(const jObject_Player& p) {
  // A hit count of 8 gives 6 shots, so the index never runs past the list.
  return std::min<int32_t>(p.m_hitCount, jObject_Player::kTargetIds);
}

void FadeOutSlowly(jObject_Effect& e) {
  e.fading = 1;
  e.alphaStep = -1.0f;
}

void Skill33111(jObject_Player& p, jObject_Effect*) {
  if (p.m_shotCount >= 3) return;
  jObject_Effect* e = St::ShotTo(p);
  // Failed shots count too: a use never tries more than three.
  ++p.m_shotCount;
  if (e == nullptr) return;
  St::Face(*e, p);
  e->moveSpeed = 15.0f;
  e->SetScale(1.0f);
  F::HitCount(*e) = 1;
  St::Record(*e, p);
  St::TargetIfAny(*e, p);
  const bool found = St::Chase(*e, p);
  St::Place(*e, p, 0.0, 0.0);
  // Without a target the goal lies 50 pixels further ahead for each stage after the first: stage 1
  // aims at the caster, stage 3 at 100 ahead.
  if (!found) {
    F::TargetX(*e) = static_cast<float>(p.GetX() + (St::Stage(p) - 1) * 50.0 * St::Facing(p));
    F::TargetY(*e) = static_cast<float>(p.GetY());
  }
  // Needs the target point, which by now comes either from the chase or from the fallback above,
  // and the position set by Place.
  St::StartTowardsTargetPoint(*e);
}

void Skill61103(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  int32_t ahead = 0;
  float speed = 0.0f;
  // Distance and speed use the level the shot holds, the skill value uses the caster's level.
  // Without a record the shot gets speed 0 and keeps the hit values it was created with.
  if (const SkillEntry* r = GetSkillTable().Find(p.m_skillId)) {
    const int32_t linked = F::SkillLevel(*e);
    ahead = static_cast<int32_t>(St::Row(p, 2, linked));
    speed = St::Row(p, 3, linked);
    F::SkillRecordByte(*e) = r->value7;
    F::SkillParamF(*e) = St::Row(p, 4, p.m_skillLevel);
    F::HitCount(*e) = static_cast<int8_t>(r->value8);
  }
  e->moveSpeed = speed;
  St::Face(*e, p);
  St::Place(*e, p, ahead + 10.0 * St::Facing(p), 20.0);
  FadeOutSlowly(*e);
  St::Link(*e, p);
}

// Spawns the caster's second effect kind instead of a shot, and sets no speed. Without a record
// the effect appears 140 ahead.
void Skill62103(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
  if (e == nullptr) return;
  int32_t ahead = 0;
  if (const SkillEntry* r = GetSkillTable().Find(p.m_skillId)) {
    // Read before the link, at the level a new effect holds.
    ahead = static_cast<int32_t>(St::Row(p, 2, 1));
    F::SkillRecordByte(*e) = r->value7;
    F::SkillParamF(*e) = St::Row(p, 3, p.m_skillLevel);
    F::HitCount(*e) = static_cast<int8_t>(r->value8);
  }
  St::Face(*e, p);
  St::Place(*e, p, ahead + 140.0 * St::Facing(p), 20.0);
  FadeOutSlowly(*e);
  St::Link(*e, p);
}

void Skill62603(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, 1911);
  if (e == nullptr) return;
  St::NoTarget(*e);
  e->SetMoveTarget(0.0f, 0.0f, 0.0f);
  St::Hits(*e, p);
  St::Link(*e, p);
  // Stage 1 gives a range of 0 and stage 3 gives 100.
  F::SetRange(*e, 50 * St::Stage(p) - 50);
  St::Face(*e, p);
  if (const SkillEntry* r = GetSkillTable().Find(p.m_skillId)) {
    F::SkillRecordByte(*e) = r->value7;
    F::SkillParamF(*e) = St::Row(p, 2, p.m_skillLevel);
    e->moveSpeed = St::Row(p, 4, p.m_skillLevel);
  }
  St::Target(*e, p);
  // When the chase finds the target the effect stands right on it; otherwise it goes 250 ahead of
  // the caster and 50 up.
  if (St::Chase(*e, p))
    e->SetPos(F::TargetX(*e), F::TargetY(*e));
  else
    St::Place(*e, p, 250.0 * St::Facing(p), -50.0);
}

// A chased shot that fades slowly and stands on its target, else `fallback` steps ahead.
struct ChasedShotShape {
  bool record;            // the record's values first
  int32_t hitKind;        // > 0: a hit effect of this kind facing the shot's way
  int32_t skillParamRow;  // >= 0: the shot's value from this row of the record
  double fallback;
};

// Used by skills that differ only in their shape values. The shot is turned first because the hit
// effect copies its direction, and the target kind is cleared only after the chase has used it.
void ChasedShot(jObject_Player& p, const ChasedShotShape& c) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  if (c.record) {
    St::Record(*e, p);
    if (c.skillParamRow >= 0 && St::HasRecord(p))
      F::SkillParamF(*e) = St::Row(p, c.skillParamRow, p.m_skillLevel);
  }
  St::Face(*e, p);
  if (c.hitKind > 0) {
    if (jObject_Effect* h = S::Hit(p, c.hitKind)) h->SetDirection(e->GetDirection());
  }
  FadeOutSlowly(*e);
  St::Target(*e, p);
  St::ChaseWithFallback(*e, p, c.fallback);
  e->targetKind = 0;
  St::Hits(*e, p);
  St::Link(*e, p);
  // Set last, so the shot stands still whatever speed the calls above gave it.
  e->moveSpeed = 0.0f;
}

// Leaves the record's values out, takes its hit effect from the second effect kind and falls back
// 80 ahead instead of 30.
void Skill33207(jObject_Player& p, jObject_Effect*) {
  ChasedShot(p, {false, p.m_effectKind2, -1, 80.0});
}
void Skill33308(jObject_Player& p, jObject_Effect*) {
  ChasedShot(p, {true, 0, -1, 30.0});
}
void Skill52303(jObject_Player& p, jObject_Effect*) {
  ChasedShot(p, {true, p.m_effectKind, -1, 30.0});
}
void Skill51303(jObject_Player& p, jObject_Effect*) {
  ChasedShot(p, {true, p.m_effectKind, 4, 30.0});
}

// Close to ChasedShot, but the shot is neither turned nor faded, so the hit effect takes the
// direction the shot was created with.
void Skill52302(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  if (jObject_Effect* h = S::Hit(p, p.m_effectKind)) h->SetDirection(e->GetDirection());
  St::Target(*e, p);
  St::ChaseWithFallback(*e, p, 30.0);
  e->targetKind = 0;
  St::Hits(*e, p);
  St::Link(*e, p);
  e->moveSpeed = 0.0f;
}

// The shots down onto their marks: over each listed monster first, then in front of the caster.
// `shots` 0 takes the caster's hit count; `ownValues` gives each shot the caster's facing and
// attack skill.
void Barrage(jObject_Player& p, int32_t shots, bool ownValues) {
  const bool byHits = shots == 0;
  const int32_t count = byHits ? p.m_hitCount : shots;
  const bool right = St::Facing(p) > 0;
  auto setUp = [&](jObject_Effect& e, int32_t index) {
    // Later shots are slower: 30, 27, 24 and so on, which spreads out their arrival.
    e.moveSpeed = static_cast<float>(30 - 3 * index);
    if (ownValues) {
      F::AttackSkillId(e) = p.m_attackSkillId;
      St::Face(e, p);
    }
    St::Record(e, p);
    St::Link(e, p);
  };
  int32_t n = 0;
  int32_t rise = 200;
  if (p.m_targetKind == 2) {
    ObjectPoolPort& pool = GetObjectPoolPort();
    for (int32_t slot = 0; slot < ObjectPoolPort::kMonsterSlots; ++slot) {
      // With a fixed number of shots the rise ends the search: it runs 200, 220, 240 and stops at
      // 260, so at most three monsters are used, the same number Skill13307 asks for.
      if (byHits ? n >= count : rise >= 260) break;
      if (n >= jObject_Player::kTargetIds) break;
      const jObject_Monster* m = pool.GetMonster(slot);
      if (m == nullptr || m->inUse == 0) continue;
      // The slot must hold the monster whose id is next in the list, and n moves on only after a
      // match. The search thus takes the ids in list order while the slots go by; ids not met this
      // way leave their shots to the loop below.
      if (m->GetServerId() != p.m_targetIds[static_cast<size_t>(n)]) continue;
      const auto mx = static_cast<int32_t>(m->x);
      const auto my = static_cast<int32_t>(m->y);
      // Facing right, the shot comes down from 100 left of the monster and the current rise above
      // it to a point 20 to its right. Facing left mirrors this.
      jObject_Effect* e = right ? St::ShotTo(p, mx + 20, my, mx - 100, my - rise)
                                : St::ShotTo(p, mx - 20, my, mx + 100, my - rise);
      if (e != nullptr) setUp(*e, n);
      // Counts even when the shot could not be created, so the next one still gets its own height
      // and speed.
      ++n;
      rise += 20;
    }
  }
  const auto px = static_cast<int32_t>(p.x);
  const auto py = static_cast<int32_t>(p.y);
  // Takes up the numbering where the monsters ended. With three shots and one monster, the next
  // has j 1: it aims around 150 ahead, starts 220 up and flies at speed 27.
  for (int32_t j = n; j < count; ++j) {
    const int32_t d = 100 + 50 * j;
    const int32_t up = 200 + 20 * j;
    jObject_Effect* e = right ? St::ShotTo(p, px + d + 20, py, px + d - 100, py - up)
                              : St::ShotTo(p, px - d - 20, py, px - d + 100, py - up);
    if (e != nullptr) setUp(*e, j);
  }
}

void Skill13307(jObject_Player& p, jObject_Effect*) {
  Barrage(p, 3, true);
}
// One shot for each of the caster's hits, without the facing and attack skill that Skill13307
// copies to its shots.
void Skill10305(jObject_Player& p, jObject_Effect*) {
  Barrage(p, 0, false);
}

// One shot per listed target from above: `spacing` ahead when the target is not found, `back`
// behind the caster, `up` and `upStep` above it.
struct VolleyShape {
  double spacing;
  double back;
  double up;
  double upStep;
  float scale;
  float dropToTarget;
  bool record;
};

// Shot i belongs to target i. A shot that cannot be created skips that target, and the others keep
// their own index and spacing.
void Volley(jObject_Player& p, const VolleyShape& v) {
  const int32_t f = St::Facing(p);
  for (int32_t i = 0; i < ShotsWithTargets(p); ++i) {
    jObject_Effect* e = St::ShotTo(p);
    if (e == nullptr) continue;
    St::Face(*e, p);
    St::Target(*e, p, i);
    e->moveSpeed = 30.0f;
    if (v.scale > 0.0f) e->SetScale(v.scale);
    F::HitCount(*e) = 1;
    // Negative values lie above the caster, so a positive upStep lifts each further shot:
    // Skill32301 starts them at -350, -390, -430.
    const double up = v.up - v.upStep * i;
    if (St::Chase(*e, p)) {
      St::MoveBy(*e, -v.back * f, up);
    } else {
      // For Skill32301 facing right, the first shot without a target aims 100 ahead and starts 60
      // behind the caster, 100 - 160; the second aims at 200 and starts 40 ahead.
      const double ahead = v.spacing * (i + 1) * f;
      F::TargetX(*e) = static_cast<float>(p.GetX() + ahead);
      F::TargetY(*e) = static_cast<float>(p.GetY());
      St::Place(*e, p, ahead - v.back * f, up);
    }
    // Both branches leave a valid target point, and the goal is set from it here. dropToTarget
    // lowers only the goal, not the target point.
    e->SetMoveTarget(F::TargetX(*e), F::TargetY(*e) + v.dropToTarget, 0.0f);
    if (v.record) {
      St::Record(*e, p);
      St::Link(*e, p);
    }
  }
}

void Skill31308(jObject_Player& p, jObject_Effect*) {
  Volley(p, {90.0, 0.0, -384.0, 0.0, 1.8f, 16.0f, true});
}
void Skill32301(jObject_Player& p, jObject_Effect*) {
  Volley(p, {100.0, 160.0, -350.0, 40.0, 0.0f, 0.0f, false});
}

// The two effects are independent, so one still runs if the other could not be created. Both end
// up with the same goal, 50 pixels ahead per stage and 20 up.
void Skill52402(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* a = S::Spawn(p, 1726);
  jObject_Effect* b = St::ShotTo(p);
  const int32_t r50 = 50 * St::Stage(p) - 50;
  const auto goal = [&p](jObject_Effect& e) {
    e.SetMoveTarget(static_cast<float>(p.GetX() + 50.0 * St::Stage(p) * St::Facing(p)),
                    static_cast<float>(p.GetY() - 20.0), 0.0f);
  };
  if (b != nullptr) {
    St::NoTarget(*b);
    St::Face(*b, p);
    St::Hits(*b, p);
    St::Place(*b, p, 0.0, 0.0);
    goal(*b);
  }
  if (a != nullptr) {
    St::Place(*a, p, 0.0, 0.0);
    St::NoTarget(*a);
    a->SetMoveTarget(0.0f, 0.0f, 0.0f);
    St::Hits(*a, p);
    St::Link(*a, p);
    F::SetRange(*a, r50);
    St::Face(*a, p);
    // Stage 1 has range 0 and the effect stands still; from stage 2 on it moves at 32.
    a->moveSpeed = r50 > 0 ? 32.0f : 0.0f;
    // Replaces the first placement, so this effect starts 100 above the caster, and the goal below
    // replaces the zero move target.
    St::Place(*a, p, 0.0, -100.0);
    goal(*a);
  }
}

// A standing shot on the target, else 200 ahead; `scale` > 0 sets its scale, `lift` raises it.
void StandingShot(jObject_Player& p, float scale, double lift) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  // Placed before the chase and given the same lift there, so the shot is raised whether or not a
  // target is found.
  if (lift != 0.0) St::Place(*e, p, 0.0, lift);
  St::Face(*e, p);
  e->moveSpeed = 0.0f;
  if (scale > 0.0f) e->SetScale(scale);
  St::Hits(*e, p);
  St::TargetIfAny(*e, p);
  St::ChaseAhead200(*e, p, p.GetX(), 0.0, lift);
}

void Skill51402(jObject_Player& p, jObject_Effect*) {
  StandingShot(p, 0.0f, 0.0);
}
void Skill33202(jObject_Player& p, jObject_Effect*) {
  StandingShot(p, 0.0f, -50.0);
}
void Skill31301(jObject_Player& p, jObject_Effect*) {
  StandingShot(p, 2.0f, 0.0);
}

void Skill51202(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  // Read at the level the shot holds; without a record the extra distance is 0.
  const int32_t ahead =
      St::HasRecord(p) ? static_cast<int32_t>(St::Row(p, 3, F::SkillLevel(*e))) : 0;
  St::Face(*e, p);
  e->moveSpeed = 0.0f;
  St::Hits(*e, p);
  e->SetServerId(p.GetServerId());
  St::TargetIfAny(*e, p);
  St::ChaseAhead200(*e, p, p.GetX() + ahead, ahead, 0.0);
}

void Skill33305(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = S::Spawn(p, 1780);
  if (e == nullptr) return;
  St::NoTarget(*e);
  St::Hits(*e, p);
  St::Link(*e, p);
  e->moveSpeed = 0.0f;
  e->SetScale(1.0f);
  // Position and range both grow with the stage: at stage 2 facing left the effect stands 120 to
  // the left with a range of 200.
  St::Place(*e, p, 60.0 * St::Stage(p) * St::Facing(p), 0.0);
  F::SetRange(*e, 100 * St::Stage(p));
  St::Record(*e, p);
}

// Some skills share a routine: 14307 runs that of 13307, 11305 that of 10305 and 52202 that of
// 51202, so a change to one of these changes both skills.
constexpr SecondEffectEntry kFirst[] = {
    {33111, Skill33111}, {61103, Skill61103}, {62103, Skill62103}, {62603, Skill62603},
    {33207, Skill33207}, {13307, Skill13307}, {14307, Skill13307}, {10305, Skill10305},
    {11305, Skill10305}, {31308, Skill31308}, {32301, Skill32301}, {52402, Skill52402},
    {51402, Skill51402}, {51202, Skill51202}, {52202, Skill51202}, {52302, Skill52302},
    {33305, Skill33305}, {33308, Skill33308}, {52303, Skill52303}, {51303, Skill51303},
    {33202, Skill33202}, {31301, Skill31301},
};

}  // namespace

// The span points at a constant table with static lifetime, so callers may keep it.
std::span<const SecondEffectEntry> FirstSecondEffects() {
  return kFirst;
}

}  // namespace vaelmoor
