#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// One item-service animation: its start flag, its frame counter and its own brightness.
struct ServiceAnimation {
  uint8_t start = 0;
  int32_t frame = 0;
  int32_t brightness = 255;
};

// The item-service window's animations (dialog 800000): the shared busy flag and the slots'
// breathing brightness, the members that send a request at their end, and the multi-mode
// request with its mode and values.
struct ItemServiceState {
  uint8_t serviceBusy = 0;
  // The window's two selection words; the work replies that release the window clear them.
  std::array<uint16_t, 2> selectionWords{};
  int32_t serviceGlow = 255;
  int32_t serviceGlowDir = 0;
  ServiceAnimation request686;
  ServiceAnimation request370;
  ServiceAnimation request630;
  ServiceAnimation request628;
  ServiceAnimation request629;
  ServiceAnimation request301;
  ServiceAnimation request130;
  ServiceAnimation request625;
  ServiceAnimation request625B;
  ServiceAnimation request987;
  ServiceAnimation request960;
  ServiceAnimation request740;
  ServiceAnimation request729;
  ServiceAnimation request465;
  ServiceAnimation request584;
  ServiceAnimation request568;
  ServiceAnimation resultCheck;
  ServiceAnimation resultRefill;
  // 732's icon part (A, which needs the busy flag) and suction part (B, which does not).
  ServiceAnimation request732;
  ServiceAnimation request732B;
  // 584 sets this once its request went.
  uint8_t request584Sent = 0;
  // 568's stage value (1 to 4 as its effect closes) and its fade value.
  int32_t request568Stage = 0;
  float request568Fade = 1.0f;
  // The answer of the refill service: its result value (2 shows the result effect) and the
  // 16-bit place of the result item (low byte pocket, high byte index).
  int32_t refillResult = 0;
  uint16_t refillPosition = 0;
  // 465's option, kept from one request to the next.
  uint16_t option465 = 0;
  // The window's highlighted slot (800001 to 800003) and whether 570 plays its highlight.
  int32_t highlightedSlot = 0;
  uint8_t threeSlotHighlight = 0;
  // 570's three slots: place, brightness and scale, and its stage value (1 to 4).
  struct SlotPose {
    int32_t x = 0;
    int32_t y = 0;
    int32_t brightness = 255;
    float scale = 1.0f;
  };
  ServiceAnimation request570;
  std::array<SlotPose, 3> slots570{{{50, 207}, {108, 150}, {164, 207}}};
  int32_t stage570 = 0;
  // The multi-mode request.
  uint8_t serviceRequestActive = 0;
  int32_t serviceValueA = 0;
  int32_t serviceFrame = 0;
  int32_t serviceBrightness = 255;
  int32_t serviceOption = 0;
  int32_t serviceMode = 0;
  uint32_t serviceValueB = 0;
};

// An animation played over the window: its game object with the sprite and motion set it owns.
struct ServiceResultEffect {
  std::unique_ptr<jObject> object;
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motionSet;
};

// What the window prepares for the modes of the multi-mode request before it starts one.
struct ServiceParams {
  uint8_t mode3Byte = 0;
  int32_t mode4Value = 0;
  int32_t mode403Value = 0;
  int32_t mode6Pocket = 0;
  int32_t mode6Index = 0;
  int32_t mode7Value = 0;
  int32_t mode9Value = 0;
  int32_t mode190Third = -1;
  uint8_t mode190Byte = 255;
  int32_t mode190Second = -1;
  int32_t mode10Value = -1;
  int32_t mode11Value = 0;
};

// The spawn budgets of the animations, for the whole run: each suction member shows its effect
// at most 200 times; the stream members set theirs when they start.
struct ServiceBudgets {
  float request370 = 200.0f;
  float serviceRequest = 200.0f;
  float request630 = 0.0f;
  float request628 = 0.0f;
  float request629 = 0.0f;
  float request301 = 0.0f;
  float request130 = 0.0f;
  float request625 = 0.0f;
  float request625B = 0.0f;
  float request987 = 0.0f;
  float request960 = 0.0f;
  float request740 = 0.0f;
  float request729 = 0.0f;
  float request465 = 0.0f;
  float request584 = 200.0f;
  float request568 = 200.0f;
  float resultCheck = 200.0f;
  float resultRefill = 200.0f;
  float request732 = 200.0f;
  float request732B = 200.0f;
};

}  // namespace vaelmoor
