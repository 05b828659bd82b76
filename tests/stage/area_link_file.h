#pragma once

// Writes area link texts as the link file holds them: the count plus 100000000, then one line
// per map with every number 10000 higher.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vaelmoor::test {

struct AreaLinkFileLine {
  int32_t theme;
  int32_t stage;
  std::vector<std::pair<int32_t, int32_t>> links;  // up to ten; the rest are empty slots
};

inline std::string AreaLinkLineText(const AreaLinkFileLine& line) {
  auto n = [](int32_t v) { return std::to_string(v + 10000); };
  std::string text = n(line.theme) + "=" + n(line.stage);
  for (size_t i = 0; i < 10; ++i) {
    const auto pair = i < line.links.size() ? line.links[i] : std::pair<int32_t, int32_t>{0, 0};
    text += ", (" + std::to_string(i + 1) + ")" + n(pair.first) + "-" + n(pair.second);
  }
  return text;
}

inline std::string AreaLinkText(const std::vector<AreaLinkFileLine>& lines,
                                int32_t announced = -1) {
  const int32_t count = announced >= 0 ? announced : static_cast<int32_t>(lines.size());
  std::string text = std::to_string(100000000 + count) + "\n";
  for (const AreaLinkFileLine& line : lines) text += AreaLinkLineText(line) + "\n";
  return text;
}

}  // namespace vaelmoor::test
