#include "world/world_cash_shop_art.h"

#include <algorithm>
#include <string_view>

namespace vaelmoor::world {
namespace {

using Colour = Canvas::Colour;

constexpr Colour kNight{14, 18, 32, 255};
// The shop draws its frame and its dialogs at full opacity: nothing behind reads through.
constexpr Colour kPanel{26, 32, 50, 255};
constexpr Colour kBand{40, 48, 72, 255};
constexpr Colour kCell{36, 44, 66, 255};
constexpr Colour kChosen{78, 130, 94, 255};
constexpr Colour kPressed{36, 62, 46, 255};

Canvas Box(int w, int h, Colour fill, std::string_view text = {}, int scale = 1,
           Colour ink = kWhite) {
  Canvas c(w, h, fill);
  if (fill.a != 0) c.Frame(0, 0, w, h, 1, kGold);
  const int tw = Canvas::TextWidth(text, scale);
  if (!text.empty() && tw <= w && 7 * scale <= h)
    c.Text((w - tw) / 2, (h - 7 * scale) / 2, text, scale, ink);
  return c;
}

// Plain, hovered or chosen, pressed.
std::vector<Canvas> Looks(int w, int h, std::string_view label) {
  return {Box(w, h, kMoss, label), Box(w, h, kChosen, label), Box(w, h, kPressed, label, 1, kMist)};
}

// The shop's frame: title row, the grid's stand, the try-on corner, the balances and the storage
// list, each where the shop draws over it.
Canvas MainFrame() {
  Canvas c(800, 600, kPanel);
  c.Frame(0, 0, 800, 600, 2, kGold);
  c.FillRect(2, 2, 796, 28, kBand);
  c.Text(16, 36, "VAELMOOR CASH SHOP", 2, kGold);
  c.Frame(40, 120, 482, 30, 1, kMist);  // the menu line
  // The try-on corner is a window onto the shop map, where the character stands at (780, 370)
  // and tries the picked clothes on.
  c.FillRect(581, 131, 198, 208, kClear);
  c.Frame(580, 130, 200, 210, 1, kMist);
  c.Text(590, 378, "CASH", 1, kMist);     // first balance at y 384
  c.Text(590, 408, "BONUS", 1, kMist);    // second balance at y 414
  c.Frame(556, 470, 232, 124, 1, kMist);  // the storage list
  for (int k = 0; k < 10; ++k) c.Frame(562 + 38 * (k % 5), 491 + 38 * (k / 5), 34, 34, 1, kBand);
  return c;
}

// 0 the grid's panel, 1 and 4 the tried-on cell's marks, 3 a cell's back (2 is not drawn).
std::vector<Canvas> DisplayStand() {
  Canvas panel(480, 434, kNight);
  panel.Frame(0, 0, 480, 434, 1, kGold);
  Canvas tried(80, 80, Colour{0, 0, 0, 0});
  tried.Frame(0, 0, 80, 80, 3, kGold);
  Canvas cell(62, 62, kCell);
  cell.Frame(0, 0, 62, 62, 1, kMist);
  Canvas triedCell(62, 62, Colour{60, 80, 60, 255});
  triedCell.Frame(0, 0, 62, 62, 1, kGold);
  return {panel, tried, Canvas(1, 1, Colour{0, 0, 0, 0}), cell, triedCell};
}

// Digits 0..9, then the current page's 0..9.
std::vector<Canvas> PageDigits() {
  std::vector<Canvas> frames;
  for (const Colour ink : {kMist, kGold})
    for (char d = '0'; d <= '9'; ++d)
      frames.push_back(Box(8, 10, Colour{0, 0, 0, 0}, std::string(1, d), 1, ink));
  return frames;
}

Canvas Dialog(int w, int h, std::string_view title) {
  Canvas c(w, h, kPanel);
  c.FillRect(0, 0, w, 20, kBand);
  c.Text(8, 7, title, 1, kGold);
  c.Frame(0, 0, w, h, 1, kGold);
  return c;
}

struct Tab {
  const char* prefix;
  int count;
  const char* labels[8];
};
constexpr Tab kSubTabs[] = {
    {"radio_cha_", 8, {"HAIR", "FACE", "TOP", "LOW", "SET", "CAP", "EYE", "SUIT"}},
    {"radio_equ_", 6, {"WPN", "SUB", "CAPE", "ARM", "RING", "ACC"}},
    {"radio_abi_", 6, {"HP", "MP", "EXP", "SKL", "BUF", "ETC"}},
    {"radio_pet_", 6, {"PET", "FOOD", "BOX", "PET2", "ITEM", "DECO"}},
    {"radio_tic_", 6, {"TKT", "PKG1", "PKG2", "PKG3", "PKG4", "PKG5"}},
    {"radio_pcb_", 3, {"PC1", "PC2", "PC3"}},
    {"radio_mil_", 6, {"M1", "M2", "M3", "M4", "M5", "M6"}},
    {"radio_bes_", 3, {"NEW", "HOT", "SALE"}},
};

}  // namespace

const std::vector<std::string>& CashShopSpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {
        "Dialog_CashShop_Back.spr", "mainframe.spr", "mainframe_fenwy.spr", "displaystand.spr",
        "number.spr", "dialog_buy.spr", "dialog_gift.spr", "cash_charge_loding.spr", "btn_exit.spr",
        "btn_cashcharge.spr", "btn_reverse.spr", "btn_clear.spr", "btn_buyall.spr",
        "btn_goinven.spr", "btn_cashshop_buy.spr", "btn_gift.spr", "btn_before.spr",
        "btn_after.spr", "btn_buy_ok.spr", "btn_buy_cancel.spr", "btn_scroll_up.spr",
        "btn_scroll_down.spr", "cashshop_scrollbar.spr", "btn_checkid_ok.spr",
        "radio_cashinven.spr", "radio_giftinven.spr", "radio_cha.spr", "radio_equ.spr",
        "radio_abi.spr", "radio_pet.spr", "radio_tic.spr", "radio_bes.spr", "seance_Eunhon.spr",
        "seance_Event.spr", "CashShopLimitedItemIcon.spr", "CoupleView.spr",
        // the limited-edition window
        "CashShopLimitedItemMain.spr", "btn_buy_CashShopLimitedItem.spr",
        "btn_gift_CashShopLimitedItem.spr", "btn_close_CashShopLimitedItem.spr",
        // the inventory's marks the storage list draws with
        "inven_select.spr", "rare_inven.spr", "Socket_Equip.spr"};
    for (const Tab& tab : kSubTabs)
      for (int n = 1; n <= tab.count; ++n)
        all.push_back(std::string(tab.prefix) + std::to_string(n) + ".spr");
    return all;
  }();
  return names;
}

