#include "stage/stage_flags.h"

#include <algorithm>
#include <cstdint>

#include "field/field_state.h"
#include "objects/game_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_hud_data.h"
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

int32_t StageFlags::HelperBalloonCountdown() {
  return g_pMyStage != nullptr ? g_pMyStage->HudData().HelperBalloonCountdown : 0;
}

void StageFlags::SetHelperBalloonCountdown(int32_t countdown) {
  if (g_pMyStage != nullptr) g_pMyStage->HudData().HelperBalloonCountdown = countdown;
}

bool StageFlags::HelperOn() {
  return g_pMyStage != nullptr && g_pMyStage->HudData().HelperOnFlag == 1;
}

int32_t StageFlags::HelperSayIndex() {
  return g_pMyStage != nullptr ? g_pMyStage->HudData().HelperSayIndex : -1;
}

bool StageFlags::HelperAnchorPosition(double* x, double* y) {
  const jObject* anchor =
      g_pMyStage != nullptr ? g_pMyStage->HudData().HelperBalloonAnchor : nullptr;
  if (anchor == nullptr) return false;
  if (x != nullptr) *x = anchor->GetX();
  if (y != nullptr) *y = anchor->GetY();
  return true;
}

void StageFlags::SetNpcRequestPending(uint8_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->HudData().NpcRequestPending = value;
}

void StageFlags::SetNpcShopOpen(uint8_t value) {
  if (g_pMyStage != nullptr) g_pMyStage->HudData().NpcShopOpen = value;
}

// Waits for: a writer of the stage's restricted-mode flag (no message or step sets it).
bool StageFlags::StageRestricted() {
  return false;
}

// Waits for: the field message that sets the menu cooldown (no message layout names it).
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

// Waits for: the HUD marker object, which the resource preload does not create yet.
bool StageFlags::HudMarkerPresent() {
  return false;
}

int32_t StageFlags::MyCharacterId() {
  return vaelmoor::MyCharacterId;
}

// Waits for: the step that writes the second map pair on a map change (none names it).
int32_t StageFlags::SecondMapTheme() {
  return 0;
}

// Waits for: the step that writes the second map pair on a map change (none names it).
int32_t StageFlags::SecondMapStage() {
  return 0;
}

// Weather kinds 1 and 2 are the map's rain.
int32_t StageFlags::RainState() {
  return g_pMyStage != nullptr ? g_pMyStage->Map().MapEnvironment.values[1] : 0;
}

// Waits for: a field giving the calendar days done; the calendar message fills only the cells.
int32_t StageFlags::CalendarDaysDone() {
  return 0;
}

// Waits for: the field message that sets the reward mark count (no message layout names it).
int32_t StageFlags::RewardMarkCount() {
  return 0;
}

}  // namespace vaelmoor
