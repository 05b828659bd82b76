// The skill-sprite stage of another player in soul form: the soul weapon's frame codes show the
// skill's effect and its projectile.

#include "objects/effect_steering_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_steps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

}  // namespace

// Acts at delay 1 of a weapon frame that carries a code, outside motion 10. It makes the main
// effect first and then, if a second kind is set, a projectile.
void jObject_Player::RunSoulSpriteStage() {
  CSpriteInstance& weapon = SoulPartLayer(kSoulWeapon);
  if (weapon.sprite == nullptr || weapon.b0 == 0 || GetDelay() != 1 || GetMotion() == 10) return;
  const MotionFrame* code = weapon.GetCurrentFrame();
  if (code == nullptr || code->event == 0) return;

  const int32_t r50 = 50 * m_skillStage - 50;
  // Shared by both spawn modes. It also starts a fade with an alpha step of -20, so a caller that
  // wants a speed sets it afterwards.
  auto setUp = [&](jObject_Effect& e) {
    S::RecordByte(e, m_skillId);
    F::SkillParamF(e) = m_skillParamF;
    S::NoTarget(e);
    S::Hits(e, *this);
    S::Link(e, *this);
    F::SetRange(e, r50);
    e.fading = 1;
    e.alphaStep = -20.0f;
  };
  // Other spawn modes get a main effect that stands still, with no hit effect as fallback and no
  // projectile.
  if (m_spawnMode != 1) {
    if (jObject_Effect* e = S::Spawn(*this, m_effectKind)) {
      setUp(*e);
      e->moveSpeed = 0.0f;
    }
    return;
  }
  jObject_Effect* e = S::Spawn(*this, m_effectKind);
  if (e == nullptr) e = S::Hit(*this, m_effectKind);
  if (e != nullptr) {
    setUp(*e);
    F::LookByte(*e) = m_look1;
    e->moveSpeed = F::ParamA(*e) > 0 && m_effectKind2 == 0 ? 20.0f : 0.0f;
  }
  // Tested apart from the main effect, so the projectile is made even when that one failed.
  if (m_effectKind2 <= 0) return;
  int32_t kind = 0;
  int16_t id = -1;
  SecondEffectSteps::MapTarget(*this, &kind, &id);
  const int32_t f = direction;
  jObject_Effect* p = SpawnSkillEffect(kind, id, static_cast<int32_t>(x) + 20 * f,
                                       static_cast<int32_t>(y) - 35, false, 0, 0);
  // Skills 8, 9 and 10 move their projectile to 30 pixels ahead and home it; for others it stays
  // as it was spawned.
  if (p == nullptr || (m_skillId != 8 && m_skillId != 9 && m_skillId != 10)) return;
  p->SetDirection(direction);
  p->moveSpeed = 20.0f;
  p->SetPos(GetX() + 30.0 * f, GetY() - 35.0);
  GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                           35.0f, f, *p, 500.0f);
}

}  // namespace vaelmoor