std::optional<std::vector<Canvas>> CashShopArt(const std::string& name) {
  if (name == "Dialog_CashShop_Back.spr") {
    // Open where the main frame (at the shop's origin, 112, 84) has its try-on corner.
    Canvas back(1024, 768, kNight);
    back.FillRect(112 + 581, 84 + 131, 198, 208, kClear);
    return std::vector<Canvas>{back};
  }
  // The launcher form's partner (1009) has a main frame of its own name.
  if (name == "mainframe.spr" || name == "mainframe_fenwy.spr")
    return std::vector<Canvas>{MainFrame()};
  if (name == "displaystand.spr") return DisplayStand();
  if (name == "number.spr") return PageDigits();
  // The dialogs' OK and cancel buttons stand at y 392 (buy) and 512 (gift); the buy dialog's
  // figures of what is paid from the cash and the bonus, and the total, stand at x 110 on the
  // rows 296, 317 and 347, each row named at its left.
  if (name == "dialog_buy.spr") {
    Canvas buy = Dialog(290, 424, "BUY");
    buy.Text(20, 300, "CASH", 1, kGold);
    buy.Text(20, 321, "BONUS", 1, kGold);
    buy.FillRect(20, 340, 250, 1, kGold);
    buy.Text(20, 351, "TOTAL", 1, kGold);
    return std::vector<Canvas>{buy};
  }
  // The gift dialog names its boxes: the friend's name left of its box at (99, 129), whose
  // frame ends where CHECK at x 209 begins, the message above its box at (29, 171); and, as the
  // buy dialog, its figures at x 110 on the rows 425, 447 and 475.
  if (name == "dialog_gift.spr") {
    Canvas gift = Dialog(290, 544, "GIFT");
    gift.Text(20, 133, "TO", 1, kGold);
    gift.Frame(97, 127, 111, 20, 1, kGold);
    gift.Text(29, 160, "MESSAGE", 1, kGold);
    gift.Frame(27, 169, 217, 108, 1, kGold);
    gift.Text(20, 429, "CASH", 1, kGold);
    gift.Text(20, 451, "BONUS", 1, kGold);
    gift.FillRect(20, 468, 250, 1, kGold);
    gift.Text(20, 479, "TOTAL", 1, kGold);
    return std::vector<Canvas>{gift};
  }
  if (name == "cash_charge_loding.spr")
    return std::vector<Canvas>{Dialog(300, 600, "CHARGING CASH")};
  struct Button {
    const char* name;
    int w, h;
    const char* label;
  };
  static constexpr Button kButtons[] = {
      {"btn_exit.spr", 60, 22, "EXIT"},         {"btn_cashcharge.spr", 110, 24, "CHARGE"},
      {"btn_reverse.spr", 70, 22, "UNDO"},      {"btn_clear.spr", 70, 22, "CLEAR"},
      {"btn_buyall.spr", 52, 22, "BUY ALL"},    {"btn_goinven.spr", 40, 20, "TAKE"},
      {"btn_cashshop_buy.spr", 44, 18, "BUY"},  {"btn_gift.spr", 44, 18, "GIFT"},
      {"btn_before.spr", 16, 16, "<"},          {"btn_after.spr", 16, 16, ">"},
      {"btn_buy_ok.spr", 60, 22, "OK"},         {"btn_buy_cancel.spr", 60, 22, "CANCEL"},
      {"btn_scroll_up.spr", 14, 14, "^"},       {"btn_scroll_down.spr", 14, 14, "v"},
      {"btn_checkid_ok.spr", 50, 18, "CHECK"},  {"radio_cashinven.spr", 78, 20, "STORAGE"},
      {"radio_giftinven.spr", 78, 20, "GIFTS"}, {"radio_cha.spr", 48, 26, "LOOK"},
      {"radio_equ.spr", 48, 26, "GEAR"},        {"radio_abi.spr", 48, 26, "USE"},
      {"radio_pet.spr", 48, 26, "PET"},         {"radio_tic.spr", 48, 26, "TICKET"},
      {"radio_bes.spr", 48, 26, "BEST"},
  };
  for (const Button& b : kButtons)
    if (name == b.name) return Looks(b.w, b.h, b.label);
  for (const Tab& tab : kSubTabs)
    for (int n = 1; n <= tab.count; ++n)
      if (name == std::string(tab.prefix) + std::to_string(n) + ".spr")
        return Looks(38, 18, tab.labels[n - 1]);
  if (name == "cashshop_scrollbar.spr") return std::vector<Canvas>{Box(14, 11, kGold)};
  if (name == "seance_Eunhon.spr") return std::vector<Canvas>{Box(20, 14, kHeather, "+")};
  if (name == "seance_Event.spr") return std::vector<Canvas>{Box(20, 14, kGold, "EV", 1, kInk)};
  if (name == "CashShopLimitedItemIcon.spr")
    return std::vector<Canvas>{Box(80, 24, kHeather, "LIMITED")};
  // The try-on previews' backdrop, drawn centred on (780, 205) behind the tried-on clothes.
  if (name == "CoupleView.spr") {
    Canvas c(160, 200, kNight);
    c.Frame(0, 0, 160, 200, 1, kGold);
    return std::vector<Canvas>{c};
  }
  // The limited-edition window: its background (the package box at the top, the contents list
  // at (60, 90), the buttons' row at y 453), an empty row and the sold-out stamp.
  if (name == "CashShopLimitedItemMain.spr") {
    Canvas back = Dialog(300, 485, "LIMITED");
    back.Frame(56, 86, 228, 330, 1, kMist);
    return std::vector<Canvas>{back, Box(220, 50, kCell), Box(120, 32, kHeather, "SOLD OUT")};
  }
  if (name == "btn_buy_CashShopLimitedItem.spr") return Looks(60, 22, "BUY");
  if (name == "btn_gift_CashShopLimitedItem.spr") return Looks(60, 22, "GIFT");
  if (name == "btn_close_CashShopLimitedItem.spr") return Looks(60, 22, "CLOSE");
  if (name == "inven_select.spr") {
    Canvas c(36, 36, Colour{0, 0, 0, 0});
    c.Frame(0, 0, 36, 36, 2, kGold);
    return std::vector<Canvas>{c};
  }
  if (name == "rare_inven.spr") {
    Canvas c(36, 36, Colour{0, 0, 0, 0});
    c.Frame(0, 0, 36, 36, 1, kHeather);
    return std::vector<Canvas>{c};
  }
  if (name == "Socket_Equip.spr") {
    // One mark an item class.
    std::vector<Canvas> frames;
    for (int f = 0; f < 8; ++f) frames.push_back(Box(12, 12, kHeather, std::to_string(f)));
    return frames;
  }
  return std::nullopt;
}

}  // namespace vaelmoor::world
