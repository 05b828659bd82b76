/*
 * Queues the last lines of an item tooltip: how long the item lasts, what a shop says about it,
 * and a tail with the socket, look, note and comparison lines. One of three blocks is picked from
 * the item's period byte, the cash-shop mode, the container kind and the expiry field, and the
 * tail follows whichever block ran. The expiry field is a length in seconds to the duration block
 * and a Unix time to the expiry block, so the choice of block decides how it is read.
 */
#include "ui/tooltips/item_tooltip_closing.h"

#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "core/text_helpers.h"
#include "gamedata/item_database.h"
#include "gamedata/shared_lookups.h"
#include "gui/button_drawing.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

namespace {

std::u16string_view ClosingText(int32_t id) {
  return StringText(id);
}

// A shop dialog counts as open when it shows and its list has no row under the mouse (the item
// is then not one of its rows).
bool NpcShopOpen(uint32_t dialogId) {
  CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog == nullptr || dialog->visible == 0) return false;
  auto* list = static_cast<CGUIListBoxMCol*>(dialog->GetControl(kShopGoodsList, 14));
  // The row under the mouse is the low 16 bits read as signed, so 0xFFFF becomes -1, no row. A
  // dialog without the list counts as open.
  return list == nullptr || static_cast<int16_t>(list->hover & 0xFFFF) < 0;
}

// Strictly above 100: a value of 100 leaves the frame plain and 101 highlights it. It writes the
// flag either way, so a later call replaces an earlier result.
void HighlightByPercent(ItemTooltipCall& call) {
  call.boxHighlight = call.item.OptionWords[2] > 100 ? 1 : 0;
}

// Here LockCounter is a Unix time shown in local time; 0 or below means there is none and adds no
// line.
void SecondExpiryLine(ItemTooltipCall& call) {
  if (call.item.LockCounter <= 0) return;
  const LocalTime t = LocalTimeFromUnix(call.item.LockCounter);
  const std::u16string line = TooltipFormat(ClosingText(1075013), t.month, t.day, t.hour);
  if (!line.empty()) call.Line(line, 0x11000, 1.0f, 0xFFFF0000);
}

// The day count the use question asks with. Hovering only shows it: the slot the question
// remembers for its answer stays the one asked about, so an answer never uses a hovered item.
int32_t HeldDays(int32_t slot) {
  if (g_pMyStage == nullptr) return -1;
  // The day lookup goes through the stage's remembered slot, so the slot is saved before the call
  // and put back after it.
  const uint8_t asked = g_pMyStage->Actions().DaysItemSlot;
  const int32_t days = GetItemDaysSince(*g_pMyStage, slot);
  g_pMyStage->Actions().DaysItemSlot = asked;
  return days;
}

// Reached only with a period byte of 0 and an expiry above 0, so the time converted here is a real
// moment.
void ExpiryBlock(ItemTooltipCall& call) {
  call.SelectFont(6);
  const int32_t id = call.itemId;
  // These three ids show the days held and a fixed line in place of the expiry date.
  if (id == 8890150 || id == 8847020 || id == 8890653) {
    const std::u16string line = TooltipFormat(ClosingText(1074362), HeldDays(call.slotIndex));
    if (!line.empty()) call.Line(line, 0x11000, 1.0f, 0xFFFF5050);
    call.Line(ClosingText(1015338), 0x11000, 1.0f, kTipYellow);
    return;
  }
  // These two ids get no expiry line at all; the tail lines still follow.
  if (id == 8980097 || id == 8980173) return;
  const LocalTime t = LocalTimeFromUnix(call.item.ExpireTime);
  const std::u16string line = TooltipFormat(ClosingText(1074016), t.month, t.day, t.hour, t.minute);
  if (!line.empty()) call.Line(line, 0x11000, 1.0f, kTipYellow);
}

void DurationBlock(ItemTooltipCall& call) {
  call.SelectFont(6);
  if (call.cashShopMode != 0) call.PenDown(4);
  const int32_t s = call.item.ExpireTime;
  if (s > 0) {
    // The remainders split the seconds into pieces: 93784 gives 1 day, 2 hours and 3 minutes, and
    // the last 4 seconds are dropped. A piece of 0 is left out, so under 60 seconds the value is
    // empty.
    const int32_t days = s / 86400;
    const int32_t hours = (s / 3600) % 24;
    const int32_t minutes = (s / 60) % 60;
    call.LineAlt(ClosingText(1015530), 0x10000, 1.0f, kTipYellow);
    std::u16string value;
    if (days > 0) value += TooltipFormat(ClosingText(100053), days);
    if (hours > 0) value += TooltipFormat(ClosingText(100052), hours);
    if (minutes > 0) value += TooltipFormat(ClosingText(100051), minutes);
    // Each piece was cut to the line limit separately, so the joined text is cut once more.
    if (value.size() > kTooltipLineChars) value.resize(kTooltipLineChars);
    call.Line(value, 0x10000, 1.0f, kTipYellow);
  }
  // Containers 23, 24 and 26 leave out the red line; the second expiry line is tried for them as
  // well.
  const int32_t k = call.containerKind;
  if (k != 23 && k != 24 && k != 26)
    call.Line(TooltipFormat(ClosingText(1074183)), 0x10000, 1.0f, 0xFFFF0000);
  SecondExpiryLine(call);
}

