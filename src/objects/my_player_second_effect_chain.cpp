// The second effects of the local player's pending skill step: the head and the tail of the
// chain by skill id. The hand projectiles and the volleys have their own tables.

#include "objects/my_player_second_effect_chain.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/my_player_skill_effects.h"
#include "objects/my_player_skill_fx.h"
#include "objects/object_map_port.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using Fx = MySkillFx;

void At(jObject_Effect& e, double x, double y) {
  e.SetPos(x, y);
}
void AtChasePoint(jObject_Effect& e) {
  e.SetPos(e.aimX, e.aimY);
}
// Sets the aim alone and does not move the effect. The aim is kept as float, so the coordinates
// are narrowed here.
void ChasePoint(jObject_Effect& e, double x, double y) {
  e.aimX = static_cast<float>(x);
  e.aimY = static_cast<float>(y);
}
// When the chase succeeds, the effect is put on the chase point itself. When it fails, only the
// position is set and the aim is left as it was, so a case that needs a valid aim has to use
// ChaseOrMark or set it itself.
void ChaseOrPlace(const Fx& f, jObject_Effect& e, double x, double y) {
  if (f.Chase(e)) {
    AtChasePoint(e);
  } else {
    At(e, x, y);
  }
}
// Chase fails: chase point and position (x, y).
void ChaseOrMark(const Fx& f, jObject_Effect& e, double x, double y) {
  if (!f.Chase(e)) {
    ChasePoint(e, x, y);
    At(e, x, y);
  }
}
// The fallback is handed to Level as the starting value, so it comes back whenever Level writes
// nothing.
float LevelOr(const Fx& f, int32_t c, int32_t at, float otherwise) {
  float v = otherwise;
  f.Level(c, at, &v);
  return v;
}

// ---- Head of the chain ----

// At most three shots per performed skill: skill execution zeroes the count.
void Case33111(const Fx& f, jObject_Effect*) {
  // A reference, so the increment below changes the player's own count. It comes before the null
  // test, so a spawn that fails still uses up one of the three shots.
  int32_t& shots = f.p.m_nShotCount;
  if (shots >= 3) return;
  jObject_Effect* e = f.S(f.kind);
  ++shots;
  if (e == nullptr) return;
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 15.0f;
  e->SetScale(1.0f);
  F::HitCount(*e) = 1;
  f.HitByte(*e);
  F::SkillParamF(*e) = f.p.m_fSkillValue;
  f.CopyUnless0(*e);
  // The result is kept because the shot has to be put at its start in either case, while the
  // substitute aim is for a failed chase alone.
  const bool found = f.Chase(*e);
  At(*e, f.X, f.Y);
  // The first step adds no distance. Facing right on step 3, the aim is X + 100, so the span below
  // is 100 and is used for both Wait and Travel. The aim must be final before the span is taken.
  if (!found) ChasePoint(*e, f.X + 50.0 * f.dir * (f.step - 1), f.Y);
  e->SetSpawnPosition(e->GetX(), e->GetY());
  const auto span = static_cast<int32_t>(std::abs(e->GetX() - e->aimX));
  Fx::Wait(*e) = span;
  Fx::Travel(*e, span);
  Fx::AimAtChasePoint(*e);
}

void Case61103(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  int32_t a = 0;
  float v = 0.0f;
  if (f.HasRecord()) {
    // Columns 2 and 3 are read at the level the effect already has, column 4 at the level of the
    // cast. Link stays at the end so that these reads come before it.
    const int32_t own = F::SkillLevel(*e);
    a = static_cast<int32_t>(LevelOr(f, 2, own, 0.0f));
    f.HitByte(*e);
    if (f.Level(4, f.level, &v)) F::SkillParamF(*e) = v;
    F::HitCount(*e) = static_cast<int8_t>(GetSkillTable().Find(f.skill)->value8);
    e->moveSpeed = LevelOr(f, 3, own, 0.0f);
  } else {
    e->moveSpeed = 0.0f;
  }
  e->SetDirection(static_cast<int8_t>(f.dir));
  // The column offset is added as it is for both facings, and only the 10 is mirrored: with an
  // offset of 30 the effect stands at X + 40 facing right and at X + 20 facing left.
  At(*e, f.X + a + 10.0 * e->GetDirection(), f.Y + 20.0);
  Fx::Fade(*e, -1.0f);
  f.Link(*e);
}

