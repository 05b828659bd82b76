/*
 * Switches between the auction's buy and sell windows, keeps the sell options and their fees, and
 * opens the recycle window. The sell tab asks the field server for listing dates and fills the
 * option combos at once from the dates already held; the reply leads back to the same refill. The
 * option combos, the listing dates and the stored fees are all indexed by band, so a change to one
 * order must reach the other two. No handler waits for a reply: it sends its request and carries
 * on.
 */
#include "ui/events/auction_tab_handlers.h"

#include <array>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_gates.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/auction_buy_opening.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_side_strip.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The position is the band number from SellOptionBand: id 250 is band 1 and lands in
// kAuctionColourCombo.
constexpr std::array<uint32_t, 5> kSellOptionCombos = {
    kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo, kAuctionFirstPlaceCombo,
    kAuctionHighlightCombo};
constexpr int32_t kSubGroupSpan = 101;
constexpr int32_t kMostSubGroups = 99;

void EmptyAuctionCombo(CGUIDialog& d, uint32_t id) {
  if (CGUIComboBox* combo = AuctionCombo(d, id)) combo->RemoveAllItems();
}

// A sell-option row as the handlers read it: the option id (u16 at 0), its kind (byte 2: 0
// free, 1 needs the band's held option) and its fee (u32 at 7).
struct SellOptionRow {
  uint16_t id;
  uint8_t kind;
};

SellOptionRow ReadSellOption(const AUCTION_SELL_CTRL& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {GetLe16(bytes), bytes[2]};
}

// Offset 7 is no multiple of four, so the value is read from a byte pointer, not through a
// uint32_t one.
uint32_t ReadSellOptionFee(const AUCTION_SELL_CTRL& record) {
  return GetLe32(reinterpret_cast<const uint8_t*>(&record) + 7);
}

// The option combo of an id's band (0..199, 201..299, 301..399, 401..499, 501 and above); -1 for
// the band edges 200, 300, 400 and 500.
int32_t SellOptionBand(uint16_t id) {
  if (id <= 199) return 0;
  // Ids 0 and 100 have already returned, so this catches 200, 300, 400 and 500; the upper limit
  // lets 600 fall through to band 4.
  if (id % 100 == 0 && id <= 500) return -1;
  if (id <= 299) return 1;
  if (id <= 399) return 2;
  if (id <= 499) return 3;
  return 4;
}

// The band must be 0 to 4, as it indexes the dates; the caller drops -1 first, which cast to
// size_t would read far outside them. A kind other than 0 or 1 does not show.
bool SellOptionShows(const SellOptionRow& row, int32_t band) {
  const bool held = ListingDateTimes[static_cast<size_t>(band)] > 0;
  return (row.kind == 0 && !held) || (row.kind == 1 && held);
}

// Adds to whatever the combos hold, so they must be emptied first or the rows appear twice.
void FillSellOptionCombos(CGUIDialog& sell) {
  if (g_pAuctionSellCtrlTbl == nullptr) return;
  for (const auto& [key, record] : g_pAuctionSellCtrlTbl->Records()) {
    const SellOptionRow row = ReadSellOption(*record);
    const int32_t band = SellOptionBand(row.id);
    if (band < 0 || !SellOptionShows(row, band)) continue;
    CGUIComboBox* combo = AuctionCombo(sell, kSellOptionCombos[static_cast<size_t>(band)]);
    if (combo == nullptr) continue;
    const char16_t* name = g_pAuctionSellCtrlTbl->TextOf(record->szName);
    combo->AddItemWithData(name != nullptr ? name : u"", row.id);
  }
}

void HideAuctionSellWindow(CGUIDialog& sell) {
  sell.SetVisible(0);
  for (uint32_t id : kSellOptionCombos) EmptyAuctionCombo(sell, id);
  if (CGUISlot* slot = sell.GetSlot(kAuctionSellCell)) slot->SetContentEx(-1, -1, -1, -1);
  CGUIDialog::ClearFocus();
  sell.RemoveNonFixedControls();
}

}  // namespace

void OnGroupComboChanged() {
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  CGUIComboBox* subGroups = AuctionCombo(buy, kAuctionBuySubGroupCombo);
  // Emptied before the checks, so that having no chosen group leaves an empty list and not the
  // previous group's rows.
  if (subGroups != nullptr) subGroups->RemoveAllItems();
  const CGUIComboBox* groups = AuctionCombo(buy, kAuctionBuyGroupCombo);
  if (groups == nullptr || groups->GetSelectedItem() == nullptr) return;
  if (subGroups == nullptr || g_pAuctionBuyCtrlTbl == nullptr) return;
  const int64_t group = groups->GetSelectedItem()->data;
  int32_t added = 0;
  for (const auto& [key, record] : g_pAuctionBuyCtrlTbl->Records()) {
    // Group 100 takes keys 101 to 201; its own row, key 100, stays out.
    if (key < group + 1 || key > group + kSubGroupSpan) continue;
    const char16_t* name = g_pAuctionBuyCtrlTbl->TextOf(record->szName);
    // The key becomes the entry's data, which the buy search reads back as its category.
    subGroups->AddItemWithData(name != nullptr ? name : u"", static_cast<uint32_t>(key));
    if (++added == kMostSubGroups) break;
  }
}

