/*
 * Keeps aura effects placed on their caster and decides, when one finishes, whether the aura goes
 * on. Update finds the caster first, then takes one of two paths. Four kinds go to RenewAtFinish,
 * which both renews and ends them. The others are ended, pinned and animated in turn, and Continue
 * runs last because it acts on an inUse cleared earlier in the same update. The caster's flag
 * bytes are only read here, while the effect, its follow-up and in two kinds the caster's alpha
 * are changed.
 */
#include "skills/renewing_aura_effects.h"

#include <algorithm>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_bound_effects.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// The caster: the local player while it is in use, or another player of the pool.
struct Owner {
  // FindOwner sets at most one of the two pointers, and readers test `own` first, so a found owner
  // without `own` must have `other`.
  jObject_MyPlayer* own = nullptr;
  jObject_Player* other = nullptr;
  const jObject* object() const {
    return own != nullptr ? static_cast<const jObject*>(own) : other;
  }
  bool found() const { return object() != nullptr; }
};

Owner FindOwner(const jObject_Effect& e) {
  Owner o;
  // An effect of the local character never falls back to the player pool. If the local player is
  // missing or not in use there is no owner, every aura flag then reads as clear and nothing is
  // handed on.
  if (e.serverId == MyCharacterId) {
    jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (own != nullptr && own->inUse != 0) o.own = own;
  } else {
    o.other = GetEffectOwnerPlayer(&e);
  }
  return o;
}

// The caster's aura byte that keeps the aura of `kind` going; false for kinds without one.
bool AuraFlagSet(const Owner& o, int32_t kind) {
  if (!o.found()) return false;
  const PlayerAuraFlags& flags = o.own != nullptr ? o.own->m_auraFlags : o.other->m_auraFlags;
  switch (kind) {
    case 2507:
      return flags.stance380[0] != 0;
    case 2510:
      return flags.stance380[1] != 0;
    case 2646:
    case 2650:
      return flags.stance380[2] != 0 || flags.stance380[3] != 0;
    case 2625:
      return (o.own != nullptr ? o.own->m_auraActiveA : o.other->bKeepAuraB) != 0;
    case 2514:  // the stance of 10408
      return (o.own != nullptr ? o.own->m_specialStates : o.other->m_specialStates)[0] != 0;
    case 2751:  // the stance of 11208
      return (o.own != nullptr ? o.own->m_specialStates : o.other->m_specialStates)[1] != 0;
    case 2664:  // both auras of 779 and 842 show as 2664
      return o.own != nullptr ? (o.own->m_byAuraOn779 != 0 || o.own->m_byAuraOn842 != 0)
                              : (o.other->m_byAuraOn779 != 0 || o.other->m_byAuraOn842 != 0);
    case 2677:
      return flags.aura959 != 0;
    default:
      return false;
  }
}

// A steady effect of `kind` in the caster's list; null when the list holds one already.
jObject_Effect* AttachToList(const Owner& o, int32_t kind, int32_t motion, uint8_t listFlag) {
  jSprite* sprite = LoadEffectSprite(kind);
  jMotionSet* motions = GetEffectSprite(kind);
  if (o.own != nullptr)
    return EffectAttachment::AttachEffectToMyPlayerList(*g_pMyStage, o.own, sprite, motions, kind,
                                                        motion, listFlag);
  return EffectAttachment::AttachEffectToPlayerList(*g_pMyStage, o.other, sprite, motions, kind,
                                                    motion, listFlag);
}

// Twenty steps of 12.75 make 255, so the effect goes from almost invisible to full alpha in about
// twenty steps.
void FadeIn(jObject_Effect& e) {
  e.fading = 1;
  e.alphaStep = 12.75f;
  e.alpha = 0.1f;
}

// Without an owner the effect keeps its last position.
void PinTo(jObject_Effect& e, const Owner& o, double dx, double dy) {
  if (const jObject* owner = o.object()) e.SetPos(owner->GetX() + dx, owner->GetY() + dy);
}

