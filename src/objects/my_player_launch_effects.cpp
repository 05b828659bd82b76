// The launch event (1201) of the local player's animation: the soul-warrior projectiles, placed,
// chasing and volley launches, and the launch effects of every other skill.

#include <array>

#include "core/one_of.h"
#include "objects/monster_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/my_player_skill_fx.h"
#include "objects/object_pool_port.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using Fx = MySkillFx;

// Cuts toward zero, so 364.9 becomes 364 and -0.5 becomes 0.
int32_t Ix(double v) {
  return static_cast<int32_t>(v);
}
void Face(const Fx& f, jObject_Effect& e) {
  e.SetDirection(static_cast<int8_t>(f.dir));
}
void FaceRightOnTarget(const Fx& f, jObject_Effect& e) {
  // With a target kind above zero the sprite gets direction 1 whichever way the player looks;
  // otherwise the direction is left alone.
  if (f.kind > 0) e.SetDirection(1);
}
// ---- Projectiles from the hand ----

enum class Start : uint8_t { kHand, kLevel, kFar };

// Ties up to four skills to a start point and a set-up. Unused skill slots are filled with 0 by
// the initializer, and the search skips them.
struct ProjectileRow {
  std::array<int32_t, 4> skills;
  Start start;
  void (*setUp)(const Fx& f, jObject_Effect& e);
};

void SoulShot(const Fx& f, jObject_Effect& e) {
  f.SpeedFrom(e, 5);
  Fx::Travel(e, 50 * f.step);
}
void HighShot(const Fx& f, jObject_Effect& e) {
  SoulShot(f, e);
  // Replaces the hand start from LaunchProjectile: the shot begins at the player's own X, 100
  // higher.
  e.SetPos(f.X, f.Y - 100.0);
}
// Decides by the effect created, not by the skill. An id outside both pairs keeps the speed and
// travel it was spawned with.
void TwinShot(const Fx& f, jObject_Effect& e) {
  const int32_t id = e.GetTypeId();
  if (id == 1631 || id == 1635) {
    f.SpeedFrom(e, 4);
    Fx::Travel(e, f.Travel50());
  } else if (id == 1641 || id == 1645) {
    f.SpeedFrom(e, 5);
    Fx::Travel(e, f.Travel50());
  }
}
// Fade off; the listed effect ids take their speed from column c, any other flies at 17.
void FixedOrColumn(const Fx& f, jObject_Effect& e, int32_t a, int32_t b, int32_t c) {
  Fx::FadeOff(e);
  const int32_t id = e.GetTypeId();
  if (id == a || id == b) {
    f.SpeedFrom(e, c);
  } else {
    e.moveSpeed = 17.0f;
  }
  Fx::Travel(e, f.Travel50());
}
void Shot2043(const Fx& f, jObject_Effect& e) {
  FixedOrColumn(f, e, 1653, 1658, 5);
}
void Shot2044(const Fx& f, jObject_Effect& e) {
  // Only 1654 takes hits, link and a column speed here; another effect of this skill flies at 17
  // without them.
  if (e.GetTypeId() == 1654) {
    Fx::Travel(e, f.Travel50());
    f.Hits(e);
    f.Link(e);
    Fx::FadeOff(e);
    f.SpeedFrom(e, 5);
  } else {
    Fx::FadeOff(e);
    e.moveSpeed = 17.0f;
    Fx::Travel(e, f.Travel50());
  }
}
void Shot3032(const Fx& f, jObject_Effect& e) {
  FixedOrColumn(f, e, 1662, 1666, 4);
}
void Shot3033(const Fx& f, jObject_Effect& e) {
  FixedOrColumn(f, e, 1663, 1667, 5);
}
void Shot3034(const Fx& f, jObject_Effect& e) {
  Fx::FadeOff(e);
  e.moveSpeed = 17.0f;
  Fx::Travel(e, f.Travel50());
}

// A skill found here never reaches PlacedLaunch or the switch of SoulWarriorLaunch, so an id added
// to this table takes precedence over both.
const ProjectileRow kProjectileRows[] = {
    {{2033, 2035, 2037}, Start::kHand, SoulShot},
    {{3041, 3043}, Start::kHand, SoulShot},
    {{3045}, Start::kHand, HighShot},
    {{2021, 2025, 3021, 3025}, Start::kHand, TwinShot},
    {{2043, 2047}, Start::kHand, Shot2043},
    {{2044}, Start::kLevel, Shot2044},
    {{3032, 3036}, Start::kLevel, Shot3032},
    {{3033, 3037}, Start::kFar, Shot3033},
    {{3034}, Start::kLevel, Shot3034},
};

