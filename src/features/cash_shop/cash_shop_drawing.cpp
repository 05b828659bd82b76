/*
 * Paints the open shop from its state: rolling text and backdrop, goods cells with page numbers,
 * storage cells, balances, buttons and the try-on avatar, followed by dialogs, tooltips and hints.
 * Fixed parts are placed from the window's corner, while cells and page numbers take their places
 * from ShopPositions: goods from index 0, storage from 10, page numbers from 20. The small helpers
 * at the top decide texts, frames and widths, so Draw mostly chooses and places. The selected font
 * slot carries over from one step to the next, so a block selects its own slot before measuring or
 * drawing.
 */
#include <string>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/limited_edition.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/button_drawing.h"
#include "gui/gui_control.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/resource_id_maps.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kOutlined = 0x10001;
// Differs from kOutlined only by bit 0x1000; the item names in the goods cells use it.
constexpr uint32_t kOutlinedCentred = 0x11001;
constexpr uint32_t kShadow = 0xFF212839;

// Can be null, so callers check the result before they use it.
CTextRenderer* Renderer() {
  return GetGuiServices().textRenderer;
}

// Without a renderer a text counts as 0 wide, which also means CutShopItemName returns names
// uncut.
int32_t Width(std::u16string_view text) {
  CTextRenderer* r = Renderer();
  return r != nullptr ? r->GetTextWidth(text) : 0;
}

void Flush() {
  if (CTextRenderer* r = Renderer()) r->Flush();
}

void Text(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, uint32_t colour,
          uint32_t outline = 0xFF000000, float scale = 1.0f) {
  if (CTextRenderer* r = Renderer()) r->DrawText(x, y, text, flags, scale, colour, 255, outline);
}

// The hand-made outline: four shadow copies, then the text at (x, y).
void OutlinedNumber(int32_t x, int32_t y, std::u16string_view text, uint32_t colour) {
  for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
    Text(x + dx, y + dy, text, 0x1, kShadow);
  Text(x, y, text, 0x1, colour);
}

// The menu group the title line of a main category shows.
size_t TitleGroup(int32_t main) {
  // An id within the range becomes its distance from 1100, so 1103 would give group 3. Other ids
  // fall back to group 0, and Draw still checks the result against the number of loaded groups.
  return main >= kCashShopFirstMainCategory && main <= kCashShopMileageCategory
             ? static_cast<size_t>(main - 1100)
             : 0;
}

// The (group, position) of a sub-category tab's menu line.
std::pair<size_t, size_t> TabLine(int32_t id) {
  static constexpr int32_t kFirst[] = {1, 0, 2, 3, 4, 5, 7, 6};
  static constexpr int32_t kSecond[] = {0, 1, 4, 5, 2, 3};
  if (id >= 1111 && id <= 1118) return {1, static_cast<size_t>(kFirst[id - 1111])};
  if (id >= 1121 && id <= 1126) return {2, static_cast<size_t>(kSecond[id - 1121])};
  if (id >= 1131 && id <= 1136) return {3, static_cast<size_t>(id - 1131)};
  if (id >= 1141 && id <= 1146) return {4, static_cast<size_t>(id - 1141)};
  if (id >= 1151 && id <= 1156) return {5, static_cast<size_t>(id - 1151)};
  if (id >= 1161 && id <= 1163) return {6, static_cast<size_t>(id - 1161)};
  if (id >= 1171 && id <= 1176) return {7, static_cast<size_t>(id - 1171)};
  if (id >= 1181 && id <= 1183) return {0, static_cast<size_t>(id - 1181)};
  // Ids in the gaps, such as 1119, also end here and get the first line of group 0.
  return {0, 0};
}

}  // namespace

// Uses two limits: a name up to 130 wide stays whole, a wider one is cut to the longest start that
// is at most 120 wide, leaving room for the dots, which are not measured. With characters 10 wide,
// 13 of them (130) stay as they are, while 14 (140) become 12 characters and "...".
std::u16string CutShopItemName(std::u16string_view name,
                               const std::function<int32_t(std::u16string_view)>& width) {
  if (width(name) <= 130) return std::u16string(name);
  std::u16string cut;
  for (char16_t c : name) {
    cut.push_back(c);
    if (width(cut) > 120) {
      cut.pop_back();
      break;
    }
  }
  return cut + u"...";
}

