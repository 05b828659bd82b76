/*
 * Spawns the secondary effects of certain projectiles, emits their trail particles and runs some
 * of their endings. The spawning methods wait for a set moment, told by frame, delay, motion or
 * the flight counter, so they rely on being called during the parent's update. A child that
 * carries the attack on gets the parent's skill through CopySkill, and a spawn that returns null
 * is passed over. An ending clears inUse; HeldEnd also works on two timers in SkillsState that
 * outlast the single effect.
 */
#include "skills/projectile_follow_ups.h"

#include <cmath>

#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/hit_effect_spawner.h"
#include "skills/skill_effect_spawner.h"
#include "skills/skill_value.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

constexpr double kDegToRad = 0.01745329238474369;

jObject_Effect* SpawnForOwner(const jObject_Effect& e, int32_t kind, int32_t power,
                              bool* byPlayer = nullptr) {
  return EffectChildSpawns::SpawnForOwner(e, kind, power, byPlayer);
}

void CopySkill(const jObject_Effect& from, jObject_Effect& to) {
  EffectChildSpawns::CopySkill(from, to);
}

}  // namespace

void ProjectileFollowUps::ReCast(jObject_Effect& e) {
  if (e.GetFrame() != 0 || e.GetDelay() != 3 || F::Counter(e) > 0) return;
  double ox = e.GetX(), oy = e.GetY();
  GetEffectOwnerPose(&e, &ox, &oy, nullptr, nullptr);
  jObject_Effect* child = SpawnForOwner(e, e.typeId == 1682 ? 1683 : 1676, 0);
  if (child == nullptr) return;
  const int8_t f = e.GetDirection();
  child->attackPower = e.attackPower;
  // Must come before the table lookup below, which reads the child's skillId and skillFlag.
  CopySkill(e, *child);
  child->fxFloatA = e.fxFloatA;
  child->SetPos(ox + f * 50.0, oy - 30.0);
  // These zeros stand when the skill has no record: the child then exists with no flight distance
  // and no speed.
  F::Counter(*child) = 0;
  child->moveSpeed = 0.0f;
  if (const SkillEntry* record = GetSkillTable().Find(child->skillId)) {
    const int32_t level = static_cast<int8_t>(child->skillFlag);
    // Value 4 counts flight distance in units of 50, so a 6 gives 300.
    F::Counter(*child) = EffectChildSpawns::SignedByteOf(SkillValue(*record, 4, level)) * 50;
    child->moveSpeed = SkillValue(*record, 5, level);
    F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
  }
  child->accel = 1.0f;
  child->SetDirection(f);
  child->SetLoop(0);
}

void ProjectileFollowUps::FollowUp(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  jObject_Effect* child = nullptr;
  // An owner who is neither the local player nor found as another player leaves child null, and
  // nothing is spawned.
  if (e.serverId == MyCharacterId) {
    child = SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, g_pMyStage->LocalPlayer, 1777,
                                                   e.attackPower, true, false, 0);
  } else if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) {
    child =
        SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, owner, 1777, e.attackPower, true);
  }
  if (child == nullptr) return;
  child->attackPower = e.attackPower;
  child->fading = 0;
  child->alphaStep = 0.0f;
  child->SetDirection(e.GetDirection());
  child->targetKind = e.targetKind;
  F::HitsLeft(*child) = 2;
  CopySkill(e, *child);
  child->fxFloatA = e.fxFloatA;
  child->SetPos(e.GetX(), e.GetY() - 20.0);
}