void Case62103(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  int32_t a = 0;
  if (const SkillEntry* r = GetSkillTable().Find(f.skill)) {
    // The offset is read at the new effect's own level, before the link sets it.
    a = static_cast<int32_t>(LevelOr(f, 2, F::SkillLevel(*e), 0.0f));
    f.HitByte(*e);
    float v = 0.0f;
    if (f.Level(3, f.level, &v)) F::SkillParamF(*e) = v;
    // The hit count is held in a signed byte, so value8 has to stay within 127 to keep its value.
    F::HitCount(*e) = static_cast<int8_t>(r->value8);
  }
  e->SetDirection(static_cast<int8_t>(f.dir));
  At(*e, f.X + a + 140.0 * e->GetDirection(), f.Y + 20.0);
  Fx::Fade(*e, -1.0f);
  f.Link(*e);
}

void Case62603(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(1911);
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  e->SetMoveTarget(0.0f, 0.0f, 0.0f);
  f.Hits(*e);
  f.Link(*e);
  Fx::Travel(*e, f.Travel50());
  e->SetDirection(static_cast<int8_t>(f.dir));
  if (f.HasRecord()) {
    f.HitByte(*e);
    float v = 0.0f;
    if (f.Level(2, f.level, &v)) F::SkillParamF(*e) = v;
    // Without a value in column 4 the effect keeps the speed it was spawned with.
    if (f.Level(4, f.level, &v)) e->moveSpeed = v;
  }
  f.Copy(*e);
  ChaseOrPlace(f, *e, f.X + 250.0 * f.dir, f.Y - 50.0);
}

// The copy and the placement on the target, or `reach` per step ahead.
void StrikeOnTarget(const Fx& f, jObject_Effect& e, int32_t reach) {
  // The copy comes before the chase, as in the other cases that use both. The target kind is
  // cleared only after the effect has been placed, so keep these lines in this order. With reach
  // 30 on step 3 the fallback spot is 60 ahead.
  f.Copy(e);
  ChaseOrPlace(f, e, f.X + static_cast<double>(reach) * f.dir * (f.step - 1), f.Y);
  e.targetKind = 0;
  f.Hits(e);
  f.Link(e);
  e.moveSpeed = 0.0f;
}

// Follows the same order as StrikeOnTarget with a reach of 80. The extra flash is spawned only
// once the strike exists, since it takes its direction from the strike.
void Case33207(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetDirection(static_cast<int8_t>(f.dir));
  if (jObject_Effect* h = f.H(f.FxB())) h->SetDirection(e->GetDirection());
  Fx::Fade(*e, -1.0f);
  f.Copy(*e);
  ChaseOrPlace(f, *e, f.X + 80.0 * f.dir * (f.step - 1), f.Y);
  e->targetKind = 0;
  f.Hits(*e);
  f.Link(*e);
  e->moveSpeed = 0.0f;
}

