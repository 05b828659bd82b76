/*
 * Holds the contents of the pocket items and the window that shows one of them, in a single
 * process-wide table made on first use. Load turns the table rows into `pockets` and then builds
 * the window. ShowPocket relies on that window: it places it beside the inventory, notes the item
 * in currentPocket and copies the record's item ids into the slot controls.
 */
#include "features/minigame/pocket/pocket_item_table.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/table_records.h"
#include "tables/typed_lookups.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/inventory_dialogs.h"

namespace vaelmoor {
namespace {

constexpr GuiSpriteFile kPocketTableSprites[] = {
    {767, u"Dialog_PocketInfoTable.spr"},
    {768, u"btn_close_PocketInfoTable.spr"},
};

std::unique_ptr<GPorketItemTable>& PocketTableSlot() {
  return ProcessOwned<std::unique_ptr<GPorketItemTable>, struct PocketItemTableSlot>();
}

jSprite* PocketTableSprite(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

}  // namespace

GPorketItemTable& GetPocketItemTable() {
  std::unique_ptr<GPorketItemTable>& table = PocketTableSlot();
  if (!table) table = std::make_unique<GPorketItemTable>();
  return *table;
}

void ResetPocketItemTableState() {
  // The old table is destroyed here, so references taken from GetPocketItemTable before this call
  // no longer hold.
  PocketTableSlot() = std::make_unique<GPorketItemTable>();
}

GPorketItemTable::~GPorketItemTable() {
  // The window is a member of this object, so the manager's list must let go of its address before
  // it dies.
  if (int32_t at = GUIManager.dialogList.IndexOf(&window); at >= 0)
    GUIManager.dialogList.Remove(at);
}

std::span<const GuiSpriteFile> GPorketItemTable::SpriteFiles() {
  return kPocketTableSprites;
}

void GPorketItemTable::Load(PocketInfoLookups& table) {
  pockets.clear();
  currentPocket = -1;
  std::vector<int32_t> keys;
  // Only the last key is compared, which drops repeats that stand next to each other; a key that
  // came back later would just have its record built again.
  for (const auto& entry : table.Records())
    if (keys.empty() || keys.back() != entry.first) keys.push_back(entry.first);
  for (int32_t pocket : keys) {
    PocketRecord record;
    for (int32_t slot = 1; slot <= kSlots; ++slot) {
      const TB_POCKETINFOTABLE* row = table.GetLinkSlot(pocket, static_cast<int8_t>(slot));
      // A slot without a row keeps the defaults, so its itemId stays 0.
      if (row == nullptr) continue;
      record.slots[static_cast<size_t>(slot - 1)] = ReadSlot(*row);
    }
    pockets[pocket] = record;
  }
  BuildWindow();
}

PocketSlot GPorketItemTable::ReadSlot(const TB_POCKETINFOTABLE& row) {
  // The fields are read by byte offset from a copy, since several of them, such as the 32 bits at
  // 5, do not lie on aligned addresses.
  uint8_t bytes[sizeof(TB_POCKETINFOTABLE)];
  std::memcpy(bytes, &row, sizeof(bytes));
  PocketSlot s;
  s.itemId = GetLe32(bytes + 5);
  s.flag = bytes[9] != 0 ? 1 : 0;
  s.valueA = static_cast<int8_t>(bytes[10]);
  s.valueB = GetLe32(bytes + 11);
  s.valueC = GetLe16(bytes + 15);
  s.valueD = static_cast<int8_t>(bytes[17]);
  s.last = -1;
  return s;
}

const PocketRecord* GPorketItemTable::Find(uint32_t itemId) const {
  if (itemId == 0) return nullptr;
  const auto it = pockets.find(static_cast<int32_t>(itemId));
  return it != pockets.end() ? &it->second : nullptr;
}

void GPorketItemTable::BuildWindow() {
  CGUIDialog& d = window;
  // Emptying the dialog first lets the window be built again without doubled controls.
  d.RemoveAllControls();
  LoadGuiSpriteFiles(SpriteFiles());
  BeginDialog(d, kPocketTableDialog, PocketTableSprite(767));
  d.AddButton(kPocketTableClose, 119, 4, PocketTableSprite(768), 0, 1, nullptr);
  d.AddStatic(kPocketTableTitle, 66, 6, nullptr, 0, 1, nullptr);
  // Three columns at a pitch of 41: k = 5 is column 2, row 1, so it lands at x = 10 + 82 = 92 and
  // y = 22 + 41 = 63.
  for (int32_t k = 0; k < kSlots; ++k)
    d.AddSlot(kPocketTableFirstSlot + static_cast<uint32_t>(k), 10 + 41 * (k % 3),
              22 + 41 * (k / 3), 0, 32, 32, 1, nullptr);
  d.Refresh();
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
}

void GPorketItemTable::ShowPocket(uint32_t itemId) {
  CGUIDialog& d = window;
  d.SetVisible(1);
  if (const CGUIDialog* bag = FindDialog(kInventoryDialogId)) {
    int32_t x = bag->x + bag->width;
    // Up to 31 pixels may hang over the right edge before the window moves to the bag's left. On a
    // 1024 wide screen, x = 900 with width 140 gives 1009 and stays.
    if (x + d.width - 31 > GetScreenWidth()) x = bag->x - d.width;
    // The bottoms of both windows are aligned, then the window is lifted if it would leave the
    // screen below.
    int32_t y = bag->y + bag->height - d.height;
    if (y + d.height > GetScreenHeight()) y = GetScreenHeight() - d.height;
    d.SetLocation(x, y);
  }
  d.OnFocusIn();
  d.Refresh();
  currentPocket = static_cast<int32_t>(itemId);
  if (const PocketRecord* record = Find(itemId)) {
    for (int32_t k = 0; k < kSlots; ++k)
      if (CGUISlot* slot = d.GetSlot(kPocketTableFirstSlot + static_cast<uint32_t>(k)))
        slot->ContentId = static_cast<int32_t>(record->slots[static_cast<size_t>(k)].itemId);
  }
}

}  // namespace vaelmoor
