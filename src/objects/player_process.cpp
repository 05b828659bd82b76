// Another player's per-tick update: the order of its steps, the fishing and gathering animations,
// the frame stepping and the small counters.

#include "device/sound_front_ends.h"
#include "objects/avatar_list_tint.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// Compared with a chat counter that runs down, so it marks the last 240 ticks of a line, not the
// first.
constexpr int32_t kChatFadeTicks = 240;
constexpr int32_t kToggleTicks = 120;
// Real milliseconds, unlike the two tick counts above.
constexpr uint32_t kAutoHuntIconStepMs = 300;

// Where the local player hears a sound of this character: the local player, else the
// character itself.
void ListenerPosition(const jObject& self, float* lx, float* ly) {
  // The character's own position is the fallback, so without a local player the sound is placed at
  // zero distance. Both coordinates are cut toward zero to whole units, as the callers do for the
  // source.
  double ox = self.x;
  double oy = self.y;
  ObjectStagePort& stage = GetObjectStagePort();
  double px = 0.0;
  double py = 0.0;
  if (stage.LocalPlayerPosition(&px, &py)) {
    ox = px;
    oy = py;
  }
  *lx = static_cast<float>(static_cast<int32_t>(ox));
  *ly = static_cast<float>(static_cast<int32_t>(oy));
}

// One step of the fishing float by its band (taken before the step).
float BobStep(bool up, float v) {
  // The step is largest in the middle of the travel and small near both ends, which eases the
  // turns: rising at -6 moves 0.12, at -10 only 0.04. The outermost bands bring back a float that
  // lies outside the normal range, such as the -30 set by a bite.
  if (up) {
    if (v < -11.0f) return 0.2f;
    if (v <= -9.0f) return 0.04f;
    if (v <= -7.0f) return 0.08f;
    if (v <= -5.0f) return 0.12f;
    if (v <= -3.0f) return 0.08f;
    if (v <= -1.0f) return 0.04f;
    return 0.1f;
  }
  if (v >= -2.0f) return -0.04f;
  if (v >= -4.0f) return -0.08f;
  if (v >= -6.0f) return -0.12f;
  if (v >= -8.0f) return -0.08f;
  if (v >= -10.0f) return -0.04f;
  return -0.2f;
}

}  // namespace

bool jObject_Player::ProcessInView(const Rect& view) {
  // Every character in use runs each tick, in view or not.
  Process();
  EmitRideSparkles();
  const Rect camera = GetObjectMapPort().GetViewRect();
  if (m_particles)
    m_particles->Update(camera.right - camera.left, camera.bottom - camera.top, camera.left,
                        camera.top);
  // Runs after Process, so the weapon layers have been synced for this tick unless Process stopped
  // early for lack of a frame. Only layers that own particles are ticked.
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  if (weapon.GetParticles() != nullptr) {
    weapon.Tick(view);
    if (weapon.value != 0) Layer(kWeaponAccLayer).Tick(view);
  }
  CSpriteInstance& soulWeapon = SoulPartLayer(kSoulWeapon);
  if (soulWeapon.GetParticles() != nullptr) soulWeapon.Tick(view);
  return true;
}