// The strikes of the two volleys drop onto their marks; one per hit, each at its own target.
void DropVolley(const Fx& f, bool diagonal) {
  // The count is read as a signed byte, so zero or a negative value spawns nothing. A failed spawn
  // skips just its own turn: the next strike still uses its own index for target and distance.
  for (int32_t i = 0; i < static_cast<int8_t>(f.p.m_hitCount); ++i) {
    jObject_Effect* e = f.S(f.kind);
    if (e == nullptr) continue;
    e->SetDirection(static_cast<int8_t>(f.dir));
    f.Copy(*e, i);
    e->moveSpeed = 30.0f;
    if (!diagonal) e->SetScale(1.8f);
    F::HitCount(*e) = 1;
    // Strikes without a target spread out in front: 100, 200 and 300 ahead for the diagonal
    // volley, 90, 180 and 270 for the straight one.
    const double ahead = (diagonal ? 100.0 : 90.0) * (i + 1) * f.dir;
    const bool found = f.Chase(*e);
    if (!diagonal) {
      if (!found) {
        ChasePoint(*e, f.X + ahead, f.Y);
        At(*e, f.X + ahead, f.Y - 384.0);
      } else {
        At(*e, e->GetX(), e->GetY() - 384.0);
      }
      // The end point is 16 below the mark, so a strike without a target falls 400 in all, from
      // 384 above.
      e->SetMoveTarget(e->aimX, e->aimY + 16.0f, 0.0f);
    } else {
      // Later strikes start higher, at 350, 390 and 430, and since all share one speed they have
      // farther to fall and come down one after another.
      const double lift = 350.0 + 40.0 * i;
      if (!found) {
        ChasePoint(*e, f.X + ahead, f.Y);
        At(*e, e->aimX - 160.0 * f.dir, f.Y - lift);
      } else {
        At(*e, e->GetX() - 160.0 * f.dir, e->GetY() - lift);
      }
      e->SetMoveTarget(e->aimX, e->aimY, 0.0f);
    }
  }
}
void Case31308(const Fx& f, jObject_Effect*) {
  DropVolley(f, false);
}
void Case32301(const Fx& f, jObject_Effect*) {
  DropVolley(f, true);
}

void Case52402(const Fx& f, jObject_Effect*) {
  jObject_Effect* m = f.E(1726);
  jObject_Effect* s = f.S(f.kind);
  const auto u = static_cast<double>(f.stepLow);
  // Both effects fly to this one point, from different heights. Either spawn may fail without
  // stopping the other, which is why the two null tests are separate.
  const float tx = static_cast<float>(f.X + 50.0 * f.dir * u);
  const float ty = static_cast<float>(f.Y - 20.0);
  if (s != nullptr) {
    Fx::NoTarget(*s);
    s->SetDirection(static_cast<int8_t>(f.dir));
    f.Hits(*s);
    At(*s, f.X, f.Y);
    s->SetMoveTarget(tx, ty, 0.0f);
  }
  if (m == nullptr) return;
  Fx::NoTarget(*m);
  m->SetMoveTarget(0.0f, 0.0f, 0.0f);
  f.Hits(*m);
  f.Link(*m);
  const int32_t travel = f.Travel50();
  Fx::Travel(*m, travel);
  m->SetDirection(static_cast<int8_t>(f.dir));
  // With no travel distance the effect is held still instead of flying.
  m->moveSpeed = travel > 0 ? 32.0f : 0.0f;
  At(*m, f.X, f.Y);
  At(*m, f.X, f.Y - 100.0);
  m->SetMoveTarget(tx, ty, 0.0f);
}

void Case52302(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  if (jObject_Effect* h = f.H(f.FxA())) h->SetDirection(e->GetDirection());
  StrikeOnTarget(f, *e, 30);
}

void Case33305(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(1780);
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  f.Hits(*e);
  f.Link(*e);
  e->moveSpeed = 0.0f;
  e->SetScale(1.0f);
  At(*e, f.X + 60.0 * f.dir * f.step, f.Y);
  F::SkillParamF(*e) = f.p.m_fSkillValue;
  // Distance and travel grow with the step: step 2 stands 120 ahead and travels 200.
  Fx::Travel(*e, 100 * f.step);
}

void Case33308(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  f.HitByte(*e);
  F::SkillParamF(*e) = f.p.m_fSkillValue;
  e->SetDirection(static_cast<int8_t>(f.dir));
  Fx::Fade(*e, -1.0f);
  StrikeOnTarget(f, *e, 30);
}

