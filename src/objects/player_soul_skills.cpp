// The soul-warrior skills at another player's skill-effect frame: projectiles, effects of the
// second kind, and the skills aimed from above.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/one_of.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/monster_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

// The falling stars not aimed at a monster have five offsets; a hit count beyond them (a server
// byte) is cut there.
constexpr int32_t kStarOffsets = 5;

}  // namespace

// Works as a chain of skill groups: the first group that lists the id makes its effects and
// returns, and an id in no group does nothing. Projectiles come from SpawnSkillEffect, effects of
// the second kind from the spawn port, and skills aimed from above from SpawnSkillEffectToPoint.
// Each of these may give null, so every result is tested before it is set up.
void jObject_Player::RunSoulWarriorSkill() {
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  const int32_t id = m_skillId;
  const int32_t f = direction;
  const bool soul = m_soulForm != 0;
  const double px = GetX();
  const double py = GetY();
  const int32_t stage = m_skillStage;
  const int32_t r50 = 50 * stage - 50;
  // Looked up once, since several groups give a level speed or the record values only to a skill
  // that has a table entry.
  const bool recorded = GetSkillTable().Find(m_skillId) != nullptr;
  // Skill id and level are read from the effect, not from the player. Groups that call link do so
  // before this, so keep that order.
  auto levelSpeed = [&](jObject_Effect& e, int32_t row) {
    e.moveSpeed = SkillLevelValue(e.skillId, row, F::SkillLevel(e));
  };
  auto record = [&](jObject_Effect& e) {
    PlayerSkillSteps::RecordByte(e, m_skillId);
    F::SkillParamF(e) = m_skillParamF;
  };
  auto recordIfAny = [&](jObject_Effect& e) {
    if (recorded) record(e);
  };
  auto hits = [&](jObject_Effect& e) { F::HitCount(e) = m_hitCount; };
  auto link = [&](jObject_Effect& e) { F::SetLink(e, m_skillId, m_skillLevel); };
  // The target kind is compared as a signed byte, so a value such as 255 counts as -1 and leaves
  // the direction alone. With a target the direction becomes 1 whichever way the player faces.
  auto faceTarget = [&](jObject_Effect& e) {
    if (static_cast<int8_t>(m_targetKind) > 0) e.SetDirection(1);
  };
  // Starts from the raw position, while chase below starts from GetX and GetY.
  auto home = [&](jObject_Effect& e) {
    GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                             35.0f, f, e, 500.0f);
  };
  // The result tells the caller whether it must choose a target point and a position itself.
  auto chase = [&](jObject_Effect& e) {
    return GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(px), static_cast<float>(py),
                                                     e);
  };
  // Aims at the first target slot and cuts the start point to whole pixels.
  auto shot = [&](double sx, double sy) {
    jObject_Effect* e = SpawnSkillEffect(m_targetKind, m_targetIds[0], static_cast<int32_t>(sx),
                                         static_cast<int32_t>(sy), false, 0, 0);
    if (e != nullptr) e->SetDirection(direction);
    return e;
  };
  auto spawn = [&](int32_t kind) {
    return spawner.SpawnPlayerSkillEffect(*this, kind, m_attackSkillId, 1);
  };
  const double side35 = f == 1 ? 35.0 : -35.0;
  // Facing -1 at x 400, the point is x 365 normally and x 350 in soul form.
  const double up = soul ? 50.0 : 35.0;  // the point ahead of the hands
  const double raised = soul ? 57.0 : 35.0;

  // Single projectiles.
  if (IsOneOf(id, {2033, 2035, 2037, 3041, 3043, 3045})) {
    jObject_Effect* e = shot(px + up * f, py - raised);
    if (e == nullptr) return;
    levelSpeed(*e, 5);
    // Skill 3045 leaves the hands' point and starts 100 pixels above the player's position.
    if (id == 3045) e->SetPos(px, py - 100.0);
    // One step more than r50: stage 1 gives 50 here, not 0.
    F::SetRange(*e, 50 * stage);
    return;
  }
  if (IsOneOf(id, {2021, 2025, 3021, 3025})) {
    // Cuts the raw position to whole pixels before the offsets are added, where the group above
    // starts from GetX and GetY.
    jObject_Effect* e = shot(static_cast<int32_t>(x) + up * f, static_cast<int32_t>(y) - raised);
    if (e == nullptr) return;
    // The kind of the effect that was made, not the skill id, picks the value row. Another kind
    // keeps the speed and range it was spawned with.
    const int32_t k = e->typeId;
    if (k == 1631 || k == 1635) {
      levelSpeed(*e, 4);
      F::SetRange(*e, r50);
    } else if (k == 1641 || k == 1645) {
      levelSpeed(*e, 5);
      F::SetRange(*e, r50);
      record(*e);
    }
    return;
  }
  // Projectiles without fade: kinds of their own take a level speed, the others 17.0.
  struct Straight {
    std::initializer_list<int32_t> ids;
    bool level;  // at the height of the hands, else of the feet
    std::pair<int32_t, int32_t> kinds;
    int32_t row;
  };
  // Each row holds the skill ids, the start height, the two kinds with a level speed and the value
  // row for it. The last row names kind 0 twice, so an effect of any other kind made for 3034
  // flies at 17.0.
  for (const Straight& s :
       {Straight{{2044}, false, {1654, 1654}, 5}, Straight{{2043, 2047}, true, {1653, 1658}, 5},
        Straight{{3033, 3037}, true, {1663, 1667}, 5},
        Straight{{3032, 3036}, false, {1662, 1666}, 4}, Straight{{3034}, false, {0, 0}, 0}}) {
    if (!IsOneOf(id, s.ids)) continue;
    jObject_Effect* e = shot(px + up * f, s.level ? py - raised : py);
    if (e == nullptr) return;
    F::NoFade(*e);
    if (e->typeId == s.kinds.first || e->typeId == s.kinds.second) {
      levelSpeed(*e, s.row);
    } else {
      e->moveSpeed = 17.0f;
    }
    F::SetRange(*e, r50);
    return;
  }

  // Effects of the second kind.
  if (IsOneOf(id, {2011, 2012, 2015, 2016, 3011, 3012, 3014, 3015, 3016})) {
    jObject_Effect* e = spawn(m_effectKind2);
    if (e == nullptr) return;
    e->SetPos(x + side35, y - (soul ? 57.0 : 30.0));
    TargetEffect(*e, 0);
    hits(*e);
    link(*e);
    faceTarget(*e);
    F::NoFade(*e);
    // For these four kinds a skill without a record keeps the speed from the spawner; other kinds
    // get 17.0 with or without a record.
    if (IsOneOf(e->typeId, {1601, 1604, 1621, 1625})) {
      if (recorded) {
        levelSpeed(*e, 4);
        record(*e);
      }
    } else {
      e->moveSpeed = 17.0f;
    }
    F::SetRange(*e, r50);
    return;
  }
  if (IsOneOf(id, {2031, 2032, 2034, 2036, 2041, 2042, 2045, 2046, 3042, 3044, 3046, 3047})) {
    jObject_Effect* e = spawn(m_effectKind2);
    if (e == nullptr) return;
    e->SetPos(x + side35, y);
    TargetEffect(*e, 0);
    hits(*e);
    // The other skills of this group get a position, a target and a hit count, but no link or
    // record values here.
    if (id == 2041 || id == 2045) {
      record(*e);
      link(*e);
    }
    faceTarget(*e);
    return;
  }
  if (IsOneOf(id, {3031, 3035, 3023, 3027})) {
    jObject_Effect* e = spawn(m_effectKind2);
    if (e == nullptr) return;
    e->SetScale(1.0f);
    F::NoFade(*e);
    const bool near = id == 3031 || id == 3035;
    // The near pair stands 35 pixels ahead and 20 up. The other pair moves out with the stage: 0
    // pixels at stage 1, 100 at stage 3, and 35 up.
    e->SetPos(x + (near ? side35 : (f == 1 ? r50 : -r50)), y - (near ? 20.0 : 35.0));
    F::SetRange(*e, r50);
    hits(*e);
    link(*e);
    if (recorded) {
      record(*e);
      levelSpeed(*e, near ? 4 : 5);
    }
    return;
  }
  // Effects that play once where they stand, without target.
  auto once = [&](jObject_Effect& e, float speed) {
    e.SetLoop(0);
    e.fading = 0;
    e.targetKind = 0;
    hits(e);
    link(e);
    e.moveSpeed = speed;
  };
  if (id == 3022 || id == 3026) {
    jObject_Effect* e = spawn(m_effectKind2);
    if (e == nullptr) return;
    // Stage 1 stands at the player's x, stage 3 stands 30 pixels ahead.
    e->SetPos(x + f * (stage - 1) * 15.0, y - 20.0);
    once(*e, 20.0f);
    F::SetRange(*e, r50);
    recordIfAny(*e);
    return;
  }
  if (id == 2022 || id == 2026) {
    static constexpr std::array<double, 3> kSoulRise{-30.0, -70.0, -110.0};
    static constexpr std::array<double, 3> kRise{-10.0, -50.0, -90.0};
    for (size_t i = 0; i < 3; ++i) {
      jObject_Effect* e = spawn(m_effectKind2);
      // A failed spawn skips one of the three effects and the rest are still tried.
      if (e == nullptr) continue;
      if (id == 2022) {
        // The three effects get 0, 5 and 10 here, where 2026 below takes a random number from 4 to
        // 18.
        F::ParamC(*e) = static_cast<int32_t>(5 * i);
        F::SetRange(*e, 200);
        // The offset is added to where the spawner put the effect. Outside soul form it is
        // negative, so the effect shifts 30 pixels against the facing.
        e->SetPos(e->x + (soul ? 55.0 : -30.0) * f, e->y + (soul ? 0.0 : 20.0));
        once(*e, 5.0f);
      } else {
        e->SetPos(e->x + (soul ? 130.0 : 45.0) * f, y + (soul ? kSoulRise[i] : kRise[i]));
        F::ParamC(*e) = CrtRand() % 15 + 4;
        once(*e, 20.0f);
        F::SetRange(*e, r50);
      }
      recordIfAny(*e);
    }
    return;
  }
  if (id == 2013 || id == 2017) {
    static constexpr std::array<double, 3> kSoulRise{90.0, 50.0, 10.0};
    static constexpr std::array<double, 3> kRise{80.0, 40.0, 0.0};
    for (size_t i = 0; i < 3; ++i) {
      // The three effects use consecutive kinds, starting at the second effect kind, and each
      // takes the target slot of its own index.
      jObject_Effect* e = spawn(m_effectKind2 + static_cast<int32_t>(i));
      if (e == nullptr) continue;
      e->SetPos(x + (soul ? 150.0 : 80.0) * (f == 1 ? 1 : -1),
                y - (soul ? kSoulRise[i] : kRise[i]));
      const int16_t t = m_targetIds[i];
      // Ids from 10000 name a monster: 10007 becomes kind 2 with id 7, and 42 becomes kind 1 with
      // id 42. An empty slot of -1 keeps the player's target kind and the id -1.
      e->targetKind = t >= 10000 ? 2 : (t >= 0 ? 1 : m_targetKind);
      e->targetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
      hits(*e);
      link(*e);
      levelSpeed(*e, 3);
      F::SetRange(*e, r50);
      F::ParamC(*e) = CrtRand() % 15 + 4;
      faceTarget(*e);
      // Comes last because the homing step works on the effect's position, target and speed, which
      // are set above.
      home(*e);
    }
    return;
  }
  if (IsOneOf(id, {3013, 3017, 2023, 2027})) {
    jObject_Effect* e = spawn(m_effectKind2);
    if (e == nullptr) return;
    if (m_targetKind != 0) TargetEffect(*e, 0);
    e->SetDirection(direction);
    hits(*e);
    link(*e);
    levelSpeed(*e, e->typeId == 1633 || e->typeId == 1637 ? 4 : 3);
    // When the chase succeeds, its x is kept and the height becomes the player's. Otherwise the
    // effect stands 50 pixels ahead per stage, 150 at stage 3, and that point is also its target.
    if (chase(*e)) {
      e->SetPos(e->x, py);
    } else {
      F::TargetX(*e) = static_cast<float>(px + f * stage * 50.0);
      F::TargetY(*e) = static_cast<float>(py);
      e->SetPos(px + f * stage * 50.0, py);
    }
    // Aims 25 pixels above the target point, which on the chase path is the one already stored in
    // the effect.
    e->SetMoveTarget(F::TargetX(*e), F::TargetY(*e) - 25.0f, 0.0f);
    return;
  }

  // Aimed from above: made at (0, 0), placed afterwards.
  if (id == 2014 || id == 2024) {
    jObject_Effect* e = SpawnSkillEffectToPoint(m_targetKind, 0, 0, 0, 0);
    if (e == nullptr) return;
    e->SetDirection(direction);
    if (id == 2014) {
      e->moveSpeed = recorded ? SkillLevelValue(e->skillId, 3, F::SkillLevel(*e)) : 0.0f;
      hits(*e);
      if (m_targetKind != 0) TargetEffect(*e, 0);
      // Without a chase result the effect is put straight on its target point, 200 pixels ahead.
      if (!chase(*e)) {
        F::TargetX(*e) = static_cast<float>(px + 200.0 * f);
        F::TargetY(*e) = static_cast<float>(py);
        e->SetPos(px + 200.0 * f, py);
      }
      return;
    }
    e->SetScale(1.5f);
    TargetEffect(*e, 0);
    hits(*e);
    // Either way the start lies 160 pixels behind and 390 above the goal. Facing 1 at x 1000 and
    // stage 3, the fallback goal is x 1100 and the start x 940.
    if (chase(*e)) {
      e->SetPos(e->x - 160.0 * f, e->y - 390.0);
    } else {
      F::TargetX(*e) = static_cast<float>(px + f * (stage - 1) * 50.0);
      F::TargetY(*e) = static_cast<float>(py);
      e->SetPos(F::TargetX(*e) - 160.0 * f, py - 390.0);
    }
    e->SetMoveTarget(F::TargetX(*e), F::TargetY(*e), 0.0f);
    if (recorded) {
      levelSpeed(*e, 5);
      record(*e);
    } else {
      e->moveSpeed = 0.0f;
    }
    F::SetRange(*e, r50);
    return;
  }
  if (id == 3024) {
    std::array<int32_t, kStarOffsets> order{0, 1, 2, 3, 4};
    for (int32_t i = 0; i < 21; ++i) {
      // Both indexes run from 1 to 4, so entry 0 stays in front and the other four are shuffled.
      // Equal indexes swap an entry with itself.
      const int32_t a = 1 + CrtRand() % 4;
      const int32_t b = 1 + CrtRand() % 4;
      std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
    }
    // Aimed stars follow the six target ids; the others the five offsets.
    const int32_t aimed = std::min<int32_t>(m_hitCount, kTargetIds);
    const int32_t count = std::min<int32_t>(m_hitCount, kStarOffsets);
    // Shared by both loops: with a hit count of 4 and two monsters matched, the second loop makes
    // stars 2 and 3.
    int32_t n = 0;
    jObject_Effect* last = nullptr;
    if (m_targetKind == 2) {
      ObjectPoolPort& pool = GetObjectPoolPort();
      for (int32_t j = 0; j < ObjectPoolPort::kMonsterSlots && n < aimed; ++j) {
        const jObject_Monster* monster = pool.GetMonster(j);
        if (monster == nullptr || monster->inUse == 0) continue;
        if (monster->GetServerId() != m_targetIds[static_cast<size_t>(n)]) continue;
        const int32_t mx = static_cast<int32_t>(monster->GetX());
        const int32_t my = static_cast<int32_t>(monster->GetY());
        jObject_Effect* e = SpawnSkillEffectToPoint(m_targetKind, mx + 20 * f, my, mx - 100 * f,
                                                    my - (200 + 20 * n));
        if (e != nullptr) {
          // Each further star is slower: 30, 27, 24.
          e->moveSpeed = 30.0f - 3.0f * n;
          last = e;
        }
        // Counts the matched target even if its star could not be made, so the next one still gets
        // its own height and speed.
        ++n;
      }
    }
    const int32_t ix = static_cast<int32_t>(px);
    const int32_t iy = static_cast<int32_t>(py);
    for (int32_t m = n; m < count; ++m) {
      const int32_t k = order[static_cast<size_t>(m)];
      // At stage 2 an offset of 3 gives 175 pixels across and 260 up.
      const int32_t dx = (stage + 2 * k - 1) * 25;
      const int32_t dy = 200 + 20 * k;
      jObject_Effect* e = SpawnSkillEffectToPoint(m_targetKind, ix + f * (dx + 20), iy,
                                                  ix + f * (dx - 100), iy - dy);
      if (e != nullptr) {
        e->moveSpeed = 30.0f - 3.0f * m;
        last = e;
      }
    }
    // The last star made, from either loop, takes the direction and range. With a record its level
    // speed replaces the stepped speed from the loop.
    if (last != nullptr) {
      last->SetDirection(direction);
      if (recorded) {
        record(*last);
        levelSpeed(*last, 5);
      }
      F::SetRange(*last, r50);
    }
  }
}

}  // namespace vaelmoor
