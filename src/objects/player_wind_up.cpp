// Motion 10 of another player: the skill wind-up. At its last frame the action step chooses the
// follow-up motion, with the effects of the skill's first stage.

#include <initializer_list>
#include <memory>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// No target, the caster's hits and link, standing still with no range and scale 1.0.
void StillShot(jObject_Effect& e, const jObject_Player& p) {
  S::NoTarget(e);
  S::Hits(e, p);
  e.moveSpeed = 0.0f;
  S::Link(e, p);
  F::ParamA(e) = 0;
  e.SetScale(1.0f);
}

void Dust(jObject_Player& p) {
  GetParticleEmitPort().Emit(1012, LoadEffectSprite(2210), GetEffectSprite(2210), 0,
                             static_cast<float>(p.GetX()), static_cast<float>(p.GetY()), 1, 0.0f,
                             p.layer, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, p.GetDirection(), 0);
}

}  // namespace

// An index outside 0 to kFrameValues - 1 is ignored. The callers below set the new action first
// and then hold one of its frames.
void jObject_Player::HoldFrame(int32_t frameIndex, int32_t ticks) {
  if (frameIndex >= 0 && frameIndex < kFrameValues)
    m_frameValues[static_cast<size_t>(frameIndex)] = ticks;
}

// Waits for the wind-up to play out, then picks the follow-up by m_actionStep, with m_skillId and
// the effect kinds as exceptions within a step. A case that sets no action leaves the player in
// this motion.
void jObject_Player::UpdateMotion10() {
  if (IsLoop() != 0) SetLoop(0);
  // Step 17 acts at the start of the wind-up instead of its end, so it is tested before the
  // last-frame check.
  if (IsFirstFrame() && GetDelay() == 1 && m_actionStep == 17) {
    SetAction(11);
    S::Slide(*this, 5.0f);
  }
  if (m_fishingState > 0) return;
  // Nothing below runs until the last frame has used up its delay.
  if (!IsLastFrame() || GetDelay() > 0) return;

  const int32_t skill = m_skillId;
  const int32_t f = direction;
  // The stage is cut to one byte, so 256 would count as 0.
  const auto stage = static_cast<uint8_t>(m_skillStage);
  switch (m_actionStep) {
    case 1:
      if (skill == 10111 || skill == 11511) return ChargeRule();
      SetAction(11);
      if (skill != 31110 && skill != 32110 && m_effectKind == 1251) HoldFrame(4, 14);
      return;
    case 2:
      if (skill == 13110 || skill == 14109) {
        if (jObject_Effect* e = S::Spawn(*this, 1806)) {
          S::NoTarget(*e);
          S::Hits(*e, *this);
          S::Link(*e, *this);
          e->alphaStep = 0.0f;
          e->fading = 0;
          e->moveSpeed = 0.0f;
          // The value grows by 50 for each stage: stage 3 gives 150.
          F::ParamA(*e) = 50 * stage;
          e->SetScale(1.0f);
        }
      }
      SetAction(12);
      if (m_effectKind == 1233) HoldFrame(4, 14);
      if (m_effectKind == 1245) HoldFrame(4, 10);
      return;
    case 3:
      if (skill == 8 || skill == 9 || skill == 10) return WeaponRule();
      if (skill == 105) S::Slide(*this, 3.0f);
      SetAction(13);
      if (m_effectKind == 1282 || m_effectKind == 1295) HoldFrame(3, 20);
      return;
    case 4:
    case 10:
    case 14:
    case 41:
    case 42:
      SetAction(12);
      return;
    case 8:
      SetAction(12);
      moveSpeed = 0.0f;
      return;
    case 5:
      if (skill != 33204) Dust(*this);
      // When Dash returns false no follow-up is chosen here. Step 18 keeps the same rule by
      // returning early.
      if (S::Dash(*this, m_targetIds[0])) SetAction(13);
      return;
    case 6:
      SetAction(22);
      if (m_effectKind == 1310 || m_effectKind == 1313) HoldFrame(2, 4);
      if (m_effectKind == 1238) HoldFrame(2, 20);
      if (m_effectKind == 2509 || m_effectKind == 2511) HoldFrame(2, 40);
      return;
    case 7:
      if (skill == 106) S::Slide(*this, 3.0f);
      SetAction(23);
      if (skill == 31110 || skill == 32110) HoldFrame(4, 5);
      return;
    case 9:
    case 24:
    case 27:
    case 29:
    case 30:
    case 34:
    case 40:
      SetAction(11);
      return;
    case 11:
      SetAction(skill == 33304 ? 11 : 27);
      return;
    case 12:
      SetAction(21);
      return SpellEffects();
    case 13:
      return LaunchRule();
    case 15:
      return RunRule();
    case 16:
      SetAction(27);
      return;
    case 18:
      if (skill == 33507) {
        // The kind is replaced before the follow-up starts, so later readers of m_effectKind find
        // 1879.
        m_effectKind = 1879;
        SetAction(11);
      } else if (skill == 51203) {
        if (!S::Dash(*this, m_targetIds[0])) return;
        SetAction(11);
        S::Slide(*this, 2.5f);
      } else if (skill == 33104) {
        if (!S::Dash(*this, m_targetIds[0])) return;
        if (jObject_Effect* e = S::Spawn(*this, 1919)) {
          S::Link(*e, *this);
          F::HitCount(*e) = 1;
          // Moves the effect 10 down from wherever Spawn put it, not from the player's position; y
          // grows downwards.
          e->SetPos(e->GetX(), e->GetY() + 10.0);
        }
        SetAction(11);
        S::Slide(*this, 2.5f);
      } else {
        Dust(*this);
        if (!S::Dash(*this, m_targetIds[0])) return;
        SetAction(12);
        S::Slide(*this, 2.0f);
      }
      return;
    // This step picks no follow-up at all. Without its own case it would fall to the default and
    // get action 10 or 13.
    case 19:
      return;
    case 20:
      SetAction(30);
      return;
    case 21:
      SetAction(29);
      if (skill == 32504) HoldFrame(2, 20);
      if (skill == 31504) HoldFrame(0, 12);
      return;
    case 22:
      SetAction(31);
      if (skill == 32502) HoldFrame(1, 20);
      return;
    case 23:
      LandingEffects();
      SetAction(4);
      return;
    case 25:
      SetAction(16);
      S::Slide(*this, 5.0f);
      HoldFrame(0, 15);
      // The step is used up: if this motion is played again with no new step set, the default case
      // decides.
      m_actionStep = 0;
      return;
    case 26:
      SetAction(11);
      S::Slide(*this, 5.0f);
      return;
    case 31:
      // This skill leaves the air state at 0, while the others below are put in the air before
      // action 4.
      if (skill == 53505) {
        SetAction(25);
        m_airState = 0;
        return;
      }
      moveSpeed = 0.0f;
      m_airborne = 1;
      m_airState = 1;
      m_actionArgB = 1;
      if (jObject_Effect* e = S::Hit(*this, m_effectKind)) {
        S::Link(*e, *this);
        S::At(*e, *this, 0.0);
        e->SetDirection(static_cast<int8_t>(f));
        // The effect plays once; it also takes the player's position and facing, since Hit is
        // given only the kind.
        e->SetLoop(0);
        e->fading = 0;
      }
      SetAction(4);
      return;
    case 32:
    case 33: {
      jObject_Effect* hit = S::Hit(*this, m_effectKind);
      jObject_Effect* shot = S::Spawn(*this, m_effectKind2);
      // Either spawn may fail without stopping the other, so each pointer is tested on its own.
      for (jObject_Effect* e : {hit, shot}) {
        if (e == nullptr) continue;
        StillShot(*e, *this);
        e->SetDirection(static_cast<int8_t>(f));
        // The offset follows the facing: 60 to the right for direction 1 and 60 to the left for
        // -1.
        S::At(*e, *this, 60.0 * f);
      }
      SetAction(m_actionStep == 32 ? 12 : 29);
      // Both kinds are spent here, so code that reads them later finds 0 and not the effects just
      // made.
      m_effectKind = 0;
      m_effectKind2 = 0;
      return;
    }
    case 35:
      SetAction(22);
      return;
    case 36:
      SetAction(23);
      return;
    default:
      SetAction(m_riding != 0 ? 10 : 13);
      return;
  }
}

