// The movement motions of another player: each lets its motion run its course, ends it and
// chooses the next one.

#include "objects/player_object.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

void Loop(jObject& o) {
  if (o.IsLoop() == 0) o.SetLoop(1);
}

void Once(jObject& o) {
  if (o.IsLoop() != 0) o.SetLoop(0);
}

bool AtTheEnd(const jObject& o) {
  return o.IsLastFrame() && o.GetDelay() <= 0;
}

bool IsSlideSkill(int32_t id) {
  return id == 31210 || id == 32210 || id == 51602 || id == 52602 || id == 33505 || id == 33103;
}

bool IsDropSkill(int32_t id) {
  return id == 13108 || id == 53505 || id == 14108 || id == 53402;
}

constexpr uint32_t kStopStanceMs = 10000;

}  // namespace

void jObject_Player::RunMotionHandler() {
  switch (GetMotion()) {
    case 0:
      return UpdateMotion0();
    case 1:
      return UpdateMotion1();
    case 3:
      return UpdateMotion3();
    case 6:
      return UpdateMotion6();
    case 7:
      return UpdateMotion7();
    case 8:
      return UpdateMotion8();
    case 9:
      return UpdateMotion9();
    case 14:
      return UpdateMotion14();
    case 20:
      return UpdateMotion20();
    case 24:
      return UpdateMotion24();
    case 28:
      return UpdateMotion28();
    default:
      return;
  }
}

void jObject_Player::UpdateMotion0() {
  Loop(*this);
  m_stateByte = 0;
  if (m_sliding != 0) {
    m_slideSpeed = 0.0f;
    m_sliding = 0;
    m_lockState = 0;
  }
  if (moveSpeed <= 0.0f && m_turnEffectPending != 0) {
    moveSpeed = 0.0f;
    m_turnEffectPending = 0;
    m_stanceKind = 39;
    m_stanceTimer = 40;
  }
}

void jObject_Player::UpdateMotion1() {
  Loop(*this);
  m_stateByte = 0;
  if (moveSpeed == 0.0f) SetAction(0);
}

void jObject_Player::UpdateMotion3() {
  Loop(*this);
  if (speed >= 0.0f && m_rideMode != 3) SetAction(4);
}

void jObject_Player::UpdateMotion6() {
  Loop(*this);
  if (speed >= 0.0f) SetAction(7);
}

void jObject_Player::UpdateMotion7() {
  Loop(*this);
}

void jObject_Player::UpdateMotion8() {
  Once(*this);
  if (IsSlideSkill(m_skillId)) {
    if (m_sliding == 1) {
      SlideDecay(0.5f);
      if (m_sliding == 0) EndAction();
    }
    if (GetFrame() <= 1 && GetDelay() == 7) {
      m_sliding = 1;
      m_slideSpeed = 10.0f;
    }
  } else if (m_skillId == 32406) {
    if (AtTheEnd(*this)) {
      moveSpeed = 0.0f;
      EndAction();
    }
  } else if (AtTheEnd(*this)) {
    SetAction(moveSpeed > 5.0f ? 2 : (moveSpeed > 0.0f ? 1 : 0));
  }

  if (m_actionStep == 23) return;
  if (IsDropSkill(m_skillId) && m_actionStep != 31 && m_actionStep != 13) {
    const bool still = speed == 0.0f && m_airState == 0;
    if (still && m_actionStep != 0) {
      m_actionStep = 0;
    } else if (still && m_holdState != 0) {
      m_holdState = 0;
    } else {
      m_skillId = 0;
      m_skillLevel = 1;
      m_afterimage = 0;
    }
  }
}

void jObject_Player::UpdateMotion9() {
  Loop(*this);
  m_stateByte = 0;
  if (TickCount() > m_stopTime + kStopStanceMs && m_riding == 0) SetAction(0);
}

void jObject_Player::UpdateMotion14() {
  Loop(*this);
  const bool wasSliding = m_sliding == 1;
  SlideDecay(0.3f);
  if (wasSliding && m_sliding == 0 && m_pushState == 2 && m_airState == 0) m_pushState = 1;
}

void jObject_Player::UpdateMotion20() {
  Once(*this);
  if (m_dead != 0) SlideDecay(0.3f);
}

void jObject_Player::UpdateMotion24() {
  Once(*this);
  if (speed > 0.0f) SetAction(25);
}

void jObject_Player::UpdateMotion28() {
  Loop(*this);
  SlideDecay(1.0f);
  if (speed < 0.0f || m_riding != 0) return;
  if (m_actionStep == 16) {
    if (m_skillId == 32408) {
      SetAction(12);
      m_effectKind = 1312;
    }
    return;
  }
  m_airborne = 1;
  SetAction(7);
  m_airState = 5;
  moveSpeed = 0.0f;
  m_slideSpeed = 0.0f;
  m_sliding = 0;
  if (m_skillId != 32406) EndAction();
}

}  // namespace vaelmoor