const ProjectileRow* FindProjectileRow(int32_t skill) {
  for (const ProjectileRow& row : kProjectileRows)
    for (const int32_t id : row.skills)
      if (id != 0 && id == skill) return &row;
  return nullptr;
}

// Works out the start point first, because the spawn needs it, then turns the effect and leaves
// the rest to the row's set-up.
void LaunchProjectile(const Fx& f, const ProjectileRow& row) {
  const bool soul = f.p.m_soulForm != 0;
  int32_t sx = 0, sy = 0;
  switch (row.start) {
    case Start::kHand:
      // Example at X 400, Y 300, facing left: the soul form starts at 350, 243 and the normal form
      // at 365, 265.
      sx = soul ? Ix(f.X + 50.0 * f.dir) : Ix(f.X + 35.0 * f.dir);
      sy = soul ? Ix(f.Y - 57.0) : Ix(f.Y - 35.0);
      break;
    case Start::kLevel:
      sx = soul ? Ix(f.X + 50.0 * f.dir) : Ix(f.X + 35.0 * f.dir);
      sy = Ix(f.Y);
      break;
    case Start::kFar:
      // In normal form the 50 is added whichever way the player faces.
      sx = soul ? Ix(f.X + 90.0 * f.dir) : Ix(f.X + 35.0 * f.dir + 50.0);
      sy = soul ? Ix(f.Y - 57.0) : Ix(f.Y - 35.0);
      break;
  }
  jObject_Effect* e = f.P(f.kind, f.T(0), sx, sy);
  if (e == nullptr) return;
  Face(f, *e);
  // Runs after the facing and the start point are in place, so a set-up may replace either, as
  // HighShot does with the position.
  row.setUp(f, *e);
}

// ---- Placed, chasing and volley launches ----

bool PlacedLaunch(const Fx& f) {
  const bool soul = f.p.m_soulForm != 0;
  const int32_t s = f.skill;
  if (IsOneOf(s, {3022, 3026})) {
    if (jObject_Effect* e = f.E(f.FxB())) {
      // Lies step - 1 units of 15 ahead: 60 for step 5.
      e->SetPos(f.Xe + 15.0 * f.dir * (f.step - 1), f.Ye - 20.0);
      e->SetVisible(0);
      e->fading = 0;
      e->targetKind = 0;
      f.Hits(*e);
      f.Link(*e);
      e->moveSpeed = 20.0f;
      Fx::Travel(*e, f.Travel50());
    }
    // True means the skill belongs to this function, even if the spawn failed. Otherwise the
    // caller would go on and add the default launch.
    return true;
  }
  if (IsOneOf(s, {3023, 3027, 3031, 3035})) {
    if (jObject_Effect* e = f.E(f.FxB())) {
      const bool far = IsOneOf(s, {3023, 3027});
      e->SetScale(1.0f);
      Fx::FadeOff(*e);
      // 3023 and 3027 appear a whole travel distance ahead; 3031 and 3035 start 35 ahead, close to
      // the hand.
      if (far) {
        e->SetPos(f.Xe + f.Travel50() * f.dir, f.Ye - 35.0);
      } else {
        e->SetPos(f.Xe + 35.0 * f.dir, f.Ye - 20.0);
      }
      Fx::Travel(*e, f.Travel50());
      f.Hits(*e);
      f.Link(*e);
      f.SpeedFrom(*e, far ? 5 : 4, true);
    }
    return true;
  }
  if (IsOneOf(s, {2031, 2032, 2034, 2036, 2041, 2042, 2045, 2046, 3042, 3044, 3046, 3047})) {
    // This group gets no speed or travel here and keeps what the spawn and Copy give it.
    if (jObject_Effect* e = f.E(f.FxB())) {
      e->SetPos(f.Xe + 35.0 * f.dir, f.Ye);
      f.Copy(*e);
      f.Hits(*e);
      f.Link(*e);
      FaceRightOnTarget(f, *e);
    }
    return true;
  }
  if (IsOneOf(s, {2011, 2012, 2015, 2016, 3011, 3012, 3014, 3015, 3016})) {
    if (jObject_Effect* e = f.E(f.FxB())) {
      e->SetPos(f.Xe + 35.0 * f.dir, f.Ye - (soul ? 57.0 : 30.0));
      f.Copy(*e);
      f.Hits(*e);
      f.Link(*e);
      FaceRightOnTarget(f, *e);
      Fx::FadeOff(*e);
      // The effect id, not the skill, decides the speed: these four read column 4, others fly at
      // 17.
      if (IsOneOf(e->GetTypeId(), {1601, 1604, 1621, 1625})) {
        f.SpeedFrom(*e, 4);
      } else {
        e->moveSpeed = 17.0f;
      }
      Fx::Travel(*e, f.Travel50());
    }
    return true;
  }
  return false;
}

