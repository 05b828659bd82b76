// The volleys and formations of the local player's second-effect chain: falling volleys on the
// listed monsters, one effect per hit by an offset table, the diagonal spray, the drops from
// above, the converging formation and the homing trio.

#include <array>

#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/my_player_second_effect_chain.h"
#include "objects/my_player_skill_fx.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using Fx = MySkillFx;

// The cast drops the fraction toward zero, so 12.9 gives 12 and -12.9 gives -12; the value must
// fit an int32_t.
int32_t Ix(double v) {
  return static_cast<int32_t>(v);
}

// One falling shot: it starts above and behind its mark (tx, ty) and falls onto it.
void FallingShot(const Fx& f, bool ownerSkill, int32_t c, int32_t tx, int32_t ty, int32_t sx,
                 int32_t sy) {
  jObject_Effect* e = f.S(f.kind, tx, ty, sx, sy);
  if (e == nullptr) return;
  // Each later shot is slower by 3: shot 0 moves at 30, shot 1 at 27, shot 2 at 24.
  e->moveSpeed = 30.0f - 3.0f * static_cast<float>(c);
  if (ownerSkill) {
    F::AttackSkillId(*e) = f.p.m_skillId;
    e->SetDirection(static_cast<int8_t>(f.dir));
  }
}

// Both loops share the counter c, so the shots that find no monster in the first loop are made up
// by the second, and the total stays at the wanted number. fixedThree also decides whether
// FallingShot stamps the skill id and the direction.
void FallingVolley(const Fx& f, bool fixedThree) {
  const int32_t shots = fixedThree ? 3 : f.hits;
  int32_t c = 0;
  ObjectPoolPort& pools = GetObjectPoolPort();
  if (f.kind == 2) {
    // The pool is walked once and c advances on a match alone, so entry c + 1 is looked for in the
    // slots after the one that matched entry c.
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && c < shots; ++i) {
      jObject_Monster* m = pools.GetMonster(i);
      if (m == nullptr || m->inUse == 0) continue;
      // Past the six linked entries there is no target to match.
      if (c >= jObject_MyPlayer::kLinkedIds || m->GetServerId() != f.T(c)) continue;
      const int32_t mx = Ix(m->GetX());
      const int32_t my = Ix(m->GetY());
      // Later shots start 20 higher each. With direction 1, a monster at (500, 300) and c = 1, the
      // mark is (520, 300) and the start is (400, 80).
      const int32_t lift = 200 + 20 * c;
      if (f.dir == 1) {
        FallingShot(f, fixedThree, c, mx + 20, my, mx - 100, my - lift);
      } else {
        FallingShot(f, fixedThree, c, mx - 20, my, mx + 100, my - lift);
      }
      ++c;
    }
  }
  const int32_t px = Ix(f.X);
  const int32_t py = Ix(f.Y);
  // Going on from c instead of 0 keeps the spacing and speed of the remaining shots in sequence.
  // Facing direction 1, shot 0 starts above px and lands at px + 120, and shot 1 starts above px +
  // 50 and lands at px + 170.
  for (; c < shots; ++c) {
    const int32_t a = 50 * (c + 2);
    const int32_t lift = 200 + 20 * c;
    if (f.dir == 1) {
      FallingShot(f, fixedThree, c, px + a + 20, py, px + a - 100, py - lift);
    } else {
      FallingShot(f, fixedThree, c, px - a - 20, py, px - a + 100, py - lift);
    }
  }
}
void Volley10305(const Fx& f, jObject_Effect*) {
  FallingVolley(f, false);
}
void Volley13307(const Fx& f, jObject_Effect*) {
  FallingVolley(f, true);
}

