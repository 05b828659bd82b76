#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// A timed bonus: a u16 bonus, its remaining updates and an i32 bonus.
struct BuffSlot {
  uint16_t bonus = 0;
  int32_t time = 0;
  int32_t value = 0;
};

struct SlowSlot16 {
  uint16_t value = 0;
  int32_t time = 0;
};

struct SlowSlot8 {
  uint8_t value = 0;
  int32_t time = 0;
};

struct ValueTriple {
  int32_t value = 0;
  std::array<uint16_t, 3> words{};
};

struct TorchState {
  uint16_t light = 0;
  int32_t time = 0;
};

// The own character's timed bonuses: the buff slots by message, the torch, the area times and
// values, the item flag table and the buff bar's icons.
struct OwnBuffs {
  // The flag bytes of items 8871425 on (message 1842 sets those of 8871725-8871729).
  std::array<uint8_t, 310> itemFlagTable{};
  // Buff slots, named by the message that fills them.
  BuffSlot mpBonusA;     // 620
  BuffSlot hpBonusA;     // 619
  BuffSlot mpBonusB;     // 83
  BuffSlot hpBonusB;     // 82
  SlowSlot16 slowValue;  // 84
  SlowSlot8 moveSlowB;   // 85
  SlowSlot8 moveSlowA;   // 86
  BuffSlot slot87;
  BuffSlot slot88;
  BuffSlot slot89;
  BuffSlot slot507;
  BuffSlot slot508;
  std::array<int32_t, 2> slot750{};
  std::array<int32_t, 3> buffValues{};
  std::array<int32_t, 5> buffArray{};
  ValueTriple slot975;
  ValueTriple slot711;
  std::array<int32_t, 7> messageValues{};  // 712, 713, 711; the last is msg90Bonus
  TorchState torch;
  std::array<int32_t, 8> areaTimes{};
  // SharedAlphaTimer and SharedAlpha: the falling marks' alpha rises while the countdown runs.
  int32_t sharedAlphaTimer = 0;
  float sharedAlpha = 0.0f;
  uint32_t inventoryValue = 0;
  std::array<int32_t, 7> areaValues{};  // 647, factionAreaTimes (4), value904, 920
  std::array<uint32_t, 27> buffIconsA{};
  std::array<uint32_t, 27> buffIconsB{};
};

}  // namespace vaelmoor
