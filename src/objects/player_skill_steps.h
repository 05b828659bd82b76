#pragma once

#include <cstdint>

#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

// The small steps the skill motions of another player share: its two spawners and the set-up of
// a new effect (each set-up only on an effect that was made).
struct PlayerSkillSteps {
  using F = SkillEffectFields;

  // A skill effect of that kind at the player, carrying its attack skill; null when none.
  static jObject_Effect* Spawn(jObject_Player& p, int32_t kind) {
    return GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(p, kind, p.m_attackSkillId, 1);
  }
  // A hit effect of that kind owned by the player at its unrounded position.
  static jObject_Effect* Hit(jObject_Player& p, int32_t kind, int32_t facing = 1) {
    return GetSkillEffectSpawnPort().SpawnHitEffect(
        p.GetServerId(), kind, static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), facing,
        p.layer, 0, 1);
  }
  static void NoTarget(jObject_Effect& e) {
    e.targetKind = 0;
    e.targetId = -1;
  }
  static void Hits(jObject_Effect& e, const jObject_Player& p) { F::HitCount(e) = p.m_hitCount; }
  static void Link(jObject_Effect& e, const jObject_Player& p) {
    F::SetLink(e, p.m_skillId, p.m_skillLevel);
  }
  // The record's effect byte when the skill has a record.
  static void RecordByte(jObject_Effect& e, int32_t skillId) {
    if (const SkillEntry* r = GetSkillTable().Find(skillId)) F::SkillRecordByte(e) = r->value7;
  }
  // The effect `dx` pixels beside the player's rounded position.
  static void At(jObject_Effect& e, const jObject_Player& p, double dx) {
    e.SetPos(p.GetX() + dx, p.GetY());
  }
  // Stops the player and dashes it `distance` pixels along the floors; false without a map view.
  static bool Dash(jObject_Player& p, int32_t distance) {
    ObjectMapPort& map = GetObjectMapPort();
    if (!map.HasMapView()) return false;
    p.moveSpeed = 0.0f;
    p.speed = 0.0f;
    p.m_airState = 0;
    p.m_airborne = 0;
    const ObjectFloorStep d =
        map.StepOnFloors(p.GetX(), p.GetY() + 1.0, p.GetDirection(), distance, true);
    p.MoveWithMonsterBlock(d.dx, d.dy);
    return true;
  }
  // A sound heard from the local player (or, without one, from the player) when the player lies
  // in view.
  static void Sound3D(const jObject_Player& p, int32_t id, const char* path) {
    if (!p.IsInView(GetObjectMapPort().GetViewRect())) return;
    const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
    const float lx = static_cast<float>(static_cast<int32_t>(own != nullptr ? own->x : p.x));
    const float ly = static_cast<float>(static_cast<int32_t>(own != nullptr ? own->y : p.y));
    PlaySound3D(id, path, lx, ly, static_cast<float>(p.GetX()), static_cast<float>(p.GetY()), 0);
  }
  static void Slide(jObject_Player& p, float speed) {
    p.m_slideSpeed = speed;
    p.m_sliding = 1;
  }
  // The target of a projectile from target slot `slot`: (0, -1) without a target kind or with an
  // empty slot; kind 4 names a monster (kind 2) from 10000 and a player (kind 1) below.
  static void ProjectileTarget(const jObject_Player& p, int32_t slot, int32_t* kind, int16_t* id) {
    *kind = 0;
    *id = -1;
    if (slot < 0 || slot >= jObject_Player::kTargetIds) return;
    const int32_t k = static_cast<int8_t>(p.m_targetKind);
    const int16_t t = p.m_targetIds[static_cast<size_t>(slot)];
    if (k <= 0 || t < 0) return;
    if (k == 4) {
      *kind = t >= 10000 ? 2 : 1;
      *id = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
    } else {
      *kind = k;
      *id = t;
    }
  }
};

}  // namespace vaelmoor
