// The second-stage projectiles of another player's skill frame (pairs from beside the player,
// three straight shots, two aimed shots) and the frame-code spawn of the other spawn modes.

#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;
using St = SecondEffectSteps;

// A projectile's target from the caster's kind and one target id: kind 4 names a monster (2)
// from 10000 and a player (1) below; a missing id is no target.
void PairTarget(const jObject_Player& p, int16_t t, bool keepNegativeId, int32_t* kind,
                int16_t* id) {
  const int32_t k = static_cast<int8_t>(p.m_targetKind);
  if (k <= 0) {
    *kind = k;
    *id = -1;
  } else if (k == 4) {
    *kind = t >= 10000 ? 2 : t >= 0 ? 1 : 0;
    *id = t >= 10000 ? static_cast<int16_t>(t - 10000) : t >= 0 ? t : -1;
  } else {
    *kind = t >= 0 ? k : 0;
    *id = t >= 0 || keepNegativeId ? t : -1;
  }
}

// The target a follow-up of the projectile takes from one target id.
void FollowTarget(jObject_Effect& e, int16_t t) {
  St::FollowTargetKind(e) = t >= 10000 ? 2 : t >= 0 ? 1 : 0;
  St::FollowTargetId(e) = t >= 10000 ? static_cast<int16_t>(t - 10000) : t >= 0 ? t : -1;
}

struct PairShape {
  int32_t dx[2];
  int32_t dy[2];
  bool handsTargetOn;  // the targets go to the projectiles' follow-ups
};

template <int32_t Index>
void Pair(jObject_Player& p, jObject_Effect*) {
  constexpr PairShape kShapes[] = {
      {{10, 30}, {55, 25}, false},  // 13407, 14207
      {{0, 10}, {40, 25}, false},   // 13506
      {{-30, 0}, {39, 19}, true},   // 13207, 14107
  };
  const PairShape& shape = kShapes[Index];
  const int32_t f = St::Facing(p);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t px = static_cast<int32_t>(p.GetX()) - f * shape.dx[i];
    const int32_t py = static_cast<int32_t>(p.GetY()) - shape.dy[i];
    const int16_t t = p.m_targetIds[static_cast<size_t>(i)];
    if (!shape.handsTargetOn) {
      int32_t kind = 0;
      int16_t id = -1;
      PairTarget(p, t, true, &kind, &id);
      if (jObject_Effect* e = St::Shot(p, kind, id, px, py))
        e->moveSpeed = 20.0f - 2.0f * static_cast<float>(i);
      continue;
    }
    jObject_Effect* e = St::Shot(p, 0, -1, px, py);
    if (e == nullptr) continue;
    e->moveSpeed = 20.0f;
    St::FollowKind(*e) = static_cast<uint16_t>(p.m_effectKind2);
    St::Face(*e, p);
    St::FollowStage(*e) = static_cast<uint8_t>(p.m_skillStage);
    FollowTarget(*e, t);
  }
}

// Three shots flying straight ahead, their reach growing with the stage.
void ThreeStraight(jObject_Player& p, jObject_Effect*) {
  for (int32_t i = 0; i < 3; ++i) {
    jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
    if (e == nullptr) continue;
    e->SetPos(p.x + 30.0 * St::Facing(p), p.y + 15.0);
    const int16_t t = p.m_targetIds[0];
    if (p.m_targetKind != 4)
      e->targetId = t;
    else if (t >= 0)
      e->targetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
    St::Hits(*e, p);
    e->targetKind = 0;
    St::Link(*e, p);
    e->moveSpeed = 8.0f;
    const double reach = (50.0 * p.m_skillStage - 50.0) * ((i + 1) / 3.0) * 6.0 / 10.0;
    F::SetRange(*e, static_cast<int32_t>(reach));
    if (static_cast<int8_t>(p.m_targetKind) > 0) e->SetDirection(1);
    St::Home(*e, p, 100.0f, 35.0f, 500.0f);
  }
}

// Two projectiles, ahead and behind, at the first two targets.
void TwoAimed(jObject_Player& p, jObject_Effect*) {
  const int32_t f = St::Facing(p);
  const int32_t points[2][2] = {
      {static_cast<int32_t>(p.x + 40.0 * f), static_cast<int32_t>(p.y - 35.0)},
      {static_cast<int32_t>(p.x - 30.0 * f), static_cast<int32_t>(p.y - 25.0)},
  };
  for (int32_t i = 0; i < 2; ++i) {
    int32_t kind = 0;
    int16_t id = -1;
    PairTarget(p, p.m_targetIds[static_cast<size_t>(i)], false, &kind, &id);
    if (kind <= 0) {
      kind = 0;
      id = -1;
    }
    St::Shot(p, kind, id, points[i][0], points[i][1]);
  }
}

constexpr SecondEffectEntry kSecondStage[] = {
    {13407, Pair<0>},       {14207, Pair<0>},  {13506, Pair<1>},
    {13207, Pair<2>},       {14107, Pair<2>},  {13311, ThreeStraight},
    {14311, ThreeStraight}, {10209, TwoAimed}, {11106, TwoAimed},
};

}  // namespace

std::span<const SecondEffectEntry> SecondStageEffects() {
  return kSecondStage;
}

void FrameCodeSpawn(jObject_Player& p, int32_t code) {
  const bool ownKind = code == 1061 || code == 1062 || code == 1063 || code == 1230;
  if (jObject_Effect* e = S::Spawn(p, ownKind ? code : p.m_effectKind)) {
    St::NoTarget(*e);
    St::Hits(*e, p);
    St::Link(*e, p);
    e->moveSpeed = 0.0f;
    F::SetRange(*e, 50 * St::Stage(p) - 50);
    if (p.m_lookClass == 11) St::Place(*e, p, 25.0 * St::Facing(p), 0.0);
    e->fading = 1;
    e->alphaStep = -20.0f;
  }
  if (p.m_attackKind != 1) return;
  const int32_t f = St::Facing(p);
  int32_t px = static_cast<int32_t>(p.x + 20.0 * f);
  int32_t py = static_cast<int32_t>(p.y - 35.0);
  if (p.m_effectKind2 == 1463) {
    px = static_cast<int32_t>(p.x + 65.0 * f);
    py += p.m_actionStep == 1 ? 10 : p.m_actionStep == 2 ? -10 : p.m_actionStep == 3 ? 5 : 0;
  }
  int32_t kind = 0;
  int16_t id = -1;
  St::MapTarget(p, &kind, &id);
  St::Shot(p, kind, id, px, py);
}

}  // namespace vaelmoor
