/*
 * Sorts, pages and acts on the rows of the auction lists and of the recycle window's material
 * list. The code keeps the current page only as text in each window's page static: sorting writes
 * "1" there, the page buttons rewrite it, and ShownAuctionPage parses it back when a row index is
 * needed. Withdraw and search confirm add the page's offset to the list's selected index, then
 * send a field message, or show a numbered box when nothing is selected. The recycle list has two
 * views, all received entries and those filtered by category, and the category combo decides which
 * one a request reads.
 */
#include "ui/events/auction_list_handlers.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The recycle window's first category lists every received entry.
constexpr uint32_t kAllRecycleEntries = 11000;

void SetFirstAuctionPage(CGUIDialog& dialog, uint32_t staticId) {
  if (CGUIStatic* page = dialog.GetStatic(staticId)) page->SetTextNoResize(u"1");
}

void SendAuctionMessage(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// Moves a window's page static one page on or back; the buy and search windows also drop
// their list's selection.
void TurnAuctionPage(CGUIDialog& dialog, uint32_t pageStatic, int32_t rowsPerPage, int32_t lastPage,
                     CGUIListBoxMCol* list, int32_t rows, bool next, bool nextRowHasValue,
                     bool resetSelection) {
  const int32_t page = ShownAuctionPage(dialog, pageStatic);
  // Going back from page 1 stays on 1, but still rewrites the text and, where asked, drops the
  // selection.
  int32_t shown = page > 1 ? page - 1 : 1;
  if (next) {
    // With 23 rows at ten a page, page 2 may advance because 23 is above 20, while page 3 may not
    // because 23 is within 30. A refused step returns here, so the page text and the selection
    // both stay as they were.
    if (rows <= page * rowsPerPage || !nextRowHasValue || page + 1 > lastPage) return;
    shown = page + 1;
  }
  if (CGUIStatic* s = dialog.GetStatic(pageStatic))
    s->SetTextNoResize(FormatW(u"%d", shown).c_str());
  if (resetSelection && list != nullptr) list->selected = 255;
}

// The recycle entry the OK button reads: the filtered view's selection unless the category combo
// shows its first entry, which lists every received entry.
MaterialListItem* SelectedRecycleEntry(CGUIDialog& recycle) {
  auto* list = static_cast<CGUIListBox*>(recycle.GetControl(kRecycleRecipeList, kGuiListBox));
  if (list == nullptr) return nullptr;
  const auto* category =
      dynamic_cast<CGUIComboBox*>(recycle.GetControl(kRecycleCategoryCombo, kGuiComboBox));
  // This goes by the combo's position, while OnRecycleCategoryChanged goes by the entry's data
  // value. The two agree only as long as the entry with data 11000 stays first in the combo. A
  // missing combo falls through to the full list.
  if (category != nullptr && category->selected != 0)
    return list->GetItemC(list->GetSelectedIndexC(-1));
  return list->GetItemB(list->GetSelectedIndexB(-1));
}

// At least one material, and enough of every one of them held now.
bool RecycleMaterialsHeld(MaterialListItem& entry) {
  const int32_t count = entry.byte1;
  // Without this test an entry with no materials would skip the loop and count as held.
  if (count < 1) return false;
  // The enough flags are read only after this call, so the answer follows the bag at the time of
  // the click.
  CheckMaterialCounts(entry);
  // The second bound keeps a count larger than the array from reading past its end.
  for (int32_t k = 0; k < count && k < MaterialListItem::kMaterials; ++k)
    if (entry.enough[k] == 0) return false;
  return true;
}

}  // namespace

void OnRecycleRequest() {
  MaterialListItem* entry = SelectedRecycleEntry(GetItemWorkDialogs().RecycleDialog);
  if (entry == nullptr || !RecycleMaterialsHeld(*entry)) return ShowTextBox(1080101);
  auto m = NewUnnumberedFieldMessage<FieldMsg762>();
  m.SetRequestId(entry->words[0]);
  SendAuctionMessage(m.data(), FieldMsg762::kSize);
}

