// The effects another player carries: the soul-weapon effects, the three owned effects, the
// aura countdown and the attached list.

#include <array>

#include "core/id_bands.h"
#include "objects/aura_list_step.h"
#include "objects/event_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/soul_idle_effect.h"
#include "objects/stance_item_effects.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// The last frame with the delay run out.
}  // namespace

// Steps the two soul effects in turn: the first plays once and is dropped, while the second passes
// from a one-shot effect to the idle effect of the weapon and then follows the player.
void jObject_Player::StepSoulEffects() {
  const double X = GetX();
  const double Y = GetY();
  if (m_soulEffectA != nullptr) {
    jObject_Effect& first = *m_soulEffectA;
    if (PlayedToEnd(first)) {
      // What the end of the effect changes depends on its type: type 1 emits particles to both
      // sides and clears nSoulCode as well as m_soulState, type 2 clears only m_soulState, and
      // other types are just released.
      if (first.typeId == 1) {
        for (const int8_t side : {int8_t{1}, int8_t{-1}})
          GetParticleEmitPort().Emit(1009, LoadEffectSprite(2202), GetEffectSprite(2202), 0,
                                     static_cast<float>(x), static_cast<float>(y), 1, 0.0f, layer,
                                     0, 0, 0.0f, 0.0f, 0.0f, 1.0f, side, 0);
        nSoulCode = 0;
        m_soulState = -1;
      } else if (first.typeId == 2) {
        m_soulState = -1;
      }
      // This has to come last in the branch, because `first` refers to the object that is
      // destroyed here.
      m_soulEffectA.reset();
    } else if (first.visible != 0) {
      first.SetDirection(GetDirection());
      first.SetPos(X, Y);
      first.Process();
    }
  }
  if (m_soulEffectB == nullptr) return;
  const int32_t kind = m_soulEffectB->typeId;
  // These kinds give way to the idle effect on their last frame. `kind` was copied beforehand, so
  // nothing reads the old effect after its release.
  if ((InBand(kind, 151, 154) || InBand(kind, 161, 162) || InBand(kind, 183, 184)) &&
      m_soulEffectB->IsLastFrame()) {
    ReleaseSoulWeaponEffect();
    const int32_t idle = SoulIdleEffect(m_soulWeaponId);
    GetSkillEffectSpawnPort().AttachEffectToPlayerB(*this, LoadEffectSprite(idle),
                                                    GetEffectSprite(idle), idle, 0, 1);
  }
  ObjectStagePort& stage = GetObjectStagePort();
  const bool battle =
      GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
  // On the battle map the second effect is stepped only with m_rideMode 6 and m_transformKind 1.
  // When this returns, the effect is kept but neither animated nor moved.
  if (m_soulForm == 0 || (battle && !(m_rideMode == 6 && m_transformKind == 1))) return;
  // Tested a second time because the swap to the idle effect may leave the slot empty.
  if (m_soulEffectB == nullptr) return;
  jObject_Effect& second = *m_soulEffectB;
  second.Process();
  second.SetDirection(GetDirection());
  const int32_t m = GetMotion();
  // Motions 1, 2 and 9 push the effect 30 units towards the facing side: at X 400 with direction
  // -1 it stands at 370.
  second.SetPos(m == 1 || m == 2 || m == 9 ? X + 30.0 * GetDirection() : X, Y);
  if (second.inUse == 0) ReleaseSoulWeaponEffect();
}

