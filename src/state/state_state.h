#pragma once

#include <array>
#include <cstdint>

#include "state/emoticon_cheat_table.h"
#include "state/item_service_state.h"

namespace vaelmoor {

// The area effects of message 636: where each effect stands, the named effect and the fade
// values the per-frame update and the effect drawing read.
struct AreaEffectState {
  struct Point {
    int32_t x = 0;
    int32_t y = 0;
  };
  // Kind 1, 2, 3, 4, 5, faction effect A (100, 110), faction effect B (101, 111), kind 7, 8-10.
  std::array<Point, 9> positions{};
  int32_t namedKind = 0;
  char name[20] = {};
  // Kind 1, 2, 3, 5, 4, faction A, faction B, named effect.
  std::array<float, 8> areaEffectAlpha{};
};

// The value globals of the own-state folder. Reset by ResetStateState; main thread.
struct StateState {
  AreaEffectState areaEffect;
  // The marked skill of message 694: its flag byte, the (tab, index) marker (255 none) and
  // whether a marker is set.
  uint8_t skillMarkerByte = 0;
  std::array<uint8_t, 2> skillMarker{255, 255};
  uint8_t skillMarkerSet = 0;
  // The pick values message 685 resets: an i32 and two bytes.
  int32_t pickValue = -1;
  std::array<uint8_t, 2> pickBytes{255, 255};
  // Message 971's two values and its f32.
  uint32_t msg971A = 0;
  uint32_t msg971B = 0;
  float msg971F = 0.0f;
  // The emoticon shortcuts of the login.
  EmoticonCheatTable emoticonCheats;
  // The item-service window's prepared mode values and the animations' spawn budgets.
  ServiceParams serviceParams;
  ServiceBudgets serviceBudgets;
};

extern StateState g_StateState;
inline AreaEffectState& TheAreaEffectState() {
  return g_StateState.areaEffect;
}

void ResetStateState();

}  // namespace vaelmoor