// Acts at two values of m_soulHold. At 0 it shows the first effect and starts action 11; at 15 it
// spawns the skill's own effect and clears the kind without setting an action. Other values change
// nothing.
void jObject_Player::ChargeRule() {
  if (m_soulHold == 0) {
    if (jObject_Effect* e = S::Spawn(*this, 1325)) StillShot(*e, *this);
    SetAction(11);
  } else if (m_soulHold == 15) {
    if (jObject_Effect* e = S::Spawn(*this, m_effectKind)) {
      StillShot(*e, *this);
      // The effect faces 1 whichever way the player looks.
      e->SetDirection(1);
    }
    m_effectKind = 0;
  }
}

// At hold 0 the weapon's id range picks the action: 7935000 gives 29, 8045000 or 18045000 gives
// 11, and an id outside the bands gives 13. At hold 5 an effect is spawned and the action stays.
void jObject_Player::WeaponRule() {
  if (m_soulHold == 0) {
    // In soul form the weapon is read from the soul's own part layer, because the normal layer
    // still describes the other body.
    const uint32_t w =
        m_soulForm != 0 ? SoulPartLayer(kSoulWeapon).value : Layer(kWeaponLayer).value;
    if (InBand(w, 7930011, 7939999)) {
      SetAction(29);
    } else if (InBand(w, 8040000, 8049999) || InBand(w, 18040000, 18049999)) {
      SetAction(11);
    } else {
      SetAction(13);
    }
  } else if (m_soulHold == 5) {
    if (jObject_Effect* e = S::Spawn(*this, m_effectKind)) {
      StillShot(*e, *this);
      // Has to follow StillShot, which sets the scale to 1.0.
      e->SetScale(1.5f);
      e->SetDirection(1);
    }
  }
}