void ProjectileFollowUps::ChainedHitEffect(jObject_Effect& e) {
  if (g_pMyStage == nullptr || e.pairIndex == 1) return;
  jObject_Effect* child = HitEffectSpawner::SpawnHitEffect(
      *g_pMyStage, e.serverId, 2726, static_cast<int32_t>(e.GetX()), static_cast<int32_t>(e.GetY()),
      1, e.layer, 0, 1);
  if (child == nullptr) return;
  // Stops the chain: if the child itself comes through here, the pairIndex test at the top
  // returns.
  child->pairIndex = 1;
  child->attackPower = e.attackPower;
  CopySkill(e, *child);
  child->fxIntI = e.fxIntJ;
  child->fxFlagK = e.fxFlagK;
  // The child aims at the target held in fxFlagC and fxShortA, not at the parent's own targetKind
  // and target id.
  child->targetKind = e.fxFlagC;
  child->SetTargetId(e.fxShortA);
  F::HitsLeft(*child) = 1;
  child->fxShortC = e.fxShortC;
  child->SetDirection(static_cast<int8_t>(-e.GetDirection()));
  child->fxFlagD = e.fxFlagD;
}

void ProjectileFollowUps::HitEffectEnd(jObject_Effect& e) {
  const int8_t element = F::ElementIndex(e);
  if (element >= 0 && element <= 5 && g_pMyStage != nullptr) {
    // Element 0 maps to 2559, and elements 1 to 5 map to 2550 to 2554. Any other element gives no
    // effect and no sound, yet the projectile still ends.
    const int32_t kind = element == 0 ? 2559 : 2549 + element;
    HitEffectSpawner::SpawnHitEffect(*g_pMyStage, -1, kind, static_cast<int32_t>(e.GetX()),
                                     static_cast<int32_t>(e.GetY()) + 40, 1, e.layer, 0, 1);
    PlaySound2D(151, "sound/Skill_Effect/skill_d_10_2.wav", 0, 0);
  }
  e.inUse = 0;
}

void ProjectileFollowUps::HeldEnd(jObject_Effect& e) {
  SkillsState& s = GetSkillsState();
  // A reference, so all live effects of the kind drain the same timer: 600 lasts 60 updates with
  // one of them alive and half as many frames with two.
  int32_t& held = e.typeId == 1725 ? s.HeldEffectTimerA : s.HeldEffectTimerB;
  if (e.UpdateMoveTarget()) e.SetPos(e.GetX(), e.GetY() + (e.typeId == 1725 ? 50.0 : -100.0));
  // The countdown runs whether or not the move target is reached. The update that brings it to 0
  // falls through and starts the fade.
  if (held > 0) {
    held -= 10;
    if (held > 0) return;
  }
  e.alpha -= 10.0f;
  if (e.alpha <= 40.0f) {
    e.inUse = 0;
    held = 600;
  }
}

void ProjectileFollowUps::FrameEvents(jObject_Effect& e) {
  const MotionFrame* rec = e.GetCurrentFrameRec();
  // The event number doubles as the kind to spawn, so only these two may pass.
  if (rec == nullptr || (rec->event != 1969 && rec->event != 1970)) return;
  jObject_Effect* child = SpawnForOwner(e, rec->event, e.attackPower);
  if (child == nullptr) return;
  child->SetPos(e.GetX(), e.GetY());
  CopySkill(e, *child);
  // The child takes over what is left of the parent's hits instead of a fixed count.
  F::HitsLeft(*child) = F::HitsLeft(e);
}