void ChasingLaunch2014(const Fx& f) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  f.SpeedFrom(*e, 3);
  Face(f, *e);
  f.Hits(*e);
  f.CopyUnless0(*e);
  // When the chase finds its target, aim and position are left to it. Otherwise both are set to a
  // point 200 ahead of the player.
  if (f.Chase(*e)) return;
  e->aimX = static_cast<float>(f.X + 200.0 * f.dir);
  e->aimY = static_cast<float>(f.Y);
  e->SetPos(f.X + 200.0 * f.dir, f.Y);
}

void ChasingLaunch2023(const Fx& f) {
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  f.CopyUnless0(*e);
  Face(f, *e);
  f.Hits(*e);
  f.Link(*e);
  f.SpeedFrom(*e, IsOneOf(e->GetTypeId(), {1633, 1637}) ? 4 : 3);
  if (!f.Chase(*e)) {
    // The aim fields must be filled here, since the move target below reads them on either path.
    // The distance is 50 per step, so step 4 gives 200.
    e->aimX = static_cast<float>(f.X + 50.0 * f.step * f.dir);
    e->aimY = static_cast<float>(f.Y);
    e->SetPos(e->aimX, e->aimY);
  }
  e->SetMoveTarget(e->aimX, e->aimY - 25.0f, 0.0f);
}

// The effect starts high up behind its aim point and moves down to it. The aim is the chase
// target, or a point 50 * (step - 1) ahead when there is none.
void FallingStrike2024(const Fx& f) {
  jObject_Effect* e = f.S(f.kind);
  if (e == nullptr) return;
  Face(f, *e);
  e->SetScale(1.5f);
  f.Copy(*e);
  f.Hits(*e);
  if (!f.Chase(*e)) {
    e->aimX = static_cast<float>(f.X + 50.0 * (f.step - 1) * f.dir);
    e->aimY = static_cast<float>(f.Y);
    // Example facing right with X 1000, Y 500 and step 5: the aim is 1200, 500 and the start is
    // 1040, 110.
    e->SetPos(e->aimX - 160.0 * f.dir, f.Y - 390.0);
  } else {
    e->SetPos(e->GetX() - 160.0 * f.dir, e->GetY() - 390.0);
  }
  e->SetMoveTarget(e->aimX, e->aimY, 0.0f);
  f.SpeedFrom(*e, 5);
  Fx::Travel(*e, f.Travel50());
}

void DelayedVolley(const Fx& f) {
  const bool soul = f.p.m_soulForm != 0;
  static constexpr std::array<double, 3> kSoulHeights{-30.0, -70.0, -110.0};
  static constexpr std::array<double, 3> kHeights{-10.0, -50.0, -90.0};
  // A failed spawn skips only its own turn; the remaining ones are still tried.
  for (size_t i = 0; i < 3; ++i) {
    jObject_Effect* e = f.E(f.FxB());
    if (e == nullptr) continue;
    if (f.skill == 2022) {
      // Skill 2022 staggers its three effects evenly, with waits of 0, 5 and 10.
      Fx::Wait(*e) = static_cast<int32_t>(5 * i);
      Fx::Travel(*e, 200);
      if (soul) {
        // Offsets are added to the place the spawn chose, not to the player's position as in the
        // other launches.
        e->SetPos(e->GetX() + 55.0 * f.dir, e->GetY());
      } else {
        e->SetPos(e->GetX() - 30.0 * f.dir, e->GetY() + 20.0);
      }
    } else {
      // Negative heights are upward, so each further effect of the volley sits 40 above the one
      // before.
      e->SetPos(e->GetX() + (soul ? 130.0 : 45.0) * f.dir,
                e->GetY() + (soul ? kSoulHeights[i] : kHeights[i]));
      // A random wait of 4 to 18, so these effects do not start in a fixed rhythm.
      Fx::Wait(*e) = CrtRand() % 15 + 4;
    }
    e->SetVisible(0);
    e->fading = 0;
    e->targetKind = 0;
    f.Hits(*e);
    f.Link(*e);
    if (f.skill == 2022) {
      e->moveSpeed = 5.0f;
    } else {
      e->moveSpeed = 20.0f;
      Fx::Travel(*e, f.Travel50());
    }
  }
}

