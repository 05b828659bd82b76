/*
 * Turns the caster's first target slot into a unit direction on the effect, or just a facing when
 * there is no target.
 */
#include "objects/second_effect_steps.h"

#include "objects/monster_object.h"
#include "objects/object_finder_port.h"

namespace vaelmoor {

namespace {

// Every filter bit of the finders.
constexpr uint8_t kAimFilter = 31;

}  // namespace

void SecondEffectSteps::Aim(jObject_Effect& e, const jObject_Player& p) {
  // The id is taken as it is: no 10000 rule here.
  const int16_t id = p.m_targetIds[0];
  ObjectFinderPort& finder = GetObjectFinderPort();
  const jObject* t = nullptr;
  switch (p.m_targetKind) {
    case 0:
      e.SetDirection(p.direction);
      return;
    case 1:
      t = finder.FindPlayerById(id, kAimFilter);
      break;
    case 2:
      t = finder.FindMonsterById(id, kAimFilter);
      break;
    // A monster wins when a player has the same id.
    case 4:
      t = finder.FindMonsterById(id, kAimFilter);
      if (t == nullptr) t = finder.FindPlayerById(id, kAimFilter);
      break;
    // Other kinds leave the effect's direction untouched.
    default:
      return;
  }
  if (t == nullptr) {
    e.targetKind = 0;
    e.SetDirection(p.direction);
    return;
  }
  // Effect at (100, 100), target at (130, 175): the aim point is (130, 140), giving direction
  // (0.6, 0.8).
  F::TargetX(e) = static_cast<float>(t->GetX());
  F::TargetY(e) = static_cast<float>(t->GetY() - 35.0);
  AimAtTargetPoint(e);
}

}  // namespace vaelmoor