// A follow-up drawn with the effect, on the sprite of `spriteKind`.
jObject_Effect* AttachFollowUp(jObject_Effect& e, int32_t spriteKind) {
  return EffectAttachment::AttachEffectToEffect(*g_pMyStage, &e, LoadEffectSprite(spriteKind),
                                                GetEffectSprite(spriteKind),
                                                jObject_Effect::kUnpinnedFollowKind, 1);
}

// The follow-up grows while the effect shrinks; grown past 2.0 it ends the effect.
void FollowUpPulse(jObject_Effect& e, double x, double y) {
  if (e.followEffect == nullptr) return;
  jObject_Effect& follow = *e.followEffect;
  follow.SetPos(x, y);
  // The effect's own scale sets the pace: while it is between 0.1 and 0.3 the follow-up grows by
  // 0.03, otherwise by 0.05. Starting from 0.05, the follow-up needs roughly forty updates to pass
  // 2.0.
  e.SetScale(std::max(0.0f, e.GetScale() - 0.05f));
  const float before = follow.GetScale();
  if (e.GetScale() > 0.1f && e.GetScale() < 0.3f) {
    follow.SetScale(before + 0.03f);
  } else {
    follow.SetScale(before + 0.05f);
    // `before` is the scale prior to this update's growth, so the fade starts on the update after
    // the follow-up has reached 1.3.
    if (before >= 1.3f) OwnerAnchoredSkillEffects::StartFade(follow, -15.0f);
  }
  // Clearing inUse here is seen by Continue in the same update, so the steady effect takes over
  // without a gap.
  if (follow.GetScale() > 2.0f) e.inUse = 0;
}

void StartPulseFollowUp(jObject_Effect& e, int32_t spriteKind) {
  // Being on the last frame is not enough; the delay must also read 59, which keeps a new
  // follow-up from being attached throughout that frame.
  if (!e.IsLastFrame() || e.GetDelay() != 59) return;
  if (jObject_Effect* follow = AttachFollowUp(e, spriteKind)) {
    follow->SetLoop(0);
    follow->SetScale(0.05f);
  }
}

// Runs on each update of kinds 2505 and 2506, so a flagged caster goes from 255 to 0 in 26
// updates. The local player's alpha is first capped at 255: a value of 300 becomes 245, not 290.
void LowerOwnerAlpha(const Owner& o) {
  if (o.own != nullptr && o.own->GetSpecialFlag() != 0)
    o.own->m_alpha = std::max(0.0f, std::min(o.own->m_alpha, 255.0f) - 10.0f);
  if (o.other != nullptr && o.other->GetSpecialFlag() != 0)
    o.other->m_alpha = std::max(0.0f, o.other->GetAlpha() - 10.0f);
}

// Kinds 2514 and 2751 renew at every finish while the flag is set and end all the same; 2664
// and 2677 stay while it is set (the list refuses the copy) and end once it is clear.
void RenewAtFinish(jObject_Effect& e, const Owner& o) {
  if (!OwnerBoundEffects::MotionFinished(e)) return;
  const int32_t kind = e.typeId;
  const bool set = AuraFlagSet(o, kind);
  if (kind == 2514 || kind == 2751) {
    if (set) AttachToList(o, kind, 1, 0);
    e.inUse = 0;
    return;
  }
  // Kinds 2664 and 2677 are left alone while their caster cannot be found, whereas 2514 and 2751
  // have already ended above in that case.
  if (!o.found()) return;
  if (set)
    AttachToList(o, kind, 1, 0);
  else
    e.inUse = 0;
}

