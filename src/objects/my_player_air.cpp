// The own character's skill jumps, air steps and rush end: motion 27 the take-off, 28 the rise,
// 4 the fall with the air dash and the air knock-back, 8 the end of a rush.

#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/dash_target_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

bool IsAirDashSkill(int32_t id) {
  return id == 13108 || id == 33208 || id == 14108 || id == 53402;
}

// Not the same set as the dash skills: 33208 is absent and 53505 is added, so AirTail leaves 33208
// alone.
bool IsAirTailSkill(int32_t id) {
  return id == 13108 || id == 53505 || id == 14108 || id == 53402;
}

bool IsAirKnockSkill(int32_t id) {
  return id == 10509 || id == 13511 || id == 11509 || id == 14511 || id == 33105;
}

bool IsRushSkill(int32_t id) {
  return id == 31210 || id == 32210 || id == 51602 || id == 52602 || id == 33505 || id == 33103;
}

// Values of m_actionStep: 31 and 23 make UpdateAirMotion run the dash or the knock-back, and 13
// marks a dash whose steps are used up.
constexpr int32_t kAirDashStep = 31;
constexpr int32_t kAirKnockStep = 23;
constexpr int32_t kDashOverStep = 13;

}  // namespace

// Holds the character until the take-off motion has played, then gives it its upward speed
// (negative is up) and enters motion 28. A skill or step that matches no branch enters 28 with its
// speed as it was.
void jObject_MyPlayer::UpdateSkillTakeOffMotion() {
  HideSelf();
  // Step 17 launches at the start of the motion instead of its end; the braking then keeps the
  // code below waiting until it is over.
  if (GetFrame() == 0 && GetDelay() == 3 && m_actionStep == 17) {
    SetSpeed(-13.0f);
    StartBraking(10.0f);
  }
  if (m_bBraking != 0) {
    BrakeStep(1.5f);
    return;
  }
  if (!PlayedToEnd(*this)) return;
  const int32_t skill = m_nUseSkillId;
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  if (skill == 32201) {
    ObjectMapPort& map = GetObjectMapPort();
    // Only the sound depends on the linked effect being in view; the jump itself goes ahead either
    // way.
    if (m_linkedEffect != nullptr && map.HasMapView() &&
        m_linkedEffect->IsInView(map.GetViewRect()))
      PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
    SetSpeed(-13.0f);
    StartBraking(15.0f);
    if (jObject_Effect* e = SpawnBoundEffect(1246)) {
      SkillEffectFields::SetRange(*e, StepTravel());
      e->SetDirection(1);
      e->SetPos(GetX() + f * 58.0, GetY() - 82.0);
      e->SetAction(2);
    }
  } else if (skill == 31103 || skill == 31106 || skill == 32106) {
    SetSpeed(-13.0f);
    m_effectKind = 0;
    // With the flag off, BrakeStep does nothing in motion 28, so the current moveSpeed carries
    // through the rise.
    m_bBraking = 0;
    m_fBrakeSpeed = 0.0f;
  } else if (skill == 33208) {
    for (const int32_t kind : {1763, 1764}) {
      jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, kind, m_skillId, 1);
      // A failed spawn skips its own effect only; the other one and the jump still follow.
      if (e == nullptr) continue;
      e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
      SkillEffectFields::HitCount(*e) = static_cast<int8_t>(m_hitCount);
      // The hit pass compares the arena team with fxIntF and the war side with teamB.
      e->fxIntF = m_teamA;
      e->teamB = m_sideByte;
      e->SetDirection(f);
      e->fading = 1;
      e->alphaStep = kind == 1763 ? 200.0f : -10.0f;
    }
    SetSpeed(-16.0f);
    // The flag on with a brake speed of 0 makes the next BrakeStep(1.0f) reach -1, so moveSpeed
    // becomes 0 and the flag clears at once: the rise goes straight up.
    m_bBraking = 1;
    m_fBrakeSpeed = 0.0f;
  } else if (m_actionStep == 10) {
    SetSpeed(-13.0f);
  } else if (m_actionStep == 16) {
    SetSpeed(-16.0f);
    StartBraking(10.0f);
  }
  SetAction(28);
}

