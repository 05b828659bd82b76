// The hand projectiles of the local player's second-effect chain: the default throw with its
// per-skill tweaks, the aiming at launch, the timed bursts, the single shots and the two-shot
// throws.

#include <array>

#include "objects/monster_object.h"
#include "objects/my_player_second_effect_chain.h"
#include "objects/my_player_skill_fx.h"
#include "objects/object_finder_port.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using Fx = MySkillFx;

constexpr uint8_t kAimFilter = 31;

struct Target {
  uint8_t kind;
  int32_t id;
};

// Kind 4 splits the ids into monsters (from 10000) and players; a negative id stays kind 4.
Target Conv(uint8_t kind, int16_t t) {
  // For kind 4, 10025 becomes monster 25 and 42 becomes player 42. With another kind the id passes
  // through unchanged.
  if (kind != 4) return {kind, t};
  if (t >= 10000) return {2, t - 10000};
  if (t >= 0) return {1, t};
  return {4, t};
}

// Cuts toward zero, so it matters whether an offset goes inside or outside: for 34.5, Ix(v - 35.0)
// is 0 but Ix(v) - 35 is -1.
int32_t Ix(double v) {
  return static_cast<int32_t>(v);
}

void Face(const Fx& f, jObject_Effect& e) {
  e.SetDirection(static_cast<int8_t>(f.dir));
}

// Turns the projectile toward its target once, at launch.
void Aim(const Fx& f, jObject_Effect& e) {
  ObjectFinderPort& finder = GetObjectFinderPort();
  const int16_t t0 = f.T(0);
  jObject* t = nullptr;
  switch (f.kind) {
    case 0:
      Face(f, e);
      return;
    case 1:
      t = finder.FindPlayerById(t0, kAimFilter);
      break;
    case 2:
      t = finder.FindMonsterById(t0, kAimFilter);
      break;
    case 3:
      // Kind 3 is not aimed at: the player's own target kind is cleared and the projectile stays
      // as it was made.
      f.p.m_targetKind = 0;
      return;
    case 4:
      if (t0 >= 10000) {
        t = finder.FindMonsterById(t0 - 10000, kAimFilter);
      } else if (t0 >= 0) {
        t = finder.FindPlayerById(t0, kAimFilter);
      }
      break;
    default:
      return;
  }
  // Also reached for kind 4 with a negative id. The projectile loses its target and follows the
  // player's facing.
  if (t == nullptr) {
    e.targetKind = 0;
    Face(f, e);
    return;
  }
  e.aimX = static_cast<float>(t->GetX());
  // Aims 35 above the target's position, the same height by which most launch points here are
  // raised above the player's.
  e.aimY = static_cast<float>(t->GetY() - 35.0);
  Fx::AimAtChasePoint(e);
}

void RecordSpeed(const Fx& f, jObject_Effect& e, int32_t c) {
  float v = 0.0f;
  // If the record has no value for this level, the projectile keeps the speed it was made with.
  if (f.Level(c, f.level, &v)) e.moveSpeed = v;
}

}  // namespace

// Throws one projectile from 20 ahead and 35 up, then adjusts it by skill. An id without a case
// keeps what f.P made, and a failed spawn ends the call.
void ChainDefaultProjectile(const Fx& f, jObject_Effect*) {
  const Target t = Conv(f.kind, f.T(0));
  jObject_Effect* e = f.P(t.kind, t.id, Ix(f.Xe) + 20 * f.dir, Ix(f.Ye) - 35);
  if (e == nullptr) return;
  switch (f.skill) {
    case 52603:
      f.HitByte(*e);
      Fx::FadeOff(*e);
      Face(f, *e);
      break;
    case 31309:
      e->SetScale(2.0f);
      e->moveSpeed = 10.0f;
      e->alpha = 1.0f;
      Fx::Fade(*e, 15.0f);
      break;
    case 13509:
      e->moveSpeed = 32.0f;
      break;
    case 33302:
      // Replaces the launch point: 20 behind the player and 20 below.
      e->SetPos(f.X - 20.0 * f.dir, f.Y + 20.0);
      break;
    case 33306:
      Face(f, *e);
      Fx::FadeOff(*e);
      F::SkillParamF(*e) = f.p.m_fSkillValue;
      break;
    case 31211:
    case 32211:
      RecordSpeed(f, *e, 4);
      Aim(f, *e);
      break;
    case 33109:
      e->moveSpeed = 15.0f;
      // Facing comes first because Aim returns without turning the projectile for kind 3 and for
      // unknown kinds.
      Face(f, *e);
      Aim(f, *e);
      break;
    case 31411:
      RecordSpeed(f, *e, 5);
      e->SetPos(e->GetX(), e->GetY() - 10.0);
      break;
    case 33311:
      Face(f, *e);
      RecordSpeed(f, *e, 3);
      F::SkillParamF(*e) = f.p.m_fSkillValue;
      // Grows with the step: step 2 gives 80.
      F::ParamA(*e) = 40 * f.step;
      // The same place whichever way the player faces.
      e->SetPos(f.X + 20.0, f.Y + 20.0);
      break;
    case 8:
    case 9:
    case 10:
      Face(f, *e);
      e->moveSpeed = 20.0f;
      e->SetPos(f.X + 30.0 * f.dir, f.Y - 35.0);
      f.Home(*e);
      break;
    case 31607:
      e->moveSpeed = 20.0f;
      Fx::FadeOff(*e);
      break;
    case 33411:
    case 63403:
      f.HitByte(*e);
      Fx::Fade(*e, 0.0f);
      e->SetPos(f.X + 10.0 * f.dir, f.Y);
      e->alpha = 255.0f;
      break;
    default:
      break;
  }
}

