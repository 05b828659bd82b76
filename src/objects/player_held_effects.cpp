// The effects another player carries: the soul-weapon effects, the three owned effects, the
// aura countdown and the attached list.

#include <array>
#include <set>

#include "device/sound_front_ends.h"
#include "objects/event_map_port.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// The last frame with the delay run out.
bool AtEnd(const jObject& e) {
  return e.IsLastFrame() && e.GetDelay() <= 0;
}

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// The soul weapon's idle effect that follows a finished swing, by the soul item.
int32_t SoulIdleEffect(int32_t soulItem) {
  struct Row {
    int32_t a, b, effect;
  };
  static constexpr std::array<Row, 7> kRows = {{{8843801, 8843901, 150},
                                                {8843802, 8843812, 145},
                                                {8843803, 8843813, 146},
                                                {8843804, 8843814, 147},
                                                {8843902, 8843912, 144},
                                                {8843903, 8843913, 149},
                                                {8843904, 8843914, 148}}};
  for (const Row& r : kRows)
    if (soulItem == r.a || soulItem == r.b) return r.effect;
  return 0;
}

// The alpha rules of the attached effects; each answers whether the kind is to be removed.
bool Clamp(jObject_Effect& e) {
  if (e.alpha <= 0.0f) return true;
  if (e.alpha >= 255.0f) e.alpha = 255.0f;
  return false;
}

bool Pulse(jObject_Effect& e, bool removeAtZero) {
  const bool spent = e.alpha <= 0.0f;
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
  } else if (e.fading == 0) {
    e.alpha += e.alphaStep;
    if (e.alpha <= 100.0f) {
      e.alpha = 100.0f;
      e.alphaStep = 2.5f;
    } else if (e.alpha >= 200.0f) {
      e.alpha = 200.0f;
      e.alphaStep = -2.5f;
    }
  }
  return removeAtZero && spent;
}

bool Fade(jObject_Effect& e) {
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
  } else if (e.fading != 0) {
    e.alpha += e.alphaStep;
  }
  return e.alpha <= 0.0f;
}

// The follow-up of the turning kinds 2501, 2503 and 2624: it stops at its end and fades out,
// turning the other way, and is released once it is gone.
void TurnFollowUp(jObject_Effect& e, double px, double py) {
  jObject_Effect& f = *e.followEffect;
  f.SetLoop(0);
  if (AtEnd(f)) {
    f.alphaStep = -30.0f;
    f.fading = 1;
  }
  if (f.alpha <= 0.0f) {
    e.ReleaseFollowEffect();
    return;
  }
  f.SetAngle(f.GetAngle() + 7.0f);
  f.SetPos(px, py);
}

void EmitSparkOf2720(const jObject_Effect& e) {
  static constexpr std::array<int32_t, 8> kFrames = {0, 0, 1, 2, 2, 1, 1, 0};
  const int32_t k = e.GetFrame();
  const float px = CrtRand() % 2 == 0 ? static_cast<float>(e.x + CrtRand() % 60 - 10)
                                      : static_cast<float>(e.x - CrtRand() % 60);
  const int32_t spread = k % 2 == 1 ? 100 : 200;
  const float vy = static_cast<float>(CrtRand() % spread) / 100.0f - 10.0f;
  GetParticleEmitPort().Emit(1048, LoadEffectSprite(2721), GetEffectSprite(2721),
                             kFrames[static_cast<size_t>(k)], px, static_cast<float>(e.y), 1, -0.8f,
                             0, 0, 0, 0.0f, vy, 0.0f, 1.0f, 1, 0);
}

}  // namespace

void jObject_Player::StepSoulEffects() {
  const double X = GetX();
  const double Y = GetY();
  if (m_soulEffectA != nullptr) {
    jObject_Effect& first = *m_soulEffectA;
    if (AtEnd(first)) {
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
      m_soulEffectA.reset();
    } else if (first.visible != 0) {
      first.SetDirection(GetDirection());
      first.SetPos(X, Y);
      first.Process();
    }
  }
  if (m_soulEffectB == nullptr) return;
  const int32_t kind = m_soulEffectB->typeId;
  if ((In(kind, 151, 154) || In(kind, 161, 162) || In(kind, 183, 184)) &&
      m_soulEffectB->IsLastFrame()) {
    ReleaseSoulEffectB();
    const int32_t idle = SoulIdleEffect(m_soulWeaponId);
    GetSkillEffectSpawnPort().AttachEffectToPlayerB(*this, LoadEffectSprite(idle),
                                                    GetEffectSprite(idle), idle, 0, 1);
  }
  ObjectStagePort& stage = GetObjectStagePort();
  const bool battle =
      GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
  if (m_soulForm == 0 || (battle && !(m_rideMode == 6 && m_transformKind == 1))) return;
  if (m_soulEffectB == nullptr) return;
  jObject_Effect& second = *m_soulEffectB;
  second.Process();
  second.SetDirection(GetDirection());
  const int32_t m = GetMotion();
  second.SetPos(m == 1 || m == 2 || m == 9 ? X + 30.0 * GetDirection() : X, Y);
  if (second.inUse == 0) ReleaseSoulEffectB();
}

