// The effects the local player carries: the three attached effects with their phases, the
// special stance's countdown and the aura list with its fade rules.

#include <array>
#include <set>

#include "device/sound_front_ends.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_own_state_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

bool AtEnd(const jObject& e) {
  return e.IsLastFrame() && e.GetDelay() <= 0;
}
bool AtExactEnd(const jObject& e) {
  return e.IsLastFrame() && e.GetDelay() == 0;
}
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}
void LoopOff(jObject& e) {
  if (e.IsLoop() != 0) e.SetLoop(0);
}
void LoopOn(jObject& e) {
  if (e.IsLoop() == 0) e.SetLoop(1);
}

// Runs a held effect and deletes it once it is no longer in use.
void RunHeld(std::unique_ptr<jObject_Effect>& held) {
  held->Process();
  if (held->inUse == 0) held.reset();
}

void StepEffectC(jObject_MyPlayer& p) {
  if (p.m_attachedEffectC == nullptr) return;
  jObject_Effect& c = *p.m_attachedEffectC;
  if (In(c.typeId, 168, 170)) {
    switch (c.GetMotion()) {
      case 0:
        LoopOff(c);
        if (AtExactEnd(c)) c.SetAction(1);
        break;
      case 1:
        LoopOn(c);
        break;
      case 2:
        LoopOff(c);
        if (AtEnd(c)) {
          c.inUse = 0;
          p.m_stanceItemId = 0;
        }
        break;
      default:
        break;
    }
  }
  RunHeld(p.m_attachedEffectC);
}

// The phases of attached effect B by its kind family.
enum class Family : uint8_t { kNone, kStance, kSingle, kTriple, kLooped };

Family FamilyOf(int32_t id) {
  if (In(id, 171, 174)) return Family::kStance;
  if (id == 176 || id == 177) return Family::kSingle;
  if (In(id, 2111, 2113)) return Family::kTriple;
  if (In(id, 2106, 2110) || In(id, 2545, 2549) || id == 2615 || In(id, 2909, 2916))
    return Family::kLooped;
  return Family::kNone;
}

void StepEffectB(jObject_MyPlayer& p) {
  if (p.m_attachedEffectB == nullptr) return;
  jObject_Effect& b = *p.m_attachedEffectB;
  const Family family = FamilyOf(b.typeId);
  const int32_t motion = b.GetMotion();
  switch (family) {
    case Family::kStance:
    case Family::kTriple:
      if (motion == 0) {
        LoopOff(b);
        if (AtExactEnd(b)) b.SetAction(2);
      } else if (motion == 1) {
        LoopOff(b);
        if (AtEnd(b)) {
          b.inUse = 0;
          if (family == Family::kStance) p.m_stanceItemId = 0;
        }
      } else if (motion == 2) {
        LoopOn(b);
      }
      break;
    case Family::kSingle:
      if (motion >= 0 && motion <= 2) {
        LoopOff(b);
        if (AtExactEnd(b)) b.inUse = 0;
      }
      break;
    case Family::kLooped:
      if (motion == 0) {
        LoopOn(b);
      } else if (motion == 1) {
        LoopOff(b);
        if (AtEnd(b)) b.inUse = 0;
      }
      break;
    case Family::kNone:
      break;
  }
  RunHeld(p.m_attachedEffectB);
}

// Attached effect A grows in over its first ten ticks and shrinks over its last ten.
void StepEffectA(jObject_MyPlayer& p) {
  if (p.m_attachedEffectA == nullptr) return;
  jObject_Effect& a = *p.m_attachedEffectA;
  if (In(a.typeId, 6000000, 6999999)) {
    static constexpr std::array<float, 10> kGrow{0.3f,  0.55f, 0.75f, 0.9f, 0.95f,
                                                 0.98f, 1.0f,  1.0f,  1.0f, 1.0f};
    const int32_t t = a.GetTimer();
    if (t <= 0) a.inUse = 0;
    // The index stays inside the table whatever the timer holds.
    auto grow = [](int32_t i) { return kGrow[static_cast<size_t>(i < 0 ? 0 : (i > 9 ? 9 : i))]; };
    a.SetScale(t > 190 ? grow(200 - t) : (t < 10 ? grow(t) : 1.0f));
  }
  RunHeld(p.m_attachedEffectA);
}