// Two groups of skills get effects here; for other skills the action already set by the caller is
// the whole result.
void jObject_Player::SpellEffects() {
  const auto stage = static_cast<uint8_t>(m_skillStage);
  if (IsOneOf(m_skillId, {13408, 14208, 14408})) {
    // An effect handed back through this pointer is destroyed at the end of the block, so e must
    // not be kept beyond it.
    std::unique_ptr<jObject_Effect> unlisted;
    jObject_Effect* e = GetSkillEffectSpawnPort().AttachEffectToPlayerList(
        *this, LoadEffectSprite(2727), GetEffectSprite(2727), 2727, 0, 1, &unlisted);
    if (e != nullptr) {
      F::SetRange(*e, stage);
      e->alphaStep = 0.0f;
      e->fading = 0;
      e->SetDirection(direction);
      S::At(*e, *this, 0.0);
      e->moveSpeed = 0.0f;
      S::Link(*e, *this);
    }
    // Spawned whether or not the attached effect above was made.
    if (jObject_Effect* h = S::Hit(*this, m_effectKind)) {
      S::Link(*h, *this);
      S::At(*h, *this, 0.0);
      h->SetDirection(direction);
      h->SetLoop(0);
      h->fading = 0;
    }
  } else if (m_skillId == 33409) {
    if (jObject_Effect* e = S::Spawn(*this, 1957)) {
      S::NoTarget(*e);
      S::Hits(*e, *this);
      S::Link(*e, *this);
      F::SkillParamF(*e) = m_skillParamF;
      S::RecordByte(*e, m_skillId);
      e->moveSpeed = 0.0f;
      e->SetScale(1.0f);
      S::At(*e, *this, 0.0);
      // For this skill the first target slot carries a distance count, not an id: 3 gives a range
      // of 300.
      F::SetRange(*e, 100 * m_targetIds[0]);
    }
  }
}

