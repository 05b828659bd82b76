#include "ui/dialogs/auction_dialogs.h"

#include <initializer_list>

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

struct ButtonPlace {
  uint32_t id;
  int32_t x;
  int32_t y;
  const char16_t* sprite;
};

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

void AddEdits(CGUIDialog& d, std::initializer_list<EditPlace> edits) {
  for (const EditPlace& e : edits)
    d.AddIMEEditBox(e.id, nullptr, e.chars, e.pixels, e.x, e.y, e.w, 13, 1, nullptr);
}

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
  list->width += 16;
  list->border = 1;
  list->margin = 3;
  list->inset = insetY;
  list->UpdateRects();
}

void AddTabs(CGUIDialog& d) {
  AddButtons(
      d, {{70691, 102, 30, u"radio_auction_sell.spr"}, {70690, 10, 30, u"radio_auction_buy.spr"}});
}

}  // namespace

AuctionDialogs& GetAuctionDialogs() {
  return ProcessOwned<AuctionDialogs>();
}

void BuildAuctionBuyDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionBuyDialog;
  BeginAuction(d, 70692, u"dialog_auction_buy.spr");
  AddStaticText(d, 70693, 762, 37, nullptr);
  AddStaticText(d, 70710, 519, 528, u"1");
  AddEdits(d, {{70694, 92, 106, 131, 20, 180},
               {70695, 92, 138, 131, 3, 27},
               {70696, 149, 138, 131, 3, 27},
               {70697, 110, 171, 131, 11, 99},
               {70698, 138, 197, 131, 11, 99}});
  d.AddComboBox(70699, 37, 256, 230, 15, nullptr, 0, 0, nullptr);
  d.AddComboBox(70700, 37, 285, 230, 15, nullptr, 0, 0, nullptr);
  AddButtons(d, {{70711, GuiFrameWidth(d.sprite, 0) - 25, 9, u"btn_auctionclose.spr"},
                 {70701, 125, 523, u"btn_aucton_search.spr"},
                 {70702, 339, 562, u"btn_auction_buy.spr"},
                 {70704, 287, 95, u"btn_auction_item_name_buy.spr"},
                 {70705, 508, 95, u"btn_auction_item_level_buy.spr"},
                 {70706, 544, 95, u"btn_auction_item_price_buy.spr"},
                 {70707, 654, 95, u"btn_auction_item_limite_time.spr"},
                 {70708, 556, 520, u"btn_auction_page_right.spr"},
                 {70709, 485, 520, u"btn_auction_page_left.spr"}});
  AddTabs(d);
  AddResults(d, 70703, 287, 117, 10, 10);
  FinishDialog(d);
}

void BuildAuctionSellDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionSellDialog;
  BeginAuction(d, 70712, u"dialog_auction_sell.spr");
  static constexpr const char16_t* kPockets[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr",
                                                 u"radio_5d.spr", u"radio_5e.spr"};
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(11001 + k, 5, 30 + 37 * static_cast<int32_t>(k), 97, GuiSprite(kPockets[k]), 0,
                     1, k == 0 ? 1 : 0, nullptr);
  CGUIInvenListBox* grid = nullptr;
  if (d.AddInvenListBox(11007, 32, 121, 37, 37, 6, 4, &grid) && grid != nullptr) {
    grid->scrollBarWidth = 16;
    grid->border = 0;
    grid->cellSpacing = 0;
    grid->width = 226;
  }
  AddStaticText(d, 70738, 642, 37, u"1");
  AddStaticText(d, 70693, 762, 37, nullptr);
  AddStaticText(d, 70723, 85, 413, nullptr);
  AddStaticText(d, 70742, 324, 420, nullptr);
  AddStaticText(d, 70743, 566, 420, nullptr);
  AddStaticText(d, 70744, 83, 500, nullptr);
  AddStaticText(d, 70745, 324, 500, nullptr);
  AddStaticText(d, 70746, 566, 500, nullptr);
  AddStaticText(d, 70878, 597, 32, nullptr);
  ResizeControl(d, 70878, kGuiStatic, 25, 25);
  AddEdits(d, {{70722, 120, 311, 131, 11, 99}});
  struct Combo {
    uint32_t id;
    int32_t x;
    int32_t y;
  };
  static constexpr Combo kOptions[] = {
      {70724, 324, 410}, {70726, 566, 410}, {70728, 83, 490}, {70730, 324, 490}, {70732, 566, 490}};
  for (const Combo& c : kOptions) d.AddComboBox(c.id, c.x, c.y, 185, 18, nullptr, 0, 0, nullptr);
  d.AddSlot(70721, 49, 292, 0, 32, 32, 1, nullptr);
  AddButtons(d, {{70711, GuiFrameWidth(d.sprite, 0) - 25, 9, u"btn_auctionclose.spr"},
                 {70719, 339, 562, u"btn_auction_sell.spr"},
                 {70725, 283, 430, u"btn_auction_register_period_charge.spr"},
                 {70727, 525, 430, u"btn_auction_item_color_charge.spr"},
                 {70729, 40, 510, u"btn_auction_register_max_charge.spr"},
                 {70731, 283, 510, u"btn_auction_register_first_charge.spr"},
                 {70733, 525, 510, u"btn_auction_background_highlight_charge.spr"},
                 {70734, 287, 95, u"btn_auction_item_name_sell.spr"},
                 {70735, 508, 95, u"btn_auction_item_level_sell.spr"},
                 {70736, 544, 95, u"btn_auction_item_price_sell.spr"},
                 {70737, 654, 95, u"btn_auction_item_limit_sell.spr"},
                 {70739, 717, 322, u"btn_auction_takeback.spr"},
                 {70740, 556, 319, u"btn_auction_sell_page_right.spr"},
                 {70741, 485, 319, u"btn_auction_sell_page_left.spr"}});
  AddTabs(d);
  AddResults(d, 70720, 287, 117, 5, 6);
  FinishDialog(d);
}

void BuildAuctionItemSearchDialog() {
  CGUIDialog& d = GetAuctionDialogs().AuctionItemSearchDialog;
  BeginAuction(d, 70773, u"dialog_auction_impeye.spr");
  // The close button stands where the buy window's does.
  AddButtons(d,
             {{70711, GuiFileWidth(u"dialog_auction_buy.spr") - 25, 9, u"btn_auctionclose.spr"}});
  AddStaticText(d, 70782, 519, 510, u"1");
  AddEdits(d, {{70774, 92, 82, 180, 20, 180},
               {70775, 92, 115, 131, 3, 27},
               {70776, 149, 115, 131, 3, 27},
               {70777, 110, 148, 131, 11, 99},
               {70778, 138, 173, 131, 11, 99}});
  d.AddComboBox(70779, 37, 235, 230, 15, nullptr, 0, 0, nullptr);
  AddButtons(d, {{70784, 273, 538, u"btn_auction_item_impeye_search.spr"},
                 {70783, 403, 538, u"btn_auction_item_impeye_move.spr"},
                 {70787, 287, 73, u"btn_auction_item_name_buy.spr"},
                 {70788, 508, 73, u"btn_auction_item_level_buy.spr"},
                 {70789, 544, 73, u"btn_auction_item_price_buy.spr"},
                 {70790, 654, 73, u"btn_auction_item_seller_impeye.spr"},
                 {70780, 556, 495, u"btn_auction_page_right.spr"},
                 {70781, 485, 495, u"btn_auction_page_left.spr"}});
  AddResults(d, 70786, 287, 95, 10, 10);
  FinishDialog(d);
}

}  // namespace vaelmoor