// Brakes during the rise and ends it once speed is no longer negative, unless the player is
// riding.
void jObject_MyPlayer::UpdateSkillAirMotion() {
  ShowSelf();
  BrakeStep(1.0f);
  if (speed < 0.0f || m_riding != 0) return;
  // Step 16 goes to motion 0 and returns early, so the skill in use and the brake fields stay as
  // they are.
  if (m_actionStep == 16) {
    SetAction(0);
    m_nSentActState = m_airState = 5;
    m_fSentMoveSpeed = moveSpeed = 0.0f;
    return;
  }
  m_bAirborne = 1;
  SetAction(7);
  m_nSentActState = m_airState = 5;
  m_fSentMoveSpeed = moveSpeed = 0.0f;
  m_bBraking = 0;
  m_fBrakeSpeed = 0.0f;
  // 32406 keeps its skill here, because UpdateSkillRecoveryMotion releases it when motion 8 has
  // played.
  if (m_nUseSkillId != 32406) {
    ClearSkillInUse(false);
    SendRelayMove();
  }
}

// Makes one step of the dash. It returns false without a map view, and UpdateAirMotion then skips
// the rest of its tick.
bool jObject_MyPlayer::AirDashStep() {
  moveSpeed = 60.0f;
  m_bTrailOn = 1;
  speed = 0.0f;
  m_airState = 0;
  m_bAirborne = 0;
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return false;
  // With a target kind set, d is the length of a step and the last step gets 35 more: 60, 60, 95
  // if the first target id is not 0, otherwise 0, 0, 35. Without a target kind the step is a fixed
  // 60.
  const int32_t d = m_targetIds[0] != 0 ? 60 : 0;
  // The low byte counts the steps left. Writing back n - 1 also clears the high byte.
  const int32_t n = m_wActionStep & 0xFF;
  if (n == 0) {
    moveSpeed = 0.0f;
    m_actionStep = kDashOverStep;
    return true;
  }
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  if (m_targetKind != 0) {
    ObjectFloorStep step = map.StepOnFloors(GetX(), GetY() + 1.0, f, n == 1 ? d + 35 : d, true);
    // A result of exactly 1 counts as level ground, so the character is not moved down by it.
    if (step.dy == 1.0) step.dy = 0.0;
    if (n == 1) {
      MoveWithBlockers(step.dx, step.dy);
      m_dropTargetY = static_cast<float>(GetY() - step.dy + 32.0);
    } else {
      MoveWithBlockers(step.dx, -32.0);
    }
    GetDashTargetPort().AimOwnDashTarget(*this, m_targetIds[3]);
  } else {
    ObjectFloorStep step = map.StepOnFloors(GetX(), GetY() + 1.0, f, 60, true);
    if (step.dy == 1.0) step.dy = 0.0;
    MoveWithBlockers(step.dx, -32.0);
    // The 32 cancels the lift made by the move just above, since GetY is read after it.
    m_dropTargetY = static_cast<float>(GetY() - step.dy + 32.0);
  }
  m_wActionStep = static_cast<uint16_t>(n - 1);
  return true;
}

