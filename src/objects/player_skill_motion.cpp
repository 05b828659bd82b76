// Motion 11 of another player: the skill motion after the wind-up. Its steps, slides, dashes and
// the follow-up motion at its end; the spawns on its frames are in player_skill_motion_effects.

#include <cstdlib>
#include <initializer_list>

#include "core/one_of.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using S = PlayerSkillSteps;

// The skills that SlideMove carries over the floor during motion 11. 33505 and 33103 belong here
// but start their slide in their own way.
bool IsSlideSkill(int32_t id) {
  return IsOneOf(id, {31210, 32210, 51602, 52602, 33505, 33103});
}

// The two tile attributes that stop a slide.
bool IsWall(int32_t attribute) {
  return attribute == 4 || attribute == 6;
}

// The slide's speed after `step` less, not below 0.
void DecaySlide(jObject_Player& p, float step) {
  // Counts down from m_slideSpeed, not from moveSpeed, so a moveSpeed set elsewhere in the update
  // does not disturb the countdown. A slide of 7 with steps of 0.5 reaches 0 after 14 calls.
  const float v = p.m_slideSpeed - step;
  p.moveSpeed = v > 0.0f ? v : 0.0f;
  p.m_slideSpeed = RoundTenth(p.moveSpeed);
}

}  // namespace

