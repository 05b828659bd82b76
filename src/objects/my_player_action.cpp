/*
 * Advances the local player by one tick and switches its motions. UpdateAction refuses to run
 * without a scene or with negative skill fields, then swaps the weapon look, runs the handler of
 * the current motion and after that applies ground, air and map movement, so the movement steps
 * work with the speeds the handler has just set. Handlers change motion through SetAction, which
 * restarts the body's motion and brings the equipment layers along. The motion number, moveSpeed,
 * speed, m_airState and the brake fields are the state these parts share.
 */
#include "objects/my_player_object.h"

#include "objects/my_player_skill_effects.h"
#include "objects/object_pool_port.h"
#include "objects/round_tenth.h"
#include "platform/clock.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Both ends belong to the range. For an id inside it UpdateAction skips the weapon swap
// altogether, so the layer keeps its look.
bool InTempWeaponRange(int32_t id) {
  return id >= 7920000 && id <= 7929999;
}

}  // namespace

// The weapon layer takes the look of an item id: set without a reset, so it is enabled as the
// character is, its particles cleared and it follows the body.
void jObject_MyPlayer::ApplyWeaponLook(int32_t itemId) {
  SetEquipLayer(kLayerWeapon, LoadAvatarPart(itemId), GetAvatarPart(itemId), 0);
  // The layer's value doubles as the record of the shown item: UpdateAction reads it to know which
  // weapon to put back, and SetAction steps the accessory layer only while it is not 0.
  m_layers[kLayerWeapon].value = static_cast<uint32_t>(itemId);
}

bool jObject_MyPlayer::UpdateAction() {
  if (!GetObjectPoolPort().SceneExists()) return false;
  if (m_effectKind < 0 || m_effectKind2 < 0 || m_nUseSkillId < 0 || m_cUseSkillLevel < 0)
    return false;

  SetSpawnPosition(x, y);
  // A run flag left over from motion 2 is dropped together with its value before this tick's
  // handler runs.
  if (m_bRunFlag != 0 && GetMotion() != 2) {
    m_bRunFlag = 0;
    m_nRunValue = 0;
  }

  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  const int32_t temp = m_tempWeaponId;
  if (!InTempWeaponRange(temp)) {
    if (temp > 0 && m_savedWeaponId <= 0) {
      // The old id must be read before ApplyWeaponLook overwrites the layer's value. With item 500
      // worn and 900 as the temporary one, 500 is saved and 900 shown; the saved id then blocks a
      // reload on later ticks, and once the temporary id is 0, 500 returns.
      m_savedWeaponId = static_cast<int32_t>(weapon.value);
      ApplyWeaponLook(temp);
    } else if (temp <= 0 && m_savedWeaponId > 0) {
      ApplyWeaponLook(m_savedWeaponId);
      m_savedWeaponId = 0;
    }
  }

  RunMotionHandler();
  // This follows the handler, so a skill that ends in this tick drops its temporary weapon now,
  // and the swap above sees that on the next tick.
  if (m_nUseSkillId <= 0 && m_tempWeaponId > 0) m_tempWeaponId = 0;
  UpdateSoulState();
  RunFrameEventEffects(*this);
  SpawnSkillStepEffects();

  GroundStep();
  ReportActionChanges();
  m_nLastMotion = GetMotion();
  // In air state 4 speed is applied directly, and RidePet below takes the place of
  // LandingAndGravity.
  if (m_airState == 4) {
    MoveBy(0.0, speed);
  } else {
    VerticalStep();
  }
  if (m_airState == 4) {
    RidePet();
  } else {
    LandingAndGravity();
  }
  UpdateCondition();
  StopAtWallMonster();
  StopAtBlockingMonsters();
  MapEdges();
  return true;
}

// Switches to a motion, or restarts it if it is already running. Particles are cleared before the
// switch and stepped after it on a real change only, so a restarted motion keeps its particles.
bool jObject_MyPlayer::SetAction(int32_t motionIndex) {
  const int32_t current = GetMotion();
  // These tests look at the old motion alone, so restarting motion 15 also clears the lock and
  // restarting motion 10 also sets the latch.
  if (current == 15 || current == 16) m_lockState = 0;
  if (current == 10 || current == 17 || current == 18 || current == 19) m_actionLatch = 1;
  // The rest pose of a timed buff (spell counter 3) has no end of its own: leaving it finishes
  // the spell as the end of motion 17 does, or every later skill use would be refused.
  if (current == 19 && motionIndex != 19 && m_nSpellSerial == 3) m_nSpellSerial = 0;
  m_frameHolds.fill(0);

  const bool changed = motionIndex != current;
  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  CSpriteInstance& weaponAcc = m_layers[kLayerWeaponAccessory];
  CSpriteInstance& soulWeapon = SoulPartLayer(kSoulWeapon);
  const bool weaponParticles = weapon.GetParticles() != nullptr;
  const bool soulParticles = soulWeapon.GetParticles() != nullptr;
  if (changed && weaponParticles) {
    weapon.GetParticles()->Clear();
    if (weaponAcc.GetParticles() != nullptr) weaponAcc.GetParticles()->Clear();
  }
  if (changed && soulParticles) soulWeapon.GetParticles()->Clear();

  SetMotion(motionIndex);
  RewindMotion();
  LoadFrameDelay();
  // Set after LoadFrameDelay, which would otherwise replace the 2 with the frame's own delay.
  if (motionIndex == 10 && m_nUseSkillId == 32201) SetDelay(2);
  // The twelve equipment layers: the transform layer follows only the frame update and the draw.
  for (int32_t i = kLayerDress; i < kLayerTransform; ++i)
    SyncEquipLayer(static_cast<MyPlayerLayer>(i));
  if (m_soulForm != 0) SyncAvatarParts();

  if (changed && weaponParticles) {
    weapon.Update(5);
    if (weapon.value != 0) weaponAcc.Update(5);
  }
  if (changed && soulParticles) soulWeapon.Update(5);
  return true;
}

