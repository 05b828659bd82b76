#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// One map of the area link table and the maps one walks to from it. Main thread.
struct AreaLinkNode {
  // The linked maps in table order; null where a pair names a map without a line of its own.
  std::vector<AreaLinkNode*> Links;
  int32_t Theme = 0;
  int32_t Stage = 0;
  // Search scratch: -1 not reached, 0 the start map, k the start map's k-th link it came by.
  int32_t Branch = -1;
  // Search scratch: map changes from the start map; -1 before the search reaches the node.
  int8_t Hops = -1;
};

// The file's name in the table folder.
inline constexpr char16_t kAreaLinkFileName[] = u"arealink.dat";
// Lines are read into a buffer of this many bytes (the terminator included).
inline constexpr size_t kAreaLinkLineBytes = 256;

// One map line: its theme and stage, then ten linked pairs, each number less the 10000 the file
// adds. False for a line without all 22 numbers or longer than a line may be.
struct AreaLinkLine {
  int32_t Theme = 0;
  int32_t Stage = 0;
  int32_t Pairs[10][2] = {};
};
bool ParseAreaLinkLine(std::string_view line, AreaLinkLine& out);

// Builds the table from the file's text into `nodes`. False (and `nodes` untouched) when the
// first line holds no count. The count is bounded by the lines the text holds; a map line that
// does not parse is refused and logged, so the table holds the good lines in file order.
bool BuildAreaLinks(std::string_view text, std::vector<AreaLinkNode>& nodes);

}  // namespace vaelmoor
