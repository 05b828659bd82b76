// The release event (1202) of the local player's animation and, in soul form, the soul-weapon
// strike that the soul weapon layer's frame events set off.

#include "device/sound_front_ends.h"
#include "objects/my_player_skill_effects.h"
#include "objects/my_player_skill_fx.h"

namespace vaelmoor {

namespace {

using Fx = MySkillFx;

constexpr const char* kSoulCastSound = "sound/Skill_Effect/Skill_D_10_1.wav";

// The sound depends on the effect: when none can be made, the skill stays silent too.
void PlacedWithSound(const Fx& f) {
  jObject_Effect* e = f.E(f.FxA(), 0);
  if (e == nullptr) return;
  e->SetPos(f.X, f.Y);
  f.Link(*e);
  PlaySound2D(146, kSoulCastSound, 0, 0);
}

// Skills 31302, 32302, 31305, 31307: effect B once per animation.
void ReleaseEffectB(const Fx& f) {
  jObject_Effect* e = f.E(f.FxB());
  f.p.m_effectKind2 = 0;
  if (e == nullptr || e->GetTypeId() != 1288) return;
  Fx::FadeOff(*e);
  e->SetScale(2.0f);
  e->SetPos(f.X + 18.0 * f.dir, f.Y - 30.0);
  jObject_Effect* g = f.Follow(*e, 1288, jObject_Effect::kUnpinnedFollowKind, 1);
  if (g == nullptr) return;
  g->SetPos(f.X + 55.0 * f.dir, f.Y - 27.0);
  g->SetDirection(1);
  g->SetVisible(0);
  g->SetScale(2.0f);
}

// The homing form serves 32310, the other 31310. Both end at scale 2, but the homing one is scaled
// before Copy and Travel, so those work on the enlarged effect.
void Release31310(const Fx& f, bool homing) {
  if (jObject_Effect* e = f.E(f.FxA())) {
    if (homing) e->SetScale(2.0f);
    e->moveSpeed = 5.0f;
    e->SetPos(f.X + 19.0 * f.dir, f.Y - 35.0);
    if (homing) {
      f.Copy(*e);
      Fx::Travel(*e, f.Travel50());
    } else {
      Fx::NoTarget(*e);
    }
    f.Hits(*e);
    f.Link(*e);
    if (homing) {
      f.Home(*e);
    } else {
      e->SetScale(2.0f);
    }
  }
  // Cleared even when no effect could be made, so a failed release leaves no pending kind behind.
  f.p.m_effectKind = 0;
}

}  // namespace

// Soul form is tested first: a Musa skill then gets the placed effect with sound and never reaches
// the switch. Skills the switch doesn't list spawn nothing.
void SpawnReleaseEffects(jObject_MyPlayer& p) {
  const MySkillFx f(p);
  const int32_t s = f.skill;
  if (p.m_soulForm != 0 && CVaelmoor_Musa::IsMusaSkillId(s)) return PlacedWithSound(f);
  switch (s) {
    case 31302:
    case 32302:
    case 31305:
    case 31307:
      return ReleaseEffectB(f);
    case 31310:
      return Release31310(f, false);
    case 32310:
      return Release31310(f, true);
    case 32307:
      if (jObject_Effect* e = f.E(f.FxA(), 0)) {
        e->SetPos(f.X, f.Y - 42.0);
        e->SetAction(1);
        f.Link(*e);
      }
      return;
    case 10312:
    case 11312:
      return PlacedWithSound(f);
    default:
      return;
  }
}

void RunSoulWeaponStrike(jObject_MyPlayer& p) {
  CSpriteInstance& weapon = p.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon);
  // The strike waits for a delay of 1, so the earlier ticks of a frame's countdown do nothing even
  // though the frame's event is already set.
  if (weapon.b0 == 0 || weapon.sprite == nullptr || p.GetDelay() != 1) return;
  const MotionFrame* frame = weapon.GetCurrentFrame();
  if (frame == nullptr || frame->event == 0 || p.GetMotion() == 10) return;
  const MySkillFx f(p);
  if (p.m_bFrameEffectMode != 1) {
    if (jObject_Effect* e = f.E(f.FxA())) {
      Fx::NoTarget(*e);
      f.Hits(*e);
      f.Link(*e);
      e->moveSpeed = 0.0f;
      Fx::Travel(*e, f.Travel50());
      Fx::Fade(*e, -20.0f);
    }
    return;
  }
  // H is the second way to get the effect, tried only when E gives none. If both fail, effect B
  // below can still be made.
  jObject_Effect* e = f.E(f.FxA());
  if (e == nullptr) e = f.H(f.FxA());
  if (e != nullptr) {
    Fx::NoTarget(*e);
    f.Hits(*e);
    f.Link(*e);
    const int32_t travel = f.Travel50();
    Fx::Travel(*e, travel);
    // Effect A flies only when it has a distance to cover and there is no effect B. With travel
    // above 0 and FxB 0 it moves at 20, otherwise it stands still.
    e->moveSpeed = travel > 0 && f.FxB() == 0 ? 20.0f : 0.0f;
    Fx::Fade(*e, -20.0f);
  }
  if (f.FxB() <= 0) return;
  // A target of kind 4 holds two id ranges in one number. 10025 becomes kind 2 with id 25, and 25
  // becomes kind 1 with id 25. A negative value keeps kind 4 and its id.
  const int16_t t0 = f.T(0);
  uint8_t kind = f.kind;
  int32_t id = t0;
  if (kind == 4 && t0 >= 10000) {
    kind = 2;
    id = t0 - 10000;
  } else if (kind == 4 && t0 >= 0) {
    kind = 1;
  }
  jObject_Effect* g =
      f.P(kind, id, static_cast<int32_t>(f.Xe) + 20 * f.dir, static_cast<int32_t>(f.Ye) - 35);
  // For other skills effect B stays as P made it. Skills 8, 9 and 10 move it to 30 ahead of the
  // player, give it speed and set it homing.
  if (g == nullptr || (f.skill != 8 && f.skill != 9 && f.skill != 10)) return;
  g->SetDirection(static_cast<int8_t>(f.dir));
  g->moveSpeed = 20.0f;
  g->SetPos(f.X + 30.0 * f.dir, f.Y - 35.0);
  f.Home(*g);
}

}  // namespace vaelmoor
