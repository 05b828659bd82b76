#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

#pragma pack(push, 1)

// The 184-byte item instance record the server sends and the own character state keeps: every
// equipment slot, inventory cell and stored item. A plain value: copied whole, owns nothing. An
// item id below 1 is an empty slot, whose other fields no reader looks at.
struct ItemData {
  int32_t itemId;          // 0
  int8_t HeadValue;        // 4
  int8_t HeadValues[10];   // 5..14
  int8_t OptionBytes[20];  // 15..34: [8] grade 1-5, [15] property kind, [16] its level, [19] rare
  uint8_t pad35;           // 35
  int16_t Progress;        // 36
  uint8_t Locked;          // 38: not 0 while locked
  uint8_t pad39;           // 39
  int16_t Count;           // 40: the stack count
  uint8_t pad42[2];        // 42..43
  int32_t ValueA;          // 44
  int32_t ExpireTime;      // 48: seconds since 1970 (UTC); -1 no expiry
  uint16_t Restriction;    // 52: 1 not stored nor traded, 2 a second corner mark
  char TextA[20];          // 54..73
  uint8_t ByteA;           // 74
  uint8_t pad75;           // 75
  int32_t ValuesA[8];      // 76..107
  uint8_t ByteB;           // 108: the stage of a pet or toy in pocket 5
  uint8_t pad109[3];       // 109..111
  int32_t ValuesB[4];      // 112..127
  int32_t OptionWords[5];  // 128..147: [0] the gem set in it, [3] the upgrade level
  uint8_t pad148[4];       // 148..151
  char TextB[20];          // 152..171
  int32_t LockCounter;     // 172: above 0 held by a lock counter
  int32_t LookItemId;      // 176: above 0 the look applied to it
  int32_t ExtraMark;       // 180
};

#pragma pack(pop)

static_assert(sizeof(ItemData) == 184);
static_assert(offsetof(ItemData, HeadValues) == 0x05);
static_assert(offsetof(ItemData, OptionBytes) == 0x0f);
static_assert(offsetof(ItemData, Progress) == 0x24);
static_assert(offsetof(ItemData, Locked) == 0x26);
static_assert(offsetof(ItemData, Count) == 0x28);
static_assert(offsetof(ItemData, ValueA) == 0x2c);
static_assert(offsetof(ItemData, ExpireTime) == 0x30);
static_assert(offsetof(ItemData, Restriction) == 0x34);
static_assert(offsetof(ItemData, TextA) == 0x36);
static_assert(offsetof(ItemData, ByteA) == 0x4a);
static_assert(offsetof(ItemData, ValuesA) == 0x4c);
static_assert(offsetof(ItemData, ByteB) == 0x6c);
static_assert(offsetof(ItemData, ValuesB) == 0x70);
static_assert(offsetof(ItemData, OptionWords) == 0x80);
static_assert(offsetof(ItemData, TextB) == 0x98);
static_assert(offsetof(ItemData, LockCounter) == 0xac);
static_assert(offsetof(ItemData, LookItemId) == 0xb0);
static_assert(offsetof(ItemData, ExtraMark) == 0xb4);

}  // namespace vaelmoor
