// Motion 10: the wind-up of every skill. At the end of its animation the skill step picks the
// next motion and the effects of that moment.

#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

}  // namespace

// The result can be null, so callers test it before setting fields.
jObject_Effect* jObject_MyPlayer::AttachListedEffect(int32_t kind) {
  return GetSkillEffectSpawnPort().AttachEffectToMyPlayerList(*this, LoadEffectSprite(kind),
                                                              GetEffectSprite(kind), kind, 0, 1);
}

// Does almost nothing until the last frame has run out, then lets m_actionStep choose the next
// motion once. A case that leaves the motion unchanged keeps the character on the last frame, and
// the switch is entered again on the next update.
void jObject_MyPlayer::UpdateSkillWindUpMotion() {
  HideSelf();
  // Step 17 does not wait for the end of the animation. It leaves on the first frame, and the
  // release motion passes it on to motion 12 in the same way.
  if (IsFirstFrame() && GetDelay() == 1 && m_actionStep == 17) {
    SetAction(11);
    StartBraking(5.0f);
  }
  // While this state is above 0 the wind-up is held and no step is chosen.
  if (m_fishingState > 0) return;
  if (!IsLastFrame() || GetDelay() > 0) return;

  const int32_t skill = m_nUseSkillId;
  // A copy, so the tests and spawns below still see the old kind after a case has cleared
  // m_effectKind.
  const int32_t a = m_effectKind;
  const double px = GetX();
  const double py = GetY();
  const int8_t f = GetDirection();
  const uint8_t stepByte = static_cast<uint8_t>(m_wActionStep);
  const bool mapView = GetObjectMapPort().HasMapView();
  // The air stop of steps 13 and 31: the character counts as in the air.
  const auto liftOff = [this] {
    moveSpeed = 0.0f;
    m_bAirborne = 1;
    m_airState = 1;
    m_nSentActState = 1;
  };

  switch (m_actionStep) {
    case 1:
      if (skill == 10111 || skill == 11511) {
        // The charge decides: at 0 frames the skill is released, at 15 the charge effect appears
        // and the wind-up is held. Any other count just waits on the last frame.
        if (m_nChargeFrames == 0) {
          if (jObject_Effect* e = SpawnBoundEffect(1325)) {
            F::SetRange(*e, 0);
            e->SetScale(1.0f);
          }
          SetAction(11);
        } else if (m_nChargeFrames == 15) {
          if (jObject_Effect* e = SpawnBoundEffect(a)) {
            F::SetRange(*e, 0);
            e->SetScale(1.0f);
            e->SetDirection(1);
          }
          m_effectKind = 0;
        }
      } else if (skill == 31110 || skill == 32110) {
        SetAction(11);
      } else {
        SetAction(11);
        // In every case of this switch the frame hold is set after SetAction, so it applies to the
        // motion just chosen.
        if (a == 1251) SetFrameHold(4, 14);
      }
      break;
    case 2:
      if (skill == 13110 || skill == 14109) {
        if (jObject_Effect* e = SpawnBoundEffect(1806)) {
          e->workA = stepByte * 50;
          e->fading = 0;
          e->alphaStep = 0.0f;
          e->SetScale(1.0f);
        }
      }
      SetAction(12);
      if (a == 1233) SetFrameHold(4, 14);
      if (a == 1245) SetFrameHold(4, 10);
      break;
    case 3:
      if (skill == 8 || skill == 9 || skill == 10) {
        // The equipped item picks the motion, read from slot 17 in soul form and from slot 0
        // otherwise. Item 7935000 leads to motion 29, 8045000 to 11, and an item outside the three
        // bands to 13.
        const int32_t w = GetPlayerOwnStatePort().EquippedItemId(m_soulForm != 0 ? 17 : 0);
        if (InBand(w, 7930011, 7939999)) {
          SetAction(29);
        } else if (InBand(w, 8040000, 8049999) || InBand(w, 18040000, 18049999)) {
          SetAction(11);
        } else {
          SetAction(13);
        }
        break;
      }
      if (skill == 105) StartBraking(3.0f);
      SetAction(13);
      if (a == 1282 || a == 1295) SetFrameHold(3, 20);
      break;
    case 4:
    case 10:
    case 14:
    case 41:
    case 42:
      SetAction(12);
      break;
    case 5:
      if (skill != 33204) EmitCastFlash();
      // Slot 0 holds the distance to step. If the step fails, the motion stays as it is and the
      // step is tried again on the next update.
      if (StepForward(static_cast<int16_t>(m_targetIds[0]))) SetAction(13);
      break;
    case 6:
      SetAction(22);
      if (a == 1310 || a == 1313) SetFrameHold(2, 4);
      if (a == 1238) SetFrameHold(2, 20);
      if (a == 2509 || a == 2511) SetFrameHold(2, 40);
      break;
    case 7:
      if (skill == 106) StartBraking(3.0f);
      SetAction(23);
      if (skill == 31110 || skill == 32110) SetFrameHold(4, 5);
      break;
    case 8:
      moveSpeed = 0.0f;
      SetAction(12);
      break;
    case 9:
    case 24:
    case 26:
    case 27:
    case 29:
    case 30:
    case 34:
    case 40:
      // These steps share the release motion and part ways at its end: 9 goes on to 12, 24 to 31
      // and 40 to 13.
      SetAction(11);
      break;
    case 11:
      // Skill 33304 needs the release motion because its effect is spawned there.
      SetAction(skill == 33304 ? 11 : 27);
      break;
    case 12:
      SetAction(21);
      if (IsOneOf(skill, {13408, 14208, 14408})) {
        if (jObject_Effect* e = AttachListedEffect(2727)) {
          F::SetRange(*e, stepByte);
          e->alphaStep = 0.0f;
          e->fading = 0;
          e->SetDirection(f);
          e->SetPos(px, py);
          e->moveSpeed = 0.0f;
          e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
        }
        if (jObject_Effect* e = SpawnOwnHitEffect(a)) {
          e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
          e->SetPos(px, py);
          e->SetDirection(f);
          e->SetLoop(0);
          e->fading = 0;
        }
      } else if (skill == 33409) {
        if (jObject_Effect* e = SpawnBoundEffect(1957)) {
          e->fxFloatA = m_fSkillValue;
          if (const SkillEntry* r = GetSkillTable().Find(skill)) e->ailmentKind = r->value7;
          e->SetScale(1.0f);
          e->SetPos(px, py);
          // Slot 0 is a range in hundreds here: 3 gives 300.
          F::SetRange(*e, m_targetIds[0] * 100);
        }
      }
      break;
    case 13:
      // Comes before the skill tests, so a skill that matches none of the branches below is
      // stopped in the air as well.
      liftOff();
      if (skill == 10411 || skill == 11411) {
        SetAction(26);
        if (jObject_Effect* e = SpawnBoundEffect(m_effectKind2)) {
          e->SetScale(1.0f);
          e->SetPos(px + f * 60, py);
        }
        SetSpeed(0.0f);
        m_bFloorCheck = 0;
        // Cleared after the spawn, which reads the member itself and not a copy.
        m_effectKind2 = 0;
      } else if (skill == 13409 || skill == 14409) {
        if (jObject_Effect* e = AttachListedEffect(1813)) {
          e->alphaStep = 0.0f;
          e->targetId = -1;
          e->targetKind = 0;
          e->fading = 0;
          e->SetDirection(f);
          e->SetPos(px, py);
          e->moveSpeed = 0.0f;
          e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
          e->workA = 0;
          e->SetScale(1.0f);
        }
        SetAction(26);
        if (jObject_Effect* e = SpawnBoundEffect(m_effectKind2)) {
          e->workA = stepByte * 50;
          e->SetScale(1.0f);
          // The effect stands as far ahead as its own distance: a step byte of 3 gives 150 for
          // both, or -150 in x when facing left.
          e->SetPos(px + f * stepByte * 50, py);
        }
        SetSpeed(0.0f);
        m_bFloorCheck = 0;
        m_effectKind = 0;
        m_effectKind2 = 0;
      } else if (skill == 32401) {
        SetAction(26);
        if (jObject_Effect* e = SpawnBoundEffect(a)) {
          e->SetPos(px, py);
          e->SetScale(2.0f);
          e->workA = 0;
        }
        m_effectKind = 0;
      } else if (skill == 32601) {
        SetAction(26);
      } else if ((skill == 53505 || skill == 53402) && mapView) {
        m_bTrailOn = 0;
        SetAction(25);
      } else if ((skill == 13108 || skill == 14108) && mapView) {
        SetAction(25);
        m_bTrailOn = 0;
        SetSpeed(60.0f);
        if (jObject_Effect* e =
                GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, 1573, m_skillId, 1)) {
          F::SetTarget(*e, m_targetKind, m_targetIds[3]);
          e->SetPos(px, py);
          e->fxState = static_cast<int8_t>(m_hitCount);
          e->moveSpeed = 0.0f;
          e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
          e->workA = 0;
        }
        m_effectKind = 0;
      } else if (skill == 33209) {
        SetAction(25);
        if (mapView) {
          if (jObject_Effect* e = SpawnOwnHitEffect(2756, f)) {
            e->fading = 1;
            e->alphaStep = -10.0f;
          }
          // The step follows the floors for the distance in slot 0 plus 35. Then 170 is taken off
          // the height, because y grows downwards and the character has to end up above the floor.
          const ObjectFloorStep d =
              GetObjectMapPort().StepOnFloors(px, py + 1.0, f, m_targetIds[0] + 35, true);
          MoveWithBlockers(d.dx, d.dy - 170.0);
        }
      }
      // Any other skill (32106 among them) stays stopped on the last frame.
      break;
    case 15: {
      const int32_t level = m_cUseSkillLevel;
      // A missing record or a level outside 1 to 39 gives the skill up instead of dashing with
      // speeds that have no table entry.
      if (GetSkillTable().Find(skill) != nullptr && level >= 1 && level <= 39) {
        SetAction(2);
        moveSpeed = jObject_Player::SkillLevelValue(skill, 3, level) + 2.0f;
        // Level value 2 counts in units of 50: 6 gives a dash of 300.
        m_fDashDistance = jObject_Player::SkillLevelValue(skill, 2, level) * 50.0f;
        if (jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, a, 1, 1))
          e->SetAction(1);
      } else {
        ClearSkillInUse(false);
      }
      break;
    }
    case 16:
      SetAction(27);
      SetSpeed(-13.0f);
      break;
    case 18:
      // This skill makes no step here; its forward step follows at the end of the release motion,
      // where step 18 is handled again. Skills 51203 and 33104 step in both places.
      if (skill == 33507) {
        m_effectKind = 1879;
        SetAction(11);
      } else if (skill == 51203) {
        if (StepForward(m_targetIds[0])) {
          SetAction(11);
          StartBraking(2.5f);
        }
      } else if (skill == 33104) {
        if (StepForward(m_targetIds[0])) {
          if (jObject_Effect* e =
                  GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, 1919, m_skillId, 1)) {
            e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
            e->fxState = 1;
            // Asked for after StepForward, so the effect appears at the new place, 10 pixels
            // lower. px and py still hold the old one.
            e->SetPos(GetX(), GetY() + 10.0);
          }
          SetAction(11);
          StartBraking(2.5f);
        }
      } else {
        EmitCastFlash();
        if (StepForward(m_targetIds[0])) {
          SetAction(12);
          StartBraking(2.0f);
        }
      }
      break;
    // Leaves the motion alone; the release motion sets this step when it goes straight to motion
    // 12.
    case 19:
      break;
    case 20:
      SetAction(30);
      break;
    case 21:
      SetAction(29);
      if (skill == 32504) SetFrameHold(2, 20);
      if (skill == 31504) SetFrameHold(0, 12);
      break;
    case 22:
      // The value is cut to a whole number before it is multiplied: 3.9 gives 150, not 195.
      SetAction(31);
      if (skill == 32502) SetFrameHold(1, 20);
      break;
    case 23:
      if (skill == 13511 || skill == 14511) {
        if (jObject_Effect* e = SpawnBoundEffect(1822)) {
          e->fxFloatA = m_fSkillValue;
          e->SetScale(1.0f);
          e->SetPos(px, py);
          F::SetRange(*e, m_targetIds[0] * 100);
        }
      } else if (skill == 33105) {
        const SkillEntry* r = GetSkillTable().Find(skill);
        if (jObject_Effect* e =
                GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, a, m_skillId, 1)) {
          // Without the record the level table reads 0 and the hit parameter stays the spawner's.
          e->workA =
              static_cast<int32_t>(jObject_Player::SkillLevelValue(skill, 2, m_cUseSkillLevel)) *
              50;
          e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
          e->moveSpeed = 20.0f;
          e->SetDirection(f);
          e->SetPos(px, py - 30.0);
          e->fxState = static_cast<int8_t>(m_hitCount);
          e->fxFloatA = m_fSkillValue;
          if (r != nullptr) e->ailmentKind = r->value7;
        }
      }
      SetAction(4);
      break;
    case 25:
      SetAction(16);
      StartBraking(5.0f);
      SetFrameHold(0, 15);
      // The step is used up, so later motions don't find 25 there.
      m_actionStep = 0;
      break;
    case 28:
      SetAction(16);
      break;
    case 31:
      if (skill == 53505) {
        SetAction(25);
        break;
      }
      // Kind 2669 keeps the character's speed and ground state; the other kinds stop it in the
      // air.
      if (a != 2669) liftOff();
      if (jObject_Effect* e = SpawnOwnHitEffect(a)) {
        e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
        e->SetPos(px, py);
        e->SetDirection(f);
        e->SetLoop(0);
        e->fading = 0;
      }
      SetAction(4);
      break;
    case 32:
    case 33: {
      jObject_Effect* hit = GetSkillEffectSpawnPort().SpawnHitEffect(
          GetServerId(), a, static_cast<int32_t>(px), static_cast<int32_t>(py), 1, layer, 0, 1);
      jObject_Effect* second = SpawnBoundEffect(m_effectKind2);
      // Both effects get the same scale, direction and place 60 pixels ahead, but just the hit
      // effect is bound to the skill. Either may be null without holding back the other.
      for (jObject_Effect* e : {hit, second}) {
        if (e == nullptr) continue;
        if (e == hit) BindSkillEffect(e);
        e->SetScale(1.0f);
        e->workA = 0;
        e->SetDirection(f);
        e->SetPos(px + f * 60, py);
      }
      // Step 32 goes on to motion 12 and step 33 to 30. The kinds are cleared afterwards so that
      // they are not spawned again from these fields.
      SetAction(m_actionStep == 32 ? 12 : 30);
      m_effectKind = 0;
      m_effectKind2 = 0;
      break;
    }
    case 35:
      // Motion 22 recognises step 35 at its end and goes on to 12. Step 36 does the same through
      // motion 23, which leads to the strike.
      SetAction(22);
      break;
    case 36:
      SetAction(23);
      break;
    default:
      // A riding character starts motion 10, this wind-up, over again; on foot the strike follows
      // directly.
      SetAction(m_riding != 0 ? 10 : 13);
      break;
  }
}

}  // namespace vaelmoor
