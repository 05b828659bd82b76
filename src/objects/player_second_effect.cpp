// The second effects of another player's skill frame: the chain of skill ids with routines of
// their own, and the default projectile with its per-skill adjustment for every other id.

#include <cmath>
#include <unordered_set>

#include "objects/aim_target_port.h"
#include "objects/effect_steering_port.h"
#include "objects/monster_object.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// Every filter bit of the finders.
constexpr uint8_t kAimFilter = 31;

// The ids whose second effects have routines of their own; they are not shown yet.
bool HasOwnRoutine(int32_t id) {
  static const std::unordered_set<int32_t> ids = {
      // The first ids of the chain.
      10209, 11106, 33111, 61103, 62103, 62603, 33207, 13311, 14311, 13407, 13506, 13207, 14207,
      14107, 13307, 14307, 10305, 11305, 31308, 32301, 52402, 51402, 51202, 52202, 52302, 33305,
      33308, 52303, 51303, 33202, 31301,
      // The 31xxx family.
      31201, 31208, 32208, 31109, 31408, 31407, 31409, 31403, 31501, 31504,
      // The 32xxx and 33xxx families.
      32107, 32101, 32207, 33401, 32305, 32209, 32409, 33407, 33511, 32501, 33504, 32502, 32504,
      32508, 33402,
      // The 51xxx to 53xxx families.
      51302, 52405, 51102, 52102, 51502, 52502, 53305, 53205, 51505, 52505, 51305, 52305,
      // The 1xxxx families.
      13502, 10503, 10507, 11507, 10212, 1003, 11112, 13210, 14110};
  return ids.count(id) != 0;
}

}  // namespace

void jObject_Player::RunSecondEffect() {
  if (m_effectKind2 <= 0 || HasOwnRoutine(m_skillId)) return;
  DefaultProjectile();
}

void jObject_Player::MapProjectileTarget(int32_t* kind, int16_t* id) const {
  // Kind 4 names a monster from 10000 and a player below; an empty slot keeps kind 4.
  *kind = m_targetKind;
  *id = m_targetIds[0];
  if (*kind == 4 && *id >= 10000) {
    *kind = 2;
    *id = static_cast<int16_t>(*id - 10000);
  } else if (*kind == 4 && *id >= 0) {
    *kind = 1;
  }
}

void jObject_Player::DefaultProjectile() {
  int32_t kind = 0;
  int16_t id = -1;
  MapProjectileTarget(&kind, &id);
  const int32_t f = direction;
  jObject_Effect* e = SpawnSkillEffect(kind, id, static_cast<int32_t>(x) + 20 * f,
                                       static_cast<int32_t>(y) - 35, false, 0, 0);
  if (e == nullptr) return;
  S::RecordByte(*e, m_skillId);
  F::SkillParamF(*e) = m_skillParamF;
  S::Link(*e, *this);

  const bool recorded = GetSkillTable().Find(m_skillId) != nullptr;
  auto levelSpeed = [&](int32_t row) {
    if (recorded) e->moveSpeed = SkillLevelValue(m_skillId, row, m_skillLevel);
  };
  switch (m_skillId) {
    case 52603:
      F::NoFade(*e);
      return;
    case 31309:
      e->SetScale(2.0f);
      e->moveSpeed = 10.0f;
      e->alpha = 1.0f;
      e->fading = 1;
      e->alphaStep = 15.0f;
      return;
    case 13509:
      e->moveSpeed = 32.0f;
      return;
    case 33302:
      e->SetPos(GetX() - 20.0 * f, GetY() + 20.0);
      return;
    case 33306:
      e->SetDirection(direction);
      F::NoFade(*e);
      F::SkillParamF(*e) = m_skillParamF;
      return;
    case 31211:
    case 32211:
      levelSpeed(4);
      return AimEffect(*e);
    case 33109:
      e->moveSpeed = 15.0f;
      e->SetDirection(direction);
      return AimEffect(*e);
    case 31411:
      levelSpeed(5);
      e->SetPos(e->GetX(), e->GetY() - 10.0);
      return;
    case 33311:
      e->SetDirection(direction);
      levelSpeed(3);
      F::SkillParamF(*e) = m_skillParamF;
      F::ParamA(*e) = 40 * m_skillStage;
      e->SetPos(GetX() + 20.0, GetY() + 20.0);
      return;
    case 8:
    case 9:
    case 10:
      e->SetDirection(direction);
      e->moveSpeed = 20.0f;
      e->SetPos(GetX() + 30.0 * f, GetY() - 35.0);
      GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                               35.0f, f, *e, 500.0f);
      return;
    case 31607:
      e->moveSpeed = 20.0f;
      F::NoFade(*e);
      return;
    case 33411:
    case 63403:
      S::RecordByte(*e, m_skillId);
      e->fading = 1;
      e->alphaStep = 0.0f;
      e->SetPos(GetX() + 10.0 * f, GetY());
      e->alpha = 255.0f;
      return;
    default:
      return;
  }
}

void jObject_Player::AimEffect(jObject_Effect& e) {
  const int16_t id = m_targetIds[0];
  AimTargetPort& finder = GetAimTargetPort();
  const jObject* t = nullptr;
  switch (m_targetKind) {
    case 0:
      e.SetDirection(direction);
      return;
    case 1:
      t = finder.FindPlayerById(id, kAimFilter);
      break;
    case 2:
      t = finder.FindMonsterById(id, kAimFilter);
      break;
    case 4:
      t = finder.FindMonsterById(id, kAimFilter);
      if (t == nullptr) t = finder.FindPlayerById(id, kAimFilter);
      break;
    default:
      return;
  }
  if (t == nullptr) {
    e.targetKind = 0;
    e.SetDirection(direction);
    return;
  }
  F::TargetX(e) = static_cast<float>(t->GetX());
  F::TargetY(e) = static_cast<float>(t->GetY() - 35.0);
  const double vx = F::TargetX(e) - e.GetX();
  const double vy = F::TargetY(e) - e.GetY();
  const double len = std::sqrt(vx * vx + vy * vy);
  // A target right on the effect has no direction: (0, 0, 0), never NaN.
  e.dirX = len > 0.0 ? static_cast<float>(vx / len) : 0.0f;
  e.dirY = len > 0.0 ? static_cast<float>(vy / len) : 0.0f;
  e.dirZ = 0.0f;
}

}  // namespace vaelmoor
