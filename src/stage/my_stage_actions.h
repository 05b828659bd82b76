#pragma once

#include <array>
#include <cstdint>

#include "stage/basic_attack.h"

namespace vaelmoor {

// The character action and quick-slot keys: player values their owners do not carry yet, portals,
// stalls and the tutorial keys.
struct MyStageActions {
  // A copy of the own character's status byte (4 and 12 reverse the arrows, 70 refuses jumps).
  uint8_t OwnStatusByte = 0;
  // The target of the last portal request and whether one is under way.
  int32_t PortalTargetTheme = 0;
  int32_t PortalTargetStage = 0;
  int32_t PortalTargetX = 0;
  int32_t PortalTargetY = 0;
  uint8_t PortalMoveRequested = 0;
  // The attack words of the last basic attack, kept until the player object carries them.
  BasicAttackPlan LastBasicAttack;
  // The tab of the quick-bar cell used last and the PvP match's flag (set: quick-use items go
  // the general item way).
  int32_t QuickSlotKey = 0;
  uint8_t PvpMatchActive = 0;
  // The stall requests' cooldowns (update steps) and the tutorial's step and key count.
  int32_t StallCooldownA = 0;
  int32_t StallCooldownB = 0;
  int32_t TutorialStep = 0;
  int32_t TutorialKeyCount = 0;
  // Space was taken by the jump skills' latch this press.
  uint8_t NpcBoxKeyUsed = 0;
  // The item the cash shop lets the character try on (-1 or 0: none).
  int32_t CashShopTrialItem = -1;
  // The slot whose held days were counted last.
  uint8_t DaysItemSlot = 0;
  // The fee the parcel window last computed.
  int32_t ParcelFee = 0;
  // Local-player and own-state values their owners do not carry yet, kept here until they do:
  // the action code (0 idle, 2 seated, 3 quick action), the state code (-1 normal play, 3..6
  // transitions, 6 after a form change), the action byte, the pick-up lock, the form delay, the
  // second-form byte, the form request latch, the two auto-loot bytes, and the sit and form stats
  // (above 0: allowed).
  int32_t PlayerActionCode = 0;
  int32_t PlayerStateCode = -1;
  uint8_t PlayerActionByte = 0;
  uint8_t PlayerPickUpLock = 0;
  int32_t PlayerFormDelay = 0;
  uint8_t PlayerSecondFormByte = 0;
  uint8_t FormRequestSent = 0;
  uint8_t AutoLootA = 0;
  uint8_t AutoLootB = 0;
  int32_t OwnSitStat = 1;
  int32_t OwnFormStat = 1;
  // Which pool entries were told they cannot be picked up yet (until they leave the pool).
  std::array<uint8_t, 200> ItemPickUpWarned{};
  std::array<uint8_t, 50> MoneyPickUpWarned{};
  // More values their owners do not carry yet: the steering vector, the world's stall state,
  // the two freeze words, the form the last form request left, the tutorial's five key flags,
  // the preview's run mode, the chain values, the event skill lock, the summoned pet and the
  // pet combine's cooldown (update steps).
  int16_t PlayerSteerX = 0;
  int16_t PlayerSteerY = 0;
  uint8_t StallState = 0;
  int32_t FreezeWordA = 0;
  int32_t FreezeWordB = 0;
  uint8_t FormAtRequest = 0;
  std::array<int32_t, 5> TutorialFlags{};
  uint8_t PreviewRunMode = 0;
  int32_t OwnChainValueA = 0;
  int32_t OwnChainValueB = 0;
  int32_t OwnEventSkillLockCount = 0;
  int32_t OwnEventSkillLockMode = 0;
  int32_t OwnSummonedPetId = 0;
  int32_t OwnPetCombineCooldown = 0;
};

}  // namespace vaelmoor
