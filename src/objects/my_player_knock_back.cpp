// Motions 15 and 16: the own character struck and pushed back. The slide brakes down, a proc
// of the hit places its counter effect once, a stop point ends the slide with a short stun, and
// the end hands the character back to the fall, walk, run or stop stance.

#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/own_vitals_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr float kBrakePerFrame = 0.3f;
constexpr int32_t kStunCondition = 39;
constexpr int16_t kStunFrames = 40;
constexpr int32_t kStunEffect = 2916;

}  // namespace

// PlaceKnockProcEffect asks this for the one flag that counts for the own faction; an unknown
// faction reads as no proc.
uint8_t jObject_MyPlayer::FactionProc() const {
  // The proc flags keep the order of their skills 13408, 14208, 14408; faction 0 counts the
  // second, faction 1 the first, faction 2 the third.
  switch (m_nFaction) {
    case 0:
      return m_procFlags[1];
    case 1:
      return m_procFlags[0];
    case 2:
      return m_procFlags[2];
    default:
      return 0;
  }
}

// Unlike FactionProc this ignores the faction: one flag above zero is enough.
bool jObject_MyPlayer::AnyProcActive() const {
  return m_procFlags[0] > 0 || m_procFlags[1] > 0 || m_procFlags[2] > 0;
}

// The resting level is 1, not 0, while the skill id and both effect kinds go back to 0.
void jObject_MyPlayer::ResetKnockSkill() {
  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
}

void jObject_MyPlayer::FallOrMove() {
  // Falling needs both an airborne state, 1 or 6, and a downward speed; otherwise ChooseMoveMotion
  // picks the stance.
  if ((m_airState == 1 || m_airState == 6) && speed > 0.0f) {
    SetAction(4);
  } else {
    ChooseMoveMotion();
  }
}

void jObject_MyPlayer::EndKnockSlide() {
  m_fBrakeSpeed = 0.0f;
  m_bBraking = 0;
  // With the lock cleared, the next update of either motion no longer enters KnockBackStep.
  m_lockState = 0;
}

void jObject_MyPlayer::StandAfterKnock() {
  EndKnockSlide();
  SetAction(9);
  ResetKnockSkill();
}

void jObject_MyPlayer::KnockStopEnd(bool resetSkill) {
  EndKnockSlide();
  moveSpeed = 0.0f;
  SetAction(9);
  if (resetSkill) ResetKnockSkill();
  m_nSentDamage = 0;
  // Comes last because it may replace the action 9 set above with the fall or a move motion.
  FallOrMove();
}

void jObject_MyPlayer::PlaceKnockProcEffect() {
  if (FactionProc() == 0 || m_bProcEffectPending == 0) return;
  // Cleared before the spawn. The motions call this on each update, so the effect is tried once
  // per proc, and a failed spawn is not repeated.
  m_bProcEffectPending = 0;
  jObject_Effect* e =
      GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, m_effectKind, m_skillId, 1);
  if (e == nullptr) return;
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  e->SetScale(m_nFaction == 2 ? 1.5f : 2.0f);
  // The effect stands 100 in front of the player, on the side he faces.
  e->SetPos(RoundTenth(x) + f * 100.0, RoundTenth(y));
  SkillEffectFields::HitCount(*e) = static_cast<int8_t>(m_hitCount);
  e->moveSpeed = 0.0f;
  e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  // The level is a server byte: one the record has no column for counts as a missing record.
  const int32_t level = m_cUseSkillLevel + 1;
  // Only faction 2 reads a value from the record, with the stored level plus one: a stored 0 reads
  // level 1, a stored 39 reads 40, and a stored 40 is skipped.
  if (m_nFaction == 2 && level >= 0 && level <= 40) {
    if (const SkillEntry* record = GetSkillTable().Find(m_nUseSkillId)) {
      SkillEffectFields::SkillParamF(*e) = jObject_Player::SkillLevelValue(m_nUseSkillId, 2, level);
      SkillEffectFields::SkillRecordByte(*e) = record->value7;
    }
  }
  e->SetDirection(f);
}

