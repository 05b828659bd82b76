// Frame codes 1201 and 1202 of another player: the skill-effect frame and the follow-up frame.

#include "device/sound_front_ends.h"
#include "objects/effect_steering_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

constexpr const char* kSoulCastSound = "sound/Skill_Effect/Skill_D_10_1.wav";

}  // namespace

// The skill id decides which path runs. The three-shot skills return first, soul warrior ids not
// ending in 0 go to RunSoulWarriorSkill, and the rest spawn one effect of m_effectKind and then
// one of m_effectKind2.
void jObject_Player::RunSkillEffectFrame() {
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  auto spawn = [&](int32_t kind) {
    return spawner.SpawnPlayerSkillEffect(*this, kind, m_attackSkillId, 1);
  };
  // The cast makes kind bytes from 128 up negative, so 255 counts as -1 and leaves the facing
  // alone.
  auto faceTarget = [&](jObject_Effect& e) {
    if (static_cast<int8_t>(m_targetKind) > 0) e.SetDirection(1);
  };
  // Steers from the player's own position and facing. Callers run it last, once the effect has its
  // place, target, speed and range.
  auto home = [&](jObject_Effect& e) {
    GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                             35.0f, direction, e, 500.0f);
  };
  const int32_t f = direction;
  const int32_t stage = m_skillStage;
  const int32_t r50 = 50 * stage - 50;

  // Emitted ahead of the skill branches, so it also shows for the skills that return early below.
  if (m_soulForm == 0) {
    GetParticleEmitPort().Emit(1009, LoadEffectSprite(2202), GetEffectSprite(2202), 0,
                               static_cast<float>(x), static_cast<float>(y), 1, 0.0f, layer, 0, 0,
                               0.0f, 0.0f, 0.0f, 1.0f, direction, 0);
  }

  if (m_skillId == 10312 || m_skillId == 11312) {
    for (int32_t i = 0; i < 3; ++i) {
      jObject_Effect* e = spawn(m_effectKind2);
      // A failed spawn drops this shot only; the others are still tried.
      if (e == nullptr) continue;
      e->SetPos(x + 30.0 * f, y + 15.0);
      TargetEffect(*e, 0);
      F::HitCount(*e) = 1;
      // Must come after TargetEffect, which writes the target kind as well and would undo it.
      e->targetKind = 0;  // the shot flies straight
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->moveSpeed = 8.0f;
      // The shots reach one, two and three thirds of 60 percent of the stage range: at stage 4
      // (150) they get 30, 60 and 90. Dividing by 3.0 matters, since whole-number division would
      // give the first two a range of 0.
      F::SetRange(*e, static_cast<int32_t>(r50 * ((i + 1) / 3.0) * 6.0 / 10.0));
      faceTarget(*e);
      home(*e);
    }
    return;
  }
  if (IsMusaSkillId(m_skillId) && m_skillId % 10 != 0) return RunSoulWarriorSkill();

  // A null here skips this effect only; the second one below is still spawned.
  if (jObject_Effect* e = spawn(m_effectKind)) {
    const double side = f == 1 ? 30.0 : -30.0;
    e->SetPos(x + side, y - 35.0);
    // Tests the type the spawned effect really has, not the kind that was asked for.
    switch (e->typeId) {
      case 1270:
        F::NoFade(*e);
        break;
      case 1274:
        e->SetScale(2.0f);
        // Replaces the sideways offset set above: this type is centred on the player, 30 above the
        // position.
        e->SetPos(GetX(), GetY() - 30.0);
        break;
      case 1228:
      case 1229:
      case 1343:
        e->SetPos(x + side, y - 35.0);
        break;
      case 1287:
        e->SetScale(2.0f);
        break;
      default:
        break;
    }
    TargetEffect(*e, 0);
    PlayerSkillSteps::RecordByte(*e, m_skillId);
    F::SkillParamF(*e) = m_skillParamF;
    F::HitCount(*e) = m_hitCount;
    F::SetLink(*e, m_skillId, m_skillLevel);
    e->moveSpeed = 20.0f;
    // Unlike SpawnSkillEffect, the speed stays 20 even when stage 1 makes this range 0.
    F::SetRange(*e, r50);
    faceTarget(*e);
    const int32_t k = e->typeId;
    if (k == 1228 || k == 1229 || k == 1287 || k == 1297 || k == 1343) home(*e);
  }
  // Any type but 1271 is left exactly as the spawn made it.
  jObject_Effect* e2 = spawn(m_effectKind2);
  if (e2 == nullptr || e2->typeId != 1271) return;
  e2->SetScale(2.0f);
  F::NoFade(*e2);
  TargetEffect(*e2, 0);
  // When the chase finds its target, the effect appears on that point. Otherwise it is placed
  // ahead by stage: stage 3 facing left puts it 100 to the left of the player. The target has to
  // be set before this call.
  if (GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(GetX()),
                                                static_cast<float>(GetY()), *e2)) {
    e2->SetPos(F::TargetX(*e2), F::TargetY(*e2));
  } else {
    e2->SetPos(GetX() + f * (stage - 1) * 50.0, GetY());
  }
  // Cleared only after the chase above has been given the effect with its target.
  e2->targetKind = 0;
  F::HitCount(*e2) = m_hitCount;
  F::SetLink(*e2, m_skillId, m_skillLevel);
  e2->moveSpeed = 0.0f;
  PlayerSkillSteps::RecordByte(*e2, m_skillId);
  F::SkillParamF(*e2) = m_skillParamF;
}

