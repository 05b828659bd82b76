// The skill-sprite stage of another player in normal form: the weapon layer's frame codes show
// the skill's main effect and then its second effects.

#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// Both ends belong to the range: 8090011 and 8090020 match, 8090021 does not. The sprite stage
// returns for these weapons before it makes an effect.
bool IsRodItem(uint32_t item) {
  return item >= 8090011u && item <= 8090020u;
}

void StandStill(jObject_Effect& e, const jObject_Player& p) {
  S::NoTarget(e);
  S::Hits(e, p);
  S::Link(e, p);
}

// The record byte changes only when the skill has a table record, while the player's parameter F
// is copied in every case.
void Record(jObject_Effect& e, const jObject_Player& p) {
  S::RecordByte(e, p.m_skillId);
  F::SkillParamF(e) = p.m_skillParamF;
}

}  // namespace

void jObject_Player::RunSkillSpriteStage() {
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  if (weapon.b0 == 0 || weapon.sprite == nullptr) return;
  // One delay value of a frame passes, 7 in motion 26 and 1 in the others, so a frame held for
  // several delays does not spawn at each of them.
  if (GetDelay() != (GetMotion() == 26 ? 7 : 1)) return;
  const MotionFrame* code = weapon.GetCurrentFrame();
  if (code == nullptr || code->event == 0 || IsRodItem(weapon.value)) return;

  if (GetMotion() == 10) return WindUpSprites();
  if (m_spawnMode != 1) return FrameCodeSpawn(*this, code->event);

  // Stage 1 gives 0, stage 3 gives 100.
  const int32_t r50 = 50 * m_skillStage - 50;
  jObject_Effect* e = S::Spawn(*this, m_effectKind);
  // The hit effect is the fallback when the skill effect could not be made; the shadow flag is
  // copied on this path alone.
  if (e == nullptr) {
    e = S::Hit(*this, m_effectKind);
    if (e != nullptr) F::FromShadow(*e) = m_isShadow;
  }
  if (e != nullptr) {
    Record(*e, *this);
    S::NoTarget(*e);
    F::LookByte(*e) = m_look1;
    S::Hits(*e, *this);
    S::Link(*e, *this);
    F::SetRange(*e, r50);
    // A main effect moves only from stage 2 on, and only when no second effect kind is set.
    e->moveSpeed = r50 > 0 && m_effectKind2 == 0 ? 20.0f : 0.0f;
    // Runs after the common set-up, so a per-skill adjustment can replace the values written
    // above.
    AdjustMainEffect(*e);
  }
  // Reached with a null effect too when both spawners failed.
  RunSecondEffect(e);
}

// Wind-up effects depend on the skill id alone; the weapon's frame code has only been tested for
// not being 0. Skills without a case show nothing.
void jObject_Player::WindUpSprites() {
  const int32_t r50 = 50 * m_skillStage - 50;
  const int32_t s = m_skillStage;
  const int8_t f = direction;
  auto place = [this](jObject_Effect& e, double dx, double dy) {
    e.SetPos(GetX() + dx, GetY() + dy);
  };
  switch (m_skillId) {
    case 32201:
      if (jObject_Effect* e = S::Spawn(*this, 1245)) {
        StandStill(*e, *this);
        F::SetRange(*e, r50);
        e->moveSpeed = 0.0f;
        m_boundEffect = e;
      }
      return;
    case 32408:
      if (jObject_Effect* e = S::Spawn(*this, 1312)) {
        StandStill(*e, *this);
        e->moveSpeed = 0.0f;
        place(*e, 0.0, 0.0);
      }
      return;
    case 51403: {
      jObject_Effect* e = S::Spawn(*this, 1740);
      // The two effects do not depend on each other: if one spawner returns null, the other effect
      // is still set up.
      if (jObject_Effect* h = S::Hit(*this, 2621)) {
        place(*h, 0.0, 0.0);
        h->SetDirection(f);
      }
      if (e != nullptr) {
        StandStill(*e, *this);
        S::RecordByte(*e, m_skillId);
        e->moveSpeed = 0.0f;
        place(*e, 0.0, -27.0);
      }
      return;
    }
    case 31506:
    case 32506:
    case 33312:
      if (jObject_Effect* e = S::Spawn(*this, m_skillId == 31506   ? 1428
                                              : m_skillId == 32506 ? 1454
                                                                   : 1788)) {
        StandStill(*e, *this);
        if (m_skillId == 33312) e->SetDirection(f);
        e->moveSpeed = 0.0f;
        e->SetScale(1.0f);
        place(*e, m_skillId == 33312 ? 70.0 * f : 0.0, 0.0);
        // The range here is 100 per stage, not the shared step: stage 3 gives 300 where r50 would
        // give 100.
        F::SetRange(*e, 100 * s);
        Record(*e, *this);
      }
      return;
    case 33106: {
      ObjectPoolPort& pool = GetObjectPoolPort();
      // Looks for pool entries in use under this player's own server id and takes the weapon item
      // from there. Each entry with an item from 18040000 to 18049999 makes one effect, placed
      // relative to this player.
      for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
        const jObject_Player* other = pool.GetPlayer(i);
        if (other == nullptr || other->inUse == 0 || other->GetServerId() != GetServerId())
          continue;
        const uint32_t w = other->Layer(kWeaponLayer).value;
        if (w < 18040000u || w > 18049999u) continue;
        if (jObject_Effect* e = S::Spawn(*this, 1923)) {
          StandStill(*e, *this);
          e->SetDirection(f);
          place(*e, 10.0 * f, 10.0);
        }
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace vaelmoor
