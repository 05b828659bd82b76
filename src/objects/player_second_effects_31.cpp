// The second effects of the 31xxx skills (and 32208, which shares 31208's): straight and homing
// shots, ground effects kept inside the map and four-shot fans.

#include "objects/object_map_port.h"
#include "objects/second_effect_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using St = SecondEffectSteps;

void Nothing(jObject_Player&, jObject_Effect*) {}

// A straight shot to the target, or (S - 1) steps of 50 ahead; it starts on the caster.
void Skill31208(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  St::Face(*e, p);
  e->moveSpeed = 15.0f;
  e->SetScale(1.0f);
  St::Hits(*e, p);
  St::Target(*e, p);
  const bool found = St::Chase(*e, p);
  St::Place(*e, p, 0.0, 0.0);
  if (!found) {
    F::TargetX(*e) = static_cast<float>(p.GetX() + St::Facing(p) * (St::Stage(p) - 1) * 50.0);
    F::TargetY(*e) = static_cast<float>(p.GetY());
  }
  St::StartTowardsTargetPoint(*e);
}

void Skill31109(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  St::Target(*e, p);
  e->SetScale(2.0f);
  St::Place(*e, p, 18.0 * St::Facing(p), -52.0);
  St::Face(*e, p);
  e->moveSpeed = 15.0f;
  St::Hits(*e, p);
  St::Home(*e, p, 100.0f, 35.0f, 500.0f);
}

void Skill31408(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  St::Target(*e, p);
  e->moveSpeed = 30.0f;
  F::HitCount(*e) = 1;
  e->SetAction(1);
  St::Face(*e, p);
  St::MoveAngle(*e) = 270;
  if (St::Chase(*e, p)) {
    e->SetPos(e->GetX(), e->GetY());
  } else {
    F::TargetX(*e) = static_cast<float>(p.GetX() + St::Stage(p) * St::Facing(p) * 50.0);
    F::TargetY(*e) = static_cast<float>(p.GetY());
    St::Place(*e, p, 0.0, 0.0);
  }
  e->SetMoveTarget(F::TargetX(*e), F::TargetY(*e) - 25.0f, 0.0f);
}

// A slow effect on the ground S steps of 50 ahead, kept 20 inside the map's edges.
void Skill31407(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  e->moveSpeed = 5.0f;
  St::NoTarget(*e);
  St::Hits(*e, p);
  e->SetAction(1);
  St::Face(*e, p);
  e->alpha = 1.0f;
  double px = p.GetX() + St::Stage(p) * St::Facing(p) * 50.0;
  if (px < 0.0) px = 20.0;
  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView()) {
    const Rect world = map.GetWorldRect();
    const double width = static_cast<double>(world.right) - world.left;
    if (width < px) px = width - 20.0;
  }
  e->SetPos(px, p.GetY());
}

// Four effects leaving the caster along four headings (495 and 405 kept as they are).
void Skill31409(jObject_Player& p, jObject_Effect*) {
  constexpr int32_t kHeadings[] = {225, 495, 405, 315};
  for (int32_t i = 0; i < 4; ++i) {
    jObject_Effect* e = St::ShotTo(p);
    if (e == nullptr) continue;
    St::NoTarget(*e);
    e->SetAction(1);
    St::Face(*e, p);
    e->moveSpeed = 150.0f;
    F::HitCount(*e) = 1;
    St::MoveAngle(*e) = kHeadings[i];
    F::SetRange(*e, i);
    St::Place(*e, p, 0.0, 0.0);
  }
}

// Four effects falling straight down in a row ahead of the caster.
void Skill31403(jObject_Player& p, jObject_Effect*) {
  for (int32_t n = 0; n < 4; ++n) {
    jObject_Effect* e = St::ShotTo(p);
    if (e == nullptr) continue;
    e->SetAction(1);
    St::NoTarget(*e);
    St::Face(*e, p);
    e->moveSpeed = 17.0f;
    St::Hits(*e, p);
    e->alpha = 255.0f;
    St::Place(*e, p, St::Facing(p) * (90.0 + 100.0 * n), -200.0);
    e->SetMoveTarget(static_cast<float>(e->GetX()), static_cast<float>(p.GetY()), 0.0f);
    F::SetRange(*e, 3 * n);
  }
}

void Skill31504(jObject_Player& p, jObject_Effect*) {
  jObject_Effect* e = St::ShotTo(p);
  if (e == nullptr) return;
  e->SetAction(0);
  St::NoTarget(*e);
  St::Face(*e, p);
  e->moveSpeed = 20.0f;
  St::Hits(*e, p);
  e->alpha = 255.0f;
  St::Target(*e, p);
  if (!St::Chase(*e, p)) {
    // The stage is read as an unsigned byte here.
    const int32_t stage = static_cast<uint8_t>(p.m_skillStage);
    const auto px = static_cast<int32_t>(p.GetX() + 65.0 * St::Facing(p) * stage);
    e->SetPos(px - 300.0 * St::Facing(p), p.GetY() - 21.0);
    e->SetMoveTarget(static_cast<float>(e->GetX()), static_cast<float>(p.GetY()), 0.0f);
  }
  F::SetRange(*e, 0);
}

constexpr SecondEffectEntry k31[] = {
    {31201, Nothing},    {31208, Skill31208}, {32208, Skill31208},
    {31109, Skill31109}, {31408, Skill31408}, {31407, Skill31407},
    {31409, Skill31409}, {31403, Skill31403}, {31501, St::TargetedShot<25>},
    {31504, Skill31504},
};

}  // namespace

std::span<const SecondEffectEntry> SecondEffects31() {
  return k31;
}

}  // namespace vaelmoor
