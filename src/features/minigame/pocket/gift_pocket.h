#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vaelmoor {

class jSprite;

// One prize of a pocket: the item's name (narrow, at most 63 bytes), its count, two values and
// its icon (not owned; may be null).
struct GiftPocketPrize {
  std::array<char, 64> name{};
  uint16_t count = 0;
  uint32_t valueA = 0;
  uint32_t valueB = 0;
  jSprite* icon = nullptr;
};

// The prizes of one pocket item as ./other/giftpocket.dat lists them, shuffled; the stage's
// gift-pocket display reads them. Main thread.
class GiftPocket {
 public:
  static constexpr const char* kFile = "./other/giftpocket.dat";
  // The prize item whose count stands in the ninth column.
  static constexpr int32_t kCountedPrize = 8860111;

  void Load(uint32_t pocket, uint8_t first, uint8_t second);
  // The prizes of `pocket` as the file lists them, unshuffled; false when the file is missing
  // or too large (then no prizes).
  bool ReadFilePrizes(uint32_t pocket);
  // The lines of `text` for `pocket` (the first run of them), unshuffled.
  void ReadPrizes(std::string_view text, uint32_t pocket);
  void Shuffle();

  uint32_t displayA = 0;
  uint8_t flagB = 0;
  uint8_t flagA = 0;
  uint32_t pocketId = 0;
  uint32_t displayB = 0;
  uint32_t displayC = 0;
  uint32_t displayD = 0;
  uint32_t displayE = 0;
  uint32_t displayF = 0;
  uint32_t displayG = 0;
  std::vector<GiftPocketPrize> prizes;
};

}  // namespace vaelmoor