void OnRecycleCategoryChanged() {
  CGUIDialog& recycle = GetItemWorkDialogs().RecycleDialog;
  // The clearing comes before the early returns below, so the old category's materials, name and
  // rows go away even when no new category can be shown.
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id)
    if (CGUIControl* slot = recycle.GetControlById(id)) slot->value = 0xFFFFFFFFu;
  if (CGUIStatic* name = recycle.GetStatic(kRecycleItemName)) name->SetTextNoResize(nullptr);
  auto* list = static_cast<CGUIListBox*>(recycle.GetControl(kRecycleRecipeList, kGuiListBox));
  if (list != nullptr) list->RemoveAllItemsC();
  const auto* category =
      dynamic_cast<CGUIComboBox*>(recycle.GetControl(kRecycleCategoryCombo, kGuiComboBox));
  if (category == nullptr || category->GetSelectedItem() == nullptr) return;
  // This test precedes the category test, so the list is asked for again only when it already
  // holds entries.
  if (list == nullptr || list->MaterialLists.GetSize() == 0) return;
  const uint32_t chosen = category->GetSelectedItem()->data;
  if (chosen == kAllRecycleEntries) {
    const FieldMsg766 m = BuildFieldMsg766();
    return SendAuctionMessage(m.data(), FieldMsg766::kSize);
  }
  for (int32_t i = 0; i < list->MaterialLists.GetSize(); ++i) {
    const MaterialListItem* entry = list->GetItemB(i);
    // The second word of an entry is its category, matched against the combo entry's data; the
    // first word is the id that OnRecycleRequest sends.
    if (entry == nullptr || entry->words[1] != chosen) continue;
    list->AddFilteredMaterialList(*entry, entry->colour, 0);
  }
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

int32_t ShownAuctionPage(const CGUIDialog& dialog, uint32_t staticId) {
  const CGUIStatic* page = dialog.GetStatic(staticId);
  if (page == nullptr) return 1;
  int32_t n = 0;
  for (const char16_t* c = page->text; *c != 0; ++c) {
    // One foreign character makes the whole text count as page 1. The size test runs before the
    // multiplication, so n is at most 100000 there and the result at most 1000009, which fits in
    // 32 bits. The text "12" gives 1, then 1 * 10 + 2 = 12.
    if (*c < u'0' || *c > u'9' || n > 100000) return 1;
    n = n * 10 + (*c - u'0');
  }
  return n > 1 ? n : 1;
}

void OnAuctionListSortButton(uint32_t controlId) {
  AuctionDialogs& a = GetAuctionDialogs();
  if (a.AuctionBuyDialog.visible != 0)
    SetFirstAuctionPage(a.AuctionBuyDialog, kAuctionBuyPage);
  else if (a.AuctionSellDialog.visible != 0)
    SetFirstAuctionPage(a.AuctionSellDialog, kAuctionSellPage);
  CGUIListBoxMCol* list = nullptr;
  int32_t column = 0;
  // The visible window decides which page text is reset, but the control id decides which list is
  // sorted. Columns count from 1 and rely on the ids running in column order: an id two above the
  // name button sorts column 3.
  if (controlId >= kAuctionBuyNameSortButton && controlId <= kAuctionBuyTimeSortButton) {
    list = a.AuctionBuyDialog.GetListBoxMCol(kAuctionBuyList);
    column = static_cast<int32_t>(controlId - kAuctionBuyNameSortButton) + 1;
  } else if (controlId >= kAuctionSellNameSortButton && controlId <= kAuctionSellTimeSortButton) {
    list = a.AuctionSellDialog.GetListBoxMCol(kAuctionSellList);
    column = static_cast<int32_t>(controlId - kAuctionSellNameSortButton) + 1;
  }
  if (list != nullptr) list->SortListings(column);
}

void OnAuctionSearchSortButton(uint32_t controlId) {
  // Ids outside the range leave before the page text is touched.
  if (controlId < kAuctionSearchNameSortButton || controlId > kAuctionSearchSellerSortButton)
    return;
  CGUIDialog& search = GetAuctionDialogs().AuctionItemSearchDialog;
  if (search.visible != 0) SetFirstAuctionPage(search, kAuctionSearchPage);
  if (CGUIListBoxMCol* list = search.GetListBoxMCol(kAuctionSearchList))
    list->SortNamedListings(static_cast<int32_t>(controlId - kAuctionSearchNameSortButton) + 1);
}