// ---- Tail of the chain ----

void FlashStrikeWithValue(const Fx& f, bool fromColumn) {
  // The two cases differ in the source of the skill value: the player's current one, or column 4
  // at the cast level. If that column gives nothing, the value from the spawn stays.
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  f.HitByte(*e);
  float v = 0.0f;
  if (!fromColumn) {
    F::SkillParamF(*e) = f.p.m_fSkillValue;
  } else if (f.Level(4, f.level, &v)) {
    F::SkillParamF(*e) = v;
  }
  e->SetDirection(static_cast<int8_t>(f.dir));
  if (jObject_Effect* h = f.H(f.FxA())) h->SetDirection(e->GetDirection());
  Fx::Fade(*e, -1.0f);
  f.Copy(*e);
  ChaseOrPlace(f, *e, f.X + 30.0 * f.dir * (f.step - 1), f.Y);
  e->targetKind = 0;
  f.Hits(*e);
  f.Link(*e);
  e->moveSpeed = 0.0f;
}
void Case52303(const Fx& f, jObject_Effect*) {
  FlashStrikeWithValue(f, false);
}
void Case51303(const Fx& f, jObject_Effect*) {
  FlashStrikeWithValue(f, true);
}

void StandAhead(const Fx& f, bool scaled) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 0.0f;
  if (scaled) e->SetScale(2.0f);
  f.Hits(*e);
  f.CopyUnless0(*e);
  // On a failed chase both aim and position go to the spot 200 ahead, so the standing effect aims
  // at itself.
  ChaseOrMark(f, *e, f.X + 200.0 * f.dir, f.Y);
}
void Case33202(const Fx& f, jObject_Effect*) {
  StandAhead(f, false);
}
void Case31301(const Fx& f, jObject_Effect*) {
  StandAhead(f, true);
}
// Listed so that the lookup finds something for these ids. A null result would send them to the
// default projectile, and they are meant to spawn nothing here.
void CaseNone(const Fx&, jObject_Effect*) {}

void Case32107(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  At(*e, f.X + 50.0 * f.dir, f.Y - 200.0);
  // The path falls forward from 50 ahead and 200 up to 170 ahead and 10 down, which is 120 across
  // and 210 down.
  e->SetMoveTarget(static_cast<float>(f.X + 170.0 * f.dir), static_cast<float>(f.Y + 10.0), 0.0f);
  e->moveSpeed = 28.0f;
  Fx::NoTarget(*e);
  f.Hits(*e);
  f.Link(*e);
}

void Case32101(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  f.Hits(*e);
  f.Link(*e);
  // The shift starts from where the spawn put the effect and uses the effect's own direction, not
  // the caster's. Step 1 leaves it in place.
  At(*e, e->GetX() + 50.0 * e->GetDirection() * (f.step - 1), e->GetY());
}

void Case32207(const Fx& f, jObject_Effect* main) {
  // This case spawns nothing and changes the main effect instead, so without one there is nothing
  // to do.
  if (main == nullptr) return;
  Fx::NoTarget(*main);
  f.Hits(*main);
  f.Link(*main);
  F::ParamA(*main) = 1;
}

void Case33401(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  f.Hits(*e);
  f.Link(*e);
  At(*e, f.X - 10.0 * f.dir, f.Y);
}

void Case31208(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 15.0f;
  e->SetScale(1.0f);
  f.Hits(*e);
  f.CopyUnless0(*e);
  // Aim first, then position: the span below measures from the caster to the aim, as in Case33111,
  // but no shot count limits this case.
  if (!f.Chase(*e)) ChasePoint(*e, f.X + 50.0 * f.dir * (f.step - 1), f.Y);
  At(*e, f.X, f.Y);
  e->SetSpawnPosition(e->GetX(), e->GetY());
  const auto span = static_cast<int32_t>(std::abs(e->GetX() - e->aimX));
  Fx::Wait(*e) = span;
  Fx::Travel(*e, span);
  Fx::AimAtChasePoint(*e);
}