bool jObject_Player::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  // Without a current frame only the two tick times have moved on; fades, counters and layers stay
  // as they were.
  if (GetCurrentFrameRec() == nullptr) return false;

  if (m_alphaFading != 0) {
    m_alpha += m_alphaStep;
    // The fade ends by hiding the character and putting alpha back to 255, so it is opaque if made
    // visible again. Only reaching zero ends it here; a positive step would keep adding.
    if (m_alpha <= 0.0f) {
      visible = 0;
      m_alpha = 255.0f;
      m_alphaFading = 0;
    }
  }
  // Reads the layer value afresh at each call. The second call follows SyncHairAccessoryLayer and
  // so acts on what that step left; UpdateBlink may run twice in one tick.
  const auto costumePulse = [this] {
    if (AvatarListFlag(Layer(kHairAccessoryLayer).value) == 1) UpdateBlink();
  };
  costumePulse();
  StepSoulEffects();
  timer = timer - 1 < 0 ? 0 : timer - 1;
  timer2 = timer2 - 1 < 0 ? 0 : timer2 - 1;

  // In motion 19, without fishing or a seat, the counter is held at 4. Otherwise it runs down, and
  // at zero each tick has a 1 in 150 chance to start another 4.
  if (GetMotion() == 19 && m_fishingState == 0 && m_omokSeatA < 0 && m_omokSeatB < 0) {
    m_blinkFrames = 4;
  } else if (--m_blinkFrames <= 0) {
    m_blinkFrames = CrtRand() % 150 == 0 ? 4 : 0;
  }
  if (bMirrorFollow != 0) bFacingLeft = GetDirection() == -1 ? 1 : 0;
  if (GetSpecialFlag() != 0 && m_skillId != 31304 && m_skillId != 32304) {
    m_alpha = 255.0f;
    SetSpecialFlag(0);
  }
  StepFishing();
  EmitAmbientParticles();
  if (m_soulHold != 0) --m_soulHold;
  // StepGatherRepeats must follow StepFrames, which raises bGatherHit on the last frame; swapped,
  // the repeat would start a tick late.
  StepFrames();
  StepGatherRepeats();
  if (m_omokSeatA != -1 || m_omokSeatB != -1) SetAction(19);
  StepOwnedEffects();
  StepAuraCountdown();

  // Above 240 ticks the fade climbs by 0.1 a tick, so 0 to 1 takes ten ticks; from 240 down it is
  // held at 1.
  if (nChatTicks > kChatFadeTicks) {
    fChatFade += 0.1f;
    if (fChatFade > 1.0f) fChatFade = 1.0f;
  } else {
    fChatFade = 1.0f;
  }
  // The text is cleared when the counter is found below zero, one tick after it passes 0: 1, 0,
  // -1, then cleared.
  if (nChatTicks < 0) {
    nChatTicks = 0;
    wszChatText.fill(0);
  } else {
    --nChatTicks;
  }
  // The balloon the scene draws runs down with the chat line.
  if (m_marks.balloonTime > 0) --m_marks.balloonTime;

  UpdateGuild();
  if (m_riding != 0 && ++m_rideBobCounter >= 30) m_rideBobCounter = 0;
  if (++m_pulseCounter > 112) m_pulseCounter = 0;
  UpdateAction();
  EmitStatusSparks();
  StepAttachedEffects();

  SyncDressLayer();
  SyncDress2Layer();
  SyncEyeLayer();
  SyncFaceLayer();
  SyncFace2Layer();
  SyncHairLayer();
  SyncMantleLayer();
  SyncWeaponLayer();
  SyncWeapon2Layer();
  SyncHairAccessoryLayer();
  costumePulse();
  SyncWeaponAccLayer();
  SyncTransformLayer();
  if (m_soulForm != 0)
    for (int32_t part = 0; part < kSoulPartCount; ++part) SyncSoulPart(static_cast<SoulPart>(part));

  // The timer runs only while dead. Each 120 ticks one of two texts is drawn at random, so the
  // same one may come up again.
  if (m_dead > 0 && --m_deathTextTimer <= 0) {
    m_deathTextTimer = kToggleTicks;
    m_deathTextIndex = CrtRand() % 2;
  }
  if (m_companionActive != 0 && m_companion)
    m_companion->ProcessInView(GetObjectMapPort().GetViewRect());
  // The test is for exactly 0, so the timer must be at least 1 when the hit is shown.
  if (m_bigHitShown != 0 && --m_bigHitTimer == 0) EndBigHit();
  UpdateAutoHuntIcon();
  UpdateAfterimage();
  return true;
}

void jObject_Player::UpdateAutoHuntIcon() {
  if (m_bRenderAutoHuntIcon == 0) return;
  const uint32_t now = TickCount();
  // Unsigned subtraction stays correct when the tick count wraps. After a long gap the icon still
  // moves one frame only, since the time restarts from now.
  if (now - m_autoHuntIconTime <= kAutoHuntIconStepMs) return;
  m_autoHuntIconTime = now;
  m_autoHuntIconFrame = (m_autoHuntIconFrame + 1) % 3;
}

void jObject_Player::EndBigHit() {
  // The sprite comes from the sprite cache, which keeps it.
  m_bigHitSprite = nullptr;
  m_bigHitShown = 0;
  m_bigHitTimer = 0;
}

void jObject_Player::StepFishing() {
  if (m_fishingState <= 0) {
    fFloatBob = 0.0f;
    return;
  }
  // While the bite countdown runs, the float rests at 0 and only the rod moves. The tick that
  // reaches zero drops the float to -30 and takes over the next fishing state; later ticks bob it
  // below if that state is positive.
  if (nBiteTicks > 0) {
    --nBiteTicks;
    fFloatBob = 0.0f;
    if (nBiteTicks <= 0) {
      fFloatBob = -30.0f;
      m_fishingState = static_cast<int8_t>(m_fishingNextState);
      SetAction(12);
      bBobUp = 0;
      float lx = 0.0f;
      float ly = 0.0f;
      ListenerPosition(*this, &lx, &ly);
      PlaySound3D(479, "sound/ETC/fishing1.wav", lx, ly,
                  static_cast<float>(static_cast<int32_t>(x)),
                  static_cast<float>(static_cast<int32_t>(y)), 0);
      m_fishingNextState = 0;
      nBiteTicks = 0;
      nBiteAux = 0;
    }
    // A 1 in 50 roll starts, or restarts, a burst of 10 to 24 swings. From 45 going up the angle
    // runs 60, 75, 60, 45, 30, 15, 30, turning past 65 and 25; after the burst it rests at 45.
    if (CrtRand() % 50 == 0) nRodSwings = 10 + CrtRand() % 15;
    if (nRodSwings > 0) {
      m_rodAngle += bRodUp != 0 ? 15.0f : -15.0f;
      if (bRodUp != 0 && m_rodAngle > 65.0f) bRodUp = 0;
      if (bRodUp == 0 && m_rodAngle < 25.0f) bRodUp = 1;
      --nRodSwings;
    } else {
      m_rodAngle = 45.0f;
    }
    return;
  }
  // The direction is kept from before the step so that a turn made by the first test cannot
  // trigger the second.
  const bool up = bBobUp != 0;
  fFloatBob += BobStep(up, fFloatBob);
  if (up && fFloatBob > -1.0f) bBobUp = 0;
  if (!up && fFloatBob < -10.0f) bBobUp = 1;
}

