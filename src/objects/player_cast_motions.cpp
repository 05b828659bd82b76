// The lock reactions, casts, rest and channel motions of another player (motions 15 to 19, 21 to
// 23, 30 and 31).

#include <cstdlib>

#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// The effect id of a rest particle for the rest kind; 0 for none.
int32_t RestEffect(const jObject_Player& p) {
  // The soul form is tested first and knows just ids 103 and 108; any other id in that form gives
  // no particle.
  const int32_t id = p.m_skillId;
  if (p.m_soulForm != 0) return id == 103 ? 2203 : (id == 108 ? 2521 : 0);
  if (id == 3) return 2203;
  if (id >= 51101 && id <= 51601 && id % 100 == 1) return 2748;
  if (id >= 52101 && id <= 52601 && id % 100 == 1) return 2749;
  if (id >= 53101 && id <= 53501 && id % 100 == 1) return 2755;
  // This band must come before the general rule below, which its ids would match too: 23204 gives
  // 2525 here, while 24104 has the digits 2 and 4 in the right places and gives 2521 below.
  if (id >= 23104 && id <= 23504 && id % 100 == 4) return 2525;
  if (id / 10000 % 10 == 2 && id % 10 == 4) return 2521;
  return 0;
}

}  // namespace

// The idle skill level is 1, not 0. Callers that still need the skill id or effect kind must read
// them before this call.
void jObject_Player::ClearSkill() {
  m_skillId = 0;
  m_skillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
}

// Motion 0 is set while the skill fields still hold their values; `ClearSkill` comes after it.
void jObject_Player::StopAndStand() {
  m_slideSpeed = 0.0f;
  moveSpeed = 0.0f;
  m_sliding = 0;
  m_lockState = 0;
  SetAction(0);
  ClearSkill();
}

// A player in air state 1 or 6 that still has speed goes to motion 4; otherwise the motion is
// chosen anew. Either choice replaces the motion 0 that `StopAndStand` may have set just before.
void jObject_Player::ReleaseLock() {
  m_lockStateB = 0;
  if ((m_airState == 1 || m_airState == 6) && speed > 0.0f) {
    SetAction(4);
  } else {
    ChooseMoveMotion();
  }
}

void jObject_Player::AuraBursts() {
  if (IsLoop() == 0) SetLoop(1);
  struct Check {
    int32_t index;
    uint8_t look;
    float scale;
  };
  // The look byte can match one row at most, and that row also needs its own count above 0: look 2
  // with `m_auraCounts[2]` at 1 gives a burst of scale 1.5.
  for (const Check& c : {Check{0, 0, 2.0f}, Check{1, 1, 2.0f}, Check{2, 2, 1.5f}}) {
    if (m_auraBurstPending == 0) return;
    if (m_auraCounts[static_cast<size_t>(c.index)] <= 0 || m_look3 != c.look) continue;
    // The request is cleared before the spawn, so a failed spawn is not tried again on the next
    // update.
    m_auraBurstPending = 0;
    jObject_Effect* e = S::Spawn(*this, m_effectKind);
    if (e == nullptr) continue;
    e->SetScale(c.scale);
    e->SetPos(GetX() + direction * 100.0, GetY());
    S::Hits(*e, *this);
    e->moveSpeed = 0.0f;
    S::Link(*e, *this);
    e->SetDirection(direction);
  }
}

bool jObject_Player::TurningSlide() {
  const float v = m_slideSpeed - 0.3f;
  moveSpeed = v > 0.0f ? v : 0.0f;
  // The turn waits for the slide to stop and happens once, as its pending flag is cleared with it.
  // Stance 39 set here is one of the two for which `EndMotion12` zeroes the move speed.
  if (moveSpeed <= 0.0f && m_turnEffectPending != 0) {
    moveSpeed = 0.0f;
    SetDirection(static_cast<int8_t>(-direction));
    m_turnEffectPending = 0;
    m_stanceKind = 39;
    m_stanceTimer = 40;
    GetSkillEffectSpawnPort().AttachEffectToPlayerB(*this, LoadEffectSprite(2916),
                                                    GetEffectSprite(2916), 2916, 0, 0);
  }
  m_slideSpeed = RoundTenth(moveSpeed);
  if (m_slideSpeed > 0.0f) return false;
  m_slideSpeed = 0.0f;
  m_sliding = 0;
  m_lockState = 0;
  return true;
}

void jObject_Player::UpdateMotion15() {
  AuraBursts();
  // A sliding lock is released by the end of its slide; the other branches act on the first update
  // that reaches them.
  if (m_lockState != 0 && m_sliding != 0) {
    if (TurningSlide()) ReleaseLock();
  } else if (m_lockState != 0) {
    // React mode 3 drops the skill but keeps the lock and the motion, so something else has to end
    // them.
    if (m_reactMode == 3) {
      ClearSkill();
    } else {
      StopAndStand();
      ReleaseLock();
    }
  } else if ((m_reactMode == 1 || m_reactMode == 2) && speed <= 0.0f) {
    m_slideSpeed = 0.0f;
    m_sliding = 0;
    m_lockState = 0;
    ClearSkill();
    m_lockStateB = 0;
  } else {
    StopAndStand();
    ReleaseLock();
  }
}