// One step of the locked slide, shared by both motions. While m_bBraking is 1 it slows down and
// watches for the stop point; with any other value it closes the knock.
void jObject_MyPlayer::KnockBackStep(bool secondMotion) {
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  if (m_bBraking == 1) {
    // Speed derives from m_fBrakeSpeed, not from the last moveSpeed, and is held at zero. Apart
    // from rounding, 1.0 goes to 0.7, 0.4, 0.1 and then 0, so that slide ends on the fourth step.
    const float v = m_fBrakeSpeed - kBrakePerFrame;
    moveSpeed = v > 0.0f ? v : 0.0f;
    // The stop point acts when it is reached or when the slide has run out. Clearing m_bEdgeStop
    // keeps the turn, the stun and its effect to a single time.
    if ((IsNearTargetX() || moveSpeed == 0.0f) && m_bEdgeStop != 0) {
      moveSpeed = 0.0f;
      SetDirection(static_cast<int8_t>(-f));
      m_bEdgeStop = 0;
      m_nCondition = kStunCondition;
      m_wConditionFrames = kStunFrames;
      // Both motions set the condition on the character, but only the second also passes it to the
      // vitals port.
      if (secondMotion) GetOwnVitalsPort().SetCondition(kStunCondition, kStunFrames);
      GetSkillEffectSpawnPort().AttachEffectToMyPlayerB(
          *this, LoadEffectSprite(kStunEffect), GetEffectSprite(kStunEffect), kStunEffect, 0, 0);
    }
    m_fBrakeSpeed = RoundTenth(moveSpeed);
    if (m_fBrakeSpeed > 0.0f) return;
    EndKnockSlide();
    m_nSentDamage = 0;
    FallOrMove();
    // Runs after FallOrMove so that an active proc has the last word: the character gets action 9
    // and the skill is forgotten.
    if (AnyProcActive()) StandAfterKnock();
    return;
  }
  // In the first motion side code 3 only drops the skill; lock, speed and action stay as they are.
  if (!secondMotion && m_cSideCode == 3) {
    ResetKnockSkill();
    return;
  }
  KnockStopEnd(true);
}

void jObject_MyPlayer::UpdateKnockBackMotion15() {
  ShowSelf();
  PlaceKnockProcEffect();
  if (m_lockState != 0) {
    KnockBackStep(false);
    return;
  }
  // Side codes 1 and 2 without downward speed clear the knock but set no new action, unlike
  // KnockStopEnd.
  if ((m_cSideCode == 1 || m_cSideCode == 2) && speed <= 0.0f) {
    EndKnockSlide();
    ResetKnockSkill();
    m_nSentDamage = 0;
    return;
  }
  KnockStopEnd(true);
}

void jObject_MyPlayer::UpdateKnockBackMotion16() {
  ShowSelf();
  bool reverse = false;
  // While this reports true, neither the proc effect nor the normal slide runs. Only the reverse
  // flag lets the slide brake, and it then ends in action 9 without touching m_lockState.
  if (GetObjectStagePort().TutorialFreeze(&reverse)) {
    if (reverse && m_bBraking == 1) {
      const float v = m_fBrakeSpeed - kBrakePerFrame;
      moveSpeed = v > 0.0f ? v : 0.0f;
      m_fBrakeSpeed = RoundTenth(moveSpeed);
      if (m_fBrakeSpeed <= 0.0f) {
        m_fBrakeSpeed = 0.0f;
        m_bBraking = 0;
        SetAction(9);
      }
    }
    return;
  }
  PlaceKnockProcEffect();
  if (m_lockState != 0) {
    KnockBackStep(true);
    return;
  }
  const int32_t skill = m_nUseSkillId;
  if (skill == 31506 || skill == 32506) {
    // These two skills stay in the motion until the first frame hold has counted out.
    if (m_frameHolds[0] == 0) StandAfterKnock();
    return;
  }
  // At action step 23 these skills keep the motion running; something else has to end it.
  if (m_actionStep == 23 &&
      (skill == 10509 || skill == 13511 || skill == 11509 || skill == 14511 || skill == 33105))
    return;
  // Passing false keeps the skill id and level, where motion 15 clears them at the same point.
  KnockStopEnd(false);
}

}  // namespace vaelmoor
