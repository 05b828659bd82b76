#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"
#include "gui/item_drag_state.h"
#include "state/emoticon_cheat_table.h"
#include "state/item_service_state.h"
#include "state/party_state.h"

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

// The preloaded pictures the own state draws with (not owned; start-up binds them, null until
// then): the help bubble's frames and titles, its effect object, the refine dialog's slot hints
// and its three effect objects.
struct OwnStatePictures {
  jSprite* helpMessage = nullptr;
  jSprite* helpTitle = nullptr;
  jObject* helpEffect = nullptr;
  jSprite* refineSlot = nullptr;
  jObject* refineBasic = nullptr;
  jObject* refineCatalyst = nullptr;
  jObject* refineResult = nullptr;
};

// What opening the fixed NPC store leaves for the store window's handlers: its second byte, the
// store list record's first word and its five tab values.
struct FixedStoreState {
  uint8_t secondByte = 0;
  // Set while the store window shows this store rather than an NPC's.
  uint8_t PortableStoreOpen = 0;
  std::array<uint16_t, 6> tabs{};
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
  // The result animations over the window (the first is the "RainbowSuccess" one) and 570's
  // combination effect, whose sprite and motion set the window loads when it starts it.
  std::array<ServiceResultEffect, 4> serviceResultEffects;
  ServiceResultEffect combinationEffect;
  // The second charge record: the item another window's equipment display keeps (its id and
  // 16-bit charge), which breathes and sparkles like the worn charge item.
  ItemData secondChargeRecord;
  OwnStatePictures pictures;
  FixedStoreState fixedStore;
  // The pocket-3 swap the inventory's drag handling leaves pending: the two cells it exchanges
  // (item id, kind, slot), which the next pocket-3 message resolves.
  std::array<ItemDragRef, 2> pendingSwap{};
  // The level-up event window's entry states of message 976 (2 marks an entry).
  std::array<uint8_t, 10> levelUpEventStates{};
  // The run-user event: its count (positive while a run is under way) and the flag its start
  // button sets, which the item-use gate and the character-select exit read.
  int32_t RunUserCount = 0;
  int32_t RunUserStarted = 0;
  // The party window's state.
  PartyState Party;
};

extern StateState g_StateState;
inline AreaEffectState& TheAreaEffectState() {
  return g_StateState.areaEffect;
}

void ResetStateState();

}  // namespace vaelmoor
