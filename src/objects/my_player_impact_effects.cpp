// The impact event (2204) of the local player's animation: hit flashes, effects that stand on or
// beside the player with the skill's hit data, the charge auras and the default path.

#include <array>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "objects/my_player_skill_effects.h"
#include "objects/my_player_skill_fx.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using Fx = MySkillFx;

// Here dir is narrowed to one byte for the effect; the functions below also multiply offsets by
// it, so drawing side and placement follow the same sign.
void Face(const Fx& f, jObject_Effect& e) {
  e.SetDirection(static_cast<int8_t>(f.dir));
}

// The hit set-up U(t), or U'(t) without the hit value.
void HitSetUp(const Fx& f, jObject_Effect& e, int32_t travel, bool withValue) {
  F::AttackSkillId(e) = f.p.m_skillId;
  Fx::Travel(e, travel);
  Fx::FadeOff(e);
  Face(f, e);
  // A caller that wants the effect anywhere else must call SetPos after HitSetUp, because this
  // line overwrites an earlier position.
  e.SetPos(f.X, f.Y);
  e.targetKind = f.kind;
  f.Hits(e);
  f.Link(e);
  if (withValue) F::SkillParamF(e) = f.p.m_fSkillValue;
}

// The result can be null, so both callers test it before they touch the aura.
jObject_Effect* Aura(const Fx& f, int32_t id) {
  return GetSkillEffectSpawnPort().AttachEffectToMyPlayerList(f.p, LoadEffectSprite(id),
                                                              GetEffectSprite(id), id, 0, 1);
}

// The two spawns are independent: a marker that could not be created does not hold back the shot,
// and the other way round.
void MarkerAndShot(const Fx& f) {
  if (jObject_Effect* e = f.E(f.FxA())) {
    e->SetScale(2.0f);
    Fx::FadeOff(*e);
    e->SetPos(f.Xe + 30.0 * f.dir, f.Ye - 35.0);
    f.Copy(*e);
    if (f.Chase(*e)) {
      e->SetPos(e->aimX, e->aimY);
    } else {
      // Without a chase target the marker lands step - 1 units of 50 ahead of the player: with
      // step 5 that is 200, to the left when dir is -1.
      e->SetPos(f.X + 50.0 * (f.step - 1) * f.dir, f.Y);
    }
    // Written after Copy and Chase, so neither of them can leave another target kind in the
    // marker.
    e->targetKind = 0;
    f.Hits(*e);
    f.Link(*e);
    e->moveSpeed = 0.0f;
  }
  if (jObject_Effect* e2 = f.E(f.FxB())) {
    e2->SetPos(f.Xe + 30.0 * f.dir, f.Ye - 35.0);
    Fx::FadeOff(*e2);
    f.Hits(*e2);
    f.Link(*e2);
    e2->moveSpeed = 20.0f;
    Fx::Travel(*e2, f.Travel50());
  }
}

void RaisedFlash(const Fx& f) {
  jObject_Effect* h = f.H(f.FxA());
  if (h == nullptr) return;
  h->SetPos(f.X, f.Y - 50.0);
  Face(f, *h);
  Fx::Fade(*h, 5.0f);
}

// The record values of 33301: hit byte, speed from column 3 and hit value from column 5.
void RecordValues(const Fx& f, jObject_Effect& e) {
  // With no record the effect keeps what HitSetUp gave it, including the player's own skill value.
  if (!f.HasRecord()) return;
  f.HitByte(e);
  float v = 0.0f;
  // v is read only after Level succeeds; a missing column therefore leaves the field as it was and
  // does not write zero.
  if (f.Level(3, f.level, &v)) e.moveSpeed = v;
  if (f.Level(5, f.level, &v)) F::SkillParamF(e) = v;
}

// Serves 33301 with onTarget false and 53302 with onTarget true. The second form also moves the
// flash and lets a chase decide where the effect goes.
void Flash33301(const Fx& f, bool onTarget) {
  jObject_Effect* h = f.H(f.FxA());
  jObject_Effect* e = f.E(f.FxB());
  // Both effects are needed. If one is missing the function stops here, and the other one stays
  // just as it was spawned.
  if (h == nullptr || e == nullptr) return;
  Face(f, *h);
  if (onTarget) h->SetPos(f.X, f.Y);
  HitSetUp(f, *e, 50 * f.stepLow, true);
  e->SetScale(1.0f);
  // Must follow HitSetUp: column 5 replaces the player's skill value that the set-up has just
  // stored.
  RecordValues(f, *e);
  e->SetPos(f.X, f.Y - 20.0);
  f.Copy(*e);
  if (!onTarget) return;
  // The chase runs on the hit flash, with the target its spawner gave it.
  if (f.Chase(*h)) {
    e->SetPos(h->aimX, h->aimY);
  } else {
    // This replaces the position 20 above the player that was set before the onTarget test.
    e->SetPos(f.X + 50.0 * (f.step - 1) * f.dir, f.Y);
  }
}