void OnAuctionSellWithdraw() {
  CGUIDialog& sell = GetAuctionDialogs().AuctionSellDialog;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(kAuctionSellList);
  const int32_t selected = list != nullptr ? list->GetSelectedIndex(-1) : -1;
  const MColListingEntry* chosen = selected >= 0 ? list->GetItemB(selected) : nullptr;
  if (chosen == nullptr) return ShowTextBox(1074210);
  const int32_t pocket = chosen->itemId == 9800006 ? 99 : GetItemPocket(chosen->itemId, -1);
  if (FindFreeSlotInPocket(pocket) < 0) return ShowTextBox(110021);
  const int32_t page = ShownAuctionPage(sell, kAuctionSellPage);
  // The selection counts within the shown page and the list index across all pages: selection 2 on
  // page 3 gives 2 + 15 - 5 = 12. The list cannot be null here, since chosen was read from it.
  const MColListingEntry* row = list->GetItemB(selected + 5 * page - 5);
  if (row == nullptr) return;
  FieldMsg800 m = BuildFieldMsg800(kAuctionWithdraw);
  m.SetListingKey1(row->key1).SetListingKey2(row->key2);
  // The listing is named by its two keys alone; both item references are sent as zero.
  m.SetItemReference(0, 0).SetItemReference(1, 0);
  SendAuctionMessage(m.data(), FieldMsg800::kSize);
}

void OnAuctionSearchConfirm() {
  CGUIDialog& search = GetAuctionDialogs().AuctionItemSearchDialog;
  CGUIListBoxMCol* list = search.GetListBoxMCol(kAuctionSearchList);
  const int32_t selected = list != nullptr ? list->GetSelectedIndex(-1) : -1;
  const int32_t page = ShownAuctionPage(search, kAuctionSearchPage);
  // A selection of 0 or more implies a non-null list. Selection 4 on page 2 gives 4 + 20 - 10 =
  // row 14. A null row shows the same box as no selection.
  const MColNamedListingEntry* row =
      selected >= 0 ? list->GetItemC(selected + 10 * page - 10) : nullptr;
  if (row == nullptr) return ShowTextBox(1074210);
  auto m = NewFieldMessage<FieldMsg902>();
  m.SetKeyWord(static_cast<uint32_t>(row->id));
  SendAuctionMessage(m.data(), FieldMsg902::kSize);
}

void OnAuctionBuyPageButton(bool next) {
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  CGUIListBoxMCol* list = buy.GetListBoxMCol(kAuctionBuyList);
  const int32_t rows = list != nullptr ? list->Listings.GetSize() : 0;
  // Ten rows on at most 20 pages make 200 rows reachable.
  TurnAuctionPage(buy, kAuctionBuyPage, 10, 20, list, rows, next, true, true);
}

void OnAuctionSellPageButton(bool next) {
  CGUIDialog& sell = GetAuctionDialogs().AuctionSellDialog;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(kAuctionSellList);
  const int32_t rows = list != nullptr ? list->Listings.GetSize() : 0;
  const int32_t page = ShownAuctionPage(sell, kAuctionSellPage);
  // This is the first row of the next page, as indexes start at 0: on page 2 it is index 10, the
  // eleventh row. A missing row or one whose value is 0 blocks the step forward.
  const MColListingEntry* first = list != nullptr ? list->GetItemB(page * 5) : nullptr;
  TurnAuctionPage(sell, kAuctionSellPage, 5, 8, list, rows, next,
                  first != nullptr && first->value != 0, false);
}

void OnAuctionAppraisePageButton(bool next) {
  CGUIDialog& search = GetAuctionDialogs().AuctionItemSearchDialog;
  CGUIListBoxMCol* list = search.GetListBoxMCol(kAuctionSearchList);
  const int32_t rows = list != nullptr ? list->NamedListings.GetSize() : 0;
  TurnAuctionPage(search, kAuctionSearchPage, 10, 20, list, rows, next, true, true);
}

}  // namespace vaelmoor