// Each slot goes through two stages: the rules for its effect kind choose looping, the next action
// or the end, then `finish` processes the effect once and frees it if inUse is 0. An effect ended
// by the rules is therefore released in the same call.
void jObject_Player::StepOwnedEffects() {
  const auto finish = [](std::unique_ptr<jObject_Effect>& held) {
    if (held == nullptr) return;
    held->Process();
    if (held->inUse == 0) held.reset();
  };
  if (m_attachedEffectC != nullptr && InBand(m_attachedEffectC->typeId, 168, 170)) {
    jObject_Effect& e = *m_attachedEffectC;
    // Motion 0 plays once and hands over to action 1, motion 1 loops until something else changes
    // it, and motion 2 plays out and ends the effect.
    if (e.GetMotion() == 0) {
      e.SetLoop(0);
      if (e.IsLastFrame() && e.GetDelay() == 0) e.SetAction(1);
    } else if (e.GetMotion() == 1) {
      e.SetLoop(1);
    } else if (e.GetMotion() == 2) {
      e.SetLoop(0);
      if (PlayedToEnd(e)) {
        e.inUse = 0;
        // SwapEquipmentAura looks up its effect by this id, so the id is dropped together with the
        // effect.
        m_effectItemId = 0;
      }
    }
  }
  finish(m_attachedEffectC);

  if (m_attachedEffectB != nullptr) {
    jObject_Effect& e = *m_attachedEffectB;
    const int32_t kind = e.typeId;
    const int32_t m = e.GetMotion();
    // The numbering differs from the slot above: here motion 0 leads into the looping motion 2,
    // and motion 1 is the ending, which StepAuraCountdown starts with SetAction(1).
    if (InBand(kind, 171, 174) || InBand(kind, 2111, 2113)) {
      if (m == 0) {
        e.SetLoop(0);
        if (e.IsLastFrame() && e.GetDelay() == 0) e.SetAction(2);
      } else if (m == 1) {
        e.SetLoop(0);
        if (PlayedToEnd(e)) {
          e.inUse = 0;
          if (InBand(kind, 171, 174)) m_effectItemId = 0;
        }
      } else if (m == 2) {
        e.SetLoop(1);
      }
    } else if (kind == 176 || kind == 177) {
      e.SetLoop(0);
      if (e.IsLastFrame() && e.GetDelay() == 0) e.inUse = 0;
    } else if (InBand(kind, 2106, 2110) || InBand(kind, 2545, 2549) || kind == 2615 ||
               InBand(kind, 2909, 2916)) {
      if (m == 0) {
        e.SetLoop(1);
      } else if (m == 1) {
        e.SetLoop(0);
        if (PlayedToEnd(e)) e.inUse = 0;
      }
    }
  }
  finish(m_attachedEffectB);

  if (m_attachedEffectA != nullptr && InBand(m_attachedEffectA->typeId, 6000000, 6999999)) {
    // One table serves both ends of the timer. Counting down from 200, the index 200 - t grows the
    // effect from 0.3 at 200 to full size by 194. Below 10 the index is t itself, so it shrinks
    // from 1.0 at 9 to 0.3 at 0.
    static constexpr std::array<float, 10> kScale = {0.3f,  0.55f, 0.75f, 0.9f, 0.95f,
                                                     0.98f, 1.0f,  1.0f,  1.0f, 1.0f};
    jObject_Effect& e = *m_attachedEffectA;
    const int32_t t = e.GetTimer();
    if (t <= 0) e.inUse = 0;
    if (t > 190 && t <= 200) {
      e.SetScale(kScale[static_cast<size_t>(200 - t)]);
    } else if (t >= 0 && t < 10) {
      e.SetScale(kScale[static_cast<size_t>(t)]);
    } else {
      // A timer started above 200 (or below 0) has no scale step: shown whole.
      e.SetScale(1.0f);
    }
  }
  finish(m_attachedEffectA);
}

// The timer is lowered before it is tested: with 3 ticks, the first two calls return and the third
// ends the stance. The effect is not removed here but switched to its ending motion, which
// StepOwnedEffects plays out.
void jObject_Player::StepAuraCountdown() {
  if (m_stanceKind == 0) return;
  if (--m_stanceTimer > 0) return;
  m_stanceKind = 0;
  m_stanceTimer = 0;
  if (m_attachedEffectB != nullptr) m_attachedEffectB->SetAction(1);
}

void jObject_Player::StepAttachedEffects() {
  AuraListStep::Holder holder;
  holder.x = GetX();
  holder.y = GetY();
  holder.ownDelay = GetDelay();
  holder.keep2624 = bKeepAuraA > 0;
  holder.keep2626 = bKeepAuraB != 0;
  holder.whisperLoop = 1;
  // The swap is handed over as a callback, so the list step decides when it happens.
  AuraListStep::Run(m_auraEffects, holder, [this] { SwapEquipmentAura(); });
}

void jObject_Player::RemoveAttachedEffectsOfKind(int32_t kind) {
  AuraListStep::RemoveKind(m_auraEffects, kind);
}

// Uses the table row for m_effectItemId to start an effect. Attachment rows replace the effect in
// slot C and have no countdown, while the others go to slot B and arm the countdown. An id without
// a row changes nothing.
void jObject_Player::SwapEquipmentAura() {
  const StanceItemEffect* r = FindStanceItemEffect(m_effectItemId);
  if (r == nullptr) return;
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  jObject_Effect* made = nullptr;
  if (r->attachment) {
    DeleteAttachedEffectC();
    made = spawner.AttachEffectToPlayerC(*this, LoadEffectSprite(r->effect),
                                         GetEffectSprite(r->effect), r->effect, 0);
  } else {
    made = spawner.AttachEffectToPlayerB(*this, LoadEffectSprite(r->effect),
                                         GetEffectSprite(r->effect), r->effect, 0, 0);
    // Armed even if no effect could be made, which StepAuraCountdown allows for by testing the
    // slot before it uses it.
    m_stanceKind = static_cast<uint8_t>(r->kind);
    m_stanceTimer = static_cast<int16_t>(r->ticks);
  }
  if (made != nullptr) {
    made->SetMotion(0);
    made->alphaStep = 0.0f;
    made->fading = 0;
  }
}

}  // namespace vaelmoor
