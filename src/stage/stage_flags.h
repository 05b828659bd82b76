#pragma once

#include "gui/stage_flags_port.h"

namespace vaelmoor {

// The stage values the toolkit's drawing and rules read: the own character's id, the shown money,
// the map's rain (its weather kind), the chat room's two flags, the helper balloon and the NPC shop
// flags. The restriction, menu cooldown, marker, second map pair, calendar and reward values have
// no stage state yet and answer as the null port does.
class StageFlags final : public StageFlagsPort {
 public:
  bool ChatRoomHidden() override;
  bool ChatRoomHasNewMessage() override;
  int32_t HelperBalloonCountdown() override;
  void SetHelperBalloonCountdown(int32_t countdown) override;
  bool HelperOn() override;
  int32_t HelperSayIndex() override;
  bool HelperAnchorPosition(double* x, double* y) override;
  void SetNpcRequestPending(uint8_t value) override;
  void SetNpcShopOpen(uint8_t value) override;
  bool StageRestricted() override;
  int32_t MenuCooldown() override;
  int32_t DisplayedMoney() override;
  bool HudMarkerPresent() override;
  int32_t MyCharacterId() override;
  int32_t SecondMapTheme() override;
  int32_t SecondMapStage() override;
  int32_t RainState() override;
  int32_t CalendarDaysDone() override;
  int32_t RewardMarkCount() override;
};

}  // namespace vaelmoor
