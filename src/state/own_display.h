#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "state/item_service_state.h"

namespace vaelmoor {

class jSprite;

// The marker that points the user at the last picked-up item.
struct ItemCursorState {
  int16_t mode = 0;  // 0 off, 1 set by a pickup, 2 once its tab is selected and its slot shown
  int16_t countdown = 0;
  int32_t itemId = -1;
  int8_t pocketTab = -1;
  int8_t slot = -1;
};

// The item announcement banner of message 738: its sprite ("her.spr"), frames left (-1 none),
// how far it slid in (0..206), its texts' alpha and what it announces.
struct ItemBannerState {
  std::unique_ptr<jSprite> bannerSprite;
  int16_t bannerTimer = -1;
  int16_t bannerSlide = 0;
  int16_t bannerAlpha = 0;
  char16_t bannerName[24] = {};
  uint32_t bannerItemA = 0;
  uint32_t bannerItemB = 0;
};
// The system help bubble over the own character: shown (1) and the help message number.
struct HelpBubbleState {
  uint8_t shown = 0;
  int32_t message = 0;
};
// The equipment refine dialog's effects: the basic, catalyst and result flags, a running refine,
// the counter the basic and catalyst effects share, the result's counter and the result item.
struct EquipRefineState {
  uint8_t basic = 0;
  uint8_t catalyst = 0;
  uint8_t result = 0;
  uint8_t running = 0;
  int32_t counter = 0;
  int32_t resultCounter = 0;
  int32_t resultItem = 0;
  int8_t resultPocket = -1;
  int8_t resultIndex = -1;
  // Whether the first cell took a weapon or an armour piece, which the second cell must match.
  uint8_t weaponMode = 0;
  uint8_t armourMode = 0;
};
struct DisplayState {
  uint32_t targetMark = 0;
  std::array<uint32_t, 2> levelPair{};
  std::unique_ptr<jSprite> itemCursorSprite;
  std::unique_ptr<jSprite> secondSprite;
  ItemCursorState itemCursorState;
  ItemBannerState banner;
  // The modal flags the trade, shop, warp and similar windows set while they are open.
  std::array<uint8_t, 21> modeFlags{};
};

// What the own state shows: the item cursor, the mode byte and its values, the darkness mask,
// the display bytes and the stage's texts.
struct OwnDisplay {
  std::array<float, 6> stageFloats{};
  std::array<float, 10> optionFloats{};
  uint16_t stageWord = 0xFF00;
  uint8_t stageByteA = 0;
  uint8_t stageByteB = 0;
  DisplayState displayState;
  uint8_t modeByte = 0;
  float modeFloat = -1.0f;
  int32_t modeValue = -1;
  std::array<const char16_t*, 16> textPointersA{};
  std::array<const char16_t*, 18> textPointersB{};
  uint8_t maskBright = 0;
  // 1 while the first gauge is at or below 20 %.
  uint8_t lowHpFlag = 0;
  // The darkness mask of the special map states ("mask.spr") and its alpha (225 or 255; message
  // 578 sets it too). The world draws it.
  std::unique_ptr<jSprite> maskSprite;
  float maskAlpha = 225.0f;
  // Breathing (value, direction) pairs: third gauge full, equipment charge full, second charge
  // record full.
  std::array<std::array<int32_t, 2>, 3> chargePulses{};
  // Counts up by one per frame while enabled and not negative.
  int32_t countUpValue = 0;
  int32_t countUpEnable = 0;
  uint8_t windowFlagByte = 0;
  uint8_t displayByteA = 0;
  uint8_t displayByteB = 0;
  uint8_t displayByteC = 0;
  int32_t displayValue = 0;
  std::array<uint32_t, 2> flashPlaying{};
  // The item-service window's animations.
  ItemServiceState service;
  HelpBubbleState helpBubble;
  EquipRefineState equipRefine;
};

// One frame of the last-item marker at a screen position.
struct ItemMarkerDraw {
  int32_t frame = 0;
  int32_t x = 0;
  int32_t y = 0;
};
// The marker's draws over an inventory dialog at (dialogX, dialogY) whose selected pocket tab is
// selectedTab (1..5, -1 none) and whose list shows slots from firstVisible: the tab marker, then
// the blinking cell marker while the slot is one of the 24 cells shown. Returns the count.
int32_t ItemMarkerDraws(const ItemCursorState& cursor, int32_t dialogX, int32_t dialogY,
                        int32_t selectedTab, int32_t firstVisible, int32_t frameCounter,
                        ItemMarkerDraw out[2]);

}  // namespace vaelmoor