void StepSpecialStance(jObject_MyPlayer& p) {
  if (p.m_stanceKind <= 0) return;
  if (--p.m_stanceTimer > 0) return;
  p.m_stanceKind = 0;
  p.m_stanceTimer = 0;
  if (p.m_attachedEffectB != nullptr) p.m_attachedEffectB->SetAction(1);
}

// ---- The aura list ----

void Place(const jObject_MyPlayer& p, jObject& e, double dx, double dy) {
  e.SetPos(p.GetX() + dx, p.GetY() + dy);
}

bool AlphaRuleA(jObject_Effect& e) {
  if (e.alpha <= 0.0f) return true;
  if (e.alpha >= 255.0f) e.alpha = 255.0f;
  return false;
}
bool AlphaRuleB(jObject_Effect& e) {
  if (e.alpha <= 0.0f) return true;
  if (e.alpha > 255.0f) e.alpha = 255.0f;
  return false;
}
// Breathing between 100 and 200.
void AlphaRuleC(jObject_Effect& e) {
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
    return;
  }
  if (e.fading != 0) return;
  e.alpha += e.alphaStep;
  if (e.alpha <= 100.0f) {
    e.alpha = 100.0f;
    e.alphaStep = 2.5f;
  } else if (e.alpha >= 200.0f) {
    e.alpha = 200.0f;
    e.alphaStep = -2.5f;
  }
}
bool AlphaRuleD(jObject_Effect& e) {
  if (e.alpha <= 0.0f) return true;
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
  } else if (e.fading != 0) {
    e.alpha += e.alphaStep;
  }
  return false;
}

// The follow-up stops at its end and fades out, turning, and goes once it is gone.
void FollowUpRule(const jObject_MyPlayer& p, jObject_Effect& e) {
  jObject_Effect& f = *e.followEffect;
  LoopOff(f);
  if (AtEnd(f)) {
    f.alphaStep = -30.0f;
    f.fading = 1;
  }
  if (f.alpha <= 0.0f) {
    e.ReleaseFollowEffect();
    return;
  }
  f.SetAngle(f.GetAngle() + 7.0f);
  Place(p, f, 0.0, -45.0);
}

void EmitSparkOf2720(const jObject_MyPlayer& p, const jObject_Effect& e) {
  static constexpr std::array<int32_t, 7> kStart{0, 1, 2, 2, 1, 1, 0};
  static constexpr std::array<int32_t, 7> kSpread{100, 200, 100, 200, 100, 200, 100};
  const size_t k = static_cast<size_t>(e.GetFrame() - 1);
  const float x = CrtRand() % 2 == 0 ? static_cast<float>(p.x + CrtRand() % 60 - 10)
                                     : static_cast<float>(p.x - CrtRand() % 60);
  const float vy = static_cast<float>(CrtRand() % kSpread[k]) / 100.0f - 10.0f;
  GetParticleEmitPort().Emit(1048, LoadEffectSprite(2721), GetEffectSprite(2721), kStart[k], x,
                             static_cast<float>(p.y), 1, -0.8f, 0, 0, 0, 0.0f, vy, 0.0f, 1.0f, 1,
                             0);
}

void StartStance(jObject_MyPlayer& p) {
  struct Row {
    int32_t first, last, effect;
    bool heldC;
    int32_t kind, ticks;
  };
  static constexpr std::array<Row, 10> kRows{{{8899104, 8899109, 170, true, 0, 0},
                                              {8899110, 8899115, 168, true, 0, 0},
                                              {8899120, 8899124, 169, true, 0, 0},
                                              {8899502, 8899502, 173, false, 70, 800},
                                              {8899503, 8899503, 172, false, 71, 800},
                                              {8899505, 8899505, 174, false, 72, 800},
                                              {8899506, 8899506, 171, false, 73, 800},
                                              {8899507, 8899507, 2910, false, 8, 800},
                                              {8899508, 8899508, 2110, false, 4, 800},
                                              {8899509, 8899509, 2106, false, 3, 200}}};
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  for (const Row& r : kRows) {
    if (!In(p.m_stanceItemId, r.first, r.last)) continue;
    jObject_Effect* made = nullptr;
    if (r.heldC) {
      p.ReleaseAttachment();
      made = spawner.AttachEffectToMyPlayerC(p, LoadEffectSprite(r.effect),
                                             GetEffectSprite(r.effect), r.effect, 0);
    } else {
      made = spawner.AttachEffectToMyPlayerB(p, LoadEffectSprite(r.effect),
                                             GetEffectSprite(r.effect), r.effect, 0, 0);
      p.m_stanceKind = r.kind;
      p.m_stanceTimer = r.ticks;
      GetPlayerOwnStatePort().StoreStance(r.kind, r.ticks);
    }
    if (made != nullptr) {
      made->SetMotion(0);
      made->alphaStep = 0.0f;
      made->fading = 0;
    }
    return;
  }
}

}  // namespace