void Case32209(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 15.0f;
  e->SetScale(2.0f);
  Fx::FadeOff(*e);
  At(*e, f.X + 28.0 * f.dir, f.Y - 30.0);
  f.Copy(*e);
  f.Hits(*e);
  // The follower is optional: if it cannot be spawned, the main effect still flies. It is created
  // invisible, at 90 ahead.
  if (jObject_Effect* g = f.Follow(*e, 1286, jObject_Effect::kUnpinnedFollowKind, 3)) {
    At(*g, f.X + 90.0 * f.dir, f.Y - 30.0);
    g->SetDirection(1);
    g->SetVisible(0);
    g->SetScale(2.0f);
  }
  // The two numbers repeat the start offset set above, 28 ahead and 30 up. Change them together.
  f.Home(*e, 28.0f, 30.0f);
}

void Case31109(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  f.Copy(*e);
  e->SetScale(2.0f);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 15.0f;
  f.Hits(*e);
  At(*e, f.X + 18.0 * f.dir, f.Y - 52.0);
  f.Home(*e);
}

void Case31408(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  f.CopyUnless0(*e);
  e->moveSpeed = 30.0f;
  F::HitCount(*e) = 1;
  e->SetAction(1);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->heading = 270;
  // Only the fallback sets a position here. The move target is read from the aim afterwards, so it
  // has to follow both branches.
  if (!f.Chase(*e)) {
    ChasePoint(*e, f.X + 50.0 * f.dir * f.step, f.Y);
    At(*e, f.X, f.Y);
  }
  e->SetMoveTarget(e->aimX, e->aimY - 25.0f, 0.0f);
}

void Case31407(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  e->moveSpeed = 5.0f;
  f.Hits(*e);
  e->SetAction(1);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->alpha = 1.0f;
  double x = f.X + 50.0 * f.dir * f.step;
  const Rect world = GetObjectMapPort().GetWorldRect();
  const double width = world.right - world.left;
  // A spot beyond the map is pulled 20 inside its edge: with a width of 2000, 2030 becomes 1980
  // and -10 becomes 20. A spot already inside is left alone, even at 5.
  if (x < 0.0) {
    x = 20.0;
  } else if (x > width) {
    x = width - 20.0;
  }
  At(*e, x, f.Y);
}

void Case32409(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  Fx::NoTarget(*e);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 30.0f;
  f.Hits(*e);
  e->alpha = 1.0f;
  // Start and end are both 20 above the caster's y, so the flight is level. With stepLow 4 it ends
  // 200 ahead.
  e->SetMoveTarget(static_cast<float>(f.X + 50.0 * f.dir * f.stepLow),
                   static_cast<float>(f.Y - 20.0), 0.0f);
  At(*e, f.X, f.Y - 20.0);
}

void Case52405(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.P(f.kind, 0, 0, 0);
  if (e == nullptr) return;
  e->targetKind = f.kind;
  // The id is cut to 16 bits to fit the target field. The player's own mark is written before
  // CopyUnless0 runs, so keep that order.
  e->targetId = static_cast<int16_t>(MyCharacterId);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 30.0f;
  f.Hits(*e);
  e->alpha = 255.0f;
  f.CopyUnless0(*e);
  // Aim and start differ on a failed chase: the effect starts 20 ahead and aims 200 ahead, at the
  // same height.
  if (!f.Chase(*e)) {
    ChasePoint(*e, f.X + 200.0 * f.dir, f.Y - 20.0);
    At(*e, f.X + 20.0 * f.dir, f.Y - 20.0);
  }
}