void jObject_Player::UpdateMotion16() {
  AuraBursts();
  const int32_t skill = m_skillId;
  if (m_lockState != 0 && m_sliding != 0) {
    if (!TurningSlide()) return;
    m_lockState = 0;
    ReleaseLock();
    // This must follow the release: with an aura count above 0 the player is put in motion 0 over
    // the motion `ReleaseLock` has just chosen.
    if (m_auraCounts[0] > 0 || m_auraCounts[1] > 0 || m_auraCounts[2] > 0) StopAndStand();
  } else if (m_lockState != 0) {
    // At step 23 these five skills hold the lock after the slide, so the update ends without
    // touching motion or skill.
    const bool held = m_actionStep == 23 && (skill == 10509 || skill == 13511 || skill == 11509 ||
                                             skill == 14511 || skill == 33105);
    if (held) return;
    StopAndStand();
    ReleaseLock();
  } else if (skill == 31506 || skill == 32506) {
    // The release waits until `m_frameValues[0]` has reached 0; until then nothing but the aura
    // burst runs.
    if (m_frameValues[0] != 0) return;
    // These two stand without a release, and keep the move speed they have.
    m_slideSpeed = 0.0f;
    m_sliding = 0;
    m_lockState = 0;
    SetAction(0);
    ClearSkill();
  } else {
    StopAndStand();
    ReleaseLock();
  }
}

// Empties the target slots with -1, the value `BladeTarget` reads as no target. The action step
// and skill stage are left alone, so `UpdateMotion18` clears the stage itself.
void jObject_Player::ClearCast() {
  m_holdState = 0;
  m_spawnMode = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_hitCount = 0;
  ClearSkill();
}

