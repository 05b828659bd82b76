#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaelmoor::world {

struct WorldSettings;

// The event window's one event on the sample world: the level-up rewards, at the first place
// of the window's event list, so that the helper marker opens the window on its tab and asks
// for its list (977), which the field server answers with the rewards' states (976).
inline constexpr int32_t kWorldLevelUpEventTab = 73008;
inline constexpr uint16_t kWorldLevelUpEventRequestType = 977;
inline constexpr uint16_t kWorldLevelUpEventStatesType = 976;
inline constexpr size_t kWorldLevelUpEventStatesBytes = 24;

// One reward row of the level-up table (its 31-byte packed record): the level it is for, the
// item, the count, and the item's durability and expiry.
struct WorldLevelUpReward {
  uint32_t level;
  int32_t item;
  uint8_t count;
  uint32_t durability;
  uint32_t expiry;
};

// Six rewards: five fill the window's first strip, the sixth the second.
std::vector<WorldLevelUpReward> WorldLevelUpRewards(const WorldSettings& settings);
// The packed table record of reward `key` (1-based).
std::array<uint8_t, 31> WorldLevelUpRecord(uint32_t key, const WorldLevelUpReward& reward);
// The states of the first ten rewards: the first taken (2), the others open (1), none past the
// table.
std::vector<uint8_t> WorldLevelUpEventStates(const WorldSettings& settings);

}  // namespace vaelmoor::world
