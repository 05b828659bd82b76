// The effects the local player carries: the three attached effects with their phases, the
// special stance's countdown and the stance start of its stance aura.

#include <array>

#include "core/id_bands.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/play_once.h"
#include "objects/player_own_state_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/stance_item_effects.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Holds on the last frame only, when its delay has come down to exactly 0.
bool AtExactEnd(const jObject& e) {
  return e.IsLastFrame() && e.GetDelay() == 0;
}
// Runs a held effect and deletes it once it is no longer in use.
void RunHeld(std::unique_ptr<jObject_Effect>& held) {
  // Process still runs once for an effect whose inUse was cleared in the same tick. The reset
  // destroys the object, so callers must not use their reference after this call.
  held->Process();
  if (held->inUse == 0) held.reset();
}

// Effect C opens in motion 0, loops in 1 and closes in 2. Nothing here sets motion 2, so the close
// has to be requested elsewhere. Ids outside the band get Process and no change of phase.
void StepEffectC(jObject_MyPlayer& p) {
  if (p.m_attachedEffectC == nullptr) return;
  jObject_Effect& c = *p.m_attachedEffectC;
  if (InBand(c.typeId, 168, 170)) {
    switch (c.GetMotion()) {
      case 0:
        PlayOnce(c);
        if (AtExactEnd(c)) c.SetAction(1);
        break;
      case 1:
        PlayLooped(c);
        break;
      case 2:
        PlayOnce(c);
        if (PlayedToEnd(c)) {
          c.inUse = 0;
          // The stance item is given up when the closing motion has played, not when the close
          // begins.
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
  if (InBand(id, 171, 174)) return Family::kStance;
  if (id == 176 || id == 177) return Family::kSingle;
  if (InBand(id, 2111, 2113)) return Family::kTriple;
  if (InBand(id, 2106, 2110) || InBand(id, 2545, 2549) || id == 2615 || InBand(id, 2909, 2916))
    return Family::kLooped;
  return Family::kNone;
}

// Effect B numbers its phases differently from C: the stance and triple families open in 0, loop
// in 2 and close in 1, while the looped family loops in 0 and closes in 1. Motion 1 is therefore
// the request to close for all three, which StepSpecialStance relies on.
void StepEffectB(jObject_MyPlayer& p) {
  if (p.m_attachedEffectB == nullptr) return;
  jObject_Effect& b = *p.m_attachedEffectB;
  const Family family = FamilyOf(b.typeId);
  const int32_t motion = b.GetMotion();
  switch (family) {
    case Family::kStance:
    case Family::kTriple:
      if (motion == 0) {
        PlayOnce(b);
        if (AtExactEnd(b)) b.SetAction(2);
      } else if (motion == 1) {
        PlayOnce(b);
        if (PlayedToEnd(b)) {
          b.inUse = 0;
          // The triple family shares these phases but leaves the stance item alone.
          if (family == Family::kStance) p.m_stanceItemId = 0;
        }
      } else if (motion == 2) {
        PlayLooped(b);
      }
      break;
    case Family::kSingle:
      if (motion >= 0 && motion <= 2) {
        PlayOnce(b);
        if (AtExactEnd(b)) b.inUse = 0;
      }
      break;
    case Family::kLooped:
      if (motion == 0) {
        PlayLooped(b);
      } else if (motion == 1) {
        PlayOnce(b);
        if (PlayedToEnd(b)) b.inUse = 0;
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
  if (InBand(a.typeId, 6000000, 6999999)) {
    static constexpr std::array<float, 10> kGrow{0.3f,  0.55f, 0.75f, 0.9f, 0.95f,
                                                 0.98f, 1.0f,  1.0f,  1.0f, 1.0f};
    const int32_t t = a.GetTimer();
    if (t <= 0) a.inUse = 0;
    // The index stays inside the table whatever the timer holds.
    auto grow = [](int32_t i) { return kGrow[static_cast<size_t>(i < 0 ? 0 : (i > 9 ? 9 : i))]; };
    // The scale assumes a life of 200 ticks. A timer of 199 gives grow(1), 0.55; 100 gives full
    // size; 3 gives 0.9. At 0 inUse is already cleared and RunHeld deletes the effect.
    a.SetScale(t > 190 ? grow(200 - t) : (t < 10 ? grow(t) : 1.0f));
  }
  RunHeld(p.m_attachedEffectA);
}

// Counts the stance down, one per call: a timer of 3 ends it on the third call. The test of the
// kind keeps an ended stance from counting below 0.
void StepSpecialStance(jObject_MyPlayer& p) {
  if (p.m_stanceKind <= 0) return;
  if (--p.m_stanceTimer > 0) return;
  p.m_stanceKind = 0;
  p.m_stanceTimer = 0;
  // The effect may be gone before the countdown ends, hence the null test.
  if (p.m_attachedEffectB != nullptr) p.m_attachedEffectB->SetAction(1);
}

}  // namespace

// Starts the effect of the current stance item; an item without a record changes nothing.
// Attachment records use slot C and have no countdown, the others use slot B and set one.
void StartMyStance(jObject_MyPlayer& p) {
  const StanceItemEffect* r = FindStanceItemEffect(p.m_stanceItemId);
  if (r == nullptr) return;
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  jObject_Effect* made = nullptr;
  if (r->attachment) {
    p.ReleaseAttachment();
    made = spawner.AttachEffectToMyPlayerC(p, LoadEffectSprite(r->effect),
                                           GetEffectSprite(r->effect), r->effect, 0);
  } else {
    made = spawner.AttachEffectToMyPlayerB(p, LoadEffectSprite(r->effect),
                                           GetEffectSprite(r->effect), r->effect, 0, 0);
    // Kind and ticks are set even if no effect could be made, so the length of the stance does not
    // depend on the effect.
    p.m_stanceKind = r->kind;
    p.m_stanceTimer = r->ticks;
    GetPlayerOwnStatePort().StoreStance(r->kind, r->ticks);
  }
  if (made != nullptr) {
    // Motion 0 is the opening phase, from which the step functions take over.
    made->SetMotion(0);
    made->alphaStep = 0.0f;
    made->fading = 0;
  }
}

// The countdown comes last, so when a stance ends, effect B gets its closing motion now and first
// plays it on the next tick.
void StepMyAttachedEffects(jObject_MyPlayer& p) {
  StepEffectC(p);
  StepEffectB(p);
  StepEffectA(p);
  StepSpecialStance(p);
}

}  // namespace vaelmoor