// One cycle lasts 35 counts: frame 18 for the first 20, then frames 19, 20 and 21 for 5 counts
// each, drawn 2 pixels higher. Counter 62 gives p = 27, so (27 - 20) / 5 = 1 and the frame is 20.
ShopCellMark SaleMark(int32_t counter) {
  const int32_t p = counter % 35;
  if (p < 20) return {18, -24};
  return {19 + (p - 20) / 5, -26};
}

// Mark 1 alternates between frames 22 and 23, mark 2 between 24 and 25, switching every 30 counts.
// Mark 2 at counter 95 gives 95 % 60 = 35 and so frame 25. The -1 for other marks tells Draw to
// skip the icon.
int32_t CellMarkFrame(uint16_t mark, int32_t counter) {
  if (mark != 1 && mark != 2) return -1;
  return (mark == 1 ? 22 : 24) + (counter % 60 < 30 ? 0 : 1);
}

// The number sprite holds two rows of ten digits, and current (0 or 1) picks the row. Number 12
// with current 1 draws frame 11 at x - 4 and frame 12 at x + 3. Numbers must stay within 0 to 99,
// because the tens part is used as a single digit.
void CashShop::DrawPageNumber(int32_t current, int32_t x, int32_t y, int32_t number, int32_t alpha,
                              float scale) {
  if (m_pSprNumber == nullptr) return;
  // Alpha goes into the top byte over white: 255 gives 0xFFFFFFFF, which leaves the digits
  // untinted.
  const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) + 0xFFFFFFu;
  const auto digit = [&](int32_t d, int32_t dx) {
    m_pSprNumber->DrawFrameEx2(d + 10 * current, x + dx, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
  };
  if (number >= 10) {
    digit(number / 10, -4);
    digit(number % 10, 3);
  } else {
    digit(number, 0);
  }
}