// Makes one step of the backward push, or ends it when the counter is 0. It returns false only
// without a map view.
bool jObject_MyPlayer::AirKnockStep() {
  const int32_t skill = m_nUseSkillId;
  const int32_t n = m_wActionStep & 0xFF;
  if (n == 0) {
    moveSpeed = 0.0f;
    speed = 0.0f;
    m_airState = 0;
    m_bAirborne = 0;
    ClearSkillInUse(false);
    // Restarts the wait of motion 9, which is entered on the next line.
    m_stopTime = TickCount();
    SetAction(9);
    SetTimer(0);
    return true;
  }
  int32_t d = 12;
  if (skill != 33105) {
    // The distance is column 2 of the skill's record: without the record (or at a level the
    // record has no column for) the knock-back is over.
    const int32_t level = m_cUseSkillLevel;
    if (GetSkillTable().Find(skill) == nullptr || level < 0 || level > 40) {
      // With the counter at 0 the nested call takes the ending branch above, so it goes one level
      // deep and both ways of ending share the same code.
      m_wActionStep = 0;
      return AirKnockStep();
    }
    SetTimer(6);
    d = static_cast<int32_t>(jObject_Player::SkillLevelValue(skill, 2, level));
    const int8_t f = GetDirection() < 0 ? -1 : 1;
    if (skill == 13511 || skill == 14511) {
      if (jObject_Effect* e = SpawnOwnHitEffect(m_effectKind, f)) e->SetDirection(f);
    } else {
      GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, m_effectKind, m_skillId, 1);
    }
  } else {
    SetTimer(6);
  }
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return false;
  speed = 0.0f;
  m_airState = 0;
  m_bAirborne = 0;
  // The push goes against the facing: direction -1 gives 1.
  const int8_t back = GetDirection() < 0 ? 1 : -1;
  ObjectFloorStep step = map.StepOnFloors(GetX(), GetY(), back, d, true);
  if (step.dy == 1.0) {
    step.dy = 0.0;
  } else if (step.dy != 0.0) {
    // A slope is taken 10 higher than the floor step says: a dy of 4 becomes -6, while level
    // ground stays 0.
    step.dy -= 10.0;
  }
  MoveWithBlockers(step.dx, step.dy);
  m_wActionStep = static_cast<uint16_t>(n - 1);
  return true;
}

void jObject_MyPlayer::UpdateAirMotion() {
  ShowSelf();
  if (m_actionStep == kAirDashStep && IsAirDashSkill(m_nUseSkillId)) {
    if (!AirDashStep()) return;
  } else if (m_actionStep == kAirKnockStep && IsAirKnockSkill(m_nUseSkillId)) {
    if (!AirKnockStep()) return;
  }
  m_nHitState = 0;
  m_nHitDamage = 0;
  AirTail();
}

void jObject_MyPlayer::UpdateSkillRecoveryMotion() {
  HideSelf();
  const int32_t skill = m_nUseSkillId;
  if (IsRushSkill(skill)) {
    if (m_bBraking != 0) {
      // The brake is stepped before the block below can start it, so a newly started brake first
      // slows the character on the next tick.
      BrakeStep(0.5f);
      if (m_bBraking == 0) ClearSkillInUse(false);
    }
    if ((GetFrame() == 0 || GetFrame() == 1) && GetDelay() == 7) {
      StartBraking(10.0f);
      SendRelayMove();
    }
  } else if (skill == 32406) {
    if (PlayedToEnd(*this)) {
      moveSpeed = 0.0f;
      ClearSkillInUse(false);
    }
  } else if (PlayedToEnd(*this)) {
    // The motion follows the speed that is left: 7 gives motion 2, 3 gives motion 1 and 0 gives
    // motion 0.
    SetAction(moveSpeed > 5.0f ? 2 : moveSpeed > 0.0f ? 1 : 0);
  }
  AirTail();
}

// Releases an air skill, in stages while the character is at rest. With action step 5 and spell
// counter 3 it clears the step in the first tick, the counter in the second and the skill in the
// third. While the character is moving, the skill is released at once.
void jObject_MyPlayer::AirTail() {
  if (m_actionStep == kAirKnockStep) return;
  if (!IsAirTailSkill(m_nUseSkillId)) return;
  // During the dash and after its last step the skill has to stay set, so nothing is released
  // here.
  if (m_actionStep == kAirDashStep || m_actionStep == kDashOverStep) return;
  const bool still = speed == 0.0f && m_airState == 0;
  if (still && m_actionStep != 0) {
    m_actionStep = 0;
    return;
  }
  if (still && m_nSpellSerial != 0) {
    m_nSpellSerial = 0;
    return;
  }
  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_bTrailOn = 0;
}

}  // namespace vaelmoor
