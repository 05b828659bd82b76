/*
 * Lays out the three auction windows: buy, sell and item search. A builder calls BeginAuction
 * first, which hides and places the dialog and gives it the background sprite that later positions
 * are measured from, then adds its controls from small tables and ends with FinishDialog. The buy
 * and sell windows share the tab pair, the money text and the close button by id, so a lookup by
 * such an id has to go through the right dialog. Nothing is filled from game data here.
 */
#include "ui/dialogs/auction_dialogs.h"

#include <initializer_list>

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// One row of a button table; the member order is the order of the braces in the builders, so
// moving a member changes the meaning of each row.
struct ButtonPlace {
  uint32_t id;
  int32_t x;
  int32_t y;
  const char16_t* sprite;
};

// One row of an edit table. `chars` and `pixels` are both limits on the text and go together at 9
// pixels a character: 20 with 180, 3 with 27, 11 with 99. Change one and the other has to follow.
struct EditPlace {
  uint32_t id;
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t chars;
  int32_t pixels;
};

// The start every auction window shares: its size from the background, hidden, at (120, 100).
void BeginAuction(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
  d.SetVisible(0);
  PlaceDialog(d, 120, 100);
}

void AddButtons(CGUIDialog& d, std::initializer_list<ButtonPlace> buttons) {
  for (const ButtonPlace& b : buttons)
    d.AddButton(b.id, b.x, b.y, GuiSprite(b.sprite), 0, 1, nullptr);
}

// The rows are written place first, while AddIMEEditBox wants the two text limits before x and y;
// the call reorders them. Height is 13 for all edits.
void AddEdits(CGUIDialog& d, std::initializer_list<EditPlace> edits) {
  for (const EditPlace& e : edits)
    d.AddIMEEditBox(e.id, nullptr, e.chars, e.pixels, e.x, e.y, e.w, 13, 1, nullptr);
}

// A null `text` leaves the static blank for other code to fill, as with the money and fee texts.
// The page numbers pass "1", so they read as the first page before any result arrives.
void AddStaticText(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, const char16_t* text) {
  CGUIStatic* s = nullptr;
  if (d.AddStatic(id, x, y, nullptr, 0, 1, &s) && s != nullptr && text != nullptr)
    s->SetTextNoResize(text);
}

// A result list: two columns beside their own scroll bar.
void AddResults(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t rows, int8_t insetY) {
  CGUIListBoxMCol* list = nullptr;
  if (!d.AddListBoxMCol(id, x, y, 482, 39, rows, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  // The scroll bar gets 16 pixels of its own beside the 482 asked for, so the list ends up 498
  // wide. The fields are changed directly, so UpdateRects has to come last, or the rectangles
  // would still match the old width and insets.
  list->width += 16;
  list->border = 1;
  list->margin = 3;
  list->inset = insetY;
  list->UpdateRects();
}

// The tabs are ordinary buttons that wear radio sprites, at the same place in both windows, so
// they do not jump when the player switches. The search window has none.
void AddTabs(CGUIDialog& d) {
  AddButtons(d, {{kAuctionSellTab, 102, 30, u"radio_auction_sell.spr"},
                 {kAuctionBuyTab, 10, 30, u"radio_auction_buy.spr"}});
}

}  // namespace

AuctionDialogs& GetAuctionDialogs() {
  return ProcessOwned<AuctionDialogs>();
}

void BuildAuctionBuyDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionBuyDialog;
  BeginAuction(d, kAuctionBuyDialogId, u"dialog_auction_buy.spr");
  AddStaticText(d, kAuctionMoney, 762, 37, nullptr);
  AddStaticText(d, kAuctionBuyPage, 519, 528, u"1");
  AddEdits(d, {{kAuctionBuyNameEdit, 92, 106, 131, 20, 180},
               {kAuctionBuyMinLevelEdit, 92, 138, 131, 3, 27},
               {kAuctionBuyMaxLevelEdit, 149, 138, 131, 3, 27},
               {kAuctionBuyMinPriceEdit, 110, 171, 131, 11, 99},
               {kAuctionBuyMaxPriceEdit, 138, 197, 131, 11, 99}});
  d.AddComboBox(kAuctionBuyGroupCombo, 37, 256, 230, 15, nullptr, 0, 0, nullptr);
  d.AddComboBox(kAuctionBuySubGroupCombo, 37, 285, 230, 15, nullptr, 0, 0, nullptr);
  // The close button sits 25 pixels in from the right edge of the background: a frame 800 wide
  // would put it at x 775. This reads d.sprite, so BeginAuction must already have run.
  AddButtons(d, {{kAuctionCloseButton, GuiFrameWidth(d.sprite, 0) - 25, 9, u"btn_auctionclose.spr"},
                 {kAuctionBuySearchButton, 125, 523, u"btn_aucton_search.spr"},
                 {kAuctionBuyButton, 339, 562, u"btn_auction_buy.spr"},
                 {kAuctionBuyNameSortButton, 287, 95, u"btn_auction_item_name_buy.spr"},
                 {kAuctionBuyLevelSortButton, 508, 95, u"btn_auction_item_level_buy.spr"},
                 {kAuctionBuyPriceSortButton, 544, 95, u"btn_auction_item_price_buy.spr"},
                 {kAuctionBuyTimeSortButton, 654, 95, u"btn_auction_item_limite_time.spr"},
                 {kAuctionBuyPageRightButton, 556, 520, u"btn_auction_page_right.spr"},
                 {kAuctionBuyPageLeftButton, 485, 520, u"btn_auction_page_left.spr"}});
  AddTabs(d);
  // Ten rows here against five in the sell window, which is why the paging buttons stand at y 520
  // here and at 319 there.
  AddResults(d, kAuctionBuyList, 287, 117, 10, 10);
  FinishDialog(d);
}

void BuildAuctionSellDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionSellDialog;
  BeginAuction(d, kAuctionSellDialogId, u"dialog_auction_sell.spr");
  static constexpr const char16_t* kPockets[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr",
                                                 u"radio_5d.spr", u"radio_5e.spr"};
  // Five pocket tabs in one radio group, the first one chosen. Each stands 37 pixels right of the
  // last, at x 30, 67, 104, 141 and 178. Their ids, like the grid's, come from the inventory
  // window's set and run on from kInventoryPocket1Tab, so the order of kPockets has to follow the
  // order of those ids.
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(kInventoryPocket1Tab + k, 5, 30 + 37 * static_cast<int32_t>(k), 97,
                     GuiSprite(kPockets[k]), 0, 1, k == 0 ? 1 : 0, nullptr);
  CGUIInvenListBox* grid = nullptr;
  if (d.AddInvenListBox(kInventoryGrid, 32, 121, 37, 37, 6, 4, &grid) && grid != nullptr) {
    grid->scrollBarWidth = 16;
    grid->border = 0;
    grid->cellSpacing = 0;
    grid->width = 226;
  }
  AddStaticText(d, kAuctionSellPage, 642, 37, u"1");
  AddStaticText(d, kAuctionMoney, 762, 37, nullptr);
  AddStaticText(d, kAuctionSellFee, 85, 413, nullptr);
  AddStaticText(d, kAuctionFirstOptionLabel, 324, 420, nullptr);
  AddStaticText(d, kAuctionColourOptionLabel, 566, 420, nullptr);
  AddStaticText(d, kAuctionMaxCountOptionLabel, 83, 500, nullptr);
  AddStaticText(d, kAuctionFirstPlaceOptionLabel, 324, 500, nullptr);
  AddStaticText(d, kAuctionLastOptionLabel, 566, 500, nullptr);
  AddStaticText(d, kAuctionTicket, 597, 32, nullptr);
  // The ticket has neither sprite nor text to take a size from, so it is set to 25 by 25. The
  // control is found by id and kind, so this has to follow its creation.
  ResizeControl(d, kAuctionTicket, kGuiStatic, 25, 25);
  AddEdits(d, {{kAuctionSellPriceEdit, 120, 311, 131, 11, 99}});
  struct Combo {
    uint32_t id;
    int32_t x;
    int32_t y;
  };
  // Each combo shares its x with an option label 10 pixels lower and has its charge button 20
  // pixels lower to the left. The period combo at (324, 410), for example, goes with the label at
  // (324, 420) and the button at (283, 430). Moving one option means changing all three tables.
  static constexpr Combo kOptions[] = {{kAuctionPeriodCombo, 324, 410},
                                       {kAuctionColourCombo, 566, 410},
                                       {kAuctionMaxCountCombo, 83, 490},
                                       {kAuctionFirstPlaceCombo, 324, 490},
                                       {kAuctionHighlightCombo, 566, 490}};
  for (const Combo& c : kOptions) d.AddComboBox(c.id, c.x, c.y, 185, 18, nullptr, 0, 0, nullptr);
  d.AddSlot(kAuctionSellCell, 49, 292, 0, 32, 32, 1, nullptr);
  AddButtons(
      d, {{kAuctionCloseButton, GuiFrameWidth(d.sprite, 0) - 25, 9, u"btn_auctionclose.spr"},
          {kAuctionSellButton, 339, 562, u"btn_auction_sell.spr"},
          {kAuctionPeriodBuyButton, 283, 430, u"btn_auction_register_period_charge.spr"},
          {kAuctionColourBuyButton, 525, 430, u"btn_auction_item_color_charge.spr"},
          {kAuctionMaxCountBuyButton, 40, 510, u"btn_auction_register_max_charge.spr"},
          {kAuctionFirstPlaceBuyButton, 283, 510, u"btn_auction_register_first_charge.spr"},
          {kAuctionHighlightBuyButton, 525, 510, u"btn_auction_background_highlight_charge.spr"},
          {kAuctionSellNameSortButton, 287, 95, u"btn_auction_item_name_sell.spr"},
          {kAuctionSellLevelSortButton, 508, 95, u"btn_auction_item_level_sell.spr"},
          {kAuctionSellPriceSortButton, 544, 95, u"btn_auction_item_price_sell.spr"},
          {kAuctionSellTimeSortButton, 654, 95, u"btn_auction_item_limit_sell.spr"},
          {kAuctionTakeBackButton, 717, 322, u"btn_auction_takeback.spr"},
          {kAuctionSellPageRightButton, 556, 319, u"btn_auction_sell_page_right.spr"},
          {kAuctionSellPageLeftButton, 485, 319, u"btn_auction_sell_page_left.spr"}});
  AddTabs(d);
  AddResults(d, kAuctionSellList, 287, 117, 5, 6);
  FinishDialog(d);
}

void BuildAuctionItemSearchDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionItemSearchDialog;
  BeginAuction(d, kAuctionSearchDialogId, u"dialog_auction_impeye.spr");
  // The close button stands where the buy window's does.
  AddButtons(d, {{kAuctionCloseButton, GuiFileWidth(u"dialog_auction_buy.spr") - 25, 9,
                  u"btn_auctionclose.spr"}});
  AddStaticText(d, kAuctionSearchPage, 519, 510, u"1");
  AddEdits(d, {{kAuctionSearchNameEdit, 92, 82, 180, 20, 180},
               {kAuctionSearchMinLevelEdit, 92, 115, 131, 3, 27},
               {kAuctionSearchMaxLevelEdit, 149, 115, 131, 3, 27},
               {kAuctionSearchMinPriceEdit, 110, 148, 131, 11, 99},
               {kAuctionSearchMaxPriceEdit, 138, 173, 131, 11, 99}});
  d.AddComboBox(kAuctionSearchGroupCombo, 37, 235, 230, 15, nullptr, 0, 0, nullptr);
  // The name, level and price headings borrow the buy window's sprites but have ids of their own.
  // The fourth heading, at the same x as the buy window's time heading, sorts by seller instead.
  AddButtons(d, {{kAuctionSearchButton, 273, 538, u"btn_auction_item_impeye_search.spr"},
                 {kAuctionSearchRowButton, 403, 538, u"btn_auction_item_impeye_move.spr"},
                 {kAuctionSearchNameSortButton, 287, 73, u"btn_auction_item_name_buy.spr"},
                 {kAuctionSearchLevelSortButton, 508, 73, u"btn_auction_item_level_buy.spr"},
                 {kAuctionSearchPriceSortButton, 544, 73, u"btn_auction_item_price_buy.spr"},
                 {kAuctionSearchSellerSortButton, 654, 73, u"btn_auction_item_seller_impeye.spr"},
                 {kAuctionSearchPageRightButton, 556, 495, u"btn_auction_page_right.spr"},
                 {kAuctionSearchPageLeftButton, 485, 495, u"btn_auction_page_left.spr"}});
  AddResults(d, kAuctionSearchList, 287, 95, 10, 10);
  FinishDialog(d);
}

}  // namespace vaelmoor