// Returns at once while the shop is closed, since CloseCashShop has then released the sprites and
// the button array. Each of the shop's own sprites is tested before use, so one that is absent
// leaves out only its own part of the picture.
void CashShop::Draw() {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  LoadInventorySprites();
  const int32_t ox = GetCashShopState().shop.m_nX;
  const int32_t oy = GetCashShopState().shop.m_nY;
  SelectGuiFontSlot(1);
  Text(ox + static_cast<int32_t>(GetCashShopState().shop.m_fRollX), oy + 10,
       GetCashShopState().shop.m_pszRollText, kOutlined, 0xFFA5FB29, 0xFF000000, 0.75f);
  SelectGuiFontSlot(0);
  Flush();
  if (m_pSprBack != nullptr) m_pSprBack->DrawFrame(0, 0, 0);
  if (m_pSprFrame != nullptr) m_pSprFrame->DrawFrame(0, ox, oy);
  const size_t title = TitleGroup(GetCashShopState().shop.m_nMainCategory);
  if (title < GetCashShopState().shop.m_vecMenuGroups.size()) {
    SelectGuiFontSlot(8);
    if (CTextRenderer* r = Renderer())
      r->DrawTextEx(ox + 43, oy + 123, 1000.0f, 15.0f,
                    GetCashShopState().shop.m_vecMenuGroups[title].title, kOutlined, 1.0f,
                    0xFFE7EFB5, false, false, false);
  }

  if (m_pSprStand != nullptr) {
    m_pSprStand->DrawFrame(0, ox + 43, oy + 144);
    // A negative page means there is no page to show; the stand is drawn, but neither cells nor
    // page numbers.
    if (GetCashShopState().shop.m_nPage >= 0) {
      // The try-on table stores an index into the whole list, not a cell number, so it is compared
      // with page * 10 + cell: a stored 23 marks cell 3 while m_nPage is 2. A sub-category without
      // a slot yields -1, which matches no cell because the page is not negative here.
      const int32_t slot = TryOnSlot(CurrentSubCategory());
      const int32_t tried =
          slot >= 0 ? GetCashShopState().shop.m_anTryOnItem[static_cast<size_t>(slot)] : -1;
      int32_t marked = -1;
      for (int32_t c = 0; c < 10; ++c) {
        const ShopPosition p = ShopPositions()[static_cast<size_t>(c)];
        if (tried == GetCashShopState().shop.m_nPage * 10 + c) {
          m_pSprStand->DrawFrame(1, p.x - 40, p.y - 40);
          m_pSprStand->DrawFrame(4, p.x - 31, p.y - 31);
          marked = c;
        }
      }
      // Icons are drawn at twice their size, and point sampling keeps their pixels sharp. Linear
      // filtering has to be set again after the cells, or later sprites would be drawn with this
      // filter too.
      if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(D3DTEXF_POINT);
      SelectGuiFontSlot(0);
      // Read once for the whole pass, so the marks of all ten cells animate in step.
      const int32_t phase = UpdateFrameCounter;
      for (int32_t c = 0; c < 10; ++c) {
        const int32_t id = GetCashShopState().shop.m_anCellItemId[static_cast<size_t>(c)];
        jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
        // A cell without an icon is skipped completely, including its name and price.
        if (icon == nullptr) continue;
        const ShopPosition p = ShopPositions()[static_cast<size_t>(c)];
        const int32_t cx = p.x;
        const int32_t cy = p.y;
        if (c != marked) m_pSprStand->DrawFrame(3, cx - 31, cy - 31);
        icon->DrawFrameEx2(0, cx + 2, cy + 1, 1, 2.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
        SelectGuiFontSlot(0);
        const char16_t* full = GetItemDatabase().GetItemName(id);
        const std::u16string name = CutShopItemName(full != nullptr ? full : u"", Width);
        const size_t k = static_cast<size_t>(c);
        // Three name forms follow. An item with no time and a count above 1 shows its name plus an
        // "x" figure, an item with 1 to 100 days puts the days into the name through a string
        // format, and the rest show the plain name. The first test wins when a counted item also
        // has days.
        if (GetCashShopState().shop.m_anCellTime[k] <= 0 &&
            GetCashShopState().shop.m_anCellCount[k] > 1) {
          Text(cx + 110, cy - 28, name, kOutlinedCentred, 0xFFA5FB29);
          SelectGuiFontSlot(5);
          // For items whose count is measured in days, the figure after the "x" is the day number
          // instead of the count.
          const int32_t n = IsCountInDaysItem(id) ? GetCashShopState().shop.m_anCellDays[k]
                                                  : GetCashShopState().shop.m_anCellCount[k];
          const std::u16string count = FormatW(u" %s %d", u"x", n);
          // Subtracting the width keeps the right edge at cx + 30 however many digits the figure
          // has; prices and balances are aligned the same way.
          Text(cx + 30 - Width(count), cy + 15, count, kOutlined, 0xFF00FF18, 0xFF001EFF);
        } else if (GetCashShopState().shop.m_anCellDays[k] >= 1 &&
                   GetCashShopState().shop.m_anCellDays[k] <= 100) {
          const char16_t* format = StringText(10000013);
          Text(cx + 111, cy - 28,
               FormatW(format != nullptr ? format : u"%s", name,
                       GetCashShopState().shop.m_anCellDays[k]),
               kOutlinedCentred, 0xFFA5FB29);
        } else {
          Text(GetCashShopState().shop.m_anCellTime[k] > 0 ? cx + 110 : cx + 111, cy - 28, name,
               kOutlinedCentred, 0xFFA5FB29);
        }
        SelectGuiFontSlot(3);
        const std::u16string price =
            FormatNumberWithCommas(GetCashShopState().shop.m_anCellPrice[k]);
        // Mileage goods are weighed against mileage alone, others against both cash balances
        // together. The sum is formed in 64 bits, so 2,000,000,000 + 500,000,000 does not
        // overflow.
        const int64_t available =
            GetCashShopState().shop.m_nMainCategory == kCashShopMileageCategory
                ? GetCashShopState().shop.m_Msg242.m_nMileage
                : int64_t{GetCashShopState().shop.m_Msg243.m_nCash} +
                      GetCashShopState().shop.m_Msg243.m_nSecondCash;
        // A price equal to the balance still counts as affordable; only a higher one turns grey.
        const uint32_t price_colour =
            GetCashShopState().shop.m_anCellPrice[k] <= available
                ? (GetCashShopState().shop.m_nMainCategory == kCashShopMileageCategory ? 0xFFFFFF64
                                                                                       : 0xFFACFFDF)
                : 0xFF969696;
        OutlinedNumber(cx + 170 - Width(price), cy - 7, price, price_colour);
        const InventorySprites& shared = GetInventorySprites();
        // Any difference between the two prices counts as a sale, so the old price is shown struck
        // through and the sale mark appears.
        if (GetCashShopState().shop.m_anCellListPrice[k] !=
            GetCashShopState().shop.m_anCellPrice[k]) {
          const std::u16string list =
              FormatNumberWithCommas(GetCashShopState().shop.m_anCellListPrice[k]);
          const int32_t w = Width(list);
          OutlinedNumber(cx + 115 - w, cy - 7, list, 0xFFA5FB29);
          // The digits have to be out before the line is drawn, or the strike would end up beneath
          // them.
          Flush();
          // The line reaches 2 pixels past the digits on both sides: for w = 40 the text covers cx
          // + 75 to cx + 115 and the line cx + 73 to cx + 117.
          if (shared.white)
            shared.white->DrawFrameStretched(0, cx + 113 - w, cy + 1, w + 4, 2, 0, 0x96FF0000);
          const ShopCellMark sale = SaleMark(phase);
          if (shared.miniIcons)
            shared.miniIcons->DrawFrameCentered(sale.frame, cx + 1, cy + sale.dy);
        }
        if (const int32_t mark = CellMarkFrame(GetCashShopState().shop.m_awCellMark[k], phase);
            mark >= 0 && shared.miniIcons)
          shared.miniIcons->DrawFrameCentered(mark, cx - 19, cy - 26);
        if (GetCashShopState().shop.m_anCellBundle[k] > 0) {
          if (m_pSprBundle != nullptr) m_pSprBundle->DrawFrame(0, cx + 137, cy + 14);
          // The event picture bobs by one pixel, changing height every 20 counts.
          if (GetCashShopState().shop.m_abCellEvent[k] != 0 && m_pSprEvent != nullptr)
            m_pSprEvent->DrawFrame(0, cx + 131, phase % 40 < 20 ? cy + 10 : cy + 9);
          Text(cx + 159, cy + 19, FormatW(u"x%d", GetCashShopState().shop.m_anCellBundle[k]), 0x11,
               0xFFFFFFFF);
          Flush();
        }
      }
      Flush();
      SelectGuiFontSlot(1);
      if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(D3DTEXF_LINEAR);
      // Page numbers come in blocks of five and m_nPage counts from 0. Page 7 gives group 5, so
      // the numbers run from 6 to 10 with 8 highlighted; with only 8 pages the loop stops after 8.
      const int32_t group = (GetCashShopState().shop.m_nPage / 5) * 5;
      for (int32_t k = 0; k < 5 && group + k < GetCashShopState().shop.m_nPageCount; ++k) {
        const ShopPosition p = ShopPositions()[static_cast<size_t>(20 + k)];
        DrawPageNumber(group + k == GetCashShopState().shop.m_nPage ? 1 : 0, p.x, p.y - 1,
                       group + k + 1, 255, 1.0f);
      }
    }
  }

  SelectGuiFontSlot(1);
  if (GetCashShopState().shop.m_nStorageTab == 0 || GetCashShopState().shop.m_nStorageTab == 1) {
    const bool cash = GetCashShopState().shop.m_nStorageTab == 0;
    for (int32_t k = 0; k < 10; ++k) {
      // Cash storage scrolls by rows of five, so row 14 shows slots 70 to 79. The gift box does
      // not scroll and shows its first ten slots.
      const int32_t slot = cash ? 5 * GetCashShopState().shop.m_nStorageRow + k : k;
      // The last valid slots are 79 for cash storage and 29 for the gift box; the test keeps a far
      // scrolled row from reading past the arrays.
      if (slot < 0 || slot > (cash ? 79 : 29)) continue;
      const size_t s = static_cast<size_t>(slot);
      const int32_t id = cash ? GetCashShopState().shop.m_CashStorage.anItemId[s]
                              : GetCashShopState().shop.m_GiftBox.anItemId[s];
      jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
      if (icon == nullptr) continue;
      const ShopPosition p = ShopPositions()[static_cast<size_t>(10 + k)];
      const InventorySprites& marks = GetInventorySprites();
      if (slot ==
              (cash ? GetCashShopState().shop.m_nStorageSel : GetCashShopState().shop.m_nGiftSel) &&
          marks.selection)
        marks.selection->DrawFrame(0, p.x - 1, p.y - 1);
      if (cash && GetCashShopState().shop.m_CashStorage.aOption[s][19] != 0 && marks.rare)
        marks.rare->DrawFrame(0, p.x - 1, p.y - 1);
      icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
      const uint16_t count = cash ? GetCashShopState().shop.m_CashStorage.awCount[s]
                                  : GetCashShopState().shop.m_GiftBox.awCount[s];
      if (count > 1)
        Text(p.x + 1, p.y + 1, FormatW(u"%d", count), kOutlined, 0xFFFFFFFF, 0xFF000000, 0.54f);
      if ((cash ? GetCashShopState().shop.m_CashStorage.abyMarked[s]
                : GetCashShopState().shop.m_GiftBox.abyMarked[s]) != 0 &&
          marks.miniIcons)
        marks.miniIcons->DrawFrame(16, p.x + 2, p.y + 2);
      // The attached item's class shows on the hovered cell only.
      const int32_t attached = cash ? GetCashShopState().shop.m_CashStorage.anExtra[0][s]
                                    : GetCashShopState().shop.m_GiftBox.anExtra[0][s];
      if (GetCashShopState().shop.m_nHoverStoreItemId > 0 &&
          k == GetCashShopState().shop.m_nHoverStoreCell && attached > 0 && marks.socket) {
        const int32_t group = ClassifyItemIdRange(static_cast<uint32_t>(attached));
        if (group >= 0) marks.socket->DrawFrameCentered(group, p.x + 18, p.y + 18);
      }
    }
    // Only cash storage scrolls, so the thumb is left out on the gift tab.
    if (cash && m_pSprScrollBar != nullptr)
      m_pSprScrollBar->DrawFrame(0, GetCashShopState().shop.m_rcThumb.left,
                                 GetCashShopState().shop.m_rcThumb.top);
  }

  SelectGuiFontSlot(3);
  const std::u16string cash = FormatNumberWithCommas(GetCashShopState().shop.m_Msg243.m_nCash);
  Text(ox + 770 - Width(cash), oy + 384, cash, 0x1, 0xFFACFFDF);
  const std::u16string second =
      FormatNumberWithCommas(GetCashShopState().shop.m_Msg243.m_nSecondCash);
  OutlinedNumber(ox + 770 - Width(second), oy + 414, second, 0xFFFFA500);
  Flush();
  SelectGuiFontSlot(1);

  const vaelmoor::Rect view{0, 0, GetScreenWidth(), GetScreenHeight()};
  for (int32_t n = 0; n < m_nButtonObjs; ++n) {
    jObject& b = m_pButtonObjs[n];
    if (b.inUse == 0 || b.IsVisible() == 0) continue;
    const int32_t id = b.GetTypeId();
    // Sub-category tabs are drawn as menu text instead of through b.Draw, and only while their
    // motion is not 0. A tab whose group or line is absent from the loaded menu is skipped.
    if (id >= 1111 && id <= 1183) {
      if (b.GetMotion() == 0) continue;
      const auto [group, position] = TabLine(id);
      if (group >= GetCashShopState().shop.m_vecMenuGroups.size()) continue;
      const std::vector<CashShopMenuLine>& lines =
          GetCashShopState().shop.m_vecMenuGroups[group].lines;
      if (position >= lines.size()) continue;
      // nColumn names another line of the group; only one within the group is drawn.
      const int32_t column = lines[position].nColumn;
      if (column < 0 || static_cast<size_t>(column) >= lines.size()) continue;
      // Both the text and its x offset come from the line that nColumn names, not from the tab's
      // own line.
      const CashShopMenuLine& line = lines[static_cast<size_t>(column)];
      SelectGuiFontSlot(8);
      if (CTextRenderer* r = Renderer())
        r->DrawTextEx(ox + 43 + line.nX, oy + 123, 1000.0f, 15.0f, line.szText, kOutlined, 1.0f,
                      0xFFA5FF29, false, false, false);
      continue;
    }
    if (id == 1184) {
      // Hidden while the limited-edition replies keep the sale-over flag raised.
      if (GetLimitedEdition().CountLimitedItems() <= 0 || GetCashShopState().LimitedRandomFlag != 0)
        continue;
      // The colour field is signed: -1 is 0xFFFFFFFF, full white, while the other value dims the
      // button to grey.
      b.color = GetLimitedEdition().HasNoLimitedItem() ? static_cast<int32_t>(0xFF646464) : -1;
    }
    b.Draw(view, -1);
  }
  Flush();

  if (m_TryOnAvatar.active != 0) m_TryOnAvatar.Draw(view, -1);
  GetLimitedEdition().Draw();
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  m_Dlg.OnRender();
  dialogs.CashBuyDialog.OnRender();
  dialogs.CashGiftDialog.OnRender();
  DrawItemTooltips();
  DrawHints();
  dialogs.CashLoadingDialog.OnRender();
}

// A hovered goods cell takes precedence, and the storage cell counts only when m_nHoverItemId is
// 0. A negative m_nHoverItemId therefore shows no tooltip, even with a storage item hovered.
// HoverItemPos is filled in before the tooltip call, with kind 23 for storage and 24 for goods.
void CashShop::DrawItemTooltips() {
  if (GetCashShopState().shop.m_nHoverStoreItemId == 0 &&
      GetCashShopState().shop.m_nHoverItemId == 0)
    return;
  if (GetCashShopState().shop.m_nHoverItemId == 0) {
    HoverItemPos.kind = 23;
    HoverItemPos.index = static_cast<int16_t>(GetCashShopState().shop.m_nHoverStoreCell);
    GetItemTooltip().DrawItemTooltip(GetCashShopState().shop.m_nHoverStoreItemId, 0, 0);
  } else if (GetCashShopState().shop.m_nHoverItemId > 0) {
    HoverItemPos.kind = 24;
    HoverItemPos.index = static_cast<int16_t>(GetCashShopState().shop.m_nHoverIndex & 0xFFFF);
    GetItemTooltip().DrawItemTooltip(GetCashShopState().shop.m_nHoverItemId,
                                     GetCashShopState().shop.m_nHoverTime, 0);
  }
}

// Gives the string ids of a hint's title and body. A title of 0 means the control has no text, and
// DrawHints relies on that to leave out the lines.
std::pair<int32_t, int32_t> CashShop::HintTexts(uint32_t controlId) {
  switch (controlId) {
    case kCashShopUpperHintArea:
      return {170000, 1132103};
    case kCashShopMiddleHintArea:
      return PartnerCode == "1009" ? std::pair{1130015, 940019} : std::pair{170002, 170003};
    case kCashShopCashStorageRadio:
      return {1130134, 1130135};
    case kCashShopGiftStorageRadio:
      return {1130136, 1130137};
    case kCashShopLastHint:
      return {1130102, 1132108};
    default:
      return {0, 0};
  }
}

// Collects lines in the text renderer and sends them out as a box 40 pixels below the mouse. It
// stays silent while the loading or limited-edition dialog is visible.
void CashShop::DrawHints() {
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  if (dialogs.CashLoadingDialog.visible != 0 || dialogs.LimitedEditionDialog.visible != 0) return;
  CTextRenderer* r = Renderer();
  if (r == nullptr) return;
  SelectGuiFontSlot(1);
  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  const auto addHint = [&](int32_t title, int32_t body) {
    SelectGuiFontSlot(6);
    r->penY -= 3;
    const char16_t* t = StringText(title);
    const char16_t* b = StringText(body);
    r->AddLine(t != nullptr ? t : u"", 0x10000, 1.0f, 0xFFE77B32, true);
    r->AddLine(b != nullptr ? b : u"", 0x10000, 1.0f, 0xFFFFFFFF, true);
  };
  // Two neighbouring zones share this row, x offsets 360 to 443 and 444 to 516 with both ends
  // included, so no pixel belongs to both. Only the first can add text.
  const bool inRow =
      my >= GetCashShopState().shop.m_nY + 82 && my <= GetCashShopState().shop.m_nY + 114;
  if (inRow && mx >= GetCashShopState().shop.m_nX + 360 &&
      mx <= GetCashShopState().shop.m_nX + 443) {
    // Only while the bonus time that message 358 started runs.
    const uint8_t bonus = GetStageState().BonusMode;
    if (bonus == 1 || bonus == 2) addHint(1130097, 1132107);
    r->FlushAsTooltip(mx, my + 40, false, false, false);
  } else if (inRow && mx >= GetCashShopState().shop.m_nX + 444 &&
             mx <= GetCashShopState().shop.m_nX + 516) {
    r->FlushAsTooltip(mx, my + 40, false, false, false);
  }
  if (const CGUIControl* hovered = GUIHoverControl) {
    const uint32_t id = hovered->id;
    // The range test relies on the hint ids lying between these two constants; a hint control
    // numbered outside them would never show its text.
    if (id >= kCashShopUpperHintArea && id <= kCashShopLastHint) {
      const auto [title, body] = HintTexts(id);
      if (title != 0) addHint(title, body);
      if (title != 0 || id == kCashShopLowerHintArea || id == kCashShopQuietHint)
        r->FlushAsTooltip(mx, my + 40, false, false, false);
    }
  }
  // Leaves slot 0 selected for whatever draws text next; the early returns above leave the slot
  // untouched.
  SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
