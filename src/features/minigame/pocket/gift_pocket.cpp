/*
 * Reads one pocket's prizes from a tab-separated file into `prizes`. Load runs the whole path:
 * ReadFilePrizes checks and reads the file, ReadPrizes parses it and Shuffle mixes the result.
 * ReadPrizes only appends, so the list must be emptied before it, as ReadFilePrizes does.
 */
#include "features/minigame/pocket/gift_pocket.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "gamedata/item_database.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {
namespace {

// A line is read as far as its first 511 characters.
constexpr size_t kGiftLineLimit = 511;
// The file is never read past this size: a list of prizes is a few lines.
constexpr uintmax_t kGiftFileLimit = 4u << 20;

}  // namespace

void GiftPocket::Load(uint32_t pocket, uint8_t first, uint8_t second) {
  prizes.clear();
  flagA = first;
  flagB = second;
  pocketId = pocket;
  // On failure the pocket id and the flags are already set and the list is empty, while the
  // display fields keep their former values.
  if (!ReadFilePrizes(pocket)) {
    ShowMessageBox(u"IPEError", u"error", 0);
    return;
  }
  Shuffle();
  displayB = 0;
  displayC = 0;
  displayE = 2;
  displayF = 200;
}

bool GiftPocket::ReadFilePrizes(uint32_t pocket) {
  prizes.clear();
  std::error_code size_error;
  const uintmax_t size = std::filesystem::file_size(kFile, size_error);
  const auto bytes = !size_error && size <= kGiftFileLimit ? ReadFileBytes(kFile) : std::nullopt;
  if (!bytes) return false;
  ReadPrizes(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), pocket);
  return true;
}

void GiftPocket::ReadPrizes(std::string_view text, uint32_t pocket) {
  bool inRun = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(at, std::min(end - at, kGiftLineLimit)));
    // The next line starts after the real line end, so the cut-off tail of a long line is not
    // parsed as a line of its own.
    at = end + 1;
    int v[10] = {};
    // A line without its ten numbers holds no prize.
    if (std::sscanf(line.c_str(), "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d", &v[0], &v[1], &v[2],
                    &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]) != 10)
      continue;
    if (static_cast<uint32_t>(v[0]) != pocket) {
      // A pocket's lines must stand together: the first full line of another pocket after them
      // ends the reading.
      if (inRun) break;
      continue;
    }
    inRun = true;
    GiftPocketPrize prize;
    const char16_t* name = GetItemDatabase().GetItemName(v[2]);
    const std::string narrow = WideToMultiByte(ServiceCodePage(), name != nullptr ? name : u"");
    // The array starts zeroed and its last byte is never written, so the name stays terminated.
    std::copy_n(narrow.begin(), std::min(narrow.size(), prize.name.size() - 1), prize.name.begin());
    prize.count = static_cast<uint16_t>(v[5] & 0xFFFF);
    prize.valueA = static_cast<uint32_t>(v[7]);
    prize.valueB = static_cast<uint32_t>(v[8]);
    // With 1 in v[5] and 500 in v[8], this item gets count 500 and valueB 0.
    if (v[2] == kCountedPrize) {
      prize.count = static_cast<uint16_t>(v[8] & 0xFFFF);
      prize.valueB = 0;
    }
    prize.icon = GetItemIconSprite(v[2]);
    prizes.push_back(prize);
  }
}

void GiftPocket::Shuffle() {
  const auto n = static_cast<int32_t>(prizes.size());
  // An empty list must stop here, because the draws below divide by n.
  if (n == 0) return;
  for (int32_t k = 0; k < 30; ++k) {
    const int32_t i = CrtRand() % n;
    const int32_t j = CrtRand() % n;
    std::swap(prizes[static_cast<size_t>(i)], prizes[static_cast<size_t>(j)]);
  }
}

}  // namespace vaelmoor
