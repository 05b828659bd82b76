// Motions 25 and 26: the hidden fall of the diving skills and the landing that ends them.

#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

// Both motions keep the character hidden while a diving skill plays out. UpdateHiddenFallMotion
// spawns the skill's effects during the fall and, once m_airState is 0, switches to motion 26.
// UpdateSkillMotion26 then plays that motion and calls FinishLanding, which frees the skill and
// picks the next move motion. The effect kinds are zeroed once used, and relay moves go out only
// when an effect was really spawned.
constexpr int16_t kNoTarget = -1;  // 65535 as a 16-bit id

}  // namespace

void jObject_MyPlayer::FinishLanding() {
  // The skill is cleared before the move motion is chosen, so the choice is made with no dive in
  // use.
  ClearSkillInUse(false);
  ChooseMoveMotion();
  // Only a value of 0 is raised to 1; any other value is kept.
  if (m_bFloorCheck == 0) m_bFloorCheck = 1;
}

void jObject_MyPlayer::UpdateHiddenFallMotion() {
  HideSelf();
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  const double px = GetX();
  const double py = GetY();
  const int8_t f = GetDirection();
  const auto link = [this](jObject_Effect& e) {
    // Skill and level are read when the link is made, so it has to run before either field is
    // reset.
    e.SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  };
  // A still effect of the skill: no travel, no speed, the step's hit count.
  const auto still = [this, &link](jObject_Effect& e) {
    e.fxState = static_cast<int8_t>(m_hitCount);
    e.moveSpeed = 0.0f;
    link(e);
    e.workA = 0;
  };

  if (m_nUseSkillId == 33209) {
    // The afterimage left on every frame of the dive, fading out.
    if (jObject_Effect* e = spawner.SpawnHitEffect(GetServerId(), 2757, static_cast<int32_t>(px),
                                                   static_cast<int32_t>(py), f, layer, 0, 1)) {
      e->fading = 1;
      e->alphaStep = -10.0f;
    }
  }
  // The frame and delay test picks one moment of the motion, unlike the afterimage above, which
  // has no such test.
  if (m_nUseSkillId == 53402 && GetFrame() == 0 && GetDelay() == 7) {
    if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1960, m_skillId, 1)) {
      e->SetPos(px, py);
      still(*e);
      e->alphaStep = 0.0f;
      e->fading = 1;
    }
  }
  if (m_nUseSkillId == 53505) {
    if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1887, m_skillId, 1)) {
      e->SetPos(px, py);
      // The target is taken from the fourth slot of m_targetIds, with the shared target kind.
      SkillEffectFields::SetTarget(*e, m_targetKind, m_targetIds[3]);
      // If the skill has no table entry, the effect still spawns and keeps the values it already
      // had in these two fields.
      if (const SkillEntry* r = GetSkillTable().Find(m_nUseSkillId)) {
        e->fxFloatA = jObject_Player::SkillLevelValue(m_nUseSkillId, 4, m_cUseSkillLevel);
        e->ailmentKind = r->value7;
      }
      still(*e);
    }
    m_effectKind = 0;
    // This skill goes to motion 26 in the same tick, whether or not it is still in the air.
    SetAction(26);
  }

  if (m_airState == 0) {
    // The copy is needed because m_nUseSkillId may be zeroed just below, while the later tests
    // still ask which skill landed.
    const int32_t skill = m_nUseSkillId;
    if (skill == 13108 || skill == 53505 || skill == 14108 || skill == 53402) {
      // Their landing only plays out: motion 26 places nothing for them.
      m_nUseSkillId = 0;
      m_cUseSkillLevel = 1;
    }
    SetAction(26);
    SetSpeed(0.0f);
    if (skill == 33209) {
      if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, m_effectKind, m_skillId, 1)) {
        e->targetKind = 0;
        e->targetId = kNoTarget;
        e->SetPos(px, py);
        still(*e);
        SendRelayMove();
      }
      // Cleared even when the spawn gave nothing, so the landing effect is not carried into a
      // later step.
      m_effectKind = 0;
    }
    if (skill == 10411) {
      if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, m_effectKind2, m_skillId, 1)) {
        e->targetId = kNoTarget;
        e->targetKind = 0;
        still(*e);
        e->SetScale(1.2f);
        // Placed 60 units ahead in the facing direction: at x 500 facing left it lands at 440.
        e->SetPos(px + 60.0 * f, py);
        SendRelayMove();
      }
      m_effectKind2 = 0;
    }
  }

  if (!PlayedToEnd(*this)) return;
  // A fall longer than the motion starts it over; once on the ground, its end finishes the
  // landing.
  if (m_airState != 0) {
    RewindMotion();
  } else {
    FinishLanding();
  }
}

void jObject_MyPlayer::UpdateSkillMotion26() {
  HideSelf();
  // Only this skill places its effect in motion 26; the others just play the motion to its end.
  if (m_nUseSkillId == 32601) {
    if (jObject_Effect* e =
            GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, m_effectKind, m_skillId, 1)) {
      e->targetId = kNoTarget;
      e->targetKind = 0;
      e->SetPos(GetX() + 60.0 * GetDirection(), GetY());
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->moveSpeed = 0.0f;
      e->SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
      e->workA = 0;
      SendRelayMove();
    }
    m_effectKind = 0;
  }
  if (PlayedToEnd(*this)) FinishLanding();
}

}  // namespace vaelmoor