// Ids listed here take the shop block's no-sale branch whatever their use code, expiry or id band
// says.
bool ShopCaseD(int32_t id) {
  static constexpr int32_t kIds[] = {
      8890130, 8890132, 8890133, 8210011, 7510021, 8843261, 8846034, 8846045, 8846046,
      8871511, 8871512, 8871513, 8871514, 8871521, 8871522, 8871523, 8871524, 8871531,
      8871532, 8871541, 8871551, 8871561, 8871571, 8871581, 8871591, 8871611, 8871621,
      8871631, 8871641, 8871651, 8871661, 8871671, 8871707, 8871709, 8872011, 8872021,
      8872031, 8872041, 8872051, 8890044, 8890066, 8890087, 8890088, 8890089, 8890090,
      8890091, 8890092, 8890093, 8890094, 8890095, 8890105, 8890185, 8890186, 8990078,
      8990079, 8990081, 8990124, 8999009, 8999010, 8999011, 8711181, 8711182};
  for (int32_t listed : kIds)
    if (listed == id) return true;
  return false;
}

// The two flags are tested separately, so with both shops open the price is queued twice. The two
// ids refused by the first shop have no such exception in the second.
void SellPriceLines(ItemTooltipCall& call, bool shopA, bool shopB) {
  const std::u16string price = FormatNumberWithCommas(call.sellPrice);
  if (shopA) {
    HighlightByPercent(call);
    if (call.itemId == 7830031 || call.itemId == 7849011)
      call.Line(TooltipFormat(ClosingText(1074314), u""), 0x10000, 1.0f, 0xFFFF0000);
    else
      call.Line(TooltipFormat(ClosingText(1074309), price), 0x10000, 1.0f, kTipYellow);
  }
  if (shopB) {
    HighlightByPercent(call);
    call.Line(TooltipFormat(ClosingText(1074309), price), 0x10000, 1.0f, kTipYellow);
  }
}

// The tests run from the most specific to the plain sale and the first match ends the block, so
// their order decides the text. The sell price is reached only by an item that passed every test
// before it.
void ShopBlock(ItemTooltipCall& call) {
  const ItemDatabase& items = GetItemDatabase();
  const int32_t id = call.itemId;
  const bool shopA = NpcShopOpen(kNpcShopDialogId);
  const bool shopB = NpcShopOpen(kPvpPointShopDialogId);
  if (items.CheckItemUse2(id) && items.GetItemClassCode(id) == 3) {
    call.Line(TooltipFormat(ClosingText(1015340)), 0x10000, 1.0f, kTipYellow);
    return;
  }
  if (items.IsItemKind7(id)) {
    // With a shop open the refusal replaces both the usual line and the second expiry line.
    if (shopA || shopB) {
      call.SelectFont(0);
      call.Line(TooltipFormat(ClosingText(1074314)), 0x10000, 1.0f, 0xFFFF3C3C);
      return;
    }
    call.Line(TooltipFormat(ClosingText(1015341)), 0x11000, 1.0f, kTipYellow);
    SecondExpiryLine(call);
    return;
  }
  // A nonzero use code counts here only without an expiry and outside the band from 9210000 to
  // 9299999; the listed ids skip those conditions.
  if ((items.CheckItemUse(id) != 0 && call.item.ExpireTime <= 0 && !InBand(id, 9210000, 9299999)) ||
      ShopCaseD(id)) {
    // One refusal line for each open shop, none when both are closed.
    for (bool open : {shopA, shopB}) {
      if (!open) continue;
      call.SelectFont(6);
      call.Line(TooltipFormat(ClosingText(1074314)), 0x10000, 1.0f, 0xFFFF3C3C);
    }
    SecondExpiryLine(call);
    return;
  }
  // An item with a running lock time shows that time and never its sell price.
  if (call.item.LockCounter > 0) {
    SecondExpiryLine(call);
    return;
  }
  if (call.item.ExpireTime > 0 || InBand(id, 9210000, 9299999)) return;
  SellPriceLines(call, shopA, shopB);
}

// The note is a 20-byte field that need not end inside itself.
std::u16string NoteText(const ItemData& item) {
  // One byte more than the field, zero-filled, so a note that uses all 20 bytes still ends in a
  // NUL before the conversion reads it.
  char narrow[21] = {};
  for (size_t i = 0; i < 20; ++i) narrow[i] = item.TextB[i];
  char16_t wide[21] = {};
  AnsiToWide(wide, narrow, ClientCodePage, 21);
  return std::u16string(wide);
}