// The soul-form block and the chain of skill ids are independent, so one call can run both. A
// skill id outside the chain spawns nothing there.
void jObject_Player::RunFollowUpFrame() {
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  auto spawn = [&](int32_t kind) {
    return spawner.SpawnPlayerSkillEffect(*this, kind, m_attackSkillId, 1);
  };
  const double px = GetX();
  const double py = GetY();
  const int32_t f = direction;
  const int32_t id = m_skillId;

  if (m_soulForm != 0 && IsMusaSkillId(id)) {
    if (jObject_Effect* e =
            spawner.SpawnPlayerSkillEffect(*this, m_effectKind, m_attackSkillId, 0)) {
      e->SetPos(px, py);
      F::SetLink(*e, m_skillId, m_skillLevel);
      PlaySound2D(146, kSoulCastSound, 0, 0);
    }
  }

  if (id == 31302 || id == 32302 || id == 31305 || id == 31307) {
    jObject_Effect* e = spawn(m_effectKind2);
    // Cleared before the null test, so a failed spawn uses the kind up as well.
    m_effectKind2 = 0;  // spawned once per kind the handlers store
    if (e == nullptr) return;
    PlayerSkillSteps::RecordByte(*e, m_skillId);
    F::SkillParamF(*e) = m_skillParamF;
    // Other types get only the record byte and the parameter; the placing and the attached effect
    // belong to 1288.
    if (e->typeId != 1288) return;
    F::NoFade(*e);
    e->SetScale(2.0f);
    e->SetPos(px + 18.0 * f, py - 30.0);
    // The attached effect gets a place of its own, 37 further ahead and 3 lower than its parent,
    // instead of sharing the parent's.
    jObject_Effect* c = spawner.AttachEffectToEffect(*e, LoadEffectSprite(1288),
                                                     GetEffectSprite(1288), 999990000, 1);
    if (c != nullptr) {
      c->SetPos(px + 55.0 * f, py - 27.0);
      c->SetDirection(1);
      c->SetLoop(0);
      c->SetScale(2.0f);
    }
  } else if (id == 31310 || id == 32310) {
    jObject_Effect* e = spawn(m_effectKind);
    m_effectKind = 0;
    if (e == nullptr) return;
    e->SetScale(2.0f);
    e->moveSpeed = 5.0f;
    e->SetPos(px + 19.0 * f, py - 35.0);
    // 31310 flies without a target and keeps the range the spawn gave it. 32310 takes the first
    // target and the stage range, and is homed below once its other fields are set.
    if (id == 31310) {
      e->targetKind = 0;
      e->targetId = -1;
    } else {
      TargetEffect(*e, 0);
      F::SetRange(*e, 50 * m_skillStage - 50);
    }
    F::HitCount(*e) = m_hitCount;
    F::SetLink(*e, m_skillId, m_skillLevel);
    PlayerSkillSteps::RecordByte(*e, m_skillId);
    F::SkillParamF(*e) = m_skillParamF;
    if (id == 32310) {
      GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                               35.0f, direction, *e, 500.0f);
    }
  } else if (id == 32307) {
    // Unlike the two branches above, this one leaves m_effectKind in place, so running the frame
    // again would spawn the effect again.
    if (jObject_Effect* e = spawn(m_effectKind)) {
      e->SetPos(px, py - 42.0);
      e->SetAction(1);
      F::SetLink(*e, m_skillId, m_skillLevel);
      PlayerSkillSteps::RecordByte(*e, m_skillId);
      F::SkillParamF(*e) = m_skillParamF;
    }
  } else if (id == 10312 || id == 11312) {
    // The cast effect that goes with the three shots of RunSkillEffectFrame: they use
    // m_effectKind2, this uses m_effectKind.
    if (jObject_Effect* e = spawn(m_effectKind)) {
      e->SetPos(px, py);
      F::SetLink(*e, m_skillId, m_skillLevel);
      // Heard from the caster's own place, not the own character's.
      PlaySound3D(146, kSoulCastSound, static_cast<float>(px), static_cast<float>(py),
                  static_cast<float>(e->x), static_cast<float>(e->y), 0);
    }
  }
}

}  // namespace vaelmoor
