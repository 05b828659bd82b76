#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vaelmoor {

class jSprite;

// One possible content of a gift pocket: its name (client code page, NUL-terminated), three
// values of the pocket's data file and its icon (borrowed from the resource loading).
struct GiftRouletteCandidate {
  std::array<char, 64> Name{};
  std::array<int32_t, 3> Values{};
  jSprite* Icon = nullptr;
};

// One of the nine entries of the pocket the pocket item table shows: its lock byte, count and
// mark kind (1, 2 or 3; 0 or less for none), and for the item tooltip the entry's item id, its
// expiry and its last value (charges of a usable item, else a counter).
struct PocketTableEntry {
  uint8_t locked = 0;
  int32_t count = 0;
  int32_t markKind = 0;
  uint32_t itemId = 0;
  uint32_t expiry = 0;
  uint32_t value = 0;
};

// The gift pocket feature as the toolkit, the bag, its cells and tooltip and the stage's
// roulette ask it: the pocket item table (`GPorketItemTable`), whose window 19028 shows the
// nine items of the pocket it names, and the gift-pocket data file's candidates. Main thread.
// Implemented by: features/
class GiftPocketPort {
 public:
  virtual ~GiftPocketPort() = default;
  // A free drag while the inventory is open closes the gift pocket's content window.
  virtual void CloseGiftPocketContent() = 0;
  // Entry `index` (0 to 8) of the pocket shown now (`GPorketItemTable::Find`); none when the
  // table shows no pocket or has no such entry.
  virtual std::optional<PocketTableEntry> Find(int32_t index) = 0;
  // Shows window 19028 beside the bag with the nine items of pocket item `itemId`; false, with
  // nothing shown, when the table has no such pocket.
  virtual bool ShowPocketOf(int32_t itemId) = 0;
  // The pocket item whose nine items window 19028 shows now (its title names it); 0 for none.
  virtual int32_t ShownPocketItem() = 0;
  // The candidates of a gift pocket, read from the gift-pocket data file with the roulette's two
  // values (GiftPocket::Load: its error box when the file is missing, then its shuffle), for the
  // roulette to spin through.
  virtual std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId,
                                                                      uint8_t flagA,
                                                                      uint8_t flagB) = 0;
};

// Installed until the owner installs its own: no content window, no entries (the cells draw
// their icons only), no pocket shown, and a pocket holds no candidates.
class NullGiftPocketPort final : public GiftPocketPort {
 public:
  void CloseGiftPocketContent() override {}
  std::optional<PocketTableEntry> Find(int32_t) override { return std::nullopt; }
  bool ShowPocketOf(int32_t) override { return false; }
  int32_t ShownPocketItem() override { return 0; }
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t, uint8_t, uint8_t) override {
    return {};
  }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetGiftPocketPort(GiftPocketPort* port);
GiftPocketPort& GetGiftPocketPort();

}  // namespace vaelmoor
