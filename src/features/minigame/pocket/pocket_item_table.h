#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "gui/gui_dialog.h"
#include "gui/pocket_table_ids.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

class PocketInfoLookups;
struct TB_POCKETINFOTABLE;

// One of a pocket's nine items, as the pocket-info table lists it.
struct PocketSlot {
  uint32_t itemId = 0;
  uint8_t flag = 0;
  int32_t valueA = 0;   // signed byte at 10
  uint32_t valueB = 0;  // at 11
  uint32_t valueC = 0;  // 16 bits at 15
  int32_t valueD = 0;   // signed byte at 17
  int32_t last = -1;
};

struct PocketRecord {
  std::array<PocketSlot, 9> slots{};
};

// The contents of every pocket item, from the pocket-info table, and the small window 19028
// that shows one pocket's nine items beside the inventory. Main thread.
class GPorketItemTable {
 public:
  static constexpr int32_t kSlots = 9;
  GPorketItemTable() = default;
  virtual ~GPorketItemTable();
  GPorketItemTable(const GPorketItemTable&) = delete;
  GPorketItemTable& operator=(const GPorketItemTable&) = delete;

  static std::span<const GuiSpriteFile> SpriteFiles();
  // Once at start-up: every pocket of the table, then the window.
  void Load(PocketInfoLookups& table);
  // A slot of the pocket-info table's record image.
  static PocketSlot ReadSlot(const TB_POCKETINFOTABLE& row);
  // Null for 0 or an item that is not a pocket.
  const PocketRecord* Find(uint32_t itemId) const;
  void ShowPocket(uint32_t itemId);
  void BuildWindow();

  int32_t currentPocket = -1;
  CGUIDialog window;
  std::map<int32_t, PocketRecord> pockets;
};

GPorketItemTable& GetPocketItemTable();
// Tests: the table as constructed.
void ResetPocketItemTableState();

}  // namespace vaelmoor