void jObject_Player::StepFrames() {
  const int32_t k = GetFrame();
  // Frame numbers come from the motion file: only 0..19 have a hold entry.
  int32_t* hold = k >= 0 && k < kFrameValues ? &m_frameValues[static_cast<size_t>(k)] : nullptr;
  // A hold entry freezes the frame without touching its delay. When it runs out the delay is
  // zeroed, so the frame can advance in this same tick; the spent entry stays 0 and later visits
  // use the normal delay.
  if (hold != nullptr && *hold > 0) {
    if (--*hold == 0) SetDelay(0);
  } else {
    SetDelay(GetDelay() - 1);
    const bool doubled = m_actionStep == 18 || m_actionStep == 19 || m_skillId == 31403 ||
                         (GetMotion() == 27 && (m_skillId == 33205 || m_skillId == 33211));
    // The second decrement makes these actions run at double speed; the guard keeps it from
    // pushing the delay below zero.
    if (doubled && GetDelay() > 0) SetDelay(GetDelay() - 1);
  }
  const bool gatheringSwing = m_gatherState > 0 && GetMotion() == 12;
  if (IsLastFrame()) {
    if (GetDelay() > 0) {
      SetFrameDone(0);
    } else if (nGatherRepeats > 0 && nGatherItem > 0 && bGatherHit == 0) {
      // A quiet swing uses up its flag here instead of raising the hit, so the repeat comes one
      // tick later.
      if (bGatherQuiet == 0) {
        bGatherHit = 1;
      } else {
        bGatherQuiet = 0;
      }
      SetFrameDone(1);
    } else if (IsLoop() != 0) {
      RewindMotion();
      LoadFrameDelay();
      if (gatheringSwing) SetDelay(12);
      SetFrameDone(1);
    } else {
      // A motion that does not loop rests on its last frame; resetting to 0 stops the delay from
      // sinking further each tick.
      SetDelay(0);
      SetFrameDone(1);
    }
    return;
  }
  if (GetDelay() > 0) {
    SetFrameDone(0);
    return;
  }
  NextFrame();
  LoadFrameDelay();
  SetFrameDone(1);
  if (!gatheringSwing) return;
  // Swing frames last twice their loaded delay, except frame 3, which is set to 4, or to 14 with
  // an item and no quiet flag.
  SetDelay(GetDelay() * 2);
  if (GetFrame() != 3) return;
  // The hit of the swing.
  SetDelay(4);
  EmitGatherDebris();
  if (nGatherItem == 0) {
    const bool first = CrtRand() % 10 < 7;
    const float fx = static_cast<float>(static_cast<int32_t>(x));
    const float fy = static_cast<float>(static_cast<int32_t>(y));
    // The character's own position fills the listener's place here, with the source 50 ahead and 5
    // lower, so where the local player stands does not matter.
    const float ahead = static_cast<float>(static_cast<int32_t>(x + 50.0 * GetDirection()));
    const float lower = static_cast<float>(static_cast<int32_t>(y + 5.0));
    if (first) {
      PlaySound3D(488, "sound/ETC/mining2-1.wav", fx, fy, ahead, lower, 0);
    } else {
      PlaySound3D(489, "sound/ETC/mining2-2.wav", fx, fy, ahead, lower, 0);
    }
  } else if (bGatherQuiet == 0) {
    SetDelay(GetDelay() + 10);
  }
}

void jObject_Player::StepGatherRepeats() {
  if (m_gatherState <= 0 || nGatherItem <= 0 || bGatherHit == 0) return;
  // The count that reaches 0 here still starts action 8; a later call that finds 0 ends the work
  // with action 12. A negative count does nothing.
  if (nGatherRepeats > 0) {
    --nGatherRepeats;
    SetAction(8);
  } else if (nGatherRepeats == 0) {
    nGatherItem = 0;
    bGatherHit = 0;
    SetAction(12);
  }
}

}  // namespace vaelmoor
