/*
 * Backs the stage's flags with plain public fields, so a test can set an answer before the code
 * runs and read a written value after it. The helper balloon countdown goes both ways: what the
 * setter stores is what the getter next answers. The two NPC flags are only written through the
 * port, and the remaining fields are only read through it. Nothing is logged, so repeated writes
 * leave just the last value.
 */
#pragma once

// Installed while it lives; answers and records the stage's flags below.

#include <cstdint>

#include "gui/stage_flags_port.h"

namespace vaelmoor::test {

class StageFlagsPortFake final : public StageFlagsPort {
 public:
  StageFlagsPortFake() { SetStageFlagsPort(this); }
  ~StageFlagsPortFake() override { SetStageFlagsPort(nullptr); }
  StageFlagsPortFake(const StageFlagsPortFake&) = delete;
  StageFlagsPortFake& operator=(const StageFlagsPortFake&) = delete;

  bool ChatRoomHidden() override { return chatRoomHidden; }
  bool ChatRoomHasNewMessage() override { return chatRoomNewMessage; }
  int32_t HelperBalloonCountdown() override { return balloonCountdown; }
  // Stores the value as given; nothing here counts it down, so time passes only when the caller
  // writes a lower number.
  void SetHelperBalloonCountdown(int32_t countdown) override { balloonCountdown = countdown; }
  bool HelperOn() override { return helperOn; }
  int32_t HelperSayIndex() override { return helperSayIndex; }
  bool HelperAnchorPosition(double* x, double* y) override {
    // Without an anchor the outputs are left untouched, so the caller must check the result. With
    // one, both pointers must be valid.
    if (!hasAnchor) return false;
    *x = anchorX;
    *y = anchorY;
    return true;
  }
  void SetNpcRequestPending(uint8_t value) override { npcRequestPending = value; }
  void SetNpcShopOpen(uint8_t value) override { npcShopOpen = value; }
  bool StageRestricted() override { return restricted; }
  int32_t MenuCooldown() override { return menuCooldown; }
  int32_t DisplayedMoney() override { return money; }
  bool HudMarkerPresent() override { return hudMarker; }
  int32_t MyCharacterId() override { return myCharacterId; }
  int32_t SecondMapTheme() override { return secondTheme; }
  int32_t SecondMapStage() override { return secondStage; }
  int32_t RainState() override { return rainState; }
  int32_t CalendarDaysDone() override { return calendarDaysDone; }
  int32_t RewardMarkCount() override { return rewardMarks; }

  bool chatRoomHidden = false;
  bool chatRoomNewMessage = false;
  int32_t balloonCountdown = 0;
  bool helperOn = false;
  int32_t helperSayIndex = 0;
  bool hasAnchor = false;
  double anchorX = 0.0;
  double anchorY = 0.0;
  // Starts at 1, unlike the shop flag below, so a write of 0 shows up as a change.
  uint8_t npcRequestPending = 1;
  uint8_t npcShopOpen = 0;
  bool restricted = false;
  int32_t menuCooldown = 0;
  int32_t money = 0;
  bool hudMarker = false;
  int32_t myCharacterId = 0;
  int32_t secondTheme = 0;
  int32_t secondStage = 0;
  int32_t rainState = 0;
  int32_t calendarDaysDone = 0;
  int32_t rewardMarks = 0;
};

}  // namespace vaelmoor::test
