// The second effects of the 51xxx to 53xxx skills: shots onto the target or ahead at chest
// height, effects bound to the caster and plain projectiles ahead.

#include "field/field_state.h"
#include "objects/object_pool_port.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;
using St = SecondEffectSteps;

// A shot not found on its target aims 200 ahead at chest height and stands `standAhead` ahead.
void AheadAtChest(jObject_Effect& e, const jObject_Player& p, double standAhead) {
  if (St::Chase(e, p)) return;
  const int32_t f = St::Facing(p);
  F::TargetX(e) = static_cast<float>(p.GetX() + 200.0 * f);
  F::TargetY(e) = static_cast<float>(p.GetY() - 20.0);
  St::Place(e, p, standAhead * f, -20.0);
}

void Skill52405(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::Shot(p, p.m_targetKind, 0, 0, 0);
  if (e == nullptr) return;
  e->targetKind = p.m_targetKind;
  e->targetId = static_cast<int16_t>(MyCharacterId);
  St::Face(*e, p);
  e->moveSpeed = 30.0f;
  St::Hits(*e, p);
  e->alpha = 255.0f;
  St::Target(*e, p);
  AheadAtChest(*e, p, 20.0);
}

// An effect bound to the caster; `own` makes it a player effect with the caster's values.
void BoundToCaster(jObject_Player& p, bool own) {
  jObject_Effect* e = S::Spawn(p, p.m_effectKind2);
  if (e == nullptr) return;
  ObjectPoolPort& pool = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    const jObject_Player* other = pool.GetPlayer(i);
    if (other != nullptr && other->inUse != 0 && other->GetServerId() == e->GetServerId())
      e->targetId = static_cast<int16_t>(other->GetServerId());
  }
  if (own) {
    F::SkillParamF(*e) = p.m_skillParamF;
    F::SkillRecordByte(*e) = 1;
    e->targetKind = 1;
  } else {
    e->targetKind = p.m_targetKind;
  }
  St::Hits(*e, p);
  St::Link(*e, p);
  F::SetRange(*e, 50 * St::Stage(p) - 50);
  e->moveSpeed = 0.0f;
}

void Skill51102(jObject_Player& p, jObject_Effect*) {
  BoundToCaster(p, true);
}
void Skill52102(jObject_Player& p, jObject_Effect*) {
  BoundToCaster(p, false);
}

void Skill51502(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  e->SetAction(1);
  e->targetKind = p.m_targetKind;
  e->targetId = static_cast<int16_t>(p.GetServerId());
  St::Face(*e, p);
  e->moveSpeed = 20.0f;
  St::Hits(*e, p);
  e->alpha = 255.0f;
  St::Target(*e, p);
  AheadAtChest(*e, p, 200.0);
}

void Skill52502(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  const int32_t f = St::Facing(p);
  if (jObject_Effect* h = GetSkillEffectSpawnPort().SpawnHitEffect(
          p.GetServerId(), 2595, static_cast<int32_t>(p.GetX() + 200.0 * f),
          static_cast<int32_t>(p.GetY() - 20.0), 1, p.layer, 0, 1)) {
    St::Face(*h, p);
    h->targetKind = p.m_targetKind;
    h->targetId = p.m_targetIds[0];
  }
  e->moveSpeed = St::Row(p, 3, F::SkillLevel(*e));
  St::Face(*e, p);
  St::Hits(*e, p);
  St::Target(*e, p);
  AheadAtChest(*e, p, 200.0);
}

// One projectile without a target 40 ahead, at chest height or at the feet.
template <int32_t Dy>
void PlainAhead(jObject_Player& p, jObject_Effect*) {
  St::PlainShot(p, 40.0, Dy);
}

constexpr SecondEffectEntry k51To53[] = {
    {51302, St::MarkMainEffect}, {52405, Skill52405},      {51102, Skill51102},
    {52102, Skill52102},         {51502, Skill51502},      {52502, Skill52502},
    {53305, PlainAhead<-35>},    {53205, PlainAhead<-35>}, {51505, PlainAhead<0>},
    {52505, PlainAhead<0>},      {51305, PlainAhead<-35>}, {52305, PlainAhead<-35>},
};

}  // namespace

std::span<const SecondEffectEntry> SecondEffects51To53() {
  return k51To53;
}

}  // namespace vaelmoor
