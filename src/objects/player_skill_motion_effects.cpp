// The effects skill motion 11 of another player spawns on its frames.

#include "device/sound_front_ends.h"
#include "objects/effect_steering_port.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// The slide skills' strike kind; 0 for 33505, which strikes with none.
int32_t SlideStrikeKind(int32_t skill) {
  // The caller takes 0 as "spawn nothing", so a slide skill without a case here gets no strike
  // effect.
  switch (skill) {
    case 31210:
      return 1490;
    case 32210:
      return 1491;
    case 51602:
      return 1846;
    case 52602:
      return 1848;
    case 33103:
      return 1918;
    default:
      return 0;
  }
}

}  // namespace

// Label 1 to 12 names the motion's spawns in frame order; 13 is the projectile that follows the
// dash of label 10.
void jObject_Player::SpawnMotion11Effect(int32_t label) {
  const int8_t f = direction;
  // The travel range grows from 0 at stage 1, while labels 5 and 6 use 50 times the stage: at
  // stage 3 the two are 100 and 150.
  const int32_t r50 = 50 * m_skillStage - 50;
  const auto stage = static_cast<uint8_t>(m_skillStage);
  // Labels 9, 10 and 13 each serve a pair of skills. True picks the first kind for 31111 and
  // 31410, false the second for 32111 and 32410.
  const bool thirtyOne = m_skillId == 31111 || m_skillId == 31410;
  jObject_Effect* e = nullptr;
  switch (label) {
    case 1: {
      const int32_t kind = SlideStrikeKind(m_skillId);
      // The kind is tested first, so nothing is spawned for 0.
      if (kind == 0 || (e = S::Spawn(*this, kind)) == nullptr) return;
      S::RecordByte(*e, m_skillId);
      F::SkillParamF(*e) = m_skillParamF;
      S::Hits(*e, *this);
      S::Link(*e, *this);
      F::ParamC(*e) = 2;
      e->SetDirection(f);
      e->SetLoop(0);
      e->fading = 0;
      e->SetAction(0);
      return;
    }
    case 2:
      if ((e = S::Hit(*this, m_effectKind, 0)) == nullptr) return;
      e->SetDirection(f);
      S::Hits(*e, *this);
      e->SetPos(GetX(), GetY());
      return;
    case 3:
      if ((e = S::Spawn(*this, 1787)) == nullptr) return;
      S::Link(*e, *this);
      S::Hits(*e, *this);
      e->SetDirection(f);
      F::LookA(*e) = static_cast<int8_t>(m_look5);
      F::LookB(*e) = static_cast<int8_t>(m_look4);
      return;
    case 4:
      // One effect for each of the first four target slots, with kinds 1580 to 1583. A failed
      // spawn skips its slot only.
      for (int32_t i = 0; i < 4; ++i) {
        e = S::Spawn(*this, 1580 + i);
        if (e == nullptr) continue;
        e->SetPos(x + 40.0 * f, y);
        const int16_t t = m_targetIds[static_cast<size_t>(i)];
        // The id also carries the target kind: 10025 means kind 2 with id 25, and 25 means kind 1
        // with id 25. A negative id is passed on with the player's shared target kind.
        if (t >= 10000) {
          e->targetKind = 2;
          e->targetId = static_cast<int16_t>(t - 10000);
        } else if (t >= 0) {
          e->targetKind = 1;
          e->targetId = t;
        } else {
          e->targetKind = m_targetKind;
          e->targetId = t;
        }
        S::Hits(*e, *this);
        S::Link(*e, *this);
        // The level comes from the effect's own flag byte, not from the player. A byte above 127
        // turns negative in the cast, and SkillLevelValue then gives a speed of 0.
        e->moveSpeed = SkillLevelValue(m_skillId, 3, static_cast<int8_t>(e->skillFlag));
        F::SetRange(*e, r50);
        if (static_cast<int8_t>(m_targetKind) > 0) e->SetDirection(1);
        // Runs last, when the target, speed and range of this effect are in place.
        GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y),
                                                 100.0f, 35.0f, f, *e, 500.0f);
      }
      return;
    case 5:
    case 6:
      if ((e = S::Spawn(*this, label == 5 ? 1767 : 1804)) == nullptr) return;
      // Label 6 keeps the place the spawn gave it.
      if (label == 5) e->SetPos(GetX(), GetY());
      S::NoTarget(*e);
      S::Hits(*e, *this);
      S::Link(*e, *this);
      e->alphaStep = 0.0f;
      e->moveSpeed = 0.0f;
      F::ParamA(*e) = 50 * stage;
      e->fading = 0;
      e->SetScale(1.0f);
      return;
    case 7: {
      static constexpr int32_t kRanges[3] = {14, 0, 7};
      static constexpr int32_t kOffsets[3] = {-30, 0, -55};
      const double xr = GetX();
      const double yr = GetY();
      // The three effects are stacked upward: the first is 30 behind the player and 40 below the
      // position, the second level with it and 10 above, the third 55 behind and 60 above. A
      // failed spawn leaves out only its own effect.
      for (int32_t k = 0; k < 3; ++k) {
        e = S::Hit(*this, m_effectKind2, 0);
        if (e == nullptr) continue;
        e->targetKind = m_targetKind;
        S::Hits(*e, *this);
        S::Link(*e, *this);
        e->SetAction(0);
        e->SetDirection(f);
        e->SetLoop(0);
        e->SetScale(1.0f);
        F::ParamA(*e) = kRanges[k];
        e->SetPos(xr + kOffsets[k] * f, yr - 50.0 * k + 40.0);
        F::ParamB(*e) = F::ParamA(*e);
        const int16_t t = m_targetIds[static_cast<size_t>(k)];
        // An empty slot falls back to the first target, so several effects may share it. With slot
        // 0 empty too, the id stays -1.
        e->targetId = t != -1 ? t : m_targetIds[0];
      }
      return;
    }
    case 8:
      // The sound depends on the bound effect being in view; the spawn below happens either way.
      if (m_boundEffect != nullptr && m_boundEffect->IsInView(GetObjectMapPort().GetViewRect()))
        PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
      if ((e = S::Spawn(*this, 1246)) == nullptr) return;
      S::NoTarget(*e);
      S::Hits(*e, *this);
      S::Link(*e, *this);
      e->moveSpeed = 0.0f;
      F::SetRange(*e, r50);
      e->SetDirection(1);
      // Reads the position after the dash in UpdateMotion11, so the effect appears where the dash
      // ended.
      e->SetPos(GetX() + 15.0 * f, GetY() - 90.0);
      e->SetAction(1);
      return;
    case 9:
      // The two effects of this label are independent: the second is still tried when the first
      // fails.
      if ((e = S::Spawn(*this, thirtyOne ? 1486 : 1488)) != nullptr) {
        S::Hits(*e, *this);
        S::Link(*e, *this);
        e->SetPos(GetX(), GetY());
        e->SetDirection(f);
        e->SetLoop(0);
      }
      if ((e = S::Hit(*this, thirtyOne ? 2568 : 2569)) == nullptr) return;
      S::Link(*e, *this);
      e->SetPos(GetX(), GetY());
      e->SetDirection(f);
      e->SetLoop(0);
      e->fading = 0;
      return;
    case 10:
      if ((e = S::Hit(*this, thirtyOne ? 2576 : 2577)) == nullptr) return;
      S::Link(*e, *this);
      e->SetDirection(f);
      e->fading = 0;
      return;
    case 13:
      if ((e = S::Spawn(*this, thirtyOne ? 1498 : 1499)) == nullptr) return;
      e->targetKind = m_targetKind;
      // Sent without a particular target: only the kind is passed on, even when slot 0 holds a
      // value, because UpdateMotion11 uses that slot as the dash distance.
      e->targetId = -1;
      S::Hits(*e, *this);
      S::Link(*e, *this);
      e->fading = 0;
      return;
    case 11:
      // This label only plays a sound at the player and spawns no effect.
      S::Sound3D(*this, 1661, "sound/Skill_Effect/Skill_2ML_11.wav");
      return;
    case 12:
      if ((e = S::Spawn(*this, 1920)) == nullptr) return;
      // Fixed at one hit, where the other labels that set hits take them from the player.
      F::HitCount(*e) = 1;
      S::Link(*e, *this);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
