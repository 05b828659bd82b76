#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// Values of the game-data formats that are ours to choose: the data files and the client must
// agree on them. Defaults live here and nowhere else; never logged.
struct GameDataSettings {
  // Key words 2 and 3 of the file cipher per file kind 0..6 (1 .grp, 2 item.itm, 4 M000011.spr,
  // 6 minsick.pms).
  std::array<std::array<uint32_t, 2>, 7> file_key_table{{
      {0x5A17C3E9u, 0x0B94D26Fu},
      {0x7E21A4C5u, 0x39D0F18Bu},
      {0xC63B9E02u, 0x14F7A85Du},
      {0x2D8E41B7u, 0x6AC05F13u},
      {0x9F4C27D1u, 0x53E6B08Au},
      {0x41A9F36Cu, 0x8E02D75Bu},
      {0xB35D0E84u, 0x27C9A1F6u},
  }};
  // The skill files' 64-byte text fields: each unit xor-ed with this, then the end marker.
  uint16_t skill_scramble_key = 0x5C3Au;
  uint16_t skill_end_marker = 0xFFFEu;
  // The word lists' 64-byte text fields: each unit xor-ed with this.
  uint16_t word_list_scramble_key = 0x2B71u;
};

// Main thread; replaced at start-up or by tests.
const GameDataSettings& GetGameDataSettings();
void SetGameDataSettings(const GameDataSettings& settings);

}  // namespace vaelmoor
