// The second effects of another player's skill frame: the chain of skill ids with routines of
// their own, and the default projectile with its per-skill adjustment for every other id.

#include "objects/effect_steering_port.h"
#include "objects/object_finder_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;
using Steps = SecondEffectSteps;

// The scan stops at the first match, so a repeated id later in the same table would never be
// reached.
const SecondEffectEntry* FindIn(std::span<const SecondEffectEntry> table, int32_t id) {
  for (const SecondEffectEntry& entry : table)
    if (entry.skillId == id) return &entry;
  return nullptr;
}

}  // namespace

// Tables are tried in the order listed and the first hit wins; null sends the caller to the
// default projectile. The pointer refers to an entry in the table's own static array, not to the
// temporary list of spans, so it stays valid after the return.
const SecondEffectEntry* FindSecondEffect(int32_t skillId) {
  for (std::span<const SecondEffectEntry> table :
       {SecondStageEffects(), FirstSecondEffects(), SecondEffects31(), SecondEffects32And33(),
        SecondEffects51To53(), SecondEffects1x()})
    if (const SecondEffectEntry* entry = FindIn(table, skillId)) return entry;
  return nullptr;
}

// A second kind of zero or below makes nothing, even for a skill with a table entry. An entry
// replaces the default projectile entirely, and only table routines receive `main`.
void jObject_Player::RunSecondEffect(jObject_Effect* main) {
  if (m_effectKind2 <= 0) return;
  if (const SecondEffectEntry* entry = FindSecondEffect(m_skillId)) return entry->run(*this, main);
  DefaultProjectile();
}

void jObject_Player::DefaultProjectile() {
  int32_t kind = 0;
  int16_t id = -1;
  // Kind 0 with id -1 stands for no target.
  Steps::MapTarget(*this, &kind, &id);
  const int32_t f = direction;
  // The start is 20 ahead and 35 up: a player at (400, 300) with direction -1 gives (380, 265).
  // Cases below that call SetPos replace this place.
  jObject_Effect* e = SpawnSkillEffect(kind, id, static_cast<int32_t>(x) + 20 * f,
                                       static_cast<int32_t>(y) - 35, false, 0, 0);
  if (e == nullptr) return;
  S::RecordByte(*e, m_skillId);
  F::SkillParamF(*e) = m_skillParamF;
  S::Link(*e, *this);

  const bool recorded = GetSkillTable().Find(m_skillId) != nullptr;
  // Without a skill record the speed stays as the spawn left it. Each case passes the row to read,
  // such as 4 for 31211 and 5 for 31411.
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
      return Steps::Aim(*e, *this);
    case 33109:
      e->moveSpeed = 15.0f;
      e->SetDirection(direction);
      return Steps::Aim(*e, *this);
    case 31411:
      levelSpeed(5);
      // Relative to the effect's own place, so it ends 10 above where it was spawned.
      e->SetPos(e->GetX(), e->GetY() - 10.0);
      return;
    case 33311:
      e->SetDirection(direction);
      levelSpeed(3);
      F::SkillParamF(*e) = m_skillParamF;
      // Grows with the stage: stage 3 stores 120.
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

}  // namespace vaelmoor