void Volley32305(const Fx& f, jObject_Effect*) {
  const int32_t s = f.step;
  // The offsets open symmetrically with the step: step 1 gives four zeros, step 3 gives -100, -50,
  // 50 and 100.
  const std::array<int32_t, 4> offsets{50 - 50 * s, 25 - 25 * s, 25 * s - 25, 50 * s - 50};
  // The count is read as a signed byte; zero or a negative value creates nothing.
  for (int32_t i = 0; i < static_cast<int8_t>(f.p.m_hitCount); ++i) {
    jObject_Effect* e = f.S(f.kind);
    if (e == nullptr) continue;
    e->SetDirection(static_cast<int8_t>(f.dir));
    e->moveSpeed = 30.0f;
    e->SetScale(2.0f);
    F::HitCount(*e) = 1;
    F::ShotIndex(*e) = i;
    f.Copy(*e, i);
    // A false result from Chase means the aim has to be set here, because the move target below is
    // built from aimX and aimY on both paths.
    if (!f.Chase(*e)) {
      // Past the table's four entries a shot falls on the player's own x.
      const int32_t o = i < 4 ? offsets[static_cast<size_t>(i)] : 0;
      e->aimX = static_cast<float>(f.X + f.dir * o);
      e->aimY = static_cast<float>(f.Y);
      e->SetPos(e->aimX, e->aimY);
    }
    // The target lies 16 below the aim, since y grows downward. A shot placed by the fallback
    // above therefore moves straight down.
    e->SetMoveTarget(e->aimX, e->aimY + 16.0f, 0.0f);
  }
}

void Spray31409(const Fx& f, jObject_Effect*) {
  // Two of the angles carry an extra full turn: 495 is 135 and 405 is 45. With 225 and 315 they
  // make the four diagonals.
  static constexpr std::array<int32_t, 4> kAngles{225, 495, 405, 315};
  for (int32_t i = 0; i < 4; ++i) {
    jObject_Effect* e = f.S(f.kind);
    if (e == nullptr) continue;
    Fx::NoTarget(*e);
    e->SetAction(1);
    e->SetDirection(static_cast<int8_t>(f.dir));
    e->moveSpeed = 150.0f;
    F::HitCount(*e) = 1;
    e->heading = kAngles[static_cast<size_t>(i)];
    Fx::Travel(*e, i);
    e->SetPos(f.X, f.Y);
  }
}

void Drops31403(const Fx& f, jObject_Effect*) {
  int32_t k = 0;
  // The offsets are 90, 155, 220 and 285, as 350 ends the loop, and k runs 0, 3, 6, 9 beside them.
  // Both advance in the loop header, so a failed creation leaves a gap and does not shift the
  // later drops.
  for (int32_t a = 90; a < 350; a += 65, k += 3) {
    jObject_Effect* e = f.S(f.kind);
    if (e == nullptr) continue;
    e->SetAction(1);
    Fx::NoTarget(*e);
    e->SetDirection(static_cast<int8_t>(f.dir));
    e->moveSpeed = 20.0f;
    f.Hits(*e);
    e->alpha = 255.0f;
    e->SetPos(f.X + a * f.dir, f.Y - 140.0);
    // The x is read back from the effect, so SetPos has to come first. The drop then falls
    // vertically by 140 to the player's height.
    e->SetMoveTarget(static_cast<float>(e->GetX()), static_cast<float>(f.Y), 0.0f);
    Fx::Travel(*e, k);
  }
}

// The point the formation converges on.
void FormationPoint(const Fx& f, int32_t* tx, int32_t* ty) {
  *tx = 0;
  *ty = 0;
  ObjectPoolPort& pools = GetObjectPoolPort();
  const int16_t t0 = f.T(0);
  if (f.kind == 0) {
    *tx = Ix(f.X) + 100 * f.dir;
    *ty = Ix(f.Y) - 35;
  } else if (f.kind == 2) {
    // The first slot with the wanted id wins; without a match the point stays at the (0, 0) set at
    // the start.
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
      jObject_Monster* m = pools.GetMonster(i);
      if (m != nullptr && m->GetServerId() == t0) {
        *tx = Ix(m->GetX());
        *ty = Ix(m->GetY());
        return;
      }
    }
  } else if (f.kind == 1) {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
      jObject_Player* o = pools.GetPlayer(i);
      if (o != nullptr && o->GetServerId() == t0) {
        *tx = Ix(o->GetX());
        *ty = Ix(o->GetY());
        break;
      }
    }
    // Here (0, 0) doubles as the mark for "not found in the pool". If the wanted id is the own
    // character's, its position is taken from f instead.
    if (*tx == 0 && *ty == 0 && t0 == MyCharacterId) {
      *tx = Ix(f.X);
      *ty = Ix(f.Y);
    }
  }
}

