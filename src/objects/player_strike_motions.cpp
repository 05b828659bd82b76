// Motions 13 and 29 of another player: the action motions after the wind-up, with the hits,
// projectiles and dashes of a few skills on their frames.

#include <cmath>

#include "objects/effect_steering_port.h"
#include "objects/object_map_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// A dash of `distance` pixels along the floors with the facing `facing`; nothing without a map.
void DashAlong(jObject_Player& p, int8_t facing, int32_t distance) {
  // Unlike the shared Dash step, this leaves the player's speed and air state alone and takes the
  // facing from the caller, so a dash can go against the direction the player looks.
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  const ObjectFloorStep d = map.StepOnFloors(p.GetX(), p.GetY() + 1.0, facing, distance, true);
  p.MoveWithMonsterBlock(d.dx, d.dy);
}

}  // namespace

void jObject_Player::UpdateMotion13() {
  // Looping is switched off first because the action ends when the motion has played to its end.
  if (IsLoop() != 0) SetLoop(0);
  SlideDecay(0.3f);
  const int32_t skill = m_skillId;
  const auto stage = static_cast<uint8_t>(m_skillStage);
  // Read once, before the SetAction calls below can change the frame. The test for 31607 reads
  // them again on purpose of its own state at that point.
  const int32_t frameNow = GetFrame();
  const int32_t delayNow = GetDelay();

  if (skill == 10211 || skill == 1002 || skill == 13209 || skill == 11211 || skill == 14209) {
    if (frameNow == 2 && delayNow == 3) {
      if (jObject_Effect* h = S::Hit(*this, 2613)) {
        S::Link(*h, *this);
        h->SetDirection(direction);
      }
      // Dashes backwards: at stage 2 the player moves 100 pixels against its facing.
      DashAlong(*this, static_cast<int8_t>(-direction), 50 * stage);
    }
  }
  if ((skill == 53202 || skill == 53203) && frameNow == 1 && delayNow == 1) {
    if (jObject_Effect* h = S::Hit(*this, 2628, direction)) {
      S::Link(*h, *this);
      h->SetDirection(direction);
    }
  }
  if (skill == 33208) {
    if (jObject_Effect* h = S::Hit(*this, 2627)) h->SetDirection(direction);
    if (frameNow == 2 && delayNow == 3) {
      // Forward this time, 160 pixels at stage 2, and then straight into action 27.
      DashAlong(*this, direction, 80 * stage);
      SetAction(27);
    }
  }
  if (skill == 106 && IsLastFrame() && m_actionStep == 7) {
    moveSpeed = 0.0f;
    SetAction(9);
    m_stopTime = TickCount();
  }
  if (skill == 32604) m_effectKind = 0;
  // Restarts the motion once: the new kind 1835 makes this condition false on the next pass.
  if (skill == 31607 && m_effectKind == 2648 && GetFrame() == 1 && GetDelay() == 1) {
    SetAction(13);
    m_effectKind = 1835;
  }
  if (!PlayedToEnd(*this)) return;
  if (skill == 33402) moveSpeed = 0.0f;
  // The action is closed before the next motion is chosen; until the motion has played out,
  // neither call is reached.
  EndAction();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion29() {
  if (IsLoop() != 0) SetLoop(0);
  const int32_t f = direction;
  const int32_t skill = m_skillId;

  if (skill == 32504) {
    const int32_t hold = m_frameValues[2];
    // Two values of this field fire a projectile: 19 for the first target slot and 1 for the
    // second.
    if (hold == 19 || hold == 1) {
      int32_t kind = 0;
      int16_t id = -1;
      S::ProjectileTarget(*this, hold == 19 ? 0 : 1, &kind, &id);
      SpawnSkillEffect(kind, id, static_cast<int32_t>(x + 40.0 * f), static_cast<int32_t>(y - 35.0),
                       false, 0, 0);
    }
  }
  if ((skill == 31510 || skill == 32510) && GetFrame() == 1) {
    const int32_t r50 = 50 * m_skillStage - 50;
    if (GetDelay() <= 1) {
      if (jObject_Effect* h = S::Hit(*this, m_effectKind)) {
        S::NoTarget(*h);
        S::Hits(*h, *this);
        S::Link(*h, *this);
        h->moveSpeed = 0.0f;
        F::SetRange(*h, r50);
      }
    }
    // A narrower test than the one above, which also passes at delay 0: the three target hits
    // belong to delay 1 alone.
    if (GetDelay() == 1) {
      static constexpr int32_t kRanges[3] = {7, 0, 13};
      for (int32_t i = 0; i < 3; ++i) {
        jObject_Effect* h = S::Hit(*this, m_effectKind2);
        if (h == nullptr) continue;
        h->targetKind = m_targetKind;
        S::Hits(*h, *this);
        S::Link(*h, *this);
        h->SetAction(0);
        h->SetDirection(static_cast<int8_t>(f));
        h->SetLoop(0);
        h->SetScale(1.0f);
        // The three hits stand 60, 30 and 0 pixels above the player, all 45 ahead.
        h->SetPos(GetX() + 45.0 * f, GetY() - 30.0 * (2 - i));
        F::SetRange(*h, kRanges[i]);
        const int16_t t = m_targetIds[static_cast<size_t>(i)];
        // An empty slot falls back to the first target, so with one target all three hits carry
        // its id.
        h->targetId = t != -1 ? t : m_targetIds[0];
      }
    }
  }
  if (skill == 31504 && m_frameValues[0] == 11) StrikeTarget();
  SlideDecay(0.5f);
  if (!PlayedToEnd(*this)) return;
  EndAction();
  ChooseMoveMotion();
}

// Makes the main effect and then an aimed one. The second does not depend on the first and is
// tried even when both spawners gave null.
void jObject_Player::StrikeTarget() {
  const int32_t f = direction;
  jObject_Effect* e = S::Spawn(*this, m_effectKind);
  if (e == nullptr) e = S::Hit(*this, m_effectKind);
  if (e != nullptr) {
    S::NoTarget(*e);
    S::Hits(*e, *this);
    S::Link(*e, *this);
    F::SetRange(*e, 50 * m_skillStage - 50);
    e->moveSpeed = F::ParamA(*e) > 0 && m_effectKind2 == 0 ? 20.0f : 0.0f;
    e->fading = 0;
    e->alphaStep = 0.0f;
    // Cleared once the effect exists, so a later call no longer asks for the same kind.
    m_effectKind = 0;
  }
  jObject_Effect* p = SpawnSkillEffectToPoint(m_targetKind, 0, 0, 0, 0);
  if (p == nullptr) return;
  p->SetAction(0);
  // The target is cleared first and filled in again below when the player has a target kind; the
  // reverse order would lose it.
  S::NoTarget(*p);
  p->SetDirection(static_cast<int8_t>(f));
  S::Hits(*p, *this);
  p->alpha = 255.0f;
  if (m_targetKind != 0) TargetEffect(*p, 0);
  const double px = GetX();
  const double py = GetY();
  if (!GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(px), static_cast<float>(py),
                                                 *p)) {
    // Without a chase result, facing -1 at x 1000 and stage 2, the point ahead is x 870 and the
    // effect starts at x 1170, 14 pixels up. Its move target has that same x at the player's
    // height, so it goes straight down.
    const int32_t d = 65 * static_cast<uint8_t>(m_skillStage) * f;
    const auto ahead = static_cast<int32_t>(px + d);
    p->SetPos(ahead - 300 * f, py - 14.0);
    p->SetMoveTarget(static_cast<float>(p->GetX()), static_cast<float>(py), 0.0f);
  }
  F::ParamA(*p) = 0;
}

}  // namespace vaelmoor
