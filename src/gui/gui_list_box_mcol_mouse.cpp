// The multi-column list box's mouse handling: hover, selection, emoticon pick-up and the two
// shop gestures (a double click buys, a held inventory item dropped on the list sells).
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "device/sound_front_ends.h"
#include "gui/auction_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/input_popup_port.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_rules_port.h"
#include "gui/list_rows.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_buyback_port.h"
#include "gui/shop_state_port.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/tooltip_state.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

namespace {

// The notice kinds below are handed to ShowSystemMessage next to the text, so each question box
// can be told apart from a plain notice.
constexpr int32_t kPlainNotice = kPlainNoticeKind;
constexpr int32_t kNoRoomNotice = 11051;
constexpr int32_t kBuyQuestion = 72010;
constexpr int32_t kPetSaleQuestion = 37576;
constexpr int32_t kSaleQuestion = 37524;
// Real cells are 0 and 1, so 0xFF in selectedCell means that nothing has been picked yet.
// ShopClick and Purchase both test for it before a buy-back is sent.
constexpr uint8_t kNoCell = 0xFF;
constexpr uint16_t kHoverSourceList = 1000;
// Sell compares these two with the value read from the open shop's button to decide which pet
// items this shop takes.
constexpr int32_t kPetShopNpc = 4213007;
constexpr int32_t kPetGoodsNpc = 4214006;

void Box(const char16_t* text, int32_t kind) {
  ShowSystemMessage(text, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

void Notice(int32_t textId) {
  Box(StringText(textId), kPlainNotice);
}

void RedLine(int32_t textId) {
  MainNoticeLines.AddLine(StringText(textId), 255, 50, 50, 1600);
}

void ErrorSound() {
  PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
}

bool Visible(uint32_t dialogId) {
  return IsDialogVisible(dialogId);
}

// The value word of button 27001 of a shop dialog; false without the dialog or the button.
bool ShopButtonNpc(uint32_t dialogId, int32_t* npc) {
  // On failure *npc is left untouched. Callers therefore start it at 0, which Purchase rejects as
  // below 1 and which matches neither pet NPC in Sell.
  CGUIDialog* d = FindDialog(dialogId);
  const CGUIButton* button = d != nullptr ? d->GetButton(kShopBuyButton) : nullptr;
  if (button == nullptr) return false;
  *npc = button->userValue1;
  return true;
}

bool InRect(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return PtInRect(Rect{left, top, right, bottom}, px, py);
}

// The purchase groups of the shop's item ids, with the inventory tab each one opens.
enum class Band : uint8_t { kHalfOpen, kClosed, kOpen };
// One id range. The band says which ends belong to it: with kHalfOpen 8010000 is in and 8099999 is
// out, with kClosed both ends are in, and with kOpen both are out. The group picks the buying
// rules in Purchase. The tab is separate from it: group 3 rows open the tabs of pockets 3, 4 or 5.
struct GroupBand {
  int32_t low;
  int32_t high;
  Band band;
  int8_t group;
  uint32_t tab;
};
// The order matters because the first match wins. 8990111 and 8991003 to 8991005 also lie inside
// the last range, 8910000 to 8999998; they have to stay above it to get group 3 instead of group
// 4.
constexpr GroupBand kGroupBands[] = {
    {8010000, 8099999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {8110000, 8209999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {18110000, 18209999, Band::kClosed, 1, kInventoryPocket1Tab},
    {9510000, 9609999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {9300000, 9399999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {7930000, 7939999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {7940000, 7949999, Band::kHalfOpen, 1, kInventoryPocket1Tab},
    {7991011, 7992255, Band::kClosed, 1, kInventoryPocket1Tab},
    {8000001, 8004999, Band::kClosed, 1, kInventoryPocket1Tab},
    {8005000, 8009999, Band::kClosed, 1, kInventoryPocket1Tab},
    {8100000, 8109999, Band::kClosed, 1, kInventoryPocket1Tab},
    {18010000, 18089999, Band::kClosed, 1, kInventoryPocket1Tab},
    {17930000, 17949999, Band::kClosed, 1, kInventoryPocket1Tab},
    {7910000, 7929999, Band::kClosed, 1, kInventoryPocket1Tab},
    {17991011, 17991255, Band::kClosed, 1, kInventoryPocket1Tab},
    {17992011, 17992255, Band::kClosed, 1, kInventoryPocket1Tab},
    {17950000, 17959999, Band::kClosed, 1, kInventoryPocket1Tab},
    {7410000, 7419999, Band::kClosed, 1, kInventoryPocket1Tab},
    {7510000, 7519999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8210000, 8309999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8310000, 8409999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8410000, 8509999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8510000, 8609999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8610000, 8689999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8710000, 8799999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {9410000, 9509999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {7520000, 7529999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {7200000, 7299999, Band::kHalfOpen, 2, kInventoryPocket2Tab},
    {8699001, 8699999, Band::kClosed, 2, kInventoryPocket2Tab},
    {7530001, 7530998, Band::kClosed, 2, kInventoryPocket2Tab},
    {8800000, 8909999, Band::kOpen, 3, kInventoryPocket3Tab},
    {1100000, 1199999, Band::kOpen, 3, kInventoryPocket3Tab},
    {1200000, 1299999, Band::kOpen, 3, kInventoryPocket3Tab},
    {8990111, 8990111, Band::kClosed, 3, kInventoryPocket4Tab},
    {8991003, 8991005, Band::kClosed, 3, kInventoryPocket4Tab},
    {7810000, 7909999, Band::kOpen, 3, kInventoryPocket5Tab},
    {8910000, 8999998, Band::kClosed, 4, kInventoryPocket4Tab},
};

// Null means that the id is in no range. Purchase then reports the click as handled and buys
// nothing.
const GroupBand* PurchaseGroup(int32_t itemId) {
  for (const GroupBand& b : kGroupBands) {
    const bool in = b.band == Band::kHalfOpen ? itemId >= b.low && itemId < b.high
                    : b.band == Band::kClosed ? itemId >= b.low && itemId <= b.high
                                              : itemId > b.low && itemId < b.high;
    if (in) return &b;
  }
  return nullptr;
}

// The first active store-item row of the current store for the item that the cell's extra
// value accepts; false without one.
bool FindStoreItem(int32_t itemId, int32_t cellExtra, StoreItemMatchRecord* match) {
  if (!g_pNpcStoreItemTbl) return false;
  for (const auto& [key, row] : g_pNpcStoreItemTbl->Records()) {
    // The row is read as raw bytes. Offsets 10 and 19 are not multiples of four, so memcpy is used
    // instead of an int32_t pointer, which would be misaligned.
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    int32_t store = 0;
    int32_t item = 0;
    int32_t extra = 0;
    std::memcpy(&store, bytes + 4, 4);
    std::memcpy(&item, bytes + 10, 4);
    std::memcpy(&extra, bytes + 19, 4);
    const uint8_t active = bytes[8];
    const uint8_t payKind = bytes[18];
    if (active == 0 || store != CurrentStoreId || item != itemId) continue;
    // Pay kind 0 needs a cell extra of -1, kind 1 takes any extra, and kind 2 needs the same extra
    // in row and cell. For a cell extra of 500, a kind 2 row with 500 matches, while a kind 0 row
    // is passed over and the search goes on.
    const bool accepted =
        (payKind == 0 && cellExtra == -1) || payKind == 1 || (payKind == 2 && extra == cellExtra);
    if (!accepted) continue;
    *match = {static_cast<uint16_t>(key & 0xFFFF), payKind, extra};
    return true;
  }
  return false;
}

// The number popup (the count box) for a purchase (1) or a sale (2), which it answers.
struct NumberAsk {
  // 1 hands over ShopPurchase; any other value hands over SaleItem.
  uint32_t valueWord;
  int32_t prompt;
  bool clearFirst;
  std::u16string initial;
  // Both limits are written to the edit box and to its buffer, which each hold their own copy.
  int32_t maxBytes;
  int32_t maxWidth;
};

// ShopPurchase or SaleItem must be filled before this is called, because it is passed to the popup
// port here, ahead of the popup being shown. Returns false, with nothing handed over, when the
// popup dialog does not exist. A popup without the entry box is still shown, just without the
// limits, start text and focus request.
bool OpenNumberPopup(const NumberAsk& ask) {
  CGUIDialog* popup = GetInputPopupPort().InputPopupDialog();
  if (popup == nullptr) return false;
  // The shop's purchase or sale goes with the popup's opening.
  if (ask.valueWord == 1)
    GetInputPopupPort().AnswerShopPurchase(ShopPurchase);
  else
    GetInputPopupPort().AnswerShopSale(SaleItem);
  if (CGUIStatic* label = popup->GetStatic(kCountBoxPrompt))
    label->SetTextNoResize(StringText(ask.prompt));
  CGUIIMEEditBox* edit = popup->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    edit->maxBytes = edit->buffer.maxBytes = ask.maxBytes;
    edit->maxWidth = edit->buffer.maxWidth = ask.maxWidth;
  }
  popup->SetVisible(1);
  // The dialog that was on top gives up its focus before the popup is marked as focused.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  popup->focus = 1;
  if (edit != nullptr) {
    if (ask.clearFirst) edit->buffer.Clear();
    edit->buffer.InsertRange(ask.initial.data(), ask.initial.data() + ask.initial.size());
    popup->RequestFocus(edit);
  }
  CGUIDialog::ClearFocus();
  popup->Refresh();
  return true;
}

// The 184-byte inventory record of a slot, zero when there is none.
std::array<uint8_t, 184> ItemBytes(int32_t pocket, int32_t slot) {
  std::array<uint8_t, 184> record{};
  // The buffer is zeroed again on failure so that a partly written record cannot be read as real.
  // Callers then see 0 for the state word, the count and every other field.
  if (!GetOwnStatePort().GetItemRecord(pocket, slot, record.data())) record.fill(0);
  return record;
}

// Copies a field out by byte offset, so alignment does not matter. There is no bounds check:
// offset plus sizeof(T) must stay within 184. The highest use here is the four bytes at 172.
template <typename T>
T At(const std::array<uint8_t, 184>& record, size_t offset) {
  T v{};
  std::memcpy(&v, record.data() + offset, sizeof(T));
  return v;
}

// The sale price text of a price list: UI string 1130002 with the price of the item's first
// record; `tenth` takes the divided-by-1.1 rule. Empty without a record.
std::u16string PriceText(const ShopPriceRecord* begin, const ShopPriceRecord* end, int32_t itemId,
                         bool tenth, bool zeroWithout) {
  for (const ShopPriceRecord* r = begin; r != end; ++r) {
    if (r->ItemId() != itemId) continue;
    const double base = r->BasePrice();
    const double fifth = static_cast<double>(0.2f);
    // The two rules round differently. For a base of 1100 the plain rule gives 1100 / 11 * 10 *
    // 0.2 = 200. The tenth rule divides by the single-precision 1.1, which is slightly above 1.1,
    // gets about 199.9999987, and the cast below cuts it to 199.
    const double price = tenth ? base / static_cast<double>(1.1f) * fifth
                               : static_cast<double>((r->BasePrice() / 11) * 10) * fifth;
    return FormatW(StringText(1130002), static_cast<int32_t>(price));
  }
  // With zeroWithout an unlisted item is priced as 0. Without it the empty string tells the caller
  // that no record was found, which ExtraPriceText relies on.
  return zeroWithout ? FormatW(StringText(1130002), 0) : std::u16string();
}

std::u16string PriceListText(int32_t list, int32_t itemId, bool tenth, bool zeroWithout) {
  // List numbers start at 1, so list 4 is element 3. Passing 0 would index out of range.
  const auto& records = ShopPriceLists[static_cast<size_t>(list - 1)];
  return PriceText(records.data(), records.data() + records.size(), itemId, tenth, zeroWithout);
}

// A match in the extra list replaces the text.
void ExtraPriceText(int32_t itemId, bool tenth, std::u16string* text) {
  std::u16string extra =
      PriceText(ShopExtraPrices.data(), ShopExtraPrices.data() + ShopExtraPrices.size(), itemId,
                tenth, false);
  if (!extra.empty()) *text = extra;
}

// Asks for confirmation and sells nothing itself. A state word of 2, or a CheckItemUse result of
// 2, swaps the price text for string 1130037. The constant true lets Sell return the call directly
// as a handled click.
bool SaleQuestion(uint16_t stateWord, int32_t itemId, const std::u16string& text) {
  if (stateWord == 2 || GetItemRulesPort().CheckItemUse(itemId) == 2)
    Box(StringText(1130037), kPetSaleQuestion);
  else
    Box(text.c_str(), kPetSaleQuestion);
  return true;
}

}  // namespace

bool CGUIListBoxMCol::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                  int64_t lParam) {
  bool answer = false;
  // The shared first steps come before the list's own handling. When they take the message, their
  // answer is final and the switch is not reached.
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  switch (message) {
    case WM_MOUSEMOVE:
      return HoverMove(px, py);
    case WM_LBUTTONDOWN:
    // Windows sends a button-down before the double click, so the first press selects a cell and
    // the double click that follows can buy it.
    case WM_LBUTTONDBLCLK:
      return Click(message, px, py);
    case WM_MOUSEWHEEL:
      ScrollListByWheel(scrollBar, wParam);
      return true;
    default:
      return false;
  }
}

// Counts whole rows from the top of the text area and adds the scroll position. With top 100, row
// height 40 and position 3, py 145 gives 45 / 40 + 3 = 4. Division truncates toward zero, so py 90
// still gives row 3; the result drops to 2 only at py 60, a full row above the top.
int32_t CGUIListBoxMCol::HoverRow(int32_t py) const {
  if (rowHeight == 0) return -1;
  return (py - textRect.top) / rowHeight + scrollBar.position;
}

// Unlike HoverRow this adds the border and inset before dividing, so near a row edge the two can
// name different rows. The row is only a candidate: callers check its range and then test the
// pointer against the cell with CellAt.
int32_t CGUIListBoxMCol::ClickRow(int32_t py) const {
  if (rowHeight == 0) return -1;
  return (inset - textRect.top + border + py) / rowHeight + scrollBar.position;
}

// Pixel top of a row at the current scroll position. Rows scrolled off above the page get a value
// above the text area.
int32_t CGUIListBoxMCol::RowTop(int32_t row) const {
  return textRect.top + (row - scrollBar.position) * rowHeight + border;
}

// A row holds two cells, the second starting listWidth to the right of the first. The caller gives
// the size that counts as a hit: 34 for icons, 136 for shop goods, 471 by 136 for auction
// listings. -1 means the pointer is in neither.
int32_t CGUIListBoxMCol::CellAt(int32_t row, int32_t w, int32_t h, int32_t px, int32_t py) const {
  const int32_t top = RowTop(row);
  const int32_t left = textRect.left;
  if (InRect(px, py, left, top, left + w, top + h)) return 0;
  if (InRect(px, py, left + listWidth, top, left + listWidth + w, top + h)) return 1;
  return -1;
}

bool CGUIListBoxMCol::Click(uint32_t message, int32_t px, int32_t py) {
  switch (id) {
    case kEmoticonListRows:
      return PickEmoticon(px, py);
    case kAuctionBuyList:
    case kAuctionSellList:
      return SelectListing(Listings.GetSize(), px, py);
    case kAuctionSearchList:
      return SelectListing(NamedListings.GetSize(), px, py);
    // A press on these lists is reported as handled and changes nothing, which keeps it away from
    // the buy and sell gestures in the default case.
    case kRankingEventPointRewardList:
    case kRankingEventRankRewardList:
    case kRankingEventRankingList:
    case 71679:
    case kEventCalendar:
    case kEventFirstIconStrip:
    case kEventSecondIconStrip:
    case 71977:
    case 71978:
    case 71979:
    case 71980:
    case 71981:
      return true;
    default:
      return ShopClick(message, px, py);
  }
}

bool CGUIListBoxMCol::PickEmoticon(int32_t px, int32_t py) {
  if (EmoticonRows.GetSize() == 0 || !PtInRect(selectionRect, px, py)) return false;
  const int32_t r = ClickRow(py);
  if (!RowIsValid(r, EmoticonRows.GetSize())) return false;
  const int32_t cell = CellAt(r, 34, 34, px, py);
  // A press beside the icons of a valid row is handled but keeps the earlier selection.
  if (cell < 0) return true;
  selected = r;
  selectedCell = static_cast<uint8_t>(cell);
  // Two emoticons per row make a flat index: row 3, cell 1 is number 7.
  const int32_t n = 2 * r + cell;
  CGUIDialog* window = FindDialog(kEmoticonListDialogId);
  int32_t category = -1;
  // The category is the position of the first checked tab among four consecutive button ids. With
  // no window or no checked tab it stays -1, and HeldEmoticonId keeps its old value although the
  // cell is selected.
  for (uint32_t k = 0; k < 4 && window != nullptr; ++k) {
    const CGUIRadioButton* radio = window->GetRadioButton(kEmoticonListFirstTab + k);
    if (radio != nullptr && radio->checked) {
      category = static_cast<int32_t>(k);
      break;
    }
  }
  int32_t emoticon = 0;
  if (category >= 0 && GetItemRulesPort().EmoticonIdAt(category, n, &emoticon))
    HeldEmoticonId = emoticon;
  return true;
}

// The caller passes the size of the array that the list shows, as the buy and sell lists share one
// and the search list uses another. A valid row is reported as handled even if the press misses
// both cells; the selection then stays.
bool CGUIListBoxMCol::SelectListing(int32_t count, int32_t px, int32_t py) {
  if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
  const int32_t r = ClickRow(py);
  if (!RowIsValid(r, count)) return false;
  const int32_t cell = CellAt(r, 471, 136, px, py);
  if (cell >= 0) {
    selected = r;
    selectedCell = static_cast<uint8_t>(cell);
  }
  return true;
}

bool CGUIListBoxMCol::ShopClick(uint32_t message, int32_t px, int32_t py) {
  const bool inside = PtInRect(selectionRect, px, py);
  // The empty list is dealt with first, so an item dropped on it gets a notice at most and never
  // reaches Sell.
  if (ItemPairRows.GetSize() == 0) {
    if (inside && ShopTradeMode == 1)
      Notice(1074313);
    else if (inside && ShopTradeMode == 0 && HeldItemRef.itemId >= 1)
      Notice(60000000);
    return false;
  }
  if (!inside) return false;
  // A held item turns the press into a sale wherever it lands inside the selection area, before
  // any row or cell is worked out.
  if (HeldItemRef.itemId >= 1) return Sell();
  const int32_t r = ClickRow(py);
  if (!RowIsValid(r, ItemPairRows.GetSize())) return false;
  const int32_t cell = CellAt(r, 136, 136, px, py);
  if (message == WM_LBUTTONDOWN) {
    if (cell >= 0) {
      selected = r;
      selectedCell = static_cast<uint8_t>(cell);
    }
    return true;
  }
  // The pointer must be on a cell, but what Purchase buys is the selection left by an earlier
  // press, not the cell computed here.
  if (cell < 0 || selectedCell == kNoCell) return false;
  return Purchase();
}

bool CGUIListBoxMCol::Purchase() {
  const MColItemPairRow* row = GetItem(selected);
  // The row's arrays are indexed by cell, so this bound also stops the unset value 0xFF.
  if (row == nullptr || selectedCell > 1) return false;
  const int32_t itemId = row->itemId[selectedCell];
  // Keeps just the low 32 bits of the amount: 4294967301 becomes 5.
  auto price = static_cast<int32_t>(static_cast<uint64_t>(row->amount[selectedCell]) & 0xFFFFFFFFu);
  const auto cellExtra = static_cast<int32_t>(row->extraValue[selectedCell]);
  ShopStatePort& shop = GetShopStatePort();

  int32_t npc = 0;
  if (ShopTradeMode == 1) {
    StoreItemMatchRecord match;
    if (FindStoreItem(itemId, cellExtra, &match)) StoreItemMatch = match;
    bool discount = true;
    if (Visible(kNpcShopDialogId)) {
      if (!ShopButtonNpc(kNpcShopDialogId, &npc)) return false;
      // This one NPC sells at the listed price: the flag skips the faction discount and the level
      // discount alike.
      discount = npc != 4200004;
    } else if (Visible(kPvpPointShopDialogId)) {
      if (!ShopButtonNpc(kPvpPointShopDialogId, &npc)) return false;
    } else {
      return false;
    }
    if (discount) {
      // The single-precision 0.1 in double arithmetic, truncated: 10 costs 8, not 9.
      const double d = FactionSideDiscount() ? static_cast<double>(0.1f) : 0.0;
      price = static_cast<int32_t>((1.0 - d) * price);
      // The level discount works on the price already cut and truncated by the faction discount,
      // so swapping the two steps could change the result.
      price = shop.ApplyLevelDiscount(price, itemId);
    }
  } else {
    if (!ShopButtonNpc(kShopRepurchaseDialogId, &npc)) return false;
  }
  if (npc < 1) return false;

  const GroupBand* group = PurchaseGroup(itemId);
  if (group == nullptr) return true;
  const int32_t pocket = GetItemRulesPort().GetItemPocket(itemId);
  if (!shop.PocketHasRoom(pocket)) {
    // The pocket's name is found by offset from 110899, so pocket 1 uses string 110900.
    Box(FormatW(StringText(110020), std::u16string_view(StringText(110899 + pocket))).c_str(),
        kNoRoomNotice);
    return false;
  }
  if (Visible(kInventoryDialogId)) {
    CGUIDialog* inventory = FindDialog(kInventoryDialogId);
    CGUIRadioButton* tab = inventory->GetRadioButton(group->tab);
    // Sends the event only when the tab is not already checked, so buying again for the same tab
    // does not repeat the switch or its sound.
    if (tab != nullptr && !tab->checked) {
      inventory->SendEvent(0x0101, 1, tab);
      PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
    }
  }

  // Filled before any popup or question opens, since OpenNumberPopup passes this record on.
  ShopPurchase = {npc, itemId, price};
  const auto k = static_cast<int16_t>(StoreItemMatch.payKind);
  const int32_t v = GetItemRulesPort().GetItemValueC(itemId);
  bool popup = false;
  bool question = false;
  NumberAsk ask{1, 1110005, true, u"1", 1, 8};
  switch (group->group) {
    case 1:
    case 2:
      ShopPurchaseSingle = k != 0 ? 1 : 0;
      // For groups 1 and 2, pay kind 0 with a value of 20 opens the count popup, while a value of
      // 1 or pay kind 1 or 2 leads to the yes/no question.
      popup = k == 0 && v > 1;
      question = k == 1 || k == 2 || v == 1;
      break;
    case 3:
      ShopPurchaseSingle = (v <= 1 || k < 0) ? 1 : 0;
      // In group 3 popup and question can both be true, for example with a value of 20 and pay
      // kind 2. The popup is tested first and wins in trade mode 1.
      popup = v > 1 && k >= 0;
      ask = {1, k == 0 ? 1110005 : 1110006, false, u"1", 4, 32};
      question = k == 2 || k == 3 || v == 1;
      break;
    default:
      ShopPurchaseSingle = 0;
      popup = true;
      ask = {1, 1110005, true, u"1", 4, 32};
      break;
  }
  if (popup && ShopTradeMode == 1) return OpenNumberPopup(ask);
  // Until the purchase is armed, nothing is sent. An item with a question shows it and stops.
  // Otherwise the first double click raises ShopBuyClicks from 0 to 1, arms and returns false, and
  // a later double click passes through to the money check.
  if (!ShopBuyArmed) {
    if (question) {
      const std::u16string name = GetItemRulesPort().GetItemName(static_cast<uint32_t>(itemId));
      Box(FormatW(StringText(1046028), std::u16string_view(name)).c_str(), kBuyQuestion);
      return true;
    }
    ++ShopBuyClicks;
    if (ShopBuyClicks != 0) ShopBuyArmed = 1;
    return false;
  }
  if (static_cast<int64_t>(price) > shop.Money()) {
    RedLine(1071016);
    return false;
  }
  CGUIDialog* goodsWindow = FindDialog(kShopRepurchaseDialogId);
  const CGUIListBoxMCol* goods =
      goodsWindow != nullptr ? goodsWindow->GetListBoxMCol(kShopRepurchaseList) : nullptr;
  if (goods == nullptr || goods->selectedCell == kNoCell) return false;
  // Sends the flat position in the buy-back list, two cells per row: row 2, cell 1 is 5. Clearing
  // the counter and the armed flag afterwards makes the next purchase arm again.
  GetShopBuybackPort().SendShopBuyback(2 * goods->selected + goods->selectedCell, itemId);
  ShopBuyClicks = 0;
  ShopBuyArmed = 0;
  return true;
}

bool CGUIListBoxMCol::Sell() {
  if (Visible(kBloodSeedExchangeDialogId) || Visible(kHellExchangeDialogId) ||
      Visible(kSuyohwaTradeDialogId)) {
    // With one of these windows open the drop is cancelled: the item is let go and no sale starts.
    HeldItemRef.Clear();
    return false;
  }
  // Copied because HeldItemRef is cleared below while the container, cell and item id are still
  // needed.
  const ItemDragRef held = HeldItemRef;
  const auto record = ItemBytes(held.container, held.cell);
  if (At<int32_t>(record, 172) > 0) {
    Notice(1075008);
    HeldItemRef.Clear();
    return false;
  }
  // SaleItem carries the item past the end of the drag and is what the number popup receives, so
  // it is set before any popup opens.
  SaleItem = held;
  HeldItemRef.Clear();
  int32_t npc = 0;
  ShopButtonNpc(ShopTradeMode == 1 ? kNpcShopDialogId : kShopRepurchaseDialogId, &npc);
  const int32_t itemId = held.itemId;
  ItemRulesPort& rules = GetItemRulesPort();
  const uint16_t stateWord = At<uint16_t>(record, 52);
  const auto refuse = [](int32_t text) {
    ErrorSound();
    Notice(text);
    return true;
  };

  // Pets.
  if ((held.container == 5 && itemId >= 9210000 && itemId <= 9299999) ||
      (itemId >= 9230000 && itemId <= 9239999)) {
    // These ids skip the pet state check and are accepted at the pet shop NPC alone. An item
    // missing from price list 2 is offered at 0.
    if (itemId >= 9220011 && itemId <= 9229999) {
      if (npc != kPetShopNpc) return refuse(1110018);
      return SaleQuestion(stateWord, itemId, PriceListText(2, itemId, false, true));
    }
    uint8_t petState = 0;
    if (!rules.FindPetState(itemId, &petState)) return true;
    if (petState == 2) return refuse(1110020);
    if (npc == kPetShopNpc && itemId >= 9210011 && itemId <= 9219999) {
      std::u16string text;
      // A state word of 1 shows a fixed text in place of a price. Otherwise the regular list is
      // read first, and a match in the extra list then replaces it.
      if (stateWord == 1) {
        text = StringText(1130096);
      } else {
        text = PriceListText(1, itemId, false, false);
        ExtraPriceText(itemId, false, &text);
      }
      return SaleQuestion(stateWord, itemId, text);
    }
    if (npc == kPetGoodsNpc && itemId >= 9230000 && itemId <= 9239999) {
      const auto pocket5 = ItemBytes(5, SaleItem.cell);
      // Differs from refuse in two ways: no error sound, and the click is reported as not handled.
      const auto refuseQuietly = [](int32_t text) {
        Notice(text);
        return false;
      };
      if (At<uint32_t>(pocket5, 48) > 0) return refuseQuietly(1113013);
      if (rules.CheckItemUse2(itemId)) return refuseQuietly(1110021);
      if (rules.IsItemKind6(itemId)) return refuseQuietly(1113097);
      if (rules.IsItemKind7(itemId)) return refuseQuietly(1110075);
      std::u16string text;
      if (stateWord == 1) {
        text = StringText(1130096);
      } else {
        text = PriceListText(4, itemId, true, false);
        ExtraPriceText(itemId, true, &text);
      }
      return SaleQuestion(stateWord, itemId, text);
    }
    return refuse(1110016);
  }

  // Prints the red line with the error sound and reports the click as handled. The flag decides
  // whether SaleItem is dropped too.
  const auto refuseLine = [&](bool clear) {
    RedLine(1074315);
    ErrorSound();
    if (clear) SaleItem.Clear();
    return true;
  };
  const auto modeZero = [] {
    Notice(60000000);
    return false;
  };
  if (held.container == 5) {
    // Whether the item may be sold is settled before the trade mode is looked at, so an unsellable
    // item gets the red line in either mode.
    if (rules.CheckItemUse(itemId) != 0 || !rules.IsItemFlag2(itemId)) return refuseLine(true);
    if (itemId == 7830031 || itemId == 7849011) {
      // The Korean text tells the player that experience boxes cannot be sold.
      Box(u"경험치 상자는 판매할 수 없는 아이템 입니다.", kPlainNotice);
      return false;
    }
    const int16_t count = At<int16_t>(record, 40);
    if (ShopTradeMode != 1) return modeZero();
    // A stack of 20 opens the popup with "20" already entered. A count of 1 or less needs no
    // number and goes straight to the sale question.
    if (count > 1) {
      ShopPurchaseSingle = 0;
      OpenNumberPopup({2, 1074308, false, FormatW(u"%d", static_cast<int32_t>(count)), 4, 32});
      return true;
    }
    Box(StringText(1074239), kSaleQuestion);
    return true;
  }
  const int32_t pocket = rules.GetItemPocket(itemId);
  if (pocket == 1 || pocket == 2) {
    if (!rules.IsItemFlag2(itemId) || rules.CheckItemUse(itemId) != 0) return refuseLine(true);
    if (ShopTradeMode != 1) return modeZero();
    // Items of pockets 1 and 2 are marked as single, and the popup starts at "1" with room for one
    // byte.
    ShopPurchaseSingle = 1;
    OpenNumberPopup({2, 1074308, false, u"1", 1, 8});
    return true;
  }
  if (pocket == 0) return true;
  if (!rules.IsItemFlag2(itemId) || rules.CheckItemUse(itemId) > 0 || rules.IsItemKind7(itemId))
    return refuseLine(false);
  if (ShopTradeMode != 1) return modeZero();
  // The stack count is read for containers 3 and 4; for other containers the popup starts at "0".
  const int32_t count = (SaleItem.container == 3 || SaleItem.container == 4)
                            ? At<int16_t>(ItemBytes(SaleItem.container, SaleItem.cell), 40)
                            : 0;
  ShopPurchaseSingle = 0;
  OpenNumberPopup({2, 1074308, false, FormatW(u"%d", count), 4, 36});
  return true;
}

// Tries the list's data sources in a fixed order, and the first one that covers the pointer's row
// ends the call. Scrolling is reached only when the row is off the page. Every path returns false.
bool CGUIListBoxMCol::HoverMove(int32_t px, int32_t py) {
  if (ContainsPoint(px, py)) OnMouseEnter();
  if (ChatResizeDragActive) return false;
  const int32_t r = HoverRow(py);
  const int32_t first = scrollBar.position;
  const int32_t page = scrollBar.pageSize;
  const int32_t left = textRect.left;
  const auto hoverAt = [this](int32_t row, int32_t cell) {
    hover = row;
    hoverCell = static_cast<int8_t>(cell);
  };
  const auto fromList = [] { HoverItemPos.kind = static_cast<int16_t>(kHoverSourceList); };
  const bool onPage = r >= first && r < first + page;

  if (onPage && r < ItemPairRows.GetSize()) {
    // Hover reacts to the 34-pixel icon alone, although a click accepts the whole 136-pixel cell.
    // A miss clears both hover fields.
    const int32_t cell = CellAt(r, 34, 34, px, py);
    if (cell >= 0)
      hoverAt(r, cell);
    else
      hoverAt(-1, -1);
    return false;
  }
  const int32_t listingCount =
      Listings.GetSize() > 0 ? Listings.GetSize() : NamedListings.GetSize();
  if (onPage && ListingPageOffset + r < listingCount) {
    const int32_t top = RowTop(r);
    if (InRect(px, py, left, textRect.top, left + 471, textRect.top + 136))
      GlobalSpriteTable()[kAuctionSelectSlot].DrawFrame(0, left - 10, top - 8);
    // The hover index counts from the start of all listings, while drawing uses the row on the
    // page: with an offset of 10, row 2 is stored as 12.
    if (InRect(px, py, left, top, left + 34, top + 34)) hoverAt(ListingPageOffset + r, 0);
    return false;
  }
  if (onPage && RewardLines.GetSize() > 0 && r <= RewardLines.GetSize() + 1) {
    if (id == kRankingEventPointRewardList) {
      const int32_t top = RowTop(r);
      if (InRect(px, py, left + 72, top, left + 108, top + 34)) {
        hoverAt(r, 0);
        fromList();
      }
    } else if (id == kRankingEventRankRewardList) {
      // Top and bottom of the eight icons relative to their own row tops. The offsets grow down
      // the list, so the icon of row 7 sits 64 to 98 pixels below that row's top; every row is
      // therefore tested instead of trusting the pointer's row.
      static constexpr std::array<std::array<int32_t, 2>, 8> kSpans = {
          {{0, 34}, {0, 34}, {15, 49}, {16, 50}, {32, 66}, {33, 67}, {48, 82}, {64, 98}}};
      for (int32_t k = 0; k < 8; ++k) {
        const int32_t top = RowTop(k);
        const auto& span = kSpans[static_cast<size_t>(k)];
        if (InRect(px, py, left + 67, top + span[0], left + 103, top + span[1])) {
          hoverAt(k, 0);
          break;
        }
      }
      fromList();
    }
    return false;
  }
  if (onPage && id == kEventCalendar && CalendarCells.GetSize() > 0 &&
      r <= CalendarCells.GetSize() + 1) {
    // At most 42 cells, six weeks of seven days, are tested.
    const int32_t cells = std::min(CalendarCells.GetSize(), 42);
    for (int32_t k = 0; k < cells; ++k) {
      Rect a;
      Rect b;
      int32_t rowsDown = 0;
      // Each day has two icon areas, and each week's formula takes off its own starting index. Day
      // 14 gives 96 * 14 - 1343 = 1 to 38 for the first icon and 57 to 94 for the second, the left
      // edge of the third week.
      if (k <= 6) {
        a = {1 + 99 * k, 110, 31 + 95 * k, 147};
        b = {57 + 96 * k, 110, 94 + 96 * k, 147};
      } else if (k <= 13) {
        a = {95 * k - 655, 97, 95 * k - 627, 134};
        b = {95 * k - 608, 97, 95 * k - 568, 134};
        rowsDown = 1;
      } else if (k <= 20) {
        a = {96 * k - 1343, 90, 96 * k - 1306, 127};
        b = {96 * k - 1287, 90, 96 * k - 1250, 127};
        rowsDown = 2;
      } else {
        a = {98 * k - 2057, 90, 103 * k - 2125, 127};
        b = {96 * k - 1959, 85, 96 * k - 1922, 122};
        rowsDown = 3;
      }
      const int32_t dy = textRect.top + rowsDown * rowHeight;
      // The rectangles are relative to the list, so both are moved by its origin and by the week's
      // rows before the pointer is tested.
      for (Rect* rect : {&a, &b}) {
        rect->left += left;
        rect->right += left;
        rect->top += dy;
        rect->bottom += dy;
      }
      if (PtInRect(a, px, py)) {
        hoverAt(k, 0);
        fromList();
      } else if (PtInRect(b, px, py)) {
        hoverAt(k, 1);
        fromList();
      }
    }
    return false;
  }
  // Null for every other list id, which switches the icon strip branch off.
  const GrowableArray<MColIconEntry*>* icons =
      id == kEventFirstIconStrip ? &IconEntriesA
                                 : (id == kEventSecondIconStrip ? &IconEntriesB : nullptr);
  if (onPage && icons != nullptr && icons->GetSize() > 0 && r <= icons->GetSize() + 1) {
    for (int32_t j = 0; j < 5 && j < icons->GetSize(); ++j) {
      // Up to five icons stand 110 pixels apart, each 37 wide and high: icon 2 spans 230 to 267
      // from the left edge.
      if (InRect(px, py, left + 10 + 110 * j, textRect.top + 25, left + 47 + 110 * j,
                 textRect.top + 62)) {
        hoverAt(j, 0);
        fromList();
      }
    }
    return false;
  }
  if (onPage) return false;
  // A pointer above or below the page scrolls by one row per move message and drags the selection
  // to the edge row.
  if (r < first) {
    scrollBar.Scroll(-1);
    selected = scrollBar.position;
  } else if (r >= first + page) {
    scrollBar.Scroll(1);
    // Selects the last visible row, capped at the last item. With position 4 and page 3, 20 rows
    // give row 6 and 6 rows give row 5; an empty list gives -1.
    selected = std::min(scrollBar.position + page, ItemPairRows.GetSize()) - 1;
  }
  return false;
}

bool CGUIListBoxMCol::FactionSideDiscount() {
  ShopStatePort& shop = GetShopStatePort();
  const int32_t g = shop.PlayerSideValue();
  const int32_t side = shop.GameStateSideFlag();
  // The side flag counts only for a player value of 2 and only when it is 0 or 1. With player
  // value 2 and flag 1, a zone value of 1 or 2 earns the discount. With player value 1 the flag is
  // ignored and the zone must be 1.
  const int32_t s = (side == 0 || side == 1) && g == 2 ? side : -1;
  const int32_t zone = shop.DiscountSideValue();
  // Player values -1 and 255 never get the discount, even when the zone holds the same value.
  return (zone == g || zone == s) && g != -1 && g != 255;
}

}  // namespace vaelmoor