void Formation32508(const Fx& f, jObject_Effect*) {
  // One start place of the formation: the angle for each facing, the speed, the offset from the
  // meeting point and the wait.
  struct Slot {
    float right, left, speed;
    int32_t dx, dy, wait;
  };
  // The waits grow by 15, from 5 to 50, so the four effects set off one after another.
  static constexpr std::array<Slot, 4> kSlots{{{50.0f, -130.0f, 20.0f, -100, -160, 5},
                                               {-130.0f, 50.0f, 15.0f, 100, 90, 20},
                                               {130.0f, -50.0f, 15.0f, 105, -165, 35},
                                               {-50.0f, 130.0f, 20.0f, -100, 80, 50}}};
  int32_t tx = 0, ty = 0;
  FormationPoint(f, &tx, &ty);
  for (int32_t i = 0; i < 4; ++i) {
    jObject_Effect* e = f.P(f.kind, f.T(0), tx, ty);
    if (e == nullptr) continue;
    f.CopyUnless0(*e);
    e->SetAction(1);
    e->SetDirection(static_cast<int8_t>(f.dir));
    f.Hits(*e);
    e->alpha = 255.0f;
    const Slot& s = kSlots[static_cast<size_t>(i)];
    e->moveSpeed = s.speed;
    // The direction is read back from the effect, so SetDirection must run before this choice.
    e->SetAngle(e->GetDirection() == -1 ? s.left : s.right);
    F::Slot(*e) = i;
    // Each effect starts at its offset and is aimed back at the shared point: for a point at (400,
    // 300), slot 0 starts at (300, 140).
    e->SetPos(tx + s.dx, ty + s.dy);
    e->SetMoveTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    Fx::Travel(*e, 600);
    Fx::Wait(*e) = s.wait;
  }
}

void Trio13311(const Fx& f, jObject_Effect*) {
  // d grows by 50 per step and is 0 at step 1.
  const double d = 50.0 * f.step - 50.0;
  for (int32_t k = 0; k < 3; ++k) {
    jObject_Effect* e = f.E(f.FxB());
    if (e == nullptr) continue;
    e->SetPos(f.Xe + 30.0 * f.dir, f.Ye + 15.0);
    f.Copy(*e);
    f.Hits(*e);
    e->targetKind = 0;
    f.Link(*e);
    e->moveSpeed = 8.0f;
    // The three effects get one, two and three fifths of d. At step 3, d is 100 and the values are
    // 20, 40 and 60; the product stays in floating point until the final cast.
    Fx::Travel(*e, static_cast<int32_t>(d * (k + 1) / 3.0 * 6.0 / 10.0));
    if (f.kind > 0) e->SetDirection(1);
    f.Home(*e);
  }
}

// Ties up to two skill ids to one handler. A row with a single id leaves the second at 0 through
// aggregate initialisation.
struct VolleyRow {
  std::array<int32_t, 2> ids;
  SecondEffectCase run;
};

const VolleyRow kVolleyRows[] = {
    {{10305, 11305}, Volley10305}, {{13307, 14307}, Volley13307}, {{32305}, Volley32305},
    {{31409}, Spray31409},         {{31403}, Drops31403},         {{32508}, Formation32508},
    {{13311, 14311}, Trio13311},
};

}  // namespace

// Id 0 is skipped because it is the filler of the one-id rows; without that test, skill 0 would
// get Volley32305. Callers must expect nullptr for a skill that has no row.
SecondEffectCase FindChainVolleyCase(int32_t skillId) {
  for (const VolleyRow& row : kVolleyRows)
    for (const int32_t id : row.ids)
      if (id != 0 && id == skillId) return row.run;
  return nullptr;
}

}  // namespace vaelmoor