void HomingTrio2013(const Fx& f) {
  const bool soul = f.p.m_soulForm != 0;
  static constexpr std::array<double, 3> kSoulHeights{90.0, 50.0, 10.0};
  static constexpr std::array<double, 3> kHeights{80.0, 40.0, 0.0};
  for (int32_t i = 0; i < 3; ++i) {
    // Three consecutive effect ids starting at FxB, one for each of the first three linked
    // targets.
    jObject_Effect* e = f.E(f.FxB() + i);
    if (e == nullptr) continue;
    const size_t k = static_cast<size_t>(i);
    e->SetPos(f.Xe + (soul ? 150.0 : 80.0) * f.dir, f.Ye - (soul ? kSoulHeights[k] : kHeights[k]));
    const int16_t t = f.T(i);
    // The target list packs two kinds into one number: 10007 means kind 2 with id 7, while 7 means
    // kind 1 with id 7. A negative entry keeps its value as id and takes the kind of the current
    // target.
    if (t >= 10000) {
      e->targetKind = 2;
      e->targetId = static_cast<int16_t>(t - 10000);
    } else if (t >= 0) {
      e->targetKind = 1;
      e->targetId = t;
    } else {
      e->targetKind = f.kind;
      e->targetId = t;
    }
    f.Hits(*e);
    f.Link(*e);
    f.SpeedFrom(*e, 3);
    Fx::Travel(*e, f.Travel50());
    Fx::Wait(*e) = CrtRand() % 15 + 4;
    FaceRightOnTarget(f, *e);
    // Called last, when target, speed, travel and wait are already in the effect.
    f.Home(*e);
  }
}

// Skill 3024: second-step effects on the listed monsters first, then at shuffled offsets
// beside the player; the offset and order tables hold five entries.
void ShuffledVolley3024(const Fx& f) {
  constexpr int32_t kEntries = 5;
  const int32_t s = f.step;
  // Each entry is a distance ahead and a height. With step 4 the distances are 75, 125, 175, 225
  // and 275, and the heights rise from 200 to 280.
  const std::array<std::array<int32_t, 2>, kEntries> offsets{{{25 * s - 25, 200},
                                                              {25 * s + 25, 220},
                                                              {25 * s + 75, 240},
                                                              {25 * s + 125, 260},
                                                              {25 * s + 175, 280}}};
  std::array<int32_t, kEntries> order{0, 1, 2, 3, 4};
  for (int32_t n = 0; n < 21; ++n) {
    // Both indices run from 1 to 4 after the added 1, so entry 0 keeps its place and only the
    // other four are mixed. Equal draws swap an entry with itself and change nothing.
    const int32_t a = CrtRand() % 4;
    const int32_t b = CrtRand() % 4;
    std::swap(order[static_cast<size_t>(1 + a)], order[static_cast<size_t>(1 + b)]);
  }
  int32_t found = 0;
  int32_t off = 200;
  jObject_Effect* last = nullptr;
  auto shot = [&](int32_t tx, int32_t ty, int32_t sx, int32_t sy) {
    last = f.S(f.kind, tx, ty, sx, sy);
    // Reads found before the caller raises it: the first shot gets 30, the second 27, the third
    // 24.
    if (last != nullptr) last->moveSpeed = 30.0f - 3.0f * static_cast<float>(found);
  };
  if (f.kind == 2) {
    ObjectPoolPort& pools = GetObjectPoolPort();
    // One pass over the slots compares each monster with list entry T(found), which advances only
    // on a match. Shots left without a match go to the offset loop below.
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && found < f.hits; ++i) {
      jObject_Monster* m = pools.GetMonster(i);
      if (m == nullptr || m->inUse == 0) continue;
      // The bound must be tested first, so that T is not asked for an index beyond the linked ids.
      if (found >= jObject_MyPlayer::kLinkedIds || m->GetServerId() != f.T(found)) continue;
      const int32_t mx = Ix(m->GetX());
      const int32_t my = Ix(m->GetY());
      if (f.dir == 1) {
        // The shot starts 100 to the near side of the monster and comes down to a point 20 past
        // it; the left-facing case mirrors this. Each later one starts 20 higher.
        shot(mx + 20, my, mx - 100, my - off);
      } else {
        shot(mx - 20, my, mx + 100, my - off);
      }
      ++found;
      off += 20;
    }
  }
  const int32_t px = Ix(f.X);
  const int32_t py = Ix(f.Y);
  // Beyond the five offsets there is no place for a further effect.
  for (; found < f.hits && found < kEntries; ++found) {
    // found carries on from the monster loop, so after two matches the first offset used is
    // order[2].
    const auto& o = offsets[static_cast<size_t>(order[static_cast<size_t>(found)])];
    if (f.dir == 1) {
      // Facing right at X 1000 with step 4, the first offset starts the shot at 975, 200 above the
      // player, and aims it at 1095.
      shot(px + o[0] + 20, py, px + o[0] - 100, py - o[1]);
    } else {
      shot(px - o[0] - 20, py, px - o[0] + 100, py - o[1]);
    }
  }
  if (last != nullptr) {
    Face(f, *last);
    f.SpeedFrom(*last, 5);
    Fx::Travel(*last, f.Travel50());
  }
}

