#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The page a window's page static shows; 1 for the first page and for anything but a plain
// number above 1.
int32_t ShownAuctionPage(const CGUIDialog& dialog, uint32_t staticId);

// The auction lists' column buttons, which sort their list (each click flips the column's
// direction) and start the page count again at "1", the sell window's withdraw of a listing
// and the search window's request for a row. The rows are counted by page: five a page in the
// sell window, ten in the search window. Main thread.
void OnAuctionListSortButton(uint32_t controlId);
void OnAuctionSearchSortButton(uint32_t controlId);
void OnAuctionSellWithdraw();
void OnAuctionSearchConfirm();
// The page buttons of the three windows: next only while rows lie beyond the shown page and not
// past the window's last page, previous never below the first.
void OnAuctionBuyPageButton(bool next);
void OnAuctionSellPageButton(bool next);
void OnAuctionAppraisePageButton(bool next);
// The recycle window's OK: the selected entry of the shown view (every received entry for the
// first category, the filtered view for the others) is requested (762) when it has at least one
// material and the bag holds enough of each; otherwise box 1080101.
void OnRecycleRequest();
// OnRecycleCategoryChanged: a new category in combo 70760 empties the nine material slots, the
// name and the filtered view, then lists in the filtered view the received entries of that
// category. The first category (11000) asks for the list again (766) instead.
void OnRecycleCategoryChanged();

}  // namespace vaelmoor