// Picks the motion from moveSpeed: 0 or less gives the stance 9, up to 5 motion 1, and above that
// motion 2. A speed of 10 gives motion 2 only with m_soulForm set, where the limit is 11;
// otherwise it is above 9.5 and nothing is changed or sent.
void jObject_MyPlayer::ChooseMoveMotion() {
  const float limit = m_soulForm != 0 ? 11.0f : 9.5f;
  if (moveSpeed <= 0.0f || m_nCondition != 0) {
    moveSpeed = 0.0f;
    SetAction(9);
    // Starts the ten-second wait after which the handler of motion 9 returns to motion 0.
    m_stopTime = TickCount();
  } else if (moveSpeed <= 5.0f) {
    SetAction(1);
    SendRelayMove();
  } else if (moveSpeed <= limit) {
    SetAction(2);
    SendRelayMove();
  }
}

void jObject_MyPlayer::ShowSelf() {
  // This sets the loop flag and nothing else; motions that wait for their last frame call HideSelf
  // instead.
  if (IsLoop() == 0) SetLoop(1);
}

void jObject_MyPlayer::HideSelf() {
  if (IsLoop() != 0) SetLoop(0);
}

// Lowers the brake speed by d and makes it the moveSpeed. The stored value is rounded to a tenth
// so that float errors do not add up. From 1.0 with d at 0.3 it goes 0.7, 0.4, 0.1 and then 0,
// where m_bBraking is cleared; callers test that flag right after the call to catch the end.
void jObject_MyPlayer::BrakeStep(float d) {
  if (m_bBraking == 0) return;
  const float v = m_fBrakeSpeed - d;
  moveSpeed = v <= 0.0f ? 0.0f : v;
  m_fBrakeSpeed = RoundTenth(moveSpeed);
  if (m_fBrakeSpeed <= 0.0f) {
    m_fBrakeSpeed = 0.0f;
    m_bBraking = 0;
  }
}

// The motion is read once, so when a handler calls SetAction the new motion's case first runs on
// the next tick.
void jObject_MyPlayer::RunMotionHandler() {
  switch (GetMotion()) {
    case 0:
      ShowSelf();
      m_bPassWall = 0;
      break;
    case 1:
      ShowSelf();
      m_bPassWall = 0;
      if (moveSpeed == 0.0f) SetAction(0);
      break;
    case 2:
      UpdateRunMotion();
      break;
    case 3:
      ShowSelf();
      if (speed >= 0.0f && m_nModeCode != 3) SetAction(4);
      break;
    case 4:
      UpdateAirMotion();
      break;
    case 8:
      UpdateSkillRecoveryMotion();
      break;
    case 27:
      UpdateSkillTakeOffMotion();
      break;
    case 28:
      UpdateSkillAirMotion();
      break;
    case 5:
      UpdateJumpStartMotion();
      break;
    case 6:
      UpdateJumpRiseMotion();
      break;
    case 7:
      ShowSelf();
      break;
    case 9:
      ShowSelf();
      m_bPassWall = 0;
      // Unsigned difference, so a wrap of the millisecond clock does not freeze the stance.
      if (TickCount() - m_stopTime > 10000u && m_riding == 0) SetAction(0);
      break;
    case 10:
      UpdateSkillWindUpMotion();
      break;
    case 11:
      UpdateSkillReleaseMotion();
      break;
    case 12:
      UpdateSkillFollowMotion();
      break;
    case 14:
      ShowSelf();
      if (m_bBraking != 0) {
        BrakeStep(0.3f);
        // Reached with the flag at 0 only in the tick that ends the braking, so hit state 2 turns
        // into 1 at that moment, and on the ground only.
        if (m_bBraking == 0 && m_nHitState == 2 && m_airState == 0) m_nHitState = 1;
      }
      break;
    case 15:
      UpdateKnockBackMotion15();
      break;
    case 16:
      UpdateKnockBackMotion16();
      break;
    case 20:
      HideSelf();
      if (m_dead != 0) BrakeStep(0.3f);
      break;
    case 24:
      HideSelf();
      if (speed > 0.0f) SetAction(25);
      break;
    case 25:
      UpdateHiddenFallMotion();
      break;
    case 26:
      UpdateSkillMotion26();
      break;
    case 29:
      UpdateSkillMotion29();
      break;
    case 31:
      UpdateSkillMotion31();
      break;
    case 13:
      UpdateSkillStrikeMotion();
      break;
    case 21:
      UpdateSkillMotion21();
      break;
    case 22:
      UpdateSkillMotion22();
      break;
    case 23:
      UpdateSkillMotion23();
      break;
    case 30:
      UpdateSkillMotion30();
      break;
    case 17:
      UpdateSpellMotion17();
      break;
    case 18:
      UpdateSpellMotion18();
      break;
    case 19:
      UpdateRestMotion();
      break;
    default:
      // The skill, run, jump, rest and knock-back motions come with their own handlers.
      break;
  }
}

}  // namespace vaelmoor