// The same set-up as the effect of Flash33301, but with no flash beside it and no Copy.
void Impact53303(const Fx& f) {
  jObject_Effect* e = f.E(f.FxA());
  if (e == nullptr) return;
  HitSetUp(f, *e, 50 * f.stepLow, true);
  e->SetScale(1.0f);
  RecordValues(f, *e);
  e->SetPos(f.X, f.Y - 20.0);
}

void Impact33309(const Fx& f) {
  jObject_Effect* h1 = f.H(2632);
  jObject_Effect* h2 = f.H(2633);
  jObject_Effect* e = f.E(f.FxB());
  float v = 0.0f;
  // Column 4 is read once and shared by the three effects. When the read fails, each keeps the
  // speed it already has.
  const bool speed = f.Level(4, f.level, &v);
  if (e != nullptr) {
    HitSetUp(f, *e, 50 * f.stepLow, true);
    if (speed) e->moveSpeed = v;
    e->SetPos(f.X, f.Y - 20.0);
    f.Copy(*e);
  }
  // The two flashes stay at the height HitSetUp gives them, while the effect above is lifted by
  // 20. Each is tested on its own, so one failed spawn does not cost the other its set-up.
  for (jObject_Effect* h : {h1, h2}) {
    if (h == nullptr) continue;
    HitSetUp(f, *h, 50 * f.stepLow, true);
    if (speed) h->moveSpeed = v;
    f.Copy(*h);
  }
}

void Impact33310(const Fx& f) {
  jObject_Effect* h = f.H(f.FxA());
  if (h != nullptr) {
    Face(f, *h);
    h->SetPos(f.X, f.Y);
  }
  jObject_Effect* e = f.E(f.FxB());
  if (e == nullptr) return;
  float v = 0.0f;
  // The column value is multiplied by 40 and cut to a whole number, so 2.5 becomes 100.
  if (f.Level(1, f.level, &v)) F::ParamA(*e) = static_cast<int32_t>(static_cast<double>(v) * 40.0);
  // The effect takes over ParamA of the flash, which is why the flash is spawned first; without a
  // flash ParamB keeps its earlier value.
  if (h != nullptr) F::ParamB(*e) = F::ParamA(*h);
  Face(f, *e);
  Fx::FadeOff(*e);
  // 50 to the right whichever way the player faces.
  e->SetPos(f.X + 50.0, f.Y);
  e->targetKind = f.kind;
  f.Hits(*e);
  F::SkillParamF(*e) = f.p.m_fSkillValue;
  f.Link(*e);
  e->moveSpeed = 0.0f;
}

void Impact13208(const Fx& f) {
  jObject_Effect* a = Aura(f, f.FxA());
  if (a == nullptr) return;
  // Played only once the aura exists, unlike ChargeAura, which plays its sound before it tries to
  // attach one.
  PlaySound2D(177, "sound/Skill_Effect/Skill_TH_J_7.wav", 0, 0);
  Fx::Travel(*a, f.stepLow);
  Fx::FadeOff(*a);
  Face(f, *a);
  a->SetPos(f.X, f.Y);
  f.Link(*a);
  a->moveSpeed = 0.0f;
}

void Impact62303(const Fx& f) {
  jObject_Effect* e = f.E(f.FxA());
  if (e == nullptr) return;
  // Without a record only the hit byte and the column 3 value are skipped; hits, link, facing and
  // place are still set.
  if (f.HasRecord()) {
    f.HitByte(*e);
    float v = 0.0f;
    if (f.Level(3, f.level, &v)) F::SkillParamF(*e) = v;
  }
  f.Hits(*e);
  f.Link(*e);
  Face(f, *e);
  e->SetPos(f.X + 70.0 * f.dir, f.Y);
}