// Tries the projectile table, then the placed launches, then the single skills. True means the
// skill was handled here, whether or not an effect could be created.
bool SoulWarriorLaunch(const Fx& f) {
  if (const ProjectileRow* row = FindProjectileRow(f.skill)) {
    LaunchProjectile(f, *row);
    return true;
  }
  if (PlacedLaunch(f)) return true;
  switch (f.skill) {
    case 2014:
      ChasingLaunch2014(f);
      return true;
    case 2023:
    case 2027:
    case 3013:
    case 3017:
      ChasingLaunch2023(f);
      return true;
    case 2024:
      FallingStrike2024(f);
      return true;
    case 2022:
    case 2026:
      DelayedVolley(f);
      return true;
    case 2013:
    case 2017:
      HomingTrio2013(f);
      return true;
    case 3024:
      ShuffledVolley3024(f);
      return true;
    default:
      return false;
  }
}

// ---- Every other skill ----

void HomingShots10312(const Fx& f) {
  for (int32_t i = 0; i < 3; ++i) {
    jObject_Effect* e = f.E(f.FxB());
    if (e == nullptr) continue;
    e->SetPos(f.Xe + 30.0 * f.dir, f.Ye + 15.0);
    f.Copy(*e);
    f.Hits(*e);
    e->targetKind = 0;
    f.Link(*e);
    e->moveSpeed = 8.0f;
    // The three shots cover one, two and three thirds of 60 percent of the distance: with step 5,
    // about 40, 80 and 120.
    Fx::Travel(*e, static_cast<int32_t>((50.0 * f.step - 50.0) * ((i + 1) / 3.0) * 6.0 / 10.0));
    FaceRightOnTarget(f, *e);
    f.Home(*e);
  }
}

// Two independent parts: a general shot from FxA, then an FxB effect that is set up only when it
// turns out to be the marker 1271.
void DefaultLaunch(const Fx& f) {
  if (jObject_Effect* e = f.E(f.FxA())) {
    e->SetPos(f.Xe + 30.0 * f.dir, f.Ye - 35.0);
    const int32_t id = e->GetTypeId();
    if (id == 1270) {
      Fx::FadeOff(*e);
    } else if (id == 1274) {
      e->SetScale(2.0f);
      // Replaces the hand position set above, so 1274 starts over the player himself.
      e->SetPos(f.X, f.Y - 30.0);
    } else if (id == 1287) {
      e->SetScale(2.0f);
    }
    f.Copy(*e);
    f.Hits(*e);
    f.Link(*e);
    e->moveSpeed = 20.0f;
    Fx::Travel(*e, f.Travel50());
    FaceRightOnTarget(f, *e);
    // Only these effects home in on a target; the others fly straight with the speed and travel
    // set above.
    if (IsOneOf(id, {1228, 1229, 1287, 1297, 1343})) f.Home(*e);
  }
  jObject_Effect* marker = f.E(f.FxB());
  if (marker == nullptr || marker->GetTypeId() != 1271) return;
  marker->SetScale(2.0f);
  Fx::FadeOff(*marker);
  f.Copy(*marker);
  if (f.Chase(*marker)) {
    // The marker stands on the chase target, or 50 * (step - 1) ahead of the player when there is
    // none.
    marker->SetPos(marker->aimX, marker->aimY);
  } else {
    marker->SetPos(f.X + 50.0 * (f.step - 1) * f.dir, f.Y);
  }
  // The marker does not follow the target afterwards.
  marker->targetKind = 0;
  f.Hits(*marker);
  f.Link(*marker);
  marker->moveSpeed = 0.0f;
}

}  // namespace

// The soul-warrior path comes first and ends the launch when it knows the skill. Then 10312 and
// 11312 are picked out, and whatever remains takes the default launch.
void SpawnLaunchEffects(jObject_MyPlayer& p) {
  const MySkillFx f(p);
  if (SoulWarriorLaunch(f)) return;
  if (f.skill == 10312 || f.skill == 11312) {
    HomingShots10312(f);
    return;
  }
  DefaultLaunch(f);
}

}  // namespace vaelmoor