void jObject_Player::UpdateMotion17() {
  PlayOnce(*this);
  if (IsFirstFrame() && GetDelay() == 3 && (m_skillId == 10306 || m_skillId == 11306)) {
    GetParticleEmitPort().Emit(1015, LoadEffectSprite(2038), GetEffectSprite(2038), 0,
                               static_cast<float>(GetX()), static_cast<float>(GetY()), 1, 0.0f,
                               layer, 0, 0, 0.0f, 0.0f, GetAngle(), 0.7f, direction, 0);
    S::Sound3D(*this, 119, "sound/Skill_Effect/Skill_D_4.wav");
  }
  if (!PlayedToEnd(*this)) return;
  // With the soul hold on, such a skill stays at its last frame with its cast fields intact, and
  // the test repeats on each update.
  if (IsMusaSkillId(m_skillId) && m_soulHold != 0) return;
  ClearCast();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion18() {
  PlayOnce(*this);
  if (!PlayedToEnd(*this)) return;
  const int32_t skill = m_skillId;
  const bool cast = skill == 10308 || skill == 13309 || skill == 11308 || skill == 14309;
  if (cast || skill == 115) {
    const auto hx = static_cast<int32_t>(GetX());
    const auto hy = static_cast<int32_t>(GetY());
    // The effect kind has to be read here, before `ClearCast` sets it to 0 further down.
    if (jObject_Effect* h = GetSkillEffectSpawnPort().SpawnHitEffect(GetServerId(), m_effectKind,
                                                                     hx, hy, 1, layer, 0, 1)) {
      F::FromShadow(*h) = m_isShadow;
      h->SetAction(1);
    }
    // Set for these skills even when the hit effect could not be made.
    m_stateByte = 1;
  }
  ChooseMoveMotion();
  ClearCast();
  m_skillStage = 0;
}

void jObject_Player::UpdateMotion19() {
  if (IsLoop() == 0) SetLoop(1);
  // Fishing, or both omok seats being taken, starts the motion over and leaves out the rest
  // particles.
  if (m_fishingState > 0 || (m_omokSeatA != -1 && m_omokSeatB != -1)) {
    RewindMotion();
  } else if (GetDelay() == 1) {
    const int32_t effect = RestEffect(*this);
    if (effect != 0) {
      // One particle in four is calm and rises at 0.5 instead of 2.0. The plain effect switches
      // between ids 2203 and 2224 for this; the others switch frames, 0 to 3 for calm and 4 to 6
      // otherwise.
      const bool calm = std::rand() % 4 == 0;
      const bool plain = effect == 2203;
      const int32_t id = plain ? (calm ? 2203 : 2224) : effect;
      const int32_t frameIndex = plain ? 0 : (calm ? std::rand() % 4 : std::rand() % 3 + 4);
      const int32_t spread = plain ? 40 : 80;
      // A spread of 40 gives offsets from -20 to 19, and one of 80 gives -40 to 39.
      const double px = GetX() + std::rand() % spread - spread / 2;
      const double py = GetY() - std::rand() % 50;
      GetParticleEmitPort().Emit(1010, LoadEffectSprite(id), GetEffectSprite(id), frameIndex,
                                 static_cast<float>(px), static_cast<float>(py), 1, -1.0f,
                                 plain ? layer : 0, 0, 0, 0.0f, calm ? 0.5f : 2.0f, 0.0f, 1.0f, 1,
                                 0);
    }
  }
  // Cleared on each update, so no slide or lock lasts while the player rests.
  m_slideSpeed = 0.0f;
  m_sliding = 0;
  m_lockState = 0;
}

void jObject_Player::UpdateMotion21() {
  PlayOnce(*this);
  if (!PlayedToEnd(*this)) return;
  EndAction();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion22() {
  PlayOnce(*this);
  // The end test is not reached while the slide lasts, so a motion that has played out still waits
  // for it.
  if (m_sliding != 0) return SlideDecay(0.5f);
  if (!PlayedToEnd(*this)) return;
  // Step 35 goes on to motion 12 without `EndAction`, so the skill is still set for that motion.
  // Two of its skills change the effect kind on the way.
  if (m_actionStep == 35) {
    SetAction(12);
    if (m_skillId == 31604) m_effectKind = 1833;
    if (m_skillId == 32607) m_effectKind = 1844;
    return;
  }
  EndAction();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion23() {
  PlayOnce(*this);
  // The slide decays here without holding the motion back, unlike in motions 22, 30 and 31.
  SlideDecay(0.5f);
  const int32_t skill = m_skillId;
  if (GetFrame() == 2 && GetDelay() == 1 && m_actionStep == 17) SetAction(27);
  if ((skill == 13507 || skill == 14507) && GetFrame() == 4 && GetDelay() <= 1) {
    if (jObject_Effect* e = S::Spawn(*this, 1802)) {
      e->SetPos(static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY()));
      e->targetKind = m_targetKind;
      e->targetId = -1;
      S::Hits(*e, *this);
      S::Link(*e, *this);
    }
  }
  // The flight distance comes from the skill's record: without one the step ends.
  if (skill == 33102 && GetFrame() == 4 && GetDelay() == 2 &&
      GetSkillTable().Find(skill) != nullptr) {
    if (jObject_Effect* e = S::Spawn(*this, 1917)) {
      const auto v = static_cast<int32_t>(SkillLevelValue(skill, 2, m_skillLevel));
      // A level value of 6 gives 300; a value of 0 leaves the parameter as the spawn set it.
      if (v != 0) F::ParamA(*e) = v * 50;
      e->SetPos(GetX(), GetY() - 30.0);
      e->moveSpeed = 20.0f;
      // The effect faces against the player: direction 1 gives -1, anything else gives 1.
      e->SetDirection(static_cast<int8_t>(direction == 1 ? -1 : 1));
      S::NoTarget(*e);
      S::Hits(*e, *this);
      S::Link(*e, *this);
    }
  }
  if (!PlayedToEnd(*this)) return;
  // Step 36 passes to motion 13 with the skill and target kept, so `EndAction` must not run before
  // it.
  if (m_actionStep == 36) {
    SetAction(13);
    return;
  }
  EndAction();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion30() {
  PlayOnce(*this);
  if (m_sliding != 0) return SlideDecay(0.5f);
  if (!PlayedToEnd(*this)) return;
  EndAction();
  ChooseMoveMotion();
}

void jObject_Player::UpdateMotion31() {
  PlayOnce(*this);
  const int32_t skill = m_skillId;
  if (skill == 32502) {
    // The hold value picks the target slot: 19 takes slot 0, 10 takes slot 1 and 1 takes slot 2.
    // Other values shoot nothing. Nothing here changes the value, so one shot a slot depends on it
    // moving on between updates.
    const int32_t hold = m_frameValues[1];
    const int32_t slot = hold == 19 ? 0 : (hold == 10 ? 1 : (hold == 1 ? 2 : -1));
    if (slot >= 0) {
      int32_t kind = 0;
      int16_t id = -1;
      S::ProjectileTarget(*this, slot, &kind, &id);
      SpawnSkillEffect(kind, id, static_cast<int32_t>(GetX() + direction * 40.0),
                       static_cast<int32_t>(GetY() - 35.0), false, 0, 0);
    }
  }
  // The bolt's power comes from the skill's record: without one the step ends.
  if ((skill == 31511 || skill == 32511) && GetFrame() == 1 && GetDelay() == 1) {
    if (const SkillEntry* rec = GetSkillTable().Find(skill)) {
      if (jObject_Effect* e = S::Spawn(*this, skill == 31511 ? 1535 : 1539)) {
        e->SetPos(static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY() - 35.0));
        F::SkillRecordByte(*e) = rec->value7;
        F::SkillParamF(*e) = SkillLevelValue(skill, 3, m_skillLevel);
        e->targetKind = m_targetKind;
        e->targetId = -1;
        S::Hits(*e, *this);
        S::Link(*e, *this);
      }
    }
  }
  // This comes after the spawns, so projectiles and bolts can leave during a slide while the end
  // of the motion waits.
  if (m_sliding != 0) return SlideDecay(0.5f);
  if (!PlayedToEnd(*this)) return;
  // Step 21 starts the same motion again instead of ending it, with skill and target kept.
  if (m_actionStep == 21) {
    SetAction(31);
    return;
  }
  EndAction();
  ChooseMoveMotion();
}

}  // namespace vaelmoor
