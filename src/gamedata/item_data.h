#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

#pragma pack(push, 1)

// The 184-byte item instance record the server sends and the own character state keeps. Only
// the fields the game-data rules read are named; the rest is carried unchanged.
struct ItemData {
  int32_t itemId;           // 0
  uint8_t byte4;            // 4
  int8_t counts[10];        // 5..14, count 0 first
  uint8_t reserved15[14];   // 15..28
  int8_t byte29;            // 29
  uint8_t reserved30[8];    // 30..37
  uint8_t confirmFlag;      // 38
  uint8_t reserved39[5];    // 39..43
  int32_t value44;          // 44
  uint8_t reserved48[4];    // 48..51
  uint16_t confirmVariant;  // 52
  uint8_t reserved54[86];   // 54..139
  uint32_t value140;        // 140
  uint8_t reserved144[40];  // 144..183
};

// The inventory's held-item slot: the item on the cursor and where it came from.
struct HeldItemSlot {
  int32_t itemId;  // 0 or less: nothing held; -1 after a reset
  uint8_t pocket;  // 255 after a reset
  uint8_t slot;    // 255 after a reset
};

#pragma pack(pop)

static_assert(sizeof(ItemData) == 184);
static_assert(offsetof(ItemData, counts) == 5);
static_assert(offsetof(ItemData, byte29) == 29);
static_assert(offsetof(ItemData, confirmFlag) == 38);
static_assert(offsetof(ItemData, value44) == 44);
static_assert(offsetof(ItemData, confirmVariant) == 52);
static_assert(offsetof(ItemData, value140) == 140);
static_assert(sizeof(HeldItemSlot) == 6);

// The held item and the id on the cursor. Owned by the inventory; kept here until it exists, so
// the item rules can read and reset them. Main thread only.
extern HeldItemSlot& DraggedItem;
extern int32_t& DraggedItemId;

}  // namespace vaelmoor