// The flight state is set before the skill is looked at, so a skill that returns early or has no
// case is still marked airborne, with its motion unchanged.
void jObject_Player::LaunchRule() {
  moveSpeed = 0.0f;
  m_airborne = 1;
  m_airState = 1;
  m_actionArgB = 1;
  const int32_t f = direction;
  const auto s = static_cast<uint8_t>(m_skillStage);
  // Skills 53505, 53402, 13108 and 14108 return before choosing an action when there is no map
  // view. Skill 33209 sets its action first and loses only the effect and the move.
  const bool mapView = GetObjectMapPort().HasMapView();
  switch (m_skillId) {
    case 13409:
    case 14409: {
      // Owns an effect handed back to the caller and destroys it when this case returns.
      std::unique_ptr<jObject_Effect> unlisted;
      jObject_Effect* e = GetSkillEffectSpawnPort().AttachEffectToPlayerList(
          *this, LoadEffectSprite(1813), GetEffectSprite(1813), 1813, 0, 1, &unlisted);
      if (e != nullptr) {
        S::NoTarget(*e);
        e->alphaStep = 0.0f;
        e->fading = 0;
        e->SetDirection(static_cast<int8_t>(f));
        S::At(*e, *this, 0.0);
        e->moveSpeed = 0.0f;
        S::Link(*e, *this);
        F::ParamA(*e) = 0;
        e->SetScale(1.0f);
      }
      SetAction(26);
      if (jObject_Effect* k = S::Spawn(*this, m_effectKind2)) {
        StillShot(*k, *this);
        // Set after StillShot, which writes 0 to the same field. Stage 2 gives 100 here, and
        // facing left it puts the effect at -100 below.
        F::ParamA(*k) = 50 * s;
        S::At(*k, *this, 50.0 * s * f);
      }
      // Speed and m_gravityOn are both cleared once action 26 is set, and the spent kinds follow,
      // so that neither effect is read again by its kind.
      SetSpeed(0.0f);
      m_gravityOn = 0;
      m_effectKind = 0;
      m_effectKind2 = 0;
      return;
    }
    case 10411:
    case 11411:
      SetAction(26);
      if (jObject_Effect* k = S::Spawn(*this, m_effectKind2)) {
        StillShot(*k, *this);
        S::At(*k, *this, 60.0 * f);
      }
      SetSpeed(0.0f);
      m_gravityOn = 0;
      m_effectKind2 = 0;
      return;
    case 32401:
      SetAction(26);
      if (jObject_Effect* k = S::Spawn(*this, m_effectKind)) {
        StillShot(*k, *this);
        S::At(*k, *this, 0.0);
        // Overrides the scale of 1.0 that StillShot has just set.
        k->SetScale(2.0f);
      }
      m_effectKind = 0;
      return;
    case 33209: {
      SetAction(25);
      ObjectMapPort& map = GetObjectMapPort();
      if (!mapView) return;
      // Spawned before the move, so the effect marks the place the player leaves.
      if (jObject_Effect* h = GetSkillEffectSpawnPort().SpawnHitEffect(
              GetServerId(), 2756, static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY()), f,
              layer, 0, 1)) {
        h->fading = 1;
        h->alphaStep = -10.0f;
      }
      // The first target slot is a distance: 200 asks for a step of 235. The move then takes 170
      // off the vertical result, which is upwards.
      const ObjectFloorStep d =
          map.StepOnFloors(GetX(), GetY() + 1.0, direction, m_targetIds[0] + 35, true);
      MoveWithMonsterBlock(d.dx, d.dy - 170.0);
      return;
    }
    case 53505:
      if (!mapView) return;
      m_afterimage = 0;
      SetAction(25);
      return;
    case 53402:
      if (!mapView) return;
      m_afterimage = 0;
      SetAction(25);
      if (jObject_Effect* e = S::Spawn(*this, 1960)) {
        S::At(*e, *this, 0.0);
        S::Hits(*e, *this);
        e->moveSpeed = 0.0f;
        F::ParamA(*e) = 0;
        S::Link(*e, *this);
      }
      return;
    case 13108:
    case 14108:
      if (!mapView) return;
      m_afterimage = 0;
      SetAction(25);
      SetSpeed(60.0f);
      if (jObject_Effect* e = S::Spawn(*this, 1573)) {
        TargetEffect(*e, 3);
        S::At(*e, *this, 0.0);
        S::Hits(*e, *this);
        S::Link(*e, *this);
        S::RecordByte(*e, m_skillId);
        // The fifth target slot carries a number for this skill and is handed on as a float.
        F::SkillParamF(*e) = static_cast<float>(m_targetIds[4]);
        e->moveSpeed = 0.0f;
        F::ParamA(*e) = 0;
      }
      m_effectKind = 0;
      return;
    case 32601:
      SetAction(26);
      return;
    default:
      return;  // 32106 and the rest: the motion stays
  }
}