void SelfMarked(const Fx& f, bool hitByte) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  // One is written directly, without going through HitByte as other cases do.
  if (hitByte) F::SkillRecordByte(*e) = 1;
  e->targetId = static_cast<int16_t>(MyCharacterId);
  e->targetKind = f.kind;
  f.Hits(*e);
  f.Link(*e);
  Fx::Travel(*e, f.Travel50());
  e->moveSpeed = 0.0f;
}
void Case51102(const Fx& f, jObject_Effect*) {
  SelfMarked(f, true);
}
void Case52102(const Fx& f, jObject_Effect*) {
  SelfMarked(f, false);
}

void Case51502(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetAction(1);
  e->targetKind = f.kind;
  e->targetId = static_cast<int16_t>(MyCharacterId);
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 20.0f;
  f.Hits(*e);
  e->alpha = 255.0f;
  f.CopyUnless0(*e);
  ChaseOrMark(f, *e, f.X + 200.0 * f.dir, f.Y - 20.0);
}

void Case52502(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  // The hit effect appears 200 ahead and 20 up, the same spot the main effect falls back to, with
  // its coordinates cut to whole numbers. It refers to the first target, and if it fails to spawn
  // the main effect goes on without it.
  if (jObject_Effect* h = GetSkillEffectSpawnPort().SpawnHitEffect(
          f.p.GetServerId(), 2595, static_cast<int32_t>(f.X + 200.0 * f.dir),
          static_cast<int32_t>(f.Y - 20.0), 1, f.p.layer, 0, 1)) {
    h->SetDirection(static_cast<int8_t>(f.dir));
    h->targetKind = f.kind;
    h->targetId = f.T(0);
  }
  f.SpeedFrom(*e, 3);
  e->SetDirection(static_cast<int8_t>(f.dir));
  f.Hits(*e);
  f.CopyUnless0(*e);
  ChaseOrMark(f, *e, f.X + 200.0 * f.dir, f.Y - 20.0);
}

void Case31504(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  e->SetAction(0);
  Fx::NoTarget(*e);
  e->SetDirection(static_cast<int8_t>(f.dir));
  f.Hits(*e);
  e->alpha = 255.0f;
  f.CopyUnless0(*e);
  Fx::Travel(*e, 0);
  if (!f.Chase(*e)) {
    const auto b = static_cast<int32_t>(f.X + 65.0 * f.dir * f.stepLow);
    At(*e, b - 300.0 * f.dir, f.Y - 14.0);
    // The move target takes the effect's own x, so the path is a straight drop of 14.
    e->SetMoveTarget(static_cast<float>(e->GetX()), static_cast<float>(f.Y), 0.0f);
  }
}

void Case33511(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  const int32_t own = F::SkillLevel(*e);
  float v = 0.0f;
  if (f.Level(3, own, &v)) {
    e->moveSpeed = v;
    f.Level(4, own, &v);
    F::SkillParamF(*e) = v;
    f.HitByte(*e);
    f.Level(2, own, &v);
    // The column value is scaled by 50 and cut to a whole number, so 1.5 is stored as 75.
    F::ParamA(*e) = static_cast<int32_t>(v * 50.0f);
  } else {
    e->moveSpeed = 0.0f;
  }
  e->SetDirection(static_cast<int8_t>(f.dir));
  f.Hits(*e);
  f.CopyUnless0(*e);
  // The fallback aim is the same point the effect is placed on by the next line, which runs
  // whether or not a target was found.
  if (!f.ChaseFrom(*e, f.X, f.Y - 30.0)) ChasePoint(*e, f.X + 20.0 * f.dir, f.Y - 30.0);
  At(*e, f.X + 20.0 * f.dir, f.Y - 30.0);
}

