#pragma once

#include <array>
#include <cstdint>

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
  int32_t serviceGlow = 255;
  int32_t serviceGlowDir = 0;
  ServiceAnimation request686;
  ServiceAnimation request370;
  ServiceAnimation request630;
  ServiceAnimation request628;
  ServiceAnimation request629;
  // The multi-mode request.
  uint8_t serviceRequestActive = 0;
  int32_t serviceValueA = 0;
  int32_t serviceFrame = 0;
  int32_t serviceBrightness = 255;
  int32_t serviceOption = 0;
  int32_t serviceMode = 0;
  uint32_t serviceValueB = 0;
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
};

}  // namespace vaelmoor
