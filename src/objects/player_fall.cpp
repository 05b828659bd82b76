// Another player's fall motion with the two skill moves that run in it: the air dash towards the
// target and the back step along the floor.

#include "gamedata/skill_tables.h"
#include "objects/dash_target_port.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"

namespace vaelmoor {

namespace {

bool IsDashSkill(int32_t id) {
  return id == 13108 || id == 33208 || id == 14108 || id == 53402;
}

bool IsBackStepSkill(int32_t id) {
  return id == 10509 || id == 11509 || id == 13511 || id == 14511 || id == 33105;
}

bool HasMapView() {
  // The scene is tested first, so the map port is asked only when a scene exists.
  return GetObjectPoolPort().SceneExists() && GetObjectMapPort().HasMapView();
}

}  // namespace

// The action step picks at most one of the two moves: 31 with a dash skill, or 23 with a back step
// skill. In both, m_skillStage counts the steps still to run, one per call. Without a map view a
// pending step returns early, leaving the count and the push state as they are.
void jObject_Player::UpdateMotion4() {
  if (IsLoop() == 0) SetLoop(1);
  ObjectMapPort& map = GetObjectMapPort();
  // A floor dash of d pixels; a rise of exactly one pixel is the floor's own and is dropped.
  auto floor = [&](double y0, int8_t dir, int32_t d) {
    ObjectFloorStep step = map.StepOnFloors(GetX(), y0, dir, d, true);
    if (step.dy == 1.0f) step.dy = 0.0f;
    return step;
  };

  if (m_actionStep == 31 && IsDashSkill(m_skillId)) {
    // Set again on every dash call: the sideways run is 60 pixels, and the vertical speed and air
    // state are cleared so no fall mixes into the dash.
    moveSpeed = 60.0f;
    m_afterimage = 1;
    speed = 0.0f;
    m_airState = 0;
    m_airborne = 0;
    if (!HasMapView()) return;
    const uint8_t n = static_cast<uint8_t>(m_skillStage);
    if (n != 0) {
      const int32_t run = static_cast<int32_t>(moveSpeed);
      if (m_targetKind != 0) {
        // Without a first target id the dash does not run forward, but its last step still adds
        // 35. The last step therefore covers 95 pixels with a target and 35 without.
        int32_t d = m_targetIds[0] == 0 ? 0 : run;
        if (n == 1) d += 35;
        const ObjectFloorStep step = floor(GetY() + 1.0, direction, d);
        if (n == 1) {
          MoveWithMonsterBlock(step.dx, step.dy);
          m_dropTargetY = static_cast<float>(GetY() - step.dy + 32.0);
        } else {
          // Earlier steps take only the sideways part from the floor and rise 32 pixels each; the
          // last one follows the floor.
          MoveWithMonsterBlock(step.dx, -32.0);
        }
        GetDashTargetPort().AimDashTarget(*this, m_targetIds[3]);
      } else {
        const ObjectFloorStep step = floor(GetY() + 1.0, direction, run);
        MoveWithMonsterBlock(step.dx, -32.0);
        // The move above has already raised the player by 32, so adding 32 takes that back: from
        // 500 with a floor step of 0, an unblocked move ends at 468 and the drop target is 500.
        m_dropTargetY = static_cast<float>(GetY() - step.dy + 32.0);
      }
      m_skillStage = static_cast<int8_t>(n - 1);
    } else {
      moveSpeed = 0.0f;
      m_actionStep = 13;
    }
  } else if (m_actionStep == 23 && IsBackStepSkill(m_skillId)) {
    if (m_skillStage != 0) {
      int32_t d = 12;
      if (m_skillId != 33105) {
        // A back step without a skill record has no distance: it ends here.
        if (GetSkillTable().Find(m_skillId) == nullptr) {
          m_skillStage = 0;
        } else {
          // These skills take their distance from row 2 at the current level, while 33105 keeps
          // the fixed 12.
          d = static_cast<int32_t>(SkillLevelValue(m_skillId, 2, m_skillLevel));
          SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
          if (m_skillId == 13511 || m_skillId == 14511) {
            jObject_Effect* hit =
                spawner.SpawnHitEffect(GetServerId(), m_effectKind, static_cast<int32_t>(x),
                                       static_cast<int32_t>(y), 1, layer, 0, 1);
            if (hit != nullptr) hit->SetDirection(direction);
          } else {
            spawner.SpawnPlayerSkillEffect(*this, m_effectKind, m_attackSkillId, 1);
          }
        }
      }
      if (m_skillStage != 0) {
        if (!HasMapView()) return;
        speed = 0.0f;
        m_airState = 0;
        m_airborne = 0;
        // The direction is negated for the floor step only, so the player moves backward while
        // still facing forward.
        const ObjectFloorStep step = floor(GetY(), static_cast<int8_t>(-direction), d);
        MoveWithMonsterBlock(step.dx, step.dy);
        m_skillStage = static_cast<int8_t>(m_skillStage - 1);
      }
    }
    // Tested after the count has gone down, so the last step moves and ends the action in the same
    // call. With a count of 1 the player moves, the count becomes 0 and action 9 starts.
    if (m_skillStage == 0) {
      EndAction();
      m_stopTime = TickCount();
      SetAction(9);
    }
  }

  m_pushState = 0;
  m_pushValue = 0;
  // Reads the step as the code above left it; while it is 23 the held skill is kept.
  if (m_actionStep == 23) return;
  ReleaseHeldSkill();
}

}  // namespace vaelmoor
