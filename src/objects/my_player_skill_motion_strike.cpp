// Motion 13, the strike, and the short skill motions 21, 22, 23 and 30 that a skill passes
// through between its wind-up and its end.

#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

constexpr int16_t kNoTarget = -1;  // 65535 as a 16-bit id

// Both values must match exactly, so a moment is missed if the animation does not stop on that
// delay. Tests that accept a range compare GetDelay() directly.
bool At(const jObject_MyPlayer& p, int32_t frame, int32_t delay) {
  return p.GetFrame() == frame && p.GetDelay() == delay;
}

}  // namespace

// Brakes on every update, fires the effects of single frames, then ends the skill once the
// animation has played out. The end test comes last, so it judges whatever motion the branches
// above have set.
void jObject_MyPlayer::UpdateSkillStrikeMotion() {
  HideSelf();
  BrakeStep(0.3f);
  const int32_t skill = m_nUseSkillId;
  const int8_t f = GetDirection();
  // The low byte of the action step is a distance in steps of 50 or 80 pixels: 3 gives 150 for the
  // step back below, or 240 for skill 33208.
  const int32_t stepByte = static_cast<uint8_t>(m_wActionStep);
  const auto link = [this](jObject_Effect& e) {
    e.SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  };

  if ((skill == 10211 || skill == 1002 || skill == 13209 || skill == 11211 || skill == 14209) &&
      At(*this, 2, 3)) {
    if (jObject_Effect* e = SpawnOwnHitEffect(2613)) {
      link(*e);
      e->SetDirection(f);
    }
    // Negating f widens it to int, hence the cast. The character moves against its facing.
    StepAlongFloors(static_cast<int8_t>(-f), stepByte * 50);
  }
  if ((skill == 53202 || skill == 53203) && At(*this, 1, 1)) {
    if (jObject_Effect* e = SpawnOwnHitEffect(2628, f)) {
      link(*e);
      e->SetDirection(f);
    }
  }
  if (skill == 33208) {
    // Timer and effect are renewed on every update of this motion; just the step and the take-off
    // wait for their frame.
    SetTimer(40);
    if (jObject_Effect* e = SpawnOwnHitEffect(2627)) e->SetDirection(f);
    if (At(*this, 2, 3)) {
      StepAlongFloors(f, stepByte * 80);
      // The take-off follows with or without a map to step on.
      SetAction(27);
    }
  }
  if (skill == 106 && IsLastFrame() && m_actionStep == 7) {
    moveSpeed = 0.0f;
    SetAction(9);
    m_stopTime = TickCount();
  }
  if (skill == 32604) m_effectKind = 0;
  // Kind 2648 marks the first pass. The strike is started a second time with kind 1835, which
  // fails this test, so the repeat happens once.
  if (skill == 31607 && m_effectKind == 2648 && At(*this, 1, 1)) {
    SetAction(13);
    m_effectKind = 1835;
  }
  if (!PlayedToEnd(*this)) return;
  if (skill == 33402) moveSpeed = 0.0f;
  FinishSkill();
}

void jObject_MyPlayer::UpdateSkillMotion21() {
  HideSelf();
  if (PlayedToEnd(*this)) FinishSkill();
}

void jObject_MyPlayer::UpdateSkillMotion22() {
  HideSelf();
  if (m_bBraking == 1) {
    BrakeStep(0.5f);
    return;
  }
  if (!PlayedToEnd(*this)) return;
  // Step 35 goes on to motion 12, and two skills swap their effect on the way. Any other step ends
  // the skill here.
  if (m_actionStep != 35) {
    FinishSkill();
    return;
  }
  SetAction(12);
  if (m_nUseSkillId == 31604) m_effectKind = 1833;
  if (m_nUseSkillId == 32607) m_effectKind = 1844;
}

void jObject_MyPlayer::UpdateSkillMotion23() {
  HideSelf();
  BrakeStep(0.5f);
  const int32_t skill = m_nUseSkillId;
  const int8_t f = GetDirection();
  if (At(*this, 2, 1) && m_actionStep == 17) SetAction(27);

  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  // Leaves targetKind alone, since the two callers need different values and set it themselves
  // afterwards.
  const auto bind = [this](jObject_Effect& e) {
    e.targetId = kNoTarget;
    e.fxState = static_cast<int8_t>(m_hitCount);
    e.SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  };
  if ((skill == 13507 || skill == 14507) && GetFrame() == 4 && GetDelay() <= 1) {
    if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1802, m_skillId, 1)) {
      e->SetPos(static_cast<int32_t>(x), static_cast<int32_t>(y));
      bind(*e);
      e->targetKind = m_targetKind;
    }
  }
  if (skill == 33102 && At(*this, 4, 2)) {
    if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1917, m_skillId, 1)) {
      if (GetSkillTable().Find(skill) != nullptr) {
        const auto t =
            static_cast<int32_t>(jObject_Player::SkillLevelValue(skill, 2, m_cUseSkillLevel));
        // Only the distance left: the total stays as the spawner set it.
        if (t != 0) e->workA = t * 50;
      }
      m_effectKind2 = 1917;
      e->SetPos(GetX(), GetY() - 30.0);
      e->moveSpeed = 20.0f;
      // The effect faces the opposite way to the character: 1 becomes -1 and the reverse.
      if (f == 1) e->SetDirection(-1);
      if (f == -1) e->SetDirection(1);
      bind(*e);
      e->targetKind = 0;
    }
  }
  if (!PlayedToEnd(*this)) return;
  // Step 36 continues with the strike, so the skill ends there instead of here.
  if (m_actionStep == 36) {
    SetAction(13);
  } else {
    FinishSkill();
  }
}

// Waits out the slide first, and the end is not tested in the update that finishes it.
void jObject_MyPlayer::UpdateSkillMotion30() {
  HideSelf();
  if (m_bBraking == 1) {
    BrakeStep(0.5f);
    return;
  }
  if (PlayedToEnd(*this)) FinishSkill();
}

}  // namespace vaelmoor