// The order matters: slide skills move first, then effects spawn on their frames, then a running
// slide is slowed and the update returns. The per-skill steps and the end of the motion are
// therefore held back until no slide is running.
void jObject_Player::UpdateMotion11() {
  // The follow-up is chosen on the last frame, so the motion must not loop.
  if (IsLoop() != 0) SetLoop(0);
  if (GetFrame() == 2 && GetDelay() == 1 && m_actionStep == 17) {
    SetAction(12);
    S::Slide(*this, 7.0f);
  }
  const int32_t skill = m_skillId;
  // Reads the frame and delay anew on each call, so tests after a SetAction or SetFrame see the
  // changed values.
  auto at = [this](int32_t frameIndex, int32_t delayValue) {
    return GetFrame() == frameIndex && GetDelay() == delayValue;
  };

  if (IsSlideSkill(skill)) {
    // Comes before the start tests below, so the update that starts a slide does not yet move the
    // player through SlideMove.
    if (m_sliding == 1) {
      // 33103 moves at the steady speed of table row 3, while m_slideSpeed, started from row 4,
      // serves only as a countdown: from 20 it takes ten decays of 0.5 to reach 15.
      if (skill == 33103) {
        if (GetSkillTable().Find(skill) != nullptr)
          moveSpeed = SkillLevelValue(skill, 3, m_skillLevel);
      } else {
        // These skills lose 5 here and another 0.5 in the shared decay below. A start of 50 is
        // 49.5 after the first update; the next moves at 44.5 and leaves 44.
        const float v = m_slideSpeed - 5.0f;
        moveSpeed = v > 0.0f ? v : 0.0f;
        m_slideSpeed = RoundTenth(moveSpeed);
      }
      // The slide counts as over at 15, not at 0: the motion changes and the player can be
      // targeted again, but this update's move still happens.
      if (m_slideSpeed <= 15.0f) {
        SetAction(8);
        m_untargetable = 0;
      }
      SlideMove();
    }
    if (skill == 33505 && at(4, 1)) {
      S::Slide(*this, 60.0f);
      m_untargetable = 3;
    } else if (skill == 33103 && at(2, 1)) {
      // Without a table entry both values would read as 0, so no slide is started at all.
      if (GetSkillTable().Find(skill) != nullptr) {
        m_sliding = 1;
        m_slideSpeed = SkillLevelValue(skill, 4, m_skillLevel);
        moveSpeed = SkillLevelValue(skill, 3, m_skillLevel);
        m_untargetable = 3;
      }
    } else if (skill != 33505 && skill != 33103 && at(2, 1)) {
      m_sliding = 1;
      // Stage 3 starts the slide at 30. The cast reads the stage as an unsigned byte, so the speed
      // cannot be negative.
      m_slideSpeed = static_cast<uint8_t>(m_skillStage) * 10.0f;
      if (skill != 51602 && skill != 52602) m_untargetable = 3;
    }
    if (at(3, 4)) SpawnMotion11Effect(1);
  } else if (skill == 33406) {
    if (at(2, 1)) SpawnMotion11Effect(2);
  } else if (skill == 33304) {
    if (at(1, 3)) SpawnMotion11Effect(3);
  }
  if ((skill == 13203 || skill == 14103) && at(2, 1)) SpawnMotion11Effect(4);
  if (skill == 33211 && at(1, 3)) SpawnMotion11Effect(5);
  if ((skill == 13109 || skill == 14509) && at(3, 3)) SpawnMotion11Effect(6);
  if (skill == 51603 && GetFrame() == 1 && GetDelay() <= 1) SpawnMotion11Effect(7);

  // Applies to any skill with a slide running, including slides begun earlier in this same update.
  if (m_sliding == 1) {
    DecaySlide(*this, 0.5f);
    if (m_slideSpeed <= 0.0f) {
      // These two skills keep the aura effect of type 2713 for the length of the slide and let it
      // go here.
      if (skill == 13106 || skill == 14506) {
        for (const auto& e : m_auraEffects)
          if (e != nullptr && e->GetTypeId() == 2713) e->ReleaseFollowEffect();
      }
      m_slideSpeed = 0.0f;
      m_sliding = 0;
      return;
    }
    if (GetDelay() == 1 && skill != 32201) EmitSlideDust();
    return;
  }

  // Cases that return decide on their own when the motion changes; those that break fall through
  // to the last-frame test and EndMotion11.
  switch (skill) {
    case 32201:
      if (GetFrame() < 2) {
        if (GetFrame() != 1 || GetDelay() > 1) return;
        S::Slide(*this, 5.0f);
        GetParticleEmitPort().Emit(1012, LoadEffectSprite(2210), GetEffectSprite(2210), 0,
                                   static_cast<float>(GetX()), static_cast<float>(GetY()), 1, 0.0f,
                                   layer, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, direction, 0);
        if (!GetObjectMapPort().HasMapView()) return;
        // For this skill slot 0 holds a dash distance, not a target id. The dash runs before
        // effect 8, which is placed from the player's position.
        m_targetIds[0] = 50;
        S::Dash(*this, m_targetIds[0]);
        SpawnMotion11Effect(8);
      } else if (m_sliding == 0) {
        S::Slide(*this, 5.0f);
        SetAction(27);
      }
      return;
    case 31111:
    case 32111:
      if (GetFrame() == 1 && GetDelay() <= 1) SpawnMotion11Effect(9);
      if (GetFrame() == 3 && GetDelay() <= 1) SetAction(12);
      return;
    case 31410:
    case 32410:
      if (GetFrame() <= 1 && GetDelay() <= 1) {
        SpawnMotion11Effect(10);
        if (!GetObjectMapPort().HasMapView()) return;
        // A distance in slot 0 is lengthened by 50; with -1 there, table row 2 counts in units of
        // 50, so a value of 4 gives 200. With neither, -1 goes to the dash.
        int32_t d = -1;
        if (m_targetIds[0] != -1) {
          d = m_targetIds[0] + 50;
        } else if (GetSkillTable().Find(skill) != nullptr) {
          d = static_cast<int32_t>(SkillLevelValue(skill, 2, m_skillLevel) * 50.0f);
        }
        S::Dash(*this, d);
        SpawnMotion11Effect(13);
      } else if (IsLastFrame() && GetDelay() <= 0) {
        EndAction();
        ChooseMoveMotion();
      }
      return;
    case 10211:
    case 1002:
    case 13209:
    case 11211:
    case 14209:
      if (at(3, 3)) {
        SetAction(13);
        m_effectKind = static_cast<int16_t>(skill == 13209 || skill == 14209 ? 1809 : 1544);
      }
      return;
    case 53202:
    case 53203:
      if (at(3, 3)) {
        SetAction(13);
        m_effectKind = static_cast<int16_t>(skill == 53202 ? 1772 : 1774);
      }
      return;
    case 32509:
      if ((m_actionStep == 26 || m_actionStep == 27 || m_actionStep == 30) && at(3, 3)) {
        SetAction(12);
        S::Slide(*this, 2.0f);
      }
      return;
    case 33111:
      // Replays the motion from frame 0 until the hit count is 3, and only then lets it run to its
      // end. Effect 11 accompanies the first hit only.
      if (m_hitCount != 3) {
        if (at(2, 3)) {
          if (m_hitCount == 1) SpawnMotion11Effect(11);
          SetFrame(0);
          m_effectKind = 0;
        }
        return;
      }
      break;
    default:
      break;
  }
  if (IsLastFrame() && GetDelay() <= 0) EndMotion11();
}