void jObject_Player::StepOwnedEffects() {
  const auto finish = [](std::unique_ptr<jObject_Effect>& held) {
    if (held == nullptr) return;
    held->Process();
    if (held->inUse == 0) held.reset();
  };
  if (m_attachedEffectC != nullptr && In(m_attachedEffectC->typeId, 168, 170)) {
    jObject_Effect& e = *m_attachedEffectC;
    if (e.GetMotion() == 0) {
      e.SetLoop(0);
      if (e.IsLastFrame() && e.GetDelay() == 0) e.SetAction(1);
    } else if (e.GetMotion() == 1) {
      e.SetLoop(1);
    } else if (e.GetMotion() == 2) {
      e.SetLoop(0);
      if (AtEnd(e)) {
        e.inUse = 0;
        m_effectItemId = 0;
      }
    }
  }
  finish(m_attachedEffectC);

  if (m_attachedEffectB != nullptr) {
    jObject_Effect& e = *m_attachedEffectB;
    const int32_t kind = e.typeId;
    const int32_t m = e.GetMotion();
    if (In(kind, 171, 174) || In(kind, 2111, 2113)) {
      if (m == 0) {
        e.SetLoop(0);
        if (e.IsLastFrame() && e.GetDelay() == 0) e.SetAction(2);
      } else if (m == 1) {
        e.SetLoop(0);
        if (AtEnd(e)) {
          e.inUse = 0;
          if (In(kind, 171, 174)) m_effectItemId = 0;
        }
      } else if (m == 2) {
        e.SetLoop(1);
      }
    } else if (kind == 176 || kind == 177) {
      e.SetLoop(0);
      if (e.IsLastFrame() && e.GetDelay() == 0) e.inUse = 0;
    } else if (In(kind, 2106, 2110) || In(kind, 2545, 2549) || kind == 2615 ||
               In(kind, 2909, 2916)) {
      if (m == 0) {
        e.SetLoop(1);
      } else if (m == 1) {
        e.SetLoop(0);
        if (AtEnd(e)) e.inUse = 0;
      }
    }
  }
  finish(m_attachedEffectB);

  if (m_attachedEffectA != nullptr && In(m_attachedEffectA->typeId, 6000000, 6999999)) {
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

void jObject_Player::StepAuraCountdown() {
  if (m_stanceKind == 0) return;
  if (--m_stanceTimer > 0) return;
  m_stanceKind = 0;
  m_stanceTimer = 0;
  if (m_attachedEffectB != nullptr) m_attachedEffectB->SetAction(1);
}

void jObject_Player::StepAttachedEffects() {
  const double X = GetX();
  const double Y = GetY();
  std::set<int32_t> removed;
  for (size_t i = 0; i < m_auraEffects.size(); ++i) {
    jObject_Effect* entry = m_auraEffects[i].get();
    if (entry == nullptr) continue;
    jObject_Effect& e = *entry;
    const int32_t kind = e.typeId;
    bool remove = false;
    switch (kind) {
      case 1813:
      case 2713:
      case 2727:
        e.SetLoop(0);
        e.SetPos(X, Y);
        if (AtEnd(e)) e.inUse = 0;
        break;
      case 2501:
      case 2503:
      case 2624:
        e.SetLoop(1);
        e.SetAngle(e.GetAngle() - 5.0f);
        e.SetPos(X, Y - 45.0);
        if (e.followEffect != nullptr) {
          TurnFollowUp(e, X, Y - 45.0);
        } else if (kind != 2624) {
          if (e.alpha > 255.0f) e.alpha = 255.0f;
          remove = e.alpha <= 0.0f;
        } else if (bKeepAuraA > 0) {
          if (e.alpha >= 255.0f) e.alpha = 255.0f;
        } else {
          remove = true;
        }
        break;
      case 2508:
        e.SetLoop(1);
        e.SetPos(X, Y - 45.0);
        remove = Pulse(e, true);
        break;
      case 2510:
      case 2514:
      case 2664:
      case 2751:
        e.SetLoop(1);
        e.SetPos(X, Y);
        remove = Clamp(e);
        break;
      case 2626:
        e.SetLoop(1);
        e.SetPos(X, Y);
        if (bKeepAuraB == 0) {
          remove = true;
        } else {
          Pulse(e, false);
        }
        break;
      case 2647:
      case 2651:
        e.SetLoop(1);
        e.SetPos(X, kind == 2647 ? Y : Y - 45.0);
        remove = Fade(e);
        break;
      case 2677:
        e.SetLoop(1);
        e.SetPos(X, Y - 80.0);
        remove = Clamp(e);
        break;
      case 2720: {
        e.SetLoop(0);
        e.SetPos(X, Y);
        if (AtEnd(e)) e.inUse = 0;
        const int32_t k = e.GetFrame();
        if (k >= 1 && k <= 7 && GetDelay() <= 1) EmitSparkOf2720(e);
        break;
      }
      case 2737:
        e.SetLoop(0);
        e.SetPos(X, Y);
        if (e.IsFirstFrame() && e.GetDelay() == 1) SwapEquipmentAura();
        if (e.IsLastFrame() && e.GetDelay() < 1) e.inUse = 0;
        break;
      case 2738:
        e.SetPos(X, Y);
        if (e.GetMotion() == 0) {
          e.SetLoop(0);
          if (AtEnd(e)) {
            e.SetLoop(1);
            e.SetAction(1);
          }
        } else if (e.GetMotion() == 1) {
          if (e.IsInView(GetObjectMapPort().GetViewRect()))
            PlaySoundB(0, 542, "sound/ETC/WhisperOfMonsterSuhoLoop.wav", 0, 1);
        } else if (e.GetMotion() == 2) {
          e.SetLoop(0);
          if (AtEnd(e)) e.inUse = 0;
        }
        break;
      default:
        break;
    }
    e.Process();
    if (e.inUse == 0 || remove) removed.insert(kind);
  }
  for (const int32_t kind : removed) RemoveAttachedEffectsOfKind(kind);
}

void jObject_Player::RemoveAttachedEffectsOfKind(int32_t kind) {
  if (kind < 0) return;
  std::erase_if(m_auraEffects, [kind](const std::unique_ptr<jObject_Effect>& e) {
    return e != nullptr && e->typeId == kind;
  });
}

void jObject_Player::SwapEquipmentAura() {
  struct Row {
    int32_t first, last, effect;
    bool attachment;
    uint8_t code;
    int16_t ticks;
  };
  static constexpr std::array<Row, 10> kRows = {{{8899104, 8899109, 170, true, 0, 0},
                                                 {8899110, 8899115, 168, true, 0, 0},
                                                 {8899120, 8899124, 169, true, 0, 0},
                                                 {8899502, 8899502, 173, false, 70, 800},
                                                 {8899503, 8899503, 172, false, 71, 800},
                                                 {8899505, 8899505, 174, false, 72, 800},
                                                 {8899506, 8899506, 171, false, 73, 800},
                                                 {8899507, 8899507, 2910, false, 8, 800},
                                                 {8899508, 8899508, 2110, false, 4, 800},
                                                 {8899509, 8899509, 2106, false, 3, 200}}};
  for (const Row& r : kRows) {
    if (m_effectItemId < r.first || m_effectItemId > r.last) continue;
    SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
    jObject_Effect* made = nullptr;
    if (r.attachment) {
      DeleteAttachedEffectC();
      made = spawner.AttachEffectToPlayerC(*this, LoadEffectSprite(r.effect),
                                           GetEffectSprite(r.effect), r.effect, 0);
    } else {
      made = spawner.AttachEffectToPlayerB(*this, LoadEffectSprite(r.effect),
                                           GetEffectSprite(r.effect), r.effect, 0, 0);
      m_stanceKind = r.code;
      m_stanceTimer = r.ticks;
    }
    if (made != nullptr) {
      made->SetMotion(0);
      made->alphaStep = 0.0f;
      made->fading = 0;
    }
    return;
  }
}

}  // namespace vaelmoor