void Continue(jObject_Effect& e, const Owner& o) {
  // Does nothing until the effect has ended, and nothing for kinds whose flag is clear or that
  // have no flag, such as 2505. The successor is often another kind: 2507 leads to 2508 and 2625
  // to 2626, but 2510 continues as itself in motion 2.
  if (e.inUse != 0 || !AuraFlagSet(o, e.typeId)) return;
  switch (e.typeId) {
    case 2507:
      if (jObject_Effect* next = AttachToList(o, 2508, 0, 1)) FadeIn(*next);
      return;
    case 2510:
      if (jObject_Effect* next = AttachToList(o, 2510, 2, 1)) {
        FadeIn(*next);
        next->SetScale(2.0f);
      }
      return;
    case 2625:
      if (jObject_Effect* next = AttachToList(o, 2626, 0, 1)) FadeIn(*next);
      return;
    case 2646:
    case 2650:
      // The steady kind is the next id, so 2646 gives 2647 and 2650 gives 2651. It appears at once
      // with full alpha and normal scale instead of fading in.
      if (jObject_Effect* next = AttachToList(o, e.typeId + 1, 0, 1)) {
        next->fading = 0;
        next->alphaStep = 0.0f;
        next->alpha = 255.0f;
        next->SetScale(1.0f);
      }
      return;
    default:
      return;
  }
}

}  // namespace

bool RenewingAuraEffects::Handles(int32_t kind) {
  switch (kind) {
    case 2505:
    case 2506:
    case 2507:
    case 2509:
    case 2510:
    case 2511:
    case 2514:
    case 2625:
    case 2646:
    case 2650:
    case 2664:
    case 2677:
    case 2751:
      return true;
    default:
      return false;
  }
}

void RenewingAuraEffects::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  const Owner o = FindOwner(e);
  const int32_t kind = e.typeId;
  // These return before EndOnFinish and Continue, since RenewAtFinish makes both decisions itself.
  if (kind == 2514 || kind == 2751 || kind == 2664 || kind == 2677) {
    RenewAtFinish(e, o);
    return;
  }
  // An effect ended here still runs through the switch, so it is placed once more before Continue
  // hands the aura on.
  OwnerBoundEffects::EndOnFinish(e);
  const jObject* owner = o.object();
  const double facing = owner != nullptr ? owner->GetDirection() : 1.0;
  switch (kind) {
    case 2505:
    case 2506:
      PinTo(e, o, 0.0, 0.0);
      LowerOwnerAlpha(o);
      break;
    case 2507:
      StartPulseFollowUp(e, 2507);
      e.SetAngle(e.GetAngle() + 8.0f);
      // The follow-up is placed before the effect is pinned again, so it uses the position from
      // the previous update. With both offsets it sits 65 above where the caster was then.
      FollowUpPulse(e, e.GetX(), e.GetY() - 27.0);
      PinTo(e, o, 0.0, -38.0);
      break;
    case 2509:
    case 2511:
      // The counter selects the layout here and is not counted down. Offsets are mirrored by
      // facing: with facing 1 and a counter other than 100, the effect sits at (-8, -100) from the
      // caster and its follow-up at (3, -165).
      if (F::Counter(e) == 100) {
        PinTo(e, o, -11.0 * facing, -30.0);
      } else {
        PinTo(e, o, -8.0 * facing, -100.0);
        if (e.followEffect != nullptr && owner != nullptr)
          e.followEffect->SetPos(e.GetX() + 11.0 * facing, e.GetY() - 65.0);
      }
      break;
    case 2510:
      e.SetScale(2.0f);
      // Frame and delay together pick one moment of the motion for attaching the follow-up.
      if (e.GetFrame() == 6 && e.GetDelay() == 1) {
        if (jObject_Effect* follow = AttachFollowUp(e, 2510)) {
          follow->SetScale(2.0f);
          follow->SetLoop(0);
        }
      }
      PinTo(e, o, 0.0, 0.0);
      if (e.followEffect != nullptr && owner != nullptr)
        e.followEffect->SetPos(owner->GetX(), owner->GetY());
      break;
    case 2625:
      PinTo(e, o, 0.0, 0.0);
      break;
    case 2646:
    case 2650:
      StartPulseFollowUp(e, kind);
      FollowUpPulse(e, e.GetX(), e.GetY());
      PinTo(e, o, 0.0, 0.0);
      break;
    default:
      break;
  }
  Continue(e, o);
}

}  // namespace vaelmoor