void StepMyAttachedEffects(jObject_MyPlayer& p) {
  StepEffectC(p);
  StepEffectB(p);
  StepEffectA(p);
  StepSpecialStance(p);
}

void StepMyAuraEffects(jObject_MyPlayer& p) {
  std::set<int32_t> removed;
  // Entries are only taken out after the loop, so the indices stay valid while it runs.
  for (size_t i = 0; i < p.m_auraEffects.size(); ++i) {
    jObject_Effect* entry = p.m_auraEffects[i].get();
    if (entry == nullptr) continue;
    jObject_Effect& e = *entry;
    const int32_t kind = e.typeId;
    bool remove = false;
    switch (kind) {
      case 1813:
      case 2713:
      case 2727:
      case 2720:
      case 2737:
        LoopOff(e);
        Place(p, e, 0.0, 0.0);
        if (kind == 2737 && e.IsFirstFrame() && e.GetDelay() == 1) StartStance(p);
        if (AtEnd(e)) e.inUse = 0;
        if (kind == 2720 && In(e.GetFrame(), 1, 7) && p.GetDelay() <= 1) EmitSparkOf2720(p, e);
        break;
      case 2738:
        Place(p, e, 0.0, 0.0);
        if (e.GetMotion() == 0) {
          LoopOff(e);
          if (AtEnd(e)) {
            LoopOn(e);
            e.SetAction(1);
          }
        } else if (e.GetMotion() == 1) {
          if (e.IsInView(GetObjectMapPort().GetViewRect()))
            PlaySoundB(0, 542, "sound/ETC/WhisperOfMonsterSuhoLoop.wav", 0, 0);
        } else if (e.GetMotion() == 2) {
          LoopOff(e);
          if (AtEnd(e)) e.inUse = 0;
        }
        break;
      case 2510:
      case 2514:
      case 2664:
      case 2751:
      case 2677:
        LoopOn(e);
        Place(p, e, 0.0, kind == 2677 ? -80.0 : 0.0);
        remove = AlphaRuleA(e);
        break;
      case 2626:
        LoopOn(e);
        Place(p, e, 0.0, 0.0);
        if (p.m_auraActiveA == 0) {
          remove = true;
        } else {
          AlphaRuleC(e);
        }
        break;
      case 2508:
        LoopOn(e);
        Place(p, e, 0.0, -45.0);
        if (e.alpha <= 0.0f) {
          remove = true;
        } else {
          AlphaRuleC(e);
        }
        break;
      case 2501:
      case 2503:
      case 2624:
        LoopOn(e);
        e.SetAngle(e.GetAngle() - 5.0f);
        Place(p, e, 0.0, -45.0);
        if (e.followEffect != nullptr) {
          FollowUpRule(p, e);
        } else if (kind != 2624) {
          remove = AlphaRuleB(e);
        } else if (p.m_auraActiveB > 0) {
          if (e.alpha > 255.0f) e.alpha = 255.0f;
        } else {
          remove = true;
        }
        break;
      case 2647:
      case 2651:
        LoopOn(e);
        Place(p, e, 0.0, kind == 2651 ? -45.0 : 0.0);
        remove = AlphaRuleD(e);
        break;
      default:
        break;
    }
    e.Process();
    if (remove || e.inUse == 0) removed.insert(kind);
  }
  // Every entry of a removed kind goes, however many reached their end in this tick.
  for (const int32_t kind : removed) p.RemoveAttachedEffects(kind);
}

}  // namespace vaelmoor
