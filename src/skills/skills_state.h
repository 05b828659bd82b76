#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vaelmoor {

class jObject;
class jMotionSet;
class jObject_Effect;
class jSprite;

// The soul change's preloaded looks (borrowed; the loading chapter binds them): the change and
// release effects and the soul body.
struct SoulChangeLooks {
  jSprite* changeSprite = nullptr;
  jMotionSet* changeMotions = nullptr;
  jSprite* releaseSprite = nullptr;
  jMotionSet* releaseMotions = nullptr;
  jSprite* bodySprite = nullptr;
  jMotionSet* bodyMotions = nullptr;
};

// One pixel offset of the screen burst's table.
struct BurstOffset {
  int32_t x = 0;
  int32_t y = 0;
};

// The skills folder's process-wide values; no map change resets them. Main thread.
struct SkillsState {
  // Held while one kind-6500 effect has played its attack sound and not yet ended; the holder
  // frees it however it ends.
  uint8_t MonsterSoundLatch = 0;
  const jObject_Effect* MonsterSoundHolder = nullptr;
  // The stage values skill use reads: a mode value (1 refuses every skill), the two dungeon
  // state bytes, the automatic-use flag and its countdown that a failed MP check clears, and the
  // switch of the skill-use chat command (on from the start).
  int32_t StageModeValue = 0;
  std::array<uint8_t, 2> DungeonState{};
  uint8_t MpCheckFlag = 0;
  int32_t MpCheckCountdown = 0;
  uint8_t SkillUseSwitch = 1;
  // The war and battle values the hit pass reads (the faction battle runs from state 2 on, its
  // two side values and the own side), the boss guard lock, the hit counter of the counting
  // stage, the charge level of the last released attack and the player-versus-player damage
  // reduction.
  int32_t FactionBattleState = 0;
  int16_t FactionSideA = 0;
  int16_t FactionSideB = 0;
  int32_t MyFactionSide = -1;
  uint8_t BossGuardLock = 0;
  int32_t HitCounter = 0;
  int32_t ReleasedChargeLevel = 0;
  int32_t PvpDamageReduction = 0;
  // The stage's own faction-battle side (-1 none).
  int32_t StageFactionSide = -1;
  // While 0 the player scans first ask whether the owner may be attacked here.
  uint8_t PvpExposed = 0;
  // The option byte a used skill's record copies, and the global cool-down (frames) a use sets.
  uint8_t SkillOptionByte = 0;
  int32_t GlobalCoolDown = 0;
  // Attached objects that a newer one replaced, unused, until the frame's reaper deletes them.
  std::vector<std::unique_ptr<jObject>> ReplacedAttachments;
  // The event mode the feature windows set (-1 the ordinary state); the toggle skills refuse in
  // any other.
  int32_t EventMode = -1;
  // The hitX of the last ten monster hits and deaths, in a ring, and the next write position.
  std::array<int32_t, 10> RecentHitX{};
  int32_t RecentHitPos = 0;
  // MyInfoState::m_nEventState: an event window sets it to 2, which refuses the travel skills.
  int32_t OwnEventState = 0;
  // MyStage::m_nRunAuraLevel: the level of the running aura (skill 1) while it is charged.
  int32_t RunAuraLevel = 0;
  SoulChangeLooks SoulLooks;
  // The screen burst's 20 offsets, in the order the last burst shuffled them into, and
  // MyStage::m_bBurstShown, set once a burst was shown.
  std::array<BurstOffset, 20> BurstOffsets{
      {{-300, 0},   {-270, -150}, {-180, -150}, {-100, -270}, {-50, -150}, {50, -150},  {100, -270},
       {180, -150}, {270, -150},  {300, 0},     {-300, 0},    {-270, 150}, {-180, 150}, {-100, 270},
       {-50, 150},  {50, 150},    {100, 270},   {180, 150},   {270, 150},  {300, 0}}};
  uint8_t BurstShown = 0;
  // The board event's progress board (MyStage::m_pBoardBack ... m_nBoardIndicatorState), as the
  // stage update and the mouse handling set it: the background (frame 0 the bar), the two
  // markers, the three-state indicator and the player's piece (none owned here), the progress in
  // pixels, the board state (0 hides the board, 2 highlights the square), the current square
  // (1-65) and the indicator state (0-2).
  jSprite* BoardBack = nullptr;
  jSprite* BoardMarkers = nullptr;
  jSprite* BoardIndicator = nullptr;
  jObject* BoardPiece = nullptr;
  int32_t BoardProgress = 0;
  int32_t BoardState = 0;
  int32_t BoardSquare = 0;
  int32_t BoardIndicatorState = 0;
  // The hold times all ending kind-1725 (A, kind 2595 too) and kind-1726 (B) effects count down
  // together; no map change resets them.
  int32_t HeldEffectTimerA = 600;
  int32_t HeldEffectTimerB = 600;
  // The wobbles that all projectiles of skills 10503 (a toggle) and 13502 (phases 1, 3, 0) share;
  // no map change resets them either.
  uint8_t ZigzagToggleA = 0;
  int32_t ZigzagPhaseB = 0;
  // The map objects' process-wide counters (kept over map changes): the drift pause of kind
  // 3190014 and the emitter pause of kind 3203001.
  int32_t DriftPauseCount = 0;
  int32_t EmitterPauseCount = 0;
  // The gathering scene's ring angle (0 to 356) and its flock: the counter of follower steps, the
  // start point and the displacement of the last flock step.
  int32_t GatheringRingAngle = 0;
  int32_t FlockCounter = 0;
  float FlockStartX = 0.0f;
  float FlockStartY = 0.0f;
  float FlockStepX = 0.0f;
  float FlockStepY = 0.0f;
};

SkillsState& GetSkillsState();
void ResetSkillsState();

}  // namespace vaelmoor
