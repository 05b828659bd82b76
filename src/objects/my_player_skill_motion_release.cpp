// Motion 11: the release of most skills. Rushes brake down to the rush end, shots leave at fixed
// frames, and most skill chains end here.

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

// The caller reads 0 as "no effect". Skill 33505 takes part in the rush but is not listed, so it
// rushes without one, as does a skill that joins through step 37 alone.
int32_t RushEffect(int32_t skill) {
  switch (skill) {
    case 31210:
      return 1490;
    case 32210:
      return 1491;
    case 33103:
      return 1918;
    case 51602:
      return 1846;
    case 52602:
      return 1848;
    default:
      return 0;
  }
}

// The floor keeps cells left of the origin apart from cell 0: 70 gives column 2, while -1 gives
// -1, where plain truncation would give 0.
int32_t Column(double px) {
  return static_cast<int32_t>(std::floor(px / 32.0));
}

// A wall cell (4, 6 or 7) beyond the edge of the character's own cell blocks the rush.
bool WallAt(ObjectMapPort& map, int32_t layer, int32_t column, int32_t row, int32_t cx, float o,
            int8_t f) {
  // Both calls in RushMove pass map pixels for column and row, not cell numbers.
  const int32_t a = map.GetTileAttribute(layer, column, row);
  // cx is the offset within the cell, 0 to 31, and o the distance travelled. With cx 20 and f 1, a
  // travel of 10 ends at 30, still in the own cell, so a wall attribute is ignored. A travel of 12
  // ends at 32 and can block.
  const auto inCell = static_cast<int32_t>(static_cast<float>(cx) + o * static_cast<float>(f));
  return (inCell < 0 || inCell > 31) && (a == 4 || a == 6 || a == 7);
}

// One frame of the rush along the floor at the move speed; no move outside the map's edges,
// into a wall or off the floor line.
void RushMove(jObject_MyPlayer& p, ObjectMapPort& map) {
  const float s = p.moveSpeed;
  const int8_t f = p.GetDirection();
  const double px = RoundTenth(p.GetX());
  const double py = RoundTenth(p.GetY());
  const int32_t layer = p.layer;
  const Rect world = map.GetWorldRect();
  const int32_t cols = (world.right - world.left) / 32;
  // f is the sign of the move, so nx is the pixel column the full step would reach, before any
  // slope or blocker is taken into account.
  const auto nx = static_cast<int32_t>(px + s * f);
  // The map is counted in whole cells, and 25 pixels stay free at each end. A width of 1000 gives
  // 31 cells, so the last allowed column is 992 - 25 = 967.
  if (nx < 25 || nx > cols * 32 - 25) return;
  const int32_t row = static_cast<int32_t>(py) - 1;
  // The added 0.05 makes a position just under a whole pixel count as that pixel: 63.99 is taken
  // as 64 and gives offset 0, not 31.
  const int32_t cx = static_cast<int32_t>(px + 0.05) % 32;
  bool blocked = false;
  if (s < 32.0f) {
    blocked = WallAt(map, layer, nx, row, cx, s, f);
  } else {
    // A step of a cell or more could jump over a wall, so each crossed column gets its own test.
    // From 100 at speed 70 to the right, the columns are 3 and 5, so n is 2: the tests fall at 132
    // and then, with the full speed, at 170.
    const int32_t n = std::abs(Column(nx) - Column(static_cast<int32_t>(px)));
    for (int32_t i = 1; i <= n && !blocked; ++i) {
      const float o = i == n ? s : static_cast<float>(i * 32);
      const auto column = static_cast<int32_t>(static_cast<int32_t>(px) + o * f);
      blocked = WallAt(map, layer, column, row, cx, o, f);
    }
  }
  if (py < 0.0 || blocked || !map.IsOnFloorLine(layer, px, py + 1.0)) return;
  ObjectFloorStep d = map.StepOnFloor(layer, px, py + 1.0, s, f);
  // A height change of 2 pixels or more makes the step steep, so it is worked out again at 85% of
  // the speed: 20 becomes 17. The second result is taken without another test.
  if (d.dy <= -2.0f || d.dy >= 2.0f)
    d = map.StepOnFloor(layer, px, py + 1.0, RoundTenth(s * 0.85f), f);
  p.MoveWithBlockers(d.dx, d.dy);
  // Layer 2 is left for layer 1 as soon as layer 1 also has a floor line at the computed end of
  // the step. The test uses px + d.dx, not the position read back after the move.
  if (layer == 2 && map.IsOnFloorLine(1, px + d.dx, py + d.dy + 1.0)) p.layer = 1;
}

}  // namespace

