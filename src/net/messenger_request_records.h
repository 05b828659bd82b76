#pragma once

#include <cstdint>

namespace vaelmoor {

// Messenger requests kept as records: a u16 id first, the rest zero unless set. Each Init is the
// one builder of its request; the sends take the record's bytes as they are.
#pragma pack(push, 1)
struct MessengerMsg3204 {
  uint16_t id;
  uint16_t pad;
  int32_t row;     // byte 4
  int32_t kind;    // byte 8
  char number[4];  // byte 12, client code page
  char text[64];   // byte 16, client code page, zero-terminated
  static MessengerMsg3204& Init(MessengerMsg3204& m);
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};
static_assert(sizeof(MessengerMsg3204) == 80);

// The guild question's answer: 0 accepts, 1 declines.
struct MessengerMsg3302 {
  uint16_t id;
  uint16_t word;
  uint32_t value;
  static void Init(MessengerMsg3302& m);
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};
static_assert(sizeof(MessengerMsg3302) == 8);

struct MessengerMsg3514 {
  uint16_t id;
  uint8_t body[20];
  static void Init(MessengerMsg3514& m);
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};
static_assert(sizeof(MessengerMsg3514) == 22);
#pragma pack(pop)

}  // namespace vaelmoor
