// The local player's per-frame update: countdowns and status flags, the alpha fade, the
// translucent accessory, the delayed map move, the special stance message, the soul effects, the
// eye blink, fishing, the own frame step with holds and the mining swing, the attached effects,
// the chat balloon, the guild and the ride, the action state machine, the aura list and the
// companion.

#include <array>
#include <cstring>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "objects/avatar_list_tint.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_report_sink.h"
#include "platform/clock.h"
#include "platform/crt_random.h"

namespace vaelmoor {

bool jObject_MyPlayer::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;

  // The status report reads the two flags as StatusFlagA and B.
  if (m_statusTimer >= 1) {
    --m_statusTimer;
    StatusFlagA = 1;
  } else {
    m_statusTimer = 0;
    StatusFlagA = 0;
  }

  if (m_alphaFading != 0) {
    m_alpha += m_alphaStep;
    if (m_alpha <= 0.0f) {
      m_alpha = 255.0f;
      active = 0;
      m_alphaFading = 0;
    }
  }

  if (AvatarListFlag(m_layers[kLayerHairAccessory].value) == 1) UpdateBlink();

  if (m_warpTimer > 0) {
    --m_warpTimer;
    StatusFlagA = StatusFlagB = 1;
    if (m_warpTimer == 0) {
      StatusFlagA = StatusFlagB = 0;
      SendDelayedMapMove();
    }
  }

  if (GetSpecialFlag() != 0) {
    if (m_specialSkillId != 31304 && m_specialSkillId != 32304) {
      m_alpha = 255.0f;
      SetSpecialFlag(0);
    } else if (m_alpha <= 0.0f) {
      // The special stance has ended: told on every tick while it stays so.
      const FieldMsg369 ended = FieldMsg369().Init().SetStanceEnded(1);
      sink_->SendToField(ended.data(), FieldMsg369::kSize);
    }
  }

  StepSoulObjects();

  timer = timer - 1 < 0 ? 0 : timer - 1;
  timer2 = timer2 - 1 < 0 ? 0 : timer2 - 1;

  if (GetMotion() == 19 && m_fishingState == 0 && m_omokSeatA < 0 && m_omokSeatB < 0) {
    m_blinkFrames = 4;
  } else {
    --m_blinkFrames;
    if (m_blinkFrames <= 0) {
      m_blinkFrames = 0;
      if (CrtRand() % 150 == 0) m_blinkFrames = 4;
    }
  }

  UpdateFishing();
  EmitAuraParticles();
  StepLowHealthPulse();

  if (m_effectTimer != 0) --m_effectTimer;

  StepOwnFrame();
  UpdateMiningPose();

  if (m_omokSeatA != -1 || m_omokSeatB != -1) SetAction(19);
  StepMyAttachedEffects(*this);

  if (m_chatTimer > 240) {
    m_chatAlpha += 0.1f;
    if (m_chatAlpha > 1.0f) m_chatAlpha = 1.0f;
  } else {
    m_chatAlpha = 1.0f;
  }
  if (m_chatTimer < 0) {
    m_chatTimer = 0;
    m_chatText[0] = u'\0';
  } else {
    --m_chatTimer;
  }
  // The balloon the scene draws runs down with the chat line.
  if (m_marks.balloonTime > 0) --m_marks.balloonTime;

  UpdateGuild();
  StepRideBoarding();

  m_pulseCounter = static_cast<int8_t>(m_pulseCounter + 1);
  if (m_pulseCounter > 112) m_pulseCounter = 0;

  if (m_nChargeFrames > 0) --m_nChargeFrames;
  if (m_nBusyFrames > 0) --m_nBusyFrames;
  UpdateAction();
  // The condition runs down its frames and ends after the frame that finds them at 0.
  if (m_nCondition != 0 && --m_wConditionFrames < 0) {
    m_nCondition = 0;
    m_wConditionFrames = 0;
  }
  EmitSkillTrails();
  StepAuraEffects();
  if (ForceFaceRight == 1) SetDirection(1);
  SyncLayers();
  if (m_soulForm != 0) SyncAvatarParts();
  UpdateTrail();
  if (m_companionShown != 0 && m_companion)
    m_companion->ProcessInView(GetObjectMapPort().GetViewRect());
  return true;
}

void jObject_MyPlayer::SendDelayedMapMove() {
  const ObjectMapMove to = GetObjectStagePort().WarpDestination();
  const FieldMsg133 m =
      BuildFieldMsg133(static_cast<uint16_t>(to.theme), static_cast<uint16_t>(to.stage),
                       static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y));
  sink_->SendToField(m.data(), FieldMsg133::kSize);
}

void jObject_MyPlayer::StepOwnFrame() {
  const int32_t f = GetFrame();
  // Frame numbers come from the motion file: only 0..19 have a hold entry.
  const bool held = f >= 0 && f < kFrameHolds && m_frameHolds[f] > 0;
  if (held) {
    --m_frameHolds[f];
    if (m_frameHolds[f] == 0) SetDelay(0);
  } else {
    SetDelay(GetDelay() - 1);
    const bool doubled =
        m_actionStep == 18 || m_actionStep == 19 || m_specialSkillId == 31403 ||
        (GetMotion() == 27 && (m_specialSkillId == 33205 || m_specialSkillId == 33211));
    if (doubled && GetDelay() > 0) SetDelay(GetDelay() - 1);
  }

  const bool last = IsLastFrame();
  if (GetDelay() > 0) {
    frameDone = 0;
    return;
  }
  if (last) {
    if (MiningFindAtEnd()) {
      frameDone = 1;
      return;
    }
    if (IsLoop() != 0) {
      RewindMotion();
      LoadFrameDelay();
      if (m_gatherState > 0 && GetMotion() == 12) SetDelay(12);
    } else {
      SetDelay(0);
    }
    frameDone = 1;
    return;
  }
  NextFrame();
  LoadFrameDelay();
  MiningFrameAdvance();
  frameDone = 1;
}

}  // namespace vaelmoor