void ProjectileFollowUps::Burst(jObject_Effect& e) {
  // Narrowed to one exact tick, since each further pass would add four more children.
  if (e.GetMotion() != 1 || e.GetFrame() != 1 || e.GetDelay() != 1) return;
  const double x = e.GetX();
  const double y = e.GetY();
  for (int32_t i = 0; i < 4; ++i) {
    if (e.typeId == 1820) {
      bool byPlayer = false;
      jObject_Effect* child = SpawnForOwner(e, 1821, 0, &byPlayer);
      if (child == nullptr) continue;
      if (byPlayer) {
        // Looked up by the parent's kind 1820, not by the skill id that CopySkill hands over
        // later.
        if (const SkillEntry* record = GetSkillTable().Find(1820))
          F::HitKind(*child) = SkillHitKind(*record);
        if (const jObject_Player* owner = GetEffectOwnerPlayer(&e))
          child->fxFloatA = owner->m_skillParamF;
      }
      // i = 0 to 3 gives (80, 80), (80, -80), (-80, 80) and (-80, -80), one child per diagonal.
      const double dx = i < 2 ? 80.0 : -80.0;
      const double dy = i % 2 == 0 ? 80.0 : -80.0;
      child->SetMoveTarget(static_cast<float>(x + dx), static_cast<float>(y + dy), 0.0f);
      child->fading = 0;
      child->alphaStep = 0.0f;
      child->attackPower = e.attackPower;
      child->targetKind = 0;
      F::HitsLeft(*child) = 1;
      F::Counter(*child) = 80;
      CopySkill(e, *child);
      child->SetLoop(0);
      child->SetPos(x, y);
      child->moveSpeed = 32.0f;
    } else {
      // 1663 yields 1546 to 1549, and 1667 yields 1550 to 1553.
      const int32_t kind = (e.typeId == 1663 ? 1546 : 1550) + i;
      jObject_Effect* child = SpawnForOwner(e, kind, 0);
      if (child == nullptr) continue;
      child->attackPower = e.attackPower;
      F::HitsLeft(*child) = 1;
      CopySkill(e, *child);
      child->SetLoop(0);
      child->SetPos(x, y);
      if (kind == 1551 || kind == 1553)
        child->SetDirection(static_cast<int8_t>(-child->GetDirection()));
    }
  }
}

void ProjectileFollowUps::Particles1254(jObject_Effect& e) {
  // Fading starts at 150 and particles stop at 100, so from 150 down to 101 the trail goes on
  // while the projectile fades.
  if (F::Counter(e) <= 150) {
    e.fading = 1;
    e.alphaStep = -20.0f;
  }
  if (F::Counter(e) <= 100 || e.GetCurrentSpriteFrame() == nullptr) return;
  e.SetScale(1.0f);
  const float f = e.GetDirection();
  // The particle starts one unit along the flight angle. The pair (-40 sin, 40 cos) is
  // perpendicular to that angle: at 0 degrees it is (0, 40).
  const double t = e.GetAngle() * kDegToRad;
  GetParticleEmitPort().Emit(1033, LoadEffectSprite(2908), GetEffectSprite(2908), 1,
                             static_cast<float>(e.GetX() + f * std::cos(t)),
                             static_cast<float>(e.GetY() + f * std::sin(t)), 2, 1.0f, e.layer, 0, 0,
                             static_cast<float>(-40.0 * std::sin(t)),
                             static_cast<float>(40.0 * std::cos(t)), e.GetAngle(), 1.0f,
                             e.GetDirection(), 0);
  ++e.phase;
}

void ProjectileFollowUps::Particles1276(jObject_Effect& e) {
  if (e.inUse == 0 || e.active == 0) return;
  const jSpriteFrame* frame = e.GetCurrentSpriteFrame();
  SpriteRect rect;
  if (frame == nullptr || !frame->GetRect(&rect)) return;
  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  // A frame too small to place a particle in gives none (the offsets divide by w and h / 3).
  if (w < 1 || h < 3) return;
  e.SetScale(1.0f);
  const int8_t f = e.GetDirection();
  // Scatters over the frame's width behind the effect and over a third of its height: a 60 by 90
  // frame gives dx 0 to 59 and dy 0 to 29.
  const int32_t dx = CrtRand() % w;
  const int32_t dy = CrtRand() % (h / 3);
  const auto px = static_cast<int32_t>(e.GetX() - f * dx);
  const auto py = static_cast<int32_t>(e.GetY() + dy);
  GetParticleEmitPort().Emit(1043, LoadEffectSprite(2237), GetEffectSprite(2237), 9,
                             static_cast<float>(px), static_cast<float>(py), 1, -2.0f, e.layer, 0,
                             0, 0.0f, 1.0f, 0.0f, 2.0f, f, 1);
}

void ProjectileFollowUps::EndFade(jObject_Effect& e) {
  if (!e.IsLastFrame()) return;
  // Takes 10 per update while the last frame shows, so an alpha of 100 lasts ten updates.
  e.alpha -= 10.0f;
  if (e.alpha <= 0.0f) e.inUse = 0;
}

}  // namespace vaelmoor
