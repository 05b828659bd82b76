#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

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

// The pocket item table (`GPorketItemTable`), whose window 19028 shows the nine items of the
// pocket it names. Main thread.
// Implemented by: features/
class PocketItemTablePort {
 public:
  virtual ~PocketItemTablePort() = default;
  // Entry `index` (0 to 8) of the pocket shown now (`GPorketItemTable::Find`); none when the
  // table shows no pocket or has no such entry.
  virtual std::optional<PocketTableEntry> Find(int32_t index) = 0;
  // Shows window 19028 beside the bag with the nine items of pocket item `itemId`; false, with
  // nothing shown, when the table has no such pocket.
  virtual bool ShowPocketOf(int32_t itemId) = 0;
};

// No table yet: no entries, so the cells draw their icons only.
class NullPocketItemTablePort final : public PocketItemTablePort {
 public:
  std::optional<PocketTableEntry> Find(int32_t) override { return std::nullopt; }
  bool ShowPocketOf(int32_t) override { return false; }
};

// Not owned; null restores the null port.
void SetPocketItemTablePort(PocketItemTablePort* port);
PocketItemTablePort& GetPocketItemTablePort();

}  // namespace vaelmoor
