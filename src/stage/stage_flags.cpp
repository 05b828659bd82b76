#include "stage/stage_flags.h"

#include <algorithm>
#include <cstdint>

#include "field/field_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_map.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"

namespace vaelmoor {

bool StageFlags::ChatRoomHidden() {
  return g_pMyStage != nullptr && g_pMyStage->Chat().ChatRoomFlags[0] != 0;
}

bool StageFlags::ChatRoomHasNewMessage() {
  return g_pMyStage != nullptr && g_pMyStage->Chat().ChatRoomFlags[1] != 0;
}

// Waits for: the helper balloon.
int32_t StageFlags::HelperBalloonCountdown() {
  return 0;
}

// Waits for: the helper balloon.
void StageFlags::SetHelperBalloonCountdown(int32_t) {}

// Waits for: the helper balloon.
bool StageFlags::HelperOn() {
  return false;
}

// Waits for: the helper balloon.
int32_t StageFlags::HelperSayIndex() {
  return -1;
}

// Waits for: the helper balloon.
bool StageFlags::HelperAnchorPosition(double*, double*) {
  return false;
}

// Waits for: the NPC shop's stage flags.
void StageFlags::SetNpcRequestPending(uint8_t) {}

// Waits for: the NPC shop's stage flags.
void StageFlags::SetNpcShopOpen(uint8_t) {}

// Waits for: the stage's restriction.
bool StageFlags::StageRestricted() {
  return false;
}

// Waits for: the menu cooldown's field message.
int32_t StageFlags::MenuCooldown() {
  return 0;
}

// The own money as the field's money message last set it; the tooltip's number is an i32, so
// larger amounts show as its largest value.
int32_t StageFlags::DisplayedMoney() {
  if (g_pMyInfoState == nullptr) return 0;
  const int64_t money = g_pMyInfoState->Pockets().money;
  return static_cast<int32_t>(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX));
}

// Waits for: the HUD marker object.
bool StageFlags::HudMarkerPresent() {
  return false;
}

int32_t StageFlags::MyCharacterId() {
  return vaelmoor::MyCharacterId;
}

// Waits for: the stage's second map pair.
int32_t StageFlags::SecondMapTheme() {
  return 0;
}

// Waits for: the stage's second map pair.
int32_t StageFlags::SecondMapStage() {
  return 0;
}

// Weather kinds 1 and 2 are the map's rain.
int32_t StageFlags::RainState() {
  return g_pMyStage != nullptr ? g_pMyStage->Map().MapEnvironment.values[1] : 0;
}

// Waits for: the calendar.
int32_t StageFlags::CalendarDaysDone() {
  return 0;
}

// Waits for: the reward lines' achievement marks.
int32_t StageFlags::RewardMarkCount() {
  return 0;
}

}  // namespace vaelmoor