void OnAuctionSellOptionCombo(uint32_t controlId) {
  AuctionState& ui = GetAuctionState();
  ui.AuctionSellFeeTotal = 0;
  for (size_t k = 0; k < kSellOptionCombos.size(); ++k) {
    if (kSellOptionCombos[k] != controlId) continue;
    const CGUIComboBox* combo = AuctionCombo(GetAuctionDialogs().AuctionSellDialog, controlId);
    const ComboBoxItem* chosen = combo != nullptr ? combo->GetSelectedItem() : nullptr;
    // With no choice or no table the band keeps its stored fee, and the sum below still runs.
    if (chosen == nullptr || g_pAuctionSellCtrlTbl == nullptr) break;
    for (const auto& [key, record] : g_pAuctionSellCtrlTbl->Records()) {
      if (ReadSellOption(*record).id != chosen->data) continue;
      ui.AuctionSellOptionFees[k] = static_cast<int32_t>(ReadSellOptionFee(*record));
      break;
    }
  }
  // The total is rebuilt from all the stored fees: with 500 and 200 stored, changing the 500 to
  // 300 gives 500.
  for (int32_t fee : ui.AuctionSellOptionFees) ui.AuctionSellFeeTotal += fee;
}

void RefillAuctionSellOptions() {
  CGUIDialog& sell = GetAuctionDialogs().AuctionSellDialog;
  for (uint32_t id : kSellOptionCombos) EmptyAuctionCombo(sell, id);
  FillSellOptionCombos(sell);
  // Selection comes last because the first entry exists only after the fill.
  for (uint32_t id : kSellOptionCombos) SelectFirstAuctionEntry(sell, id);
}

void OnAuctionBuyTab() {
  AuctionDialogs& auction = GetAuctionDialogs();
  if (auction.AuctionSellDialog.visible != 0) HideAuctionSellWindow(auction.AuctionSellDialog);
  CGUIDialog& buy = auction.AuctionBuyDialog;
  // A second click on the shown tab ends here, so typed search text and the chosen group survive.
  if (buy.visible != 0) return;
  buy.SetVisible(1);
  // Relies on the edit boxes having consecutive ids from name to maximum price; an id without an
  // edit box is skipped.
  for (uint32_t id = kAuctionBuyNameEdit; id <= kAuctionBuyMaxPriceEdit; ++id)
    if (CGUIIMEEditBox* edit = buy.GetIMEEditBox(id)) edit->buffer.Clear();
  FillAuctionBuyGroups(buy);
}

void OnAuctionSellTab() {
  AuctionDialogs& auction = GetAuctionDialogs();
  CGUIDialog& buy = auction.AuctionBuyDialog;
  CGUIDialog& sell = auction.AuctionSellDialog;
  if (buy.visible != 0) {
    buy.SetVisible(0);
    EmptyAuctionCombo(buy, kAuctionBuyGroupCombo);
    EmptyAuctionCombo(buy, kAuctionBuySubGroupCombo);
    CGUIDialog::ClearFocus();
    buy.RemoveNonFixedControls();
    sell.SetVisible(1);
  }
  // With the sell window already open, the refresh and both requests run again; with both windows
  // hidden nothing is sent.
  if (sell.visible == 0) return;
  // The sell tab's ask goes with the send serial.
  auto dates = BuildFieldMsg229();
  WriteFieldMsgSerial(dates.data(), SendSerial.load());
  GetFieldServer().SendPacket(dates.data(), FieldMsg229::kSize);
  if (CGUIIMEEditBox* price = sell.GetIMEEditBox(kAuctionSellPriceEdit)) price->buffer.Clear();
  if (CGUIStatic* page = sell.GetStatic(kAuctionSellPage)) page->SetTextNoResize(u"1");
  RefillAuctionSellOptions();
  if (CGUIRadioButton* tab = sell.GetRadioButton(kInventoryPocket1Tab)) tab->SetChecked(1, 1, 0);
  if (auto* bag =
          static_cast<CGUIInvenListBox*>(sell.GetControl(kInventoryGrid, kGuiInvenListBox))) {
    // The list returns to its top before UpdateRects, so that the rows are laid out for the new
    // scroll position.
    bag->scrollBar.SetPosition(0);
    bag->UpdateRects();
  }
  const FieldMsg800 sale = BuildFieldMsg800(kAuctionOpenSale);
  GetFieldServer().SendPacket(sale.data(), FieldMsg800::kSize);
}

void OpenRecycleDialog() {
  const FieldMsg766 recipes = BuildFieldMsg766();
  GetFieldServer().SendPacket(recipes.data(), FieldMsg766::kSize);
  CGUIDialog& recycle = GetItemWorkDialogs().RecycleDialog;
  recycle.SetVisible(1);
  recycle.SetLocation(300, 150);
  recycle.UpdateRect();
  if (auto* list = static_cast<CGUIListBox*>(recycle.GetControl(kRecycleRecipeList, kGuiListBox))) {
    list->GetSelectedIndexB(-2);
    list->GetSelectedIndexC(-2);
  }
  SelectFirstAuctionEntry(recycle, kRecycleCategoryCombo);
  recycle.Refresh();
  ResetInventorySideStrip();
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.SetVisible(0);
  bag.Refresh();
  if (CGUIComboBox* groups = AuctionCombo(recycle, kRecycleCategoryCombo))
    FillAuctionGroupCombo(*groups);
}

}  // namespace vaelmoor
