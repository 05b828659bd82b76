// The second effects of the 1xxxx skills and 1003: plain projectiles stacked at one x, and the
// aimed volley of three or four shots from one point.

#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using St = SecondEffectSteps;

// Projectiles without a target 40 ahead, one per height; each is tried even when one before
// was not made.
template <int32_t... Dy>
void Stacked(jObject_Player& p, jObject_Effect*) {
  (St::PlainShot(p, 40.0, Dy), ...);
}

// `Shots` shots from 100 ahead at chest height, each aimed at the mapped target.
template <int32_t Shots>
void AimedVolley(jObject_Player& p, jObject_Effect*) {
  const bool recorded = St::HasRecord(p);
  for (int32_t i = 0; i < Shots; ++i) {
    int32_t kind = 0;
    int16_t id = -1;
    St::MapTarget(p, &kind, &id);
    jObject_Effect* e = St::Shot(p, kind, id, static_cast<int32_t>(p.x) + 100 * St::Facing(p),
                                 static_cast<int32_t>(p.y) - 35);
    if (e == nullptr) continue;
    if (recorded) e->moveSpeed = St::Row(p, 3, p.m_skillLevel);
    switch (p.m_targetKind) {
      case 0:
        St::Face(*e, p);
        break;
      case 1:
      case 2:
      case 4:
        St::Aim(*e, p);
        break;
      case 3:
        // The caster's target is used up: later shots, and later uses, see none.
        p.m_targetKind = 0;
        break;
      default:
        break;
    }
    F::ParamC(*e) = 5 * i;
  }
}

constexpr SecondEffectEntry k1x[] = {
    {13502, Stacked<-40, -30, -35>}, {10503, Stacked<-35, -30>}, {10507, Stacked<-35>},
    {11507, Stacked<-35>},           {10212, AimedVolley<3>},    {1003, AimedVolley<3>},
    {11112, AimedVolley<3>},         {13210, AimedVolley<4>},    {14110, AimedVolley<4>},
};

}  // namespace

std::span<const SecondEffectEntry> SecondEffects1x() {
  return k1x;
}

}  // namespace vaelmoor
