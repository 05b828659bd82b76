/*
 * Opens the auction's buy and item search windows and fills their group combos from the search
 * control table. Opening the buy window first clears away the bag and the other top windows, then
 * sends an empty search and shows the dialog before its combos are filled. The search window is
 * looked up by id and may be absent, in which case nothing happens.
 */
#include "ui/dialogs/auction_buy_opening.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "net/field_msg_header.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFirstAuctionGroup = 11000;
constexpr int32_t kAuctionGroupStep = 1000;

}  // namespace

void FillAuctionBuyGroups(CGUIDialog& buy) {
  if (CGUIComboBox* groups = AuctionCombo(buy, kAuctionBuyGroupCombo))
    FillAuctionGroupCombo(*groups);
  SelectFirstAuctionEntry(buy, kAuctionBuyGroupCombo);
  SelectFirstAuctionEntry(buy, kAuctionBuySubGroupCombo);
  buy.Refresh();
}

CGUIComboBox* AuctionCombo(CGUIDialog& d, uint32_t id) {
  // A missing control and one of another class both come out as null, so callers need a single
  // test.
  return dynamic_cast<CGUIComboBox*>(d.GetControl(id, kGuiComboBox));
}

void SelectFirstAuctionEntry(CGUIDialog& d, uint32_t id) {
  if (CGUIComboBox* combo = AuctionCombo(d, id)) combo->selected = 0;
}

void FillAuctionGroupCombo(CGUIComboBox& combo) {
  if (g_pAuctionBuyCtrlTbl == nullptr) return;
  int32_t expected = kFirstAuctionGroup;
  for (const auto& [key, record] : g_pAuctionBuyCtrlTbl->Records()) {
    // Depends on the records being visited in ascending key order. With keys 11000, 11001, 12000
    // and 14000, the first and third are added; 14000 is passed over because `expected` stays at
    // 13000.
    if (key != expected) continue;
    const char16_t* name = g_pAuctionBuyCtrlTbl->TextOf(record->szName);
    combo.AddItemWithData(name != nullptr ? name : u"", static_cast<uint32_t>(key));
    expected += kAuctionGroupStep;
  }
}

void OpenAuctionBuyDialog() {
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  // The held item is let go only when the bag was open.
  if (bag.visible != 0) {
    bag.SetVisible(0);
    CGUIDialog::ClearFocus();
    bag.Refresh();
    HeldItemRef.Clear();
  }
  CloseTopDialogs();
  GetAuctionState().AuctionSellFeeTotal = 0;
  const FieldMsg802 search = BuildFieldMsg802(0, 0, 0, 0, 0, {});
  GetFieldServer().SendPacket(search.data(), FieldMsg802::kSize);
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  buy.SetVisible(1);
  if (AuctionCombo(buy, kAuctionBuyGroupCombo) == nullptr) return;
  FillAuctionBuyGroups(buy);
}

void OpenAuctionSearchDialog() {
  CGUIDialog* search = FindDialog(kAuctionSearchDialogId);
  if (search == nullptr) return;
  search->SetVisible(1);
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId); bag != nullptr && bag->visible != 0)
    bag->SetVisible(0);
  CGUIComboBox* groups = AuctionCombo(*search, kAuctionSearchGroupCombo);
  if (groups == nullptr) return;
  FillAuctionGroupCombo(*groups);
  SelectFirstAuctionEntry(*search, kAuctionSearchGroupCombo);
  search->Refresh();
}

}  // namespace vaelmoor