// The charge aura fades in from alpha 10 by 30 a tick, its follow-up with it.
void ChargeAura(const Fx& f, int32_t sound, const char* file, int32_t aura, int32_t follow) {
  PlaySound2D(sound, file, 0, 0);
  jObject_Effect* a = Aura(f, aura);
  if (a == nullptr) return;
  a->alpha = 10.0f;
  Fx::Fade(*a, 30.0f);
  if (follow > 0) {
    if (jObject_Effect* g = f.Follow(*a, follow, jObject_Effect::kUnpinnedFollowKind, 0)) {
      g->alpha = 10.0f;
      Fx::Fade(*g, 30.0f);
    }
    // Set once the aura is attached and a follow-up id was passed, even if the follow-up itself
    // could not be created.
    f.p.m_bChargeAuraOn = 1;
  }
}

void StandingFlash(const Fx& f, bool withTargets) {
  jObject_Effect* h = f.H(f.FxA());
  if (h == nullptr) return;
  HitSetUp(f, *h, f.stepLow, false);
  h->SetScale(1.0f);
  h->moveSpeed = 0.0f;
  // The flash gets its own copy of the linked target ids, one slot for each index below
  // kLinkedIds.
  if (withTargets)
    for (int32_t i = 0; i < jObject_MyPlayer::kLinkedIds; ++i) F::TargetSlot(*h, i) = f.T(i);
}

void DefaultImpact(const Fx& f) {
  // Any other frame effect mode ends here, so skills that reach the default path then add nothing
  // more.
  if (f.p.m_bFrameEffectMode != 2) return;
  jObject_Effect* h = f.H(f.FxA(), f.p.m_soulForm);
  // The first try is a hit flash that takes the soul form into account. Only if that yields
  // nothing does the plain effect with the same id further down take its place.
  if (h != nullptr) {
    f.Hits(*h);
    f.Link(*h);
    // The hit pass spares the owner's arena team and war side.
    h->fxIntF = f.p.m_teamA;
    h->teamB = f.p.m_sideByte;
    // Facing depends on the effect that was really created: 2207 and 2211 turn with the player,
    // 2600 gets direction 1 whichever way he looks, and others keep the direction they were
    // spawned with.
    const int32_t id = h->GetTypeId();
    if (id == 2207 || id == 2211) {
      Face(f, *h);
    } else if (id == 2600) {
      h->SetDirection(1);
    }
    return;
  }
  jObject_Effect* e = f.E(f.FxA());
  if (e == nullptr) return;
  e->SetPos(f.X, f.Y);
  e->targetKind = 0;
  f.Hits(*e);
  f.Link(*e);
  e->moveSpeed = 0.0f;
  Face(f, *e);
}

}  // namespace

// One MySkillFx is built from the player and handed to every helper. The two id lists are tested
// first, then the switch; a case that returns replaces the default path, while one that breaks
// adds its aura and then still runs DefaultImpact.
void SpawnImpactEffects(jObject_MyPlayer& p) {
  const MySkillFx f(p);
  const int32_t s = f.skill;
  if (IsOneOf(s, {41103, 41203, 41303, 41403, 41503, 41603, 42103, 42203, 42303, 42403, 42503,
                  42603, 43103, 43203, 43303, 43403, 43503}))
    return MarkerAndShot(f);
  if (IsOneOf(s, {61101, 61201, 61301, 61401, 61501, 61601, 62101, 62201, 62301, 62401, 62501,
                  62601, 63101, 63201, 63301, 63401, 63501}))
    return RaisedFlash(f);
  switch (s) {
    case 33301:
      return Flash33301(f, false);
    case 53302:
      return Flash33301(f, true);
    case 53303:
      return Impact53303(f);
    case 33309:
      return Impact33309(f);
    case 33310:
      return Impact33310(f);
    case 13208:
      return Impact13208(f);
    case 33303:
      if (jObject_Effect* h = f.H(f.FxA())) Face(f, *h);
      return;
    case 62303:
      return Impact62303(f);
    case 31204:
      ChargeAura(f, 628, "sound/Skill_Effect/Skill_2J_11.wav", 2501, 2502);
      break;
    case 32204:
      ChargeAura(f, 629, "sound/Skill_Effect/Skill_2J_12.wav", 2503, 2504);
      break;
    case 33203:
      // This aura fades in like the charge auras, but has no sound, no follow-up and does not set
      // m_bChargeAuraOn.
      if (jObject_Effect* a = Aura(f, 2624)) {
        a->alpha = 10.0f;
        Fx::Fade(*a, 30.0f);
      }
      break;
    case 31311:
    case 32311:
      return StandingFlash(f, true);
    case 31312:
    case 32312:
    case 33501:
      return StandingFlash(f, false);
    default:
      break;
  }
  DefaultImpact(f);
}

}  // namespace vaelmoor