// Works in a fixed order: the rush, the effects tied to one frame and delay, the slide, then the
// choice of the next motion. The slide returns early, so a skill that is still braking can't reach
// its chain or FinishSkill.
void jObject_MyPlayer::UpdateSkillReleaseMotion() {
  HideSelf();
  const int32_t skill = m_nUseSkillId;
  const int32_t level = m_cUseSkillLevel;
  // Frame and delay are read once here, and the frame tests below use these copies even after a
  // SetAction. The later GetDelay() calls ask for the current value instead.
  const int32_t frame = GetFrame();
  const int32_t delay = GetDelay();
  const int8_t f = GetDirection();
  const SkillEntry* record = GetSkillTable().Find(skill);
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();

  // There is no return after this change, so the rest of the update still runs with the new motion
  // set.
  if (frame == 2 && delay == 1 && m_actionStep == 17) {
    SetAction(12);
    StartBraking(7.0f);
  }

  // Step 37 lets other skills into the rush. Skill 33410 is not in the list, so its branches below
  // count only during that step.
  if (IsOneOf(skill, {31210, 32210, 51602, 52602, 33505, 33103}) || m_actionStep == 37) {
    // This block stands before the one that starts the rush, so a speed set by the start below is
    // first used for a move on the next update.
    if (m_bBraking == 1) {
      // These two skills keep the speed from level value 3 for the whole rush. The others lose 5
      // per update here, not going below 0, and the result is stored back as the next brake speed.
      if ((skill == 33103 || skill == 33410) && record != nullptr) {
        moveSpeed = jObject_Player::SkillLevelValue(skill, 3, level);
      } else if (skill != 33103 && skill != 33410) {
        const float v = m_fBrakeSpeed - 5.0f;
        moveSpeed = v > 0.0f ? v : 0.0f;
        m_fBrakeSpeed = RoundTenth(moveSpeed);
      }
      // A brake speed of 20 drops to 15 above and ends the rush on that update. The move below
      // still takes place once more with the remaining speed.
      if (m_fBrakeSpeed <= 15.0f) {
        SetAction(8);
        m_nHideState = 0;
      }
      ObjectMapPort& map = GetObjectMapPort();
      if (map.HasMapView()) RushMove(*this, map);
    }
    if (skill == 33505 && frame == 4 && delay == 1) {
      StartBraking(60.0f);
      m_nHideState = 3;
    } else if (((skill == 33103 && frame == 2 && delay == 1) ||
                (skill == 33410 && frame == 1 && delay == 3)) &&
               record != nullptr) {
      // Level value 4 sets how hard the rush brakes from, value 3 how fast it moves. Without a
      // record neither skill starts to rush, because the last branch excludes both by number.
      StartBraking(jObject_Player::SkillLevelValue(skill, 4, level));
      moveSpeed = jObject_Player::SkillLevelValue(skill, 3, level);
      m_nHideState = 3;
    } else if (skill != 33505 && skill != 33103 && skill != 33410 && frame == 2 && delay == 1) {
      // The low byte of m_wActionStep sets the start speed in tens: 6 gives 60.
      StartBraking(static_cast<uint8_t>(m_wActionStep) * 10.0f);
      if (skill != 51602 && skill != 52602) m_nHideState = 3;
    }
    if (frame == 3 && delay == 4 && RushEffect(skill) != 0) {
      if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, RushEffect(skill), m_skillId, 1)) {
        if (record != nullptr) e->ailmentKind = record->value7;
        e->fxFloatA = m_fSkillValue;
        e->fxState = static_cast<int8_t>(m_hitCount);
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetDirection(f);
        e->SetLoop(0);
        e->fading = 0;
        e->SetAction(0);
      }
    }
  }

  // Read after the rush, so effects placed at px, py appear where this update's move has left the
  // character.
  const double px = GetX();
  const double py = GetY();
  if (skill == 33406 && frame == 2 && delay == 1) {
    if (jObject_Effect* e =
            spawner.SpawnHitEffect(GetServerId(), m_effectKind, static_cast<int32_t>(x),
                                   static_cast<int32_t>(y), 0, layer, 0, 1)) {
      e->SetDirection(f);
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetPos(px, py);
    }
  }

  if (skill == 33304 && frame == 1 && delay == 3) {
    // Spawned as every other skill effect (the release's own arguments here are the
    // implementer's); it carries the character's arena team and war side to the hit pass.
    if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1787, m_skillId, 1)) {
      e->SetLink(skill, static_cast<uint8_t>(level));
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetDirection(f);
      e->fxIntF = m_teamA;
      e->teamB = m_sideByte;
    }
  }

  if ((skill == 13203 || skill == 14103) && frame == 2 && delay == 1) {
    for (int32_t i = 0; i < 4; ++i) {
      // One effect for each of four target slots, kinds 1580 to 1583. A failed spawn skips its own
      // slot and leaves the others unaffected.
      jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1580 + i, m_skillId, 1);
      if (e == nullptr) continue;
      e->SetPos(x + f * 40.0, y);
      const int16_t id = m_targetIds[i];
      // The slot value carries the target kind: 10025 means kind 2 with id 25, and 25 means kind 1
      // with id 25. A negative value is passed on as it is, with the skill's own target kind.
      if (id >= 10000) {
        e->targetKind = 2;
        e->targetId = static_cast<int16_t>(id - 10000);
      } else if (id >= 0) {
        e->targetKind = 1;
        e->targetId = id;
      } else {
        e->targetKind = m_targetKind;
        e->targetId = id;
      }
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetLink(skill, static_cast<uint8_t>(level));
      e->moveSpeed = record != nullptr ? jObject_Player::SkillLevelValue(skill, 3, level) : 0.0f;
      SkillEffectFields::SetRange(*e, StepTravel());
      if (m_targetKind > 0) e->SetDirection(1);
      // The homing step comes last because target, speed, range and direction have to be in place
      // on the effect before it is steered.
      GetEffectSteeringPort().StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f,
                                               35.0f, f, *e, 500.0f);
    }
  }
  if (skill == 51603 && frame == 1 && delay <= 1) {
    static constexpr int32_t kStart[3] = {14, 0, 7};
    static constexpr int32_t kAhead[3] = {-30, 0, -55};
    const double xr = RoundTenth(x);
    const double yr = RoundTenth(y);
    for (int32_t i = 0; i < 3; ++i) {
      jObject_Effect* e =
          spawner.SpawnHitEffect(GetServerId(), m_effectKind2, static_cast<int32_t>(x),
                                 static_cast<int32_t>(y), 0, layer, 0, 1);
      if (e == nullptr) continue;
      e->targetKind = m_targetKind;
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetLink(skill, static_cast<uint8_t>(level));
      e->SetAction(0);
      e->SetDirection(f);
      e->SetLoop(0);
      e->SetScale(1.0f);
      SkillEffectFields::SetRange(*e, kStart[i]);
      // Facing right, the three effects sit at (-30, +40), (0, -10) and (-55, -60) from the
      // character. f mirrors the x offsets, so the outer two are behind the character in both
      // directions.
      e->SetPos(xr + f * kAhead[i], yr - (50 * i - 50) - 10);
      // A slot without a target falls back to the first one, so with a single target all three
      // effects aim at it.
      e->targetId = m_targetIds[i] != -1 ? m_targetIds[i] : m_targetIds[0];
    }
  }
  if (skill == 33211 && frame == 1 && delay == 3) {
    if (jObject_Effect* e = SpawnBoundEffect(1767)) {
      e->SetPos(px, py);
      e->alphaStep = 0.0f;
      e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
      e->fading = 0;
      e->SetScale(1.0f);
    }
  } else if ((skill == 13109 || skill == 14509) && frame == 3 && delay == 3) {
    if (jObject_Effect* e = SpawnBoundEffect(1804)) {
      e->alphaStep = 0.0f;
      e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
      e->fading = 0;
      e->SetScale(1.0f);
    }
  }

  // Both paths return, so the chains below wait for the first update that gets here with braking
  // already over. The update in which the slide ends makes no dust either.
  if (m_bBraking == 1) {
    BrakeStep(0.5f);
    if (m_bBraking == 0) {
      // The slide is over: the trail of the two sliding skills loses its follow-up.
      if (skill == 13106 || skill == 14506)
        for (const auto& e : m_auraEffects)
          if (e != nullptr && e->typeId == 2713) e->ReleaseFollowEffect();
      return;
    }
    if (GetDelay() == 1 && skill != 32201) EmitBrakeDust();
    return;
  }

  const bool atEnd = IsLastFrame() && GetDelay() <= 0;
  if (skill == 32201) {
    if (frame == 1 && delay <= 1) {
      StartBraking(5.0f);
      EmitCastFlash();
      ObjectMapPort& map = GetObjectMapPort();
      if (map.HasMapView()) {
        // Slot 0 holds a step distance here, not a target id, as it does for the forward steps of
        // step 18.
        m_targetIds[0] = 20;
        StepForward(20);
        if (m_linkedEffect != nullptr && m_linkedEffect->IsInView(map.GetViewRect()))
          PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
        if (jObject_Effect* e = SpawnBoundEffect(1246)) {
          SkillEffectFields::SetRange(*e, StepTravel());
          e->SetDirection(1);
          // The position is asked for again because px and py were read before StepForward.
          e->SetPos(GetX() + f * 15.0, GetY() - 90.0);
          e->SetAction(1);
        }
      }
    } else if (frame >= 2) {
      StartBraking(5.0f);
      SetAction(27);
      return;
    }
  } else if (skill == 31111 || skill == 32111) {
    if (frame == 1 && delay <= 1) {
      if (jObject_Effect* e =
              spawner.SpawnMySkillEffect(*this, skill == 31111 ? 1486 : 1488, m_skillId, 1)) {
        e->fxState = static_cast<int8_t>(m_hitCount);
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetPos(px, py);
        e->SetDirection(f);
        e->SetLoop(0);
      }
      if (jObject_Effect* e = SpawnOwnHitEffect(skill == 31111 ? 2568 : 2569)) {
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetPos(px, py);
        e->SetDirection(f);
        e->SetLoop(0);
        e->fading = 0;
      }
    } else if (frame == 3 && delay <= 1) {
      SetAction(12);
      return;
    }
  } else if (skill == 31410 || skill == 32410) {
    // Fires in frame 0 and again in frame 1, with a new forward step each time. No line in this
    // branch ends the skill; the check at the bottom of the method does.
    if ((frame == 0 || frame == 1) && delay <= 1) {
      if (jObject_Effect* e = SpawnOwnHitEffect(skill == 31410 ? 2576 : 2577)) {
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetDirection(f);
        e->fading = 0;
      }
      if (GetObjectMapPort().HasMapView()) {
        int32_t d = -1;
        if (m_targetIds[0] != -1) {
          // With a value in slot 0 the step is 50 longer than that value: 100 gives 150. Otherwise
          // level value 2 counts in units of 50, so 3 also gives 150. With neither, d stays -1.
          d = static_cast<uint16_t>(m_targetIds[0]) + 50;
        } else if (record != nullptr) {
          d = static_cast<int32_t>(jObject_Player::SkillLevelValue(skill, 2, level) * 50.0f);
        }
        StepForward(d);
        if (jObject_Effect* e =
                spawner.SpawnMySkillEffect(*this, skill == 31410 ? 1498 : 1499, m_skillId, 1)) {
          e->targetKind = m_targetKind;
          e->targetId = -1;
          e->fxState = static_cast<int8_t>(m_hitCount);
          e->SetLink(skill, static_cast<uint8_t>(level));
          e->fading = 0;
        }
      }
    }
  } else if (IsOneOf(skill, {10211, 1002, 13209, 11211, 14209})) {
    if (frame == 3 && delay == 3) {
      SetAction(13);
      m_effectKind = (skill == 13209 || skill == 14209) ? 1809 : 1544;
      return;
    }
  } else if (skill == 53202 || skill == 53203) {
    if (frame == 3 && delay == 3) {
      SetAction(13);
      m_effectKind = skill == 53202 ? 1772 : 1774;
      return;
    }
  } else if (skill == 32509 && IsOneOf(m_actionStep, {26, 27, 30})) {
    if (frame == 3 && delay == 3) {
      SetAction(12);
      StartBraking(2.0f);
      return;
    }
  } else if (skill == 33111 && m_hitCount != 3) {
    // Cuts the animation short and replays it until the count is 3. From 1 there are two replays,
    // to 2 and to 3, and the first one plays the sound. The last pass runs on to the end below.
    if (frame == 2 && delay == 3) {
      if (m_hitCount == 1) PlaySound2D(1661, "sound/Skill_Effect/Skill_2ML_11.wav", 0, 0);
      SetFrame(0);
      m_effectKind = 0;
      ++m_hitCount;
      return;
    }
  } else if (atEnd) {
    const bool mapView = GetObjectMapPort().HasMapView();
    if (skill == 31408 && m_hitCount != 3) {
      SetFrame(0);
      ++m_hitCount;
      return;
    }
    switch (m_actionStep) {
      case 9:
        SetAction(12);
        StartBraking(16.0f);
        m_effectKind = 1261;
        m_targetIds[5] = -1;
        return;
      case 18:
        if (IsOneOf(skill, {33507, 51203, 33104})) {
          // Without a map the step can't be made, so the character waits on the last frame and
          // this case is tried again on the next update.
          if (!mapView) return;
          StepForward(m_targetIds[0]);
          if (skill == 33507) {
            m_effectKind = 1879;
            SetAction(12);
            // Set after SetAction, so the skill goes on in step 18 whatever that call leaves
            // there.
            m_actionStep = 18;
            StartBraking(12.5f);
          } else {
            if (skill == 33104) {
              if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1920, m_skillId, 1)) {
                e->fxState = 1;
                e->SetLink(skill, static_cast<uint8_t>(level));
              }
            }
            SetAction(12);
            StartBraking(2.5f);
          }
          return;
        }
        // The sent step is moved along with the current one, so the two agree when the next motion
        // begins.
        m_nSentSkillStep = 19;
        m_actionStep = 19;
        SetAction(12);
        StartBraking(2.0f);
        return;
      case 24:
        SetAction(31);
        m_effectKind2 = 1423;
        StartBraking(2.0f);
        return;
      case 40:
        SetAction(13);
        m_actionStep = -1;
        m_bHandShot = 0;
        m_bFrameEffectMode = 0;
        return;
      default:
        FinishSkill();
        return;
    }
  }
  // Ends skills whose own branch above took the place of the atEnd branch, such as 31410. The
  // motion test spares a skill that was moved to another motion during this update.
  if (IsLastFrame() && GetDelay() <= 0 && GetMotion() == 11) FinishSkill();
}

}  // namespace vaelmoor