namespace {

// All shots are made in the same tick, 100 ahead, and differ in their wait: 0, 5 and 10, plus 15
// for a fourth. A shot that fails leaves its gap and does not shift the others.
void Burst(const Fx& f, int32_t shots) {
  const Target t = Conv(f.kind, f.T(0));
  for (int32_t i = 0; i < shots; ++i) {
    jObject_Effect* e = f.P(t.kind, t.id, Ix(f.Xe) + 100 * f.dir, Ix(f.Ye) - 35);
    if (e == nullptr) continue;
    RecordSpeed(f, *e, 3);
    Aim(f, *e);
    Fx::Wait(*e) = 5 * i;
  }
}
void Burst3(const Fx& f, jObject_Effect*) {
  Burst(f, 3);
}
void Burst4(const Fx& f, jObject_Effect*) {
  Burst(f, 4);
}

// Shots at no target from one x, one after another at the listed heights above the feet.
void Shots(const Fx& f, int32_t x, std::initializer_list<int32_t> ys) {
  // Unlike in Burst, the first failure ends the series.
  for (const int32_t y : ys)
    if (f.P(0, -1, x, y) == nullptr) return;
}
int32_t HandX(const Fx& f) {
  return Ix(f.Xe + 40.0 * f.dir);
}
void Single13502(const Fx& f, jObject_Effect*) {
  const int32_t y = Ix(f.Ye);
  Shots(f, HandX(f), {y - 40, y - 30, y - 35});
}
void Single10503(const Fx& f, jObject_Effect*) {
  const int32_t y = Ix(f.Ye);
  Shots(f, HandX(f), {y - 35, y - 30});
}
void Single10507(const Fx& f, jObject_Effect*) {
  Shots(f, HandX(f), {Ix(f.Ye) - 35});
}
void Single51505(const Fx& f, jObject_Effect*) {
  Shots(f, HandX(f), {Ix(f.Ye)});
}
void Single33407(const Fx& f, jObject_Effect*) {
  // Starts just 1 ahead of the player, not 40 as HandX does.
  Shots(f, Ix(f.Xe + f.dir), {Ix(f.Ye)});
}
// Kind and id go to f.P as they are, without the split that Conv makes for kind 4.
void AimedShot(const Fx& f, float speed) {
  if (jObject_Effect* e = f.P(f.kind, f.T(0), Ix(f.Xe) + 20 * f.dir, Ix(f.Ye) - 35))
    e->moveSpeed = speed;
}
void Single31501(const Fx& f, jObject_Effect*) {
  AimedShot(f, 25.0f);
}
void Single32501(const Fx& f, jObject_Effect*) {
  AimedShot(f, 30.0f);
}

// The target of one of the two shots from linked entry t.
Target PairTarget(const Fx& f, int16_t t) {
  // Differs from Conv for negative ids: they become no target, {0, -1}, instead of staying kind 4.
  if (f.kind == 4) {
    if (t >= 10000) return {2, t - 10000};
    if (t >= 0) return {1, t};
    return {0, -1};
  }
  if (f.kind >= 1 && f.kind <= 3) return t >= 0 ? Target{f.kind, t} : Target{0, -1};
  return {0, -1};
}

// The second shot is thrown also when the first could not be made.
void Pair10209(const Fx& f, jObject_Effect*) {
  if (f.kind == 0) {
    // With kind 0 the second shot has no target either, since PairTarget returns {0, -1} for it.
    f.P(0, -1, HandX(f), Ix(f.Ye) - 35);
  } else {
    const Target a = PairTarget(f, f.T(0));
    f.P(a.kind, a.id, HandX(f), Ix(f.Ye - 35.0));
  }
  const Target b = PairTarget(f, f.T(1));
  // The second shot starts behind the player. Facing right from 100, 200 the shots start at 140,
  // 165 and 70, 175.
  f.P(b.kind, b.id, Ix(f.Xe - 30.0 * f.dir), Ix(f.Ye) - 25);
}

// The distance a is taken against the facing, so a negative one lies ahead; b is the height above
// the player's position.
struct Offset {
  int32_t a, b;
};

// Throws two shots with targets of their own, the second one slower. For Pair13407, facing right
// from 100, 200, they start at 90, 145 with speed 20 and at 70, 175 with speed 18.
void BehindPair(const Fx& f, const std::array<Offset, 2>& offsets) {
  static constexpr std::array<float, 2> kSpeeds{20.0f, 18.0f};
  for (int32_t k = 0; k < 2; ++k) {
    const int16_t t = f.T(k);
    // Stays like this for kind 0 and unknown kinds, so those shots fly without a target.
    Target target{0, -1};
    if (f.kind == 4) {
      target = t >= 0 ? Conv(4, t) : Target{0, -1};
    } else if (f.kind >= 1 && f.kind <= 3) {
      target = t >= 0 ? Target{f.kind, t} : Target{0, t};
    }
    const Offset o = offsets[static_cast<size_t>(k)];
    jObject_Effect* e = f.P(target.kind, target.id, Ix(f.X) - f.dir * o.a, Ix(f.Y) - o.b);
    if (e != nullptr) e->moveSpeed = kSpeeds[static_cast<size_t>(k)];
  }
}
void Pair13407(const Fx& f, jObject_Effect*) {
  BehindPair(f, {{{10, 55}, {30, 25}}});
}
void Pair13506(const Fx& f, jObject_Effect*) {
  BehindPair(f, {{{0, 40}, {10, 25}}});
}

// The element pair: each shot carries the step's effect and a second target of its own.
void Pair13207(const Fx& f, jObject_Effect*) {
  // The -30 puts the first shot 30 ahead of the player; the second starts at the player's own x.
  static constexpr std::array<Offset, 2> kOffsets{{{-30, 39}, {0, 19}}};
  for (int32_t k = 0; k < 2; ++k) {
    const Offset o = kOffsets[static_cast<size_t>(k)];
    // Made without a target on purpose of the fields below: the linked entry goes into ImpactKind
    // and ImpactId, whatever f.kind is.
    jObject_Effect* e = f.P(0, -1, Ix(f.X) - f.dir * o.a, Ix(f.Y) - o.b);
    if (e == nullptr) continue;
    F::SourceEffectId(*e) = static_cast<uint16_t>(f.FxB());
    Face(f, *e);
    F::StepByte(*e) = static_cast<uint8_t>(f.stepLow);
    F::EffectParam(*e) = f.p.m_skillUseSerial;
    const int16_t t = f.T(k);
    // The same split as for kind 4: 10025 is stored as kind 2 with id 25, 42 as kind 1 with id 42,
    // and a negative entry as kind 0 with id -1.
    if (t >= 10000) {
      F::ImpactKind(*e) = 2;
      F::ImpactId(*e) = static_cast<int16_t>(t - 10000);
    } else if (t >= 0) {
      F::ImpactKind(*e) = 1;
      F::ImpactId(*e) = t;
    } else {
      F::ImpactKind(*e) = 0;
      F::ImpactId(*e) = -1;
    }
  }
}

// Rows with fewer than six ids are filled up with 0, which the lookup must skip, or a skill id of
// 0 would match the first row.
struct ProjectileRow {
  std::array<int32_t, 6> ids;
  SecondEffectCase run;
};

const ProjectileRow kProjectileRows[] = {
    {{10212, 1003, 11112}, Burst3},
    {{13210, 14110}, Burst4},
    {{13502}, Single13502},
    {{10503}, Single10503},
    {{10507, 11507, 53305, 53205, 51305, 52305}, Single10507},
    {{51505, 52505}, Single51505},
    {{33407}, Single33407},
    {{31501}, Single31501},
    {{32501}, Single32501},
    {{10209, 11106}, Pair10209},
    {{13407, 14207}, Pair13407},
    {{13506}, Pair13506},
    {{13207, 14107}, Pair13207},
};

}  // namespace

// Rows are searched in order and the first match wins, so an id belongs in one row only. A skill
// without a row gives nullptr, which the caller has to handle; the default throw is not in the
// table.
SecondEffectCase FindChainProjectileCase(int32_t skillId) {
  for (const ProjectileRow& row : kProjectileRows)
    for (const int32_t id : row.ids)
      if (id != 0 && id == skillId) return row.run;
  return nullptr;
}

}  // namespace vaelmoor
