#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's flags and HUD values that the toolkit's drawing and rules read (and the few it
// writes: the helper balloon countdown, the NPC shop flags). Implemented by the stage; main
// thread.
// Implemented by: stage/
class StageFlagsPort {
 public:
  virtual ~StageFlagsPort() = default;
  // The chat-room flags: a chat room is hidden; it has a new message.
  virtual bool ChatRoomHidden() = 0;
  virtual bool ChatRoomHasNewMessage() = 0;
  // The helper balloon: countdown (drawn frames left), on flag, help-say index, anchor.
  virtual int32_t HelperBalloonCountdown() = 0;
  virtual void SetHelperBalloonCountdown(int32_t countdown) = 0;
  virtual bool HelperOn() = 0;
  virtual int32_t HelperSayIndex() = 0;
  // False when the balloon has no anchor object.
  virtual bool HelperAnchorPosition(double* x, double* y) = 0;
  virtual void SetNpcRequestPending(uint8_t value) = 0;
  virtual void SetNpcShopOpen(uint8_t value) = 0;
  virtual bool StageRestricted() = 0;
  // The HUD: menu cooldown (updates), displayed money, the marker object present.
  virtual int32_t MenuCooldown() = 0;
  virtual int32_t DisplayedMoney() = 0;
  virtual bool HudMarkerPresent() = 0;
  virtual int32_t MyCharacterId() = 0;
  // The stage code's second map pair (not the current theme and stage) and its rain state, which
  // the effect-volume slider reads for the ambient loops.
  virtual int32_t SecondMapTheme() = 0;
  virtual int32_t SecondMapStage() = 0;
  virtual int32_t RainState() = 0;
  // The calendar days already done, that the calendar list ticks off.
  virtual int32_t CalendarDaysDone() = 0;
  // How many reward lines carry the achievement mark.
  virtual int32_t RewardMarkCount() = 0;
};

// Installed until the owner installs its own: no stage (flags clear, no balloon, nothing
// written, no cooldown, no money, character id 0,
// map pair and rain state 0, no calendar day done, no reward
// marked).
class NullStageFlagsPort final : public StageFlagsPort {
 public:
  bool ChatRoomHidden() override { return false; }
  bool ChatRoomHasNewMessage() override { return false; }
  int32_t HelperBalloonCountdown() override { return 0; }
  void SetHelperBalloonCountdown(int32_t) override {}
  bool HelperOn() override { return false; }
  int32_t HelperSayIndex() override { return -1; }
  bool HelperAnchorPosition(double*, double*) override { return false; }
  void SetNpcRequestPending(uint8_t) override {}
  void SetNpcShopOpen(uint8_t) override {}
  bool StageRestricted() override { return false; }
  int32_t MenuCooldown() override { return 0; }
  int32_t DisplayedMoney() override { return 0; }
  bool HudMarkerPresent() override { return false; }
  int32_t MyCharacterId() override { return 0; }
  int32_t SecondMapTheme() override { return 0; }
  int32_t SecondMapStage() override { return 0; }
  int32_t RainState() override { return 0; }
  int32_t CalendarDaysDone() override { return 0; }
  int32_t RewardMarkCount() override { return 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetStageFlagsPort(StageFlagsPort* port);
StageFlagsPort& GetStageFlagsPort();

}  // namespace vaelmoor