// The cash shop's lines of its hovered grid cell: the socket line, then the cell's label or the
// cash price. A cell index outside the grid's 80 cells shows none.
void CashShopLines(ItemTooltipCall& call) {
  CashShopPort& shop = GetCashShopPort();
  const int32_t position = shop.HoveredPosition();
  // The grid is five cells wide: first visible row 3 and position 2 give cell 17. The 64-bit
  // product cannot overflow before the range test on the next lines.
  const int64_t index = static_cast<int64_t>(shop.FirstVisibleRow()) * 5 + position;
  TooltipCashShopCell cell;
  if (position < 0 || index < 0 || index > 79 || !shop.CellAt(static_cast<int32_t>(index), cell))
    return;
  // This line does not end the function, so a label or price line can follow it.
  if (InBand(static_cast<int32_t>(cell.socketItemId), 1200000, 1299999))
    call.Line(TooltipFormat(u"%s : %s%d", ClosingText(1015538),
                            FormatItemText(cell.socketItemId, true), cell.socketValue),
              0x10000, 1.0f, kTipYellow);
  const uint32_t mode = shop.CurrencyMode();
  // The cell keeps one label for currency mode 0 and one for mode 1; in other modes no label
  // applies and the price is shown.
  const uint8_t label = mode == 0 ? cell.labelKind[0] : mode == 1 ? cell.labelKind[1] : 0;
  if (label == 1) return call.Line(TooltipFormat(ClosingText(1130158)), 0x10000, 1.0f, kTipYellow);
  if (label == 2 || label == 3)
    return call.Line(TooltipFormat(ClosingText(1130159)), 0x10000, 1.0f, kTipYellow);
  const uint32_t selected = shop.SelectedItemId();
  const int32_t price = shop.GetItemPrice(selected);
  const int32_t use = GetItemDatabase().CheckItemUse(static_cast<int32_t>(selected));
  // The integer division comes first and drops its remainder: a price of 1000 gives 90, then 900,
  // then 180. With use code 2 the same price gives 200 directly.
  const int64_t amount = use == 2
                             ? static_cast<int64_t>(price * 0.2)
                             : static_cast<int64_t>(static_cast<double>(price / 11 * 10) * 0.2);
  // In currency mode 0 this text takes the place of the amount when option 19 is above 0.
  if ((use == 1 || use == 2) && mode == 0 && cell.options[19] > 0)
    return call.Line(TooltipFormat(ClosingText(1130160)), 0x10000, 1.0f, kTipYellow);
  call.Line(TooltipFormat(ClosingText(1015038), FormatNumberWithCommas(amount)), 0x10000, 1.0f,
            kTipYellow);
}

// Each line has its own condition and none ends the function, so they can all appear together, in
// this order. Font 0 is selected first because the blocks before may have left font 6.
void TailLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const ItemData& item = call.item;
  call.SelectFont(0);
  const int32_t socket = item.OptionWords[0];
  if (socket > 0 && InBand(socket, 1200000, 1299999)) {
    HighlightByPercent(call);
    call.Line(
        TooltipFormat(u"%s : %s%d", ClosingText(1015538),
                      FormatItemText(static_cast<uint32_t>(socket), true), item.OptionWords[1]),
        0x10000, 1.0f, kTipYellow);
  }
  if (call.cashShopItemMark != 0 && call.cashShopMode != 0) CashShopLines(call);
  // A look item whose name is missing or empty adds no line.
  if (item.LookItemId > 0) {
    const char16_t* name = GetItemDatabase().GetItemName(item.LookItemId);
    if (name != nullptr && name[0] != 0)
      call.Line(TooltipFormat(u"%s : %s", ClosingText(1074610), name), 0x10000, 1.0f, 0xFFFFFFFF);
  }
  const std::u16string note = NoteText(item);
  if (!note.empty())
    call.Line(TooltipFormat(ClosingText(1074577), note), 0x10000, 1.0f, 0xFFFFFFFF);
  // The second box is marked as the comparison. The first box gets the hint line instead, and only
  // while a comparison is possible and not switched off.
  if (call.comparison)
    call.Line(ClosingText(1074150), 0x11000, 1.1f, kTipYellow);
  else if (tooltip.comparable != 0 && tooltip.noComparison == 0)
    call.Line(ClosingText(110032), 0x10000, 1.0f, kTipYellow);
  if (IsGmIdDisplayOn())
    call.Line(TooltipFormat(u"Item ID : %d", call.itemId), 0x10000, 1.0f, 0xFFFF69B4);
}

}  // namespace

// Both conditions are needed: an account level of 1 or 2, and the debug view switched on.
bool IsGmIdDisplayOn() {
  const int32_t level = AccountLevel.load();
  return (level == 1 || level == 2) && GetStageState().GmDebugView != 0;
}

// The first test wins, so cash-shop mode or container 26 forces the duration block even when the
// period byte is 0. Item 9232112 with an expiry, and period bytes other than 0 and 1, fall through
// to the shop block.
void AddClosingLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const uint8_t period = call.item.Locked;
  const int32_t k = call.containerKind;
  if (period == 1 || call.cashShopMode != 0 || k == 26)
    DurationBlock(call);
  else if (period == 0 && call.item.ExpireTime > 0 && call.itemId != 9232112)
    ExpiryBlock(call);
  else
    ShopBlock(call);
  TailLines(tooltip, call);
}

}  // namespace vaelmoor
