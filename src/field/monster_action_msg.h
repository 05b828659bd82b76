#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The kinds of field message 56 (`msg`).
enum MonsterActionKind : uint8_t {
  MSG_STOP = 0,
  MSG_WALK = 1,
  MSG_MOVE = 2,
  MSG_ATTACK = 3,
  MSG_DAMAGE1 = 6,
  MSG_DAMAGE2 = 7,
  MSG_DAMAGE3 = 8,
  MSG_DIE = 9,
  MSG_START = 10,
  MSG_ATTACK2 = 11,
  MSG_EFFECT = 12,
  MSG_DIE2 = 13,
  MSG_TECH1 = 14,
  MSG_TECH2 = 15,
  MSG_TECH3 = 16,
  MSG_TECH4 = 17,
  MSG_TECH5 = 18,
  MSG_TECH6 = 19,
  MSG_TECH7 = 20,
  MSG_TECH8 = 21,
  MSG_CLEAR = 22,
};

#pragma pack(push, 1)
// Field message 56, the action of one monster, as the field link and the monster update hand it
// over. The constructor is the initialiser: the header with the current send serial and the
// defaults of the layout table's row 56.
struct MonsterActionMsg {
  uint8_t header[12];
  uint8_t msg;
  uint8_t padding13[3];
  int32_t id;
  int16_t moveX;
  int16_t moveY;
  uint8_t dir;  // 1 right, 255 left
  uint8_t padding25[3];
  float speed;
  int16_t x;
  int16_t y;
  uint16_t velX;
  uint16_t velY;
  int8_t attackNo;
  uint8_t attackKind;
  uint8_t padding42[2];
  int32_t pattern;
  int32_t targetId;
  int32_t damage;  // -1 a miss
  uint8_t cond;
  uint8_t padding57[3];
  int32_t condPower;
  int32_t hp;
  int32_t condTime;
  int32_t effectVariant;
  int32_t effectKind;
  int32_t extraKind;
  int32_t extraValue;
  uint16_t hitX;
  uint16_t hitY;
  uint8_t hitKind;
  uint8_t mark;
  uint8_t side;
  int8_t icon;

  static constexpr size_t kBytes = 96;

  MonsterActionMsg() {
    FieldMsg56 defaults;
    defaults.Init();
    std::memcpy(this, defaults.data(), kBytes);
  }
  // Copies a received message over the defaults: at most its size word, `available` and 96
  // bytes.
  void CopyReceived(const uint8_t* message, size_t available) {
    FieldMsg56 record;
    record.Init();
    record.CopyReceived(message, available);
    std::memcpy(this, record.data(), kBytes);
  }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(this); }
};
#pragma pack(pop)
static_assert(sizeof(MonsterActionMsg) == 96, "field message 56 is 96 bytes");
static_assert(offsetof(MonsterActionMsg, speed) == 28 &&
                  offsetof(MonsterActionMsg, pattern) == 44 &&
                  offsetof(MonsterActionMsg, hitX) == 88 && offsetof(MonsterActionMsg, icon) == 95,
              "field message 56 offsets");

}  // namespace vaelmoor