// m_actionStep picks what follows the skill motion: a further action, usually with a short slide,
// or for any step not listed the end of the action and a return to the move motion.
void jObject_Player::EndMotion11() {
  const int32_t skill = m_skillId;
  const int32_t step = m_actionStep;
  // Tested before the step, so 31408 restarts whatever its step is until the hit count is 3.
  if (skill == 31408 && m_hitCount != 3) {
    SetFrame(0);
  } else if (step == 9) {
    SetAction(12);
    S::Slide(*this, 16.0f);
    m_effectKind = 1261;
    m_targetIds[5] = -1;
  } else if (step == 18 && (skill == 33507 || skill == 51203 || skill == 33104)) {
    // Slot 0 is the dash distance. When the dash returns false nothing is changed, so the motion
    // stays on its last frame and the next update can try again.
    if (!S::Dash(*this, m_targetIds[0])) return;
    if (skill == 33507) {
      m_effectKind = 1879;
      SetAction(12);
      m_actionStep = 18;
      S::Slide(*this, 12.5f);
      return;
    }
    if (skill == 33104) SpawnMotion11Effect(12);
    SetAction(12);
    S::Slide(*this, 2.5f);
  } else if (step == 18) {
    m_actionArgC = 19;
    m_actionStep = 19;
    SetAction(12);
    S::Slide(*this, 2.0f);
  } else if (step == 24) {
    SetAction(31);
    m_effectKind2 = 1423;
    S::Slide(*this, 2.0f);
  } else if (step == 26) {
    SetAction(12);
    S::Slide(*this, 2.0f);
    m_effectKind = 0;
  } else if (step == 27) {
    SetAction(12);
    m_actionStep = 0;
  } else if (step == 40) {
    SetAction(13);
    m_actionStep = -1;
    m_attackKind = 0;
    m_spawnMode = 0;
  } else {
    EndAction();
    ChooseMoveMotion();
  }
}

// Moves the player one update along the floor, or not at all: the world border, a wall or missing
// floor cancels the whole step rather than shortening it.
void jObject_Player::SlideMove() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  const int32_t d = direction;
  const float v = moveSpeed;
  const int32_t L = layer;
  double px = 0.0;
  double py = 0.0;
  GetPos(&px, &py);
  const auto xi = static_cast<int32_t>(px);
  const auto yi = static_cast<int32_t>(py);
  const auto tx = static_cast<int32_t>(px + d * v);
  const Rect world = map.GetWorldRect();
  // Keeps 25 free at both sides: in a world 3200 wide the slide may end from 25 to 3175.
  if (tx < 25 || tx > (world.right - world.left) - 25) return;

  // The offset inside the 32-wide cell. The added 0.05 counts a position just short of a border as
  // past it: 63.96 gives 0, not 31.
  const int32_t c = static_cast<int32_t>(px + 0.05) % 32;
  // True when a step of that length leaves the cell: from offset 30, 5 to the right gives 35. A
  // step that stays inside its cell needs no wall test.
  auto edge = [c, d](double o) {
    const auto at = static_cast<int32_t>(c + o * d);
    return at >= 32 || at < 0;
  };
  bool blocked = false;
  if (v < 32.0f) {
    blocked = edge(v) && IsWall(map.GetTileAttribute(L, tx, yi - 1));
  } else {
    // A fast slide crosses several cells: every one of them is tested for a wall.
    const int32_t c1 = xi >> 5;
    const int32_t c2 = tx >> 5;
    const int32_t n = c2 > c1 ? c2 - c1 : c1 - c2;
    for (int32_t k = 1; k <= n && !blocked; ++k) {
      // From x 100 with speed 80 two borders are crossed, so the tiles at 132 and 180 are tested.
      // The last test uses the full speed, to hit the cell where the slide ends.
      const double o = k == n ? static_cast<double>(v) : k * 32.0;
      blocked =
          edge(o) && IsWall(map.GetTileAttribute(L, static_cast<int32_t>(xi + o * d), yi - 1));
    }
  }
  if (py < 0.0 || blocked || !map.IsOnFloorLine(L, px, py + 1.0)) return;
  ObjectFloorStep step = map.StepOnFloor(L, px, py + 1.0, v, direction);
  // On a steep floor, rising or falling 2 or more, the step is taken again at 85 percent of the
  // speed, so 40 becomes 34.
  if (step.dy <= -2.0f || step.dy >= 2.0f)
    step = map.StepOnFloor(L, px, py + 1.0, RoundTenth(v * 0.85f), direction);
  MoveWithMonsterBlock(step.dx, step.dy);
  // A player on layer 2 drops to layer 1 as soon as that layer has a floor line under the place
  // stepped to.
  if (L == 2 && map.IsOnFloorLine(1, px + step.dx, py + step.dy + 1.0)) layer = 1;
}

void jObject_Player::EmitSlideDust() {
  const double px = GetX();
  const double py = GetY();
  const int32_t f = direction;
  // Three puffs trail behind the player, each farther back and a little lower than the last: 15 to
  // 24, 25 to 34 and 35 to 44 behind, with a random part so they do not line up.
  for (int32_t k = 0; k < 3; ++k) {
    const double dx = f * (15 + 10 * k + std::rand() % 10);
    const double dy = std::rand() % 7 + (5 - 2 * k);
    GetParticleEmitPort().Emit(1008, LoadEffectSprite(2201), GetEffectSprite(2201), k,
                               static_cast<float>(px - dx), static_cast<float>(py - dy), 1,
                               -(1.0f + 0.5f * k), layer, 0, 0, 0.0f, -0.5f, 0.0f, 0.7f, direction,
                               0);
  }
}

}  // namespace vaelmoor