void Case33402(const Fx& f, jObject_Effect*) {
  const bool record = f.HasRecord();
  jObject_Effect* e = f.E(1952);
  if (e == nullptr) return;
  F::SkillParamF(*e) = f.p.m_fSkillValue;
  At(*e, f.X + 30.0 * f.dir, f.Y);
  e->SetDirection(static_cast<int8_t>(f.dir));
  Fx::Fade(*e, 0.0f);
  Fx::NoTarget(*e);
  f.Hits(*e);
  f.Link(*e);
  if (record) f.HitByte(*e);
  F::ParamA(*e) = f.p.workA;
  e->moveSpeed = 0.0f;
  e->SetScale(1.0f);
}

void Case51202(const Fx& f, jObject_Effect*) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  const auto o = static_cast<int32_t>(LevelOr(f, 3, F::SkillLevel(*e), 0.0f));
  e->SetDirection(static_cast<int8_t>(f.dir));
  e->moveSpeed = 0.0f;
  f.Hits(*e);
  f.CopyUnless0(*e);
  // The column offset moves the origin of the chase and the fallback position, but not the
  // fallback aim: with an offset of 30 facing right, the aim is X + 200 and the effect stands at X
  // + 230.
  if (!f.ChaseFrom(*e, f.X + o, f.Y)) {
    ChasePoint(*e, f.X + 200.0 * f.dir, f.Y);
    At(*e, f.X + o + 200.0 * f.dir, f.Y);
  }
}

// Up to four skill ids of one case (0 ends the list).
struct ChainRow {
  // Rows with fewer than four ids are filled up with 0 by the initializer, and the lookup passes
  // over those entries.
  std::array<int32_t, 4> ids;
  SecondEffectCase run;
};

// The head's and the tail's own cases; the hand projectiles and the volleys are in their own
// tables, every other id takes the default projectile.
const ChainRow kChainRows[] = {
    {{33111}, Case33111},
    {{61103}, Case61103},
    {{62103}, Case62103},
    {{62603}, Case62603},
    {{33207}, Case33207},
    {{31308}, Case31308},
    {{32301}, Case32301},
    {{52402}, Case52402},
    {{52302}, Case52302},
    {{33305}, Case33305},
    {{33308}, Case33308},
    {{52303}, Case52303},
    {{51303}, Case51303},
    {{33202}, Case33202},
    {{31301}, Case31301},
    {{31201, 33504, 32502, 32504}, CaseNone},
    {{32107}, Case32107},
    {{32101}, Case32101},
    {{32207, 51302}, Case32207},
    {{33401}, Case33401},
    {{31208, 32208}, Case31208},
    {{32209}, Case32209},
    {{31109}, Case31109},
    {{31408}, Case31408},
    {{31407}, Case31407},
    {{32409}, Case32409},
    {{52405}, Case52405},
    {{51102}, Case51102},
    {{52102}, Case52102},
    {{51502}, Case51502},
    {{52502}, Case52502},
    {{31504}, Case31504},
    {{33511}, Case33511},
    {{33402}, Case33402},
    {{51202, 52202, 51402}, Case51202},
};

}  // namespace

// The rows above are searched first, then the projectile table, then the volleys, so an id present
// in several takes the earliest. Skill id 0 never matches a row here. A null result means that no
// table has the id.
SecondEffectCase FindSecondEffectCase(int32_t skillId) {
  for (const ChainRow& row : kChainRows)
    for (const int32_t id : row.ids)
      if (id != 0 && id == skillId) return row.run;
  if (SecondEffectCase c = FindChainProjectileCase(skillId)) return c;
  return FindChainVolleyCase(skillId);
}

// Does nothing unless the player has a second effect kind above 0. The case is then chosen by
// skill id, with the default projectile for an id found nowhere. main may be null as far as
// Case32207 is concerned, and the other cases in this file ignore it.
void SpawnSecondEffectChain(jObject_MyPlayer& p, jObject_Effect* main) {
  if (p.m_effectKind2 <= 0) return;
  const MySkillFx f(p);
  SecondEffectCase run = FindSecondEffectCase(f.skill);
  (run != nullptr ? run : ChainDefaultProjectile)(f, main);
}

}  // namespace vaelmoor