// A skill without a record, or a level outside 1 to 39, ends the action before any table value is
// read.
void jObject_Player::RunRule() {
  const SkillEntry* rec = GetSkillTable().Find(m_skillId);
  if (rec == nullptr || m_skillLevel < 1 || m_skillLevel > 39) return EndAction();
  SetAction(2);
  // The table gives the extra speed and the length: a speed value of 3 gives 5.0, and a length
  // value of 4 gives 200 in m_motionParamA.
  moveSpeed = SkillLevelValue(m_skillId, 3, m_skillLevel) + 2.0f;
  m_motionParamA = SkillLevelValue(m_skillId, 2, m_skillLevel) * 50.0f;
  if (jObject_Effect* e =
          GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, m_effectKind, 1, 1))
    e->SetAction(1);
}

// The caller sets action 4 afterwards in any case, so a failed spawn or a missing record costs
// only the effect.
void jObject_Player::LandingEffects() {
  if (m_skillId == 13511 || m_skillId == 14511) {
    if (jObject_Effect* e = S::Spawn(*this, 1822)) {
      S::NoTarget(*e);
      S::Hits(*e, *this);
      S::Link(*e, *this);
      F::SkillParamF(*e) = m_skillParamF;
      e->moveSpeed = 0.0f;
      e->SetScale(1.0f);
      S::At(*e, *this, 0.0);
      // As in SpellEffects, the first target slot counts hundreds: 2 gives 200.
      F::SetRange(*e, 100 * m_targetIds[0]);
      S::RecordByte(*e, m_skillId);
    }
  } else if (m_skillId == 33105) {
    // The flight distance and the record byte come from the record: without one, nothing flies.
    const SkillEntry* rec = GetSkillTable().Find(m_skillId);
    if (rec == nullptr) return;
    if (jObject_Effect* e = S::Spawn(*this, m_effectKind)) {
      S::Link(*e, *this);
      e->moveSpeed = 20.0f;
      // The value loses its fraction before the multiplication: 2.9 gives 100, where the float
      // arithmetic in RunRule would give 145.
      F::ParamA(*e) = static_cast<int32_t>(SkillLevelValue(m_skillId, 2, m_skillLevel)) * 50;
      e->SetDirection(direction);
      e->SetPos(GetX(), GetY() - 30.0);
      S::Hits(*e, *this);
      F::SkillParamF(*e) = m_skillParamF;
      F::SkillRecordByte(*e) = rec->value7;
    }
  }
}

}  // namespace vaelmoor
