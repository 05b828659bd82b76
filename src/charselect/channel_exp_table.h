#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// One row of ChannelExp.etb: "A" as u16, "B".."I" as bytes ("B".."E" the bonus rates of
// channel buttons 1..4 in percent, 100 = none), "J" as a text of at most 63 characters.
struct ChannelExpRow {
  uint16_t key = 0;
  std::array<uint8_t, 8> values{};
  std::u16string text;
};

inline constexpr size_t kChannelExpTextChars = 63;

// Empties `rows` and reads the table at `path` into it in file order. A file that does not
// load shows the box "error_Excel_channel" and leaves the rows empty; false then.
bool LoadChannelExpRows(const std::u16string& path, std::vector<ChannelExpRow>& rows);

}  // namespace vaelmoor
