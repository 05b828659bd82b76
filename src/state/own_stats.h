#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The own gauges and statistics: HP, MP, the aux gauge, the stats and their points.
struct OwnStats {
  int32_t maxHp = 0;
  int32_t hp = 0;
  int32_t maxMp = 0;
  int32_t mp = 0;
  int16_t auxMax = 0;
  int16_t auxCurrent = 0;
  uint8_t auxByte = 0;
  std::array<int16_t, 4> baseStats{};
  std::array<int16_t, 5> statAdds{};
  std::array<int16_t, 5> statusValues{};
  uint16_t statPoints = 0;
  uint16_t skillPoints = 0;
  std::array<int16_t, 8> statusValuesB{};
  uint16_t statusValueC = 0;
  int32_t timedValue = 0;
  uint8_t mapState = 0;
  std::array<int32_t, 3> mapStateValues{};
  uint32_t auxGlowTime = 40;
  float auxGlowScale = 0.5f;
  uint8_t auxLimitReached = 0;
  // The running item effects' tick counters T1-T40 (40 ticks a second), one per item group.
  std::array<int32_t, 40> itemEffectTimers{};
};

}  // namespace vaelmoor
