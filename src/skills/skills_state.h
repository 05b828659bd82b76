#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vaelmoor {

class jObject;
class jObject_Effect;
class jSprite;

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
  // The mark over another player that a synchronisation with the big-hit byte shows; loaded
  // when first needed.
  std::unique_ptr<jSprite> UserBigHitSprite;
};

SkillsState& GetSkillsState();
void ResetSkillsState();

}  // namespace vaelmoor
