// CGUIListBoxMCol::Render: each multi-column layout draws the entry array of its control id.
#include <algorithm>
#include <string>

#include "gui/auction_ids.h"
#include "gui/button_drawing.h"
#include "gui/emoticon_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/item_rules_port.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_state_port.h"
#include "gui/shop_window_ids.h"
#include "gui/stage_flags_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

// These references share storage with g_GuiState, so a write under either name is seen under both.
// PageFirst sets the page number and offset; the listing layouts read them back to find the
// selected entry, and RewardOverlayDrop reads the number while a different control is being drawn.
int32_t& ListingPageNumber = g_GuiState.listingPageNumber;
int32_t& ListingPageOffset = g_GuiState.listingPageOffset;
uint8_t& X100DisplayFlag = g_GuiState.x100DisplayFlag;

namespace {

constexpr uint32_t kLeft = 0x10001;
constexpr uint32_t kCentre = 0x11001;
constexpr uint32_t kRight = 0x110001;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kClosedColour = 0xFF7893AD;

// The one-time page setup of each scrolling layout.
enum PageFlag {
  // Each value is an index into g_GuiState.mcolPageSizedOnce, so a new layout needs both an
  // enumerator here and a slot in that array.
  kListings10,
  kListings5,
  kNamedListings,
  kRankEntries,
  kShortRankEntries,
  kItemPairs,
  kRewardLines,
  kTierRewards,
  kEmoticons
};

// The NPCs whose shops give the faction discount.
constexpr int32_t kDiscountNpcs[] = {4210002, 4213001, 4213009, 4214001, 4215002,
                                     4216001, 4216006, 4217001, 4221013, 4222001};

// Both ends of the range belong to it.
bool X100Item(int32_t itemId) {
  return itemId >= 8880001 && itemId <= 8880551;
}

// The NPC recorded in button 27001 of the shop dialog that holds the item-pair list 27004.
int32_t ShopNpcId() {
  // The first dialog that exists and holds the goods list decides the result. If that dialog lacks
  // the button, the answer is 0 and the second dialog is not tried. An id of 0 matches no entry of
  // kDiscountNpcs, so it gives no faction discount.
  for (uint32_t shop : {27000u, 27010u}) {
    CGUIDialog* d = FindDialog(shop);
    if (d == nullptr || d->GetListBoxMCol(kShopGoodsList) == nullptr) continue;
    const CGUIButton* button = d->GetButton(kShopBuyButton);
    return button != nullptr ? button->userValue1 : 0;
  }
  return 0;
}

// A name wider than 130 pixels keeps its characters up to the first that makes the width + 15
// pass 130, then "...".
std::u16string CutName(const std::u16string& name) {
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr || r->GetTextWidth(name) <= 130) return name;
  std::u16string taken;
  for (char16_t c : name) {
    taken.push_back(c);
    // The character that crosses the limit stays in the text. With characters 10 pixels wide, a
    // 14-character name measures 140 and is cut: 11 characters give 110 + 15 = 125 and the loop
    // goes on, 12 give 135 and it stops, leaving 12 characters and the dots.
    if (r->GetTextWidth(taken) + 15 > 130) break;
  }
  return taken + u"...";
}

void Text(int32_t x, int32_t y, const std::u16string& text, uint32_t flags = kCentre,
          uint32_t colour = kWhite) {
  if (CTextRenderer* r = GetGuiServices().textRenderer)
    r->DrawText(x, y, text, flags, 1.0f, colour, 255, 0xFF000000);
}

// Centred in a box 200 wide at (x, y).
void BoxText(int32_t x, int32_t y, const std::u16string& text, uint32_t colour) {
  Text(x + 100, y, text, kCentre, colour);
}

void Flush() {
  if (CTextRenderer* r = GetGuiServices().textRenderer) r->Flush();
}

std::u16string Narrow(const char* text, size_t size) {
  // strnlen stops at the field size, so a name that fills its array without a terminating zero is
  // not read past the end.
  return MultiByteToWide(ServiceCodePage(), std::string_view(text, strnlen(text, size)));
}

uint32_t GradeColour(uint16_t grade) {
  // Codes ten apart share a colour, as 202 and 212 do; a code outside these pairs is drawn white.
  switch (grade) {
    case 202:
    case 212:
      return 0xFF00C8FF;
    case 203:
    case 213:
      return 0xFF00FF00;
    case 204:
    case 214:
      return 0xFFFFFF00;
    default:
      return kWhite;
  }
}

// Returns -1 for a code without a class picture; DrawListings tests for that before it draws the
// frame.
int32_t ClassFrame(uint16_t classCode) {
  switch (classCode) {
    case 502:
    case 512:
      return 0;
    case 503:
    case 513:
      return 1;
    case 504:
    case 514:
      return 2;
    default:
      return -1;
  }
}

jSprite& Slot(int32_t slot) {
  return GlobalSpriteTable()[slot];
}

// The pulsing cover over a section-7 item whose durability has reached its maximum; an item
// without a record has none.
void DurabilityOverlay(int32_t itemId, int32_t durability, int32_t x, int32_t y) {
  if (itemId < 8510000 || itemId > 8609999 || durability <= 0) return;
  uint32_t maximum = 0;
  if (!GetItemRulesPort().FindSection7Maximum(itemId, &maximum) || maximum == 0) return;
  // Integer division makes this test true exactly when the durability is at or above the maximum:
  // with a maximum of 200, 199 gives 99 and no cover, 200 gives 100 and the cover. The 64-bit
  // product keeps the multiplication by 100 from overflowing.
  if (static_cast<uint64_t>(durability) * 100 / maximum <= 99) return;
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameRegionCentered(0, x, y, 34, 34, 0, BlinkColour(0xFF96FF));
}

// The reward and tier layouts' overlay drops by the row index over the last listing page
// number; with no page number drawn yet it does not drop.
int32_t RewardOverlayDrop(int32_t index) {
  // On page 3, index 7 drops by 2 pixels; on page 1 the drop equals the index. The test also keeps
  // a page number of 0 out of the division.
  return ListingPageNumber > 0 ? index / ListingPageNumber : 0;
}

std::u16string MonthDayHour(int32_t text_id, int32_t time) {
  const LocalTime t = LocalTimeFromUnix(time);
  // The table text serves as the format string, so it has to accept three integers in the order
  // month, day, hour.
  return FormatW(StringText(text_id), static_cast<int32_t>(t.month), static_cast<int32_t>(t.day),
                 static_cast<int32_t>(t.hour));
}

}  // namespace

void CGUIListBoxMCol::SizePageOnce(int32_t flag, int32_t entries) {
  // The flag lives in the shared GUI state and not in the control, so controls that use the same
  // layout share one setup.
  uint8_t& done = g_GuiState.mcolPageSizedOnce[static_cast<size_t>(flag)];
  // An empty list returns without setting the flag, so the setup waits for the first draw that has
  // entries.
  if (done || entries == 0) return;
  // A height of 420 with rows of 42 gives a page of 10. With a row height of 0 the height itself
  // is used, which avoids dividing by zero. The page size is set before Cap and UpdateThumbRect so
  // that both work with the new value.
  scrollBar.pageSize = rowHeight != 0 ? height / rowHeight : height;
  scrollBar.Cap();
  scrollBar.UpdateThumbRect();
  done = 1;
}

// The control id alone picks the layout and with it the entry array. An id without a case of its
// own is drawn as item pairs, so a new layout needs a case here as well as its drawing method.
void CGUIListBoxMCol::Render() {
  if (!visible) return;
  switch (id) {
    case kAuctionBuyList:
    case kAuctionSellList:
      // The number of rows per page also tells DrawListings which of its two sets of offsets to
      // use.
      DrawListings(id == kAuctionBuyList ? 10 : 5);
      break;
    case kAuctionSearchList:
      DrawNamedListings();
      break;
    case kRankingEventRankingList:
    case 71679:
      DrawRankTable(id == 71679);
      break;
    case kEventCalendar:
      DrawCalendar();
      break;
    case kEventFirstIconStrip:
    case kEventSecondIconStrip:
      DrawIconStrip(id == kEventFirstIconStrip ? IconEntriesA : IconEntriesB);
      break;
    case 71977:
      DrawScoreTable();
      break;
    case 71978:
    case 71979:
    case 71980:
    case 71981:
      // 71978 and 71979 use the first set of positions, 71980 and 71981 the second.
      DrawGoods(id <= 71979);
      break;
    case kEmoticonListRows:
      if (!DrawEmoticons()) return;  // without its check box: not even the scroll bar
      break;
    case kRankingEventPointRewardList:
      DrawRewardLines();
      break;
    case kRankingEventRankRewardList:
      DrawTierRewards();
      break;
    default:
      DrawItemPairs();
      break;
  }
  // The bar is drawn after the rows, and is left out when its thumb or its whole area is too
  // short.
  if (scrollBar.thumbRect.Height() > 7 && scrollBar.rcScreen.Height() > 35) scrollBar.Render();
}

int32_t CGUIListBoxMCol::PageFirst(uint32_t pageStatic, int32_t perPage, int32_t* last) {
  const CGUIStatic* page = dialog != nullptr ? dialog->GetStatic(pageStatic) : nullptr;
  // A missing page static counts as page 0. That gives a first index of 0 and a last index of -1,
  // so the listing loops draw no row.
  const int32_t p = page != nullptr ? WToI(page->text) : 0;
  // Page 3 with 10 rows per page covers the indices 20 to 29; pages 0 and 1 both start at 0.
  const int32_t first = p > 1 ? p * perPage - perPage : 0;
  ListingPageNumber = p;
  ListingPageOffset = first;
  *last = p * perPage - 1;
  return first;
}

void CGUIListBoxMCol::DrawListings(int32_t perPage) {
  SelectGuiFontSlot(0);
  // Returning here leaves the page number and offset at the values of the listing drawn before.
  if (Listings.GetSize() == 0) return;
  SizePageOnce(perPage == 10 ? kListings10 : kListings5, Listings.GetSize());
  // From here on `tens` chooses between the ten-row and the five-row layout, which differ in their
  // offsets and in their colour and time rules.
  const bool tens = perPage == 10;
  int32_t last = 0;
  const int32_t first = PageFirst(tens ? kAuctionBuyPage : kAuctionSellPage, perPage, &last);
  const int32_t vm = inset;
  const int32_t L = textRect.left;
  int32_t T = textRect.top;
  const int32_t limit = textRect.bottom + rows + vm;
  // The loop ends at the end of the array, at the end of the page, or when the next row no longer
  // fits; the 3 lets a row overshoot the limit by up to three pixels.
  for (int32_t i = first; i < Listings.GetSize() && i <= last && T + rowHeight - 3 <= limit; ++i) {
    const MColListingEntry* e = Listings.GetAt(i);
    if (e == nullptr) continue;
    // r adds one pixel per index to most positions, on top of the row height. It follows the index
    // and not the rows drawn, so it also counts entries that are skipped.
    const int32_t r = i - first;
    jSprite* icon = e->itemId > 0 ? GetItemIconSprite(e->itemId) : nullptr;
    // An entry without an icon takes no row: T stays where it is and the next entry moves up into
    // its place.
    if (icon == nullptr) continue;
    uint32_t colour = GradeColour(e->grade);
    // The state colours replace the grade colour, so they must come after it: closed entries in
    // the ten-row layout, states 1 and 2 in the five-row one.
    if (tens && e->closed) colour = kClosedColour;
    if (!tens && (e->state == 1 || e->state == 2)) colour = 0xFFFF0000;
    if (const int32_t frame = ClassFrame(e->classCode); frame >= 0)
      Slot(kAuctionClassSlot)
          .DrawFrameEx(frame, L + 35, T + r + (tens ? -10 : -6), 0, 1.0f, 0.0f,
                       tens && ListingPageNumber <= 1 ? 0x32FFFFFF : 0x50FFFFFF, 0.0f, 0.0f);
    icon->DrawFrameCentered(0, L + 17, tens ? T + vm - 1 + r : T + r + 15);
    if (e->markFlag) {
      if (tens)
        Slot(kMiniIconSlot).DrawFrameCentered(16, L + 17, T + vm - 1 + r);
      else
        Slot(kMiniIconSlot).DrawFrame(16, L + 1, T + r - 1);
    }
    if (tens ? e->specialMark != 0 : e->specialMark > 0)
      Slot(kLookChangeSlot).DrawFrame(0, L + 23, tens ? T + vm + 4 + r : T + r + 22);
    // `selected` counts from the top of the page, so row 3 of page 2 is index 3 + 10 = 13. With
    // nothing selected the sum is one below the page's first index and matches no row. The cell
    // must be 0 as well; its starting value 0xFF draws no box.
    if (i == selected + ListingPageOffset && selectedCell == 0)
      Slot(kAuctionSelectSlot).DrawFrame(0, L - 9, tens ? T + vm - 25 + r : T + r - 11);
    std::u16string name = GetItemRulesPort().GetItemName(static_cast<uint32_t>(e->itemId));
    // For this one item id the five-row layout shows the listing's own title in place of the item
    // name.
    if (!tens && e->itemId == 9800006) name = Narrow(e->title, sizeof(e->title));
    Text(L + 130, tens ? T + r + 3 : T + vm + r + 2, FormatW(u"%s", std::u16string_view(name)),
         kCentre, colour);
    Text(L + 235, tens ? T + vm - 6 + r : T + vm + r + 2, FormatW(u"%d", e->number), kCentre,
         colour);
    if (e->stackCount > 1)
      Text(L - 1, tens ? T + vm - 17 + r : T + vm - 8, FormatW(u"%d", int32_t{e->stackCount}),
           kLeft);
    DurabilityOverlay(e->itemId, e->durability, L + 17, tens ? T + vm - 3 + r : T + vm + 8 + r);
    Text(L + 358, tens ? T + vm - 6 + r : T + vm + r + 2, FormatNumberWithCommas(e->Amount()),
         kRight, colour);
    // The last column depends on the layout. The ten-row one shows a fixed text for a closed entry
    // and the time otherwise; the five-row one picks a different time text for state 1, state 2
    // and the rest.
    if (tens)
      BoxText(L + 420, T + vm - 6 + r,
              e->closed ? StringText(1046024) : MonthDayHour(1046025, e->time), colour);
    else if (e->state == 1 || e->state == 2)
      BoxText(L + 420, T + vm - 5 + r, MonthDayHour(e->state == 1 ? 1046019 : 1046020, e->time),
              colour);
    else
      BoxText(L + 420, T + vm + 2 + r, MonthDayHour(1046025, e->time), colour);
    T += rowHeight;
  }
}

void CGUIListBoxMCol::DrawNamedListings() {
  SelectGuiFontSlot(0);
  if (NamedListings.GetSize() == 0) return;
  SizePageOnce(kNamedListings, NamedListings.GetSize());
  int32_t last = 0;
  // The search list has its own page static but shares the page number and offset with the two
  // auction lists, so they hold the values of whichever list was drawn last.
  const int32_t first = PageFirst(kAuctionSearchPage, 10, &last);
  const int32_t vm = inset;
  const int32_t L = textRect.left;
  int32_t T = textRect.top;
  const int32_t limit = textRect.bottom + rows + vm;
  for (int32_t i = first; i < NamedListings.GetSize() && i <= last && T + rowHeight - 3 <= limit;
       ++i) {
    const MColNamedListingEntry* e = NamedListings.GetAt(i);
    if (e == nullptr) continue;
    const int32_t r = i - first;
    jSprite* icon = e->itemId > 0 ? GetItemIconSprite(e->itemId) : nullptr;
    // As in DrawListings, an entry without an icon is passed over without using up a row.
    if (icon == nullptr) continue;
    const uint32_t colour = e->closed ? kClosedColour : kWhite;
    icon->DrawFrameCentered(0, L + 17, T + vm - 1 + r);
    if (e->markFlag) Slot(kMiniIconSlot).DrawFrameCentered(16, L + 17, T + vm - 1 + r);
    if (i == selected + ListingPageOffset && selectedCell == 0)
      Slot(kAuctionSelectSlot).DrawFrame(0, L - 9, T + vm - 25 + r);
    const std::u16string name = GetItemRulesPort().GetItemName(static_cast<uint32_t>(e->itemId));
    Text(L + 130, T + r + 3, FormatW(u"%s", std::u16string_view(name)), kCentre, colour);
    Text(L + 235, T + vm - 6 + r, FormatW(u"%d", e->number), kCentre, colour);
    if (e->stackCount > 1)
      Text(L - 1, T + vm - 17 + r, FormatW(u"%d", int32_t{e->stackCount}), kLeft);
    DurabilityOverlay(e->itemId, e->durability, L + 17, T + vm - 3 + r);
    Text(L + 358, T + vm - 6 + r, FormatNumberWithCommas(e->Amount()), kRight, colour);
    // The last column carries the seller's name where DrawListings puts the time.
    BoxText(L + 420, T + vm - 6 + r, Narrow(e->name, sizeof(e->name)), colour);
    T += rowHeight;
  }
}

void CGUIListBoxMCol::DrawRankTable(bool shortTable) {
  SelectGuiFontSlot(0);
  const int32_t count = shortTable ? ShortRankEntries.GetSize() : RankEntries.GetSize();
  if (count == 0) return;
  SizePageOnce(shortTable ? kShortRankEntries : kRankEntries, count);
  // A negative scroll position is treated as the top of the list, so the index cannot start below
  // 0.
  const int32_t position = std::max(0, scrollBar.position);
  const int32_t L = textRect.left;
  int32_t T = textRect.top;
  const int32_t limit = textRect.bottom + rows + inset;
  for (int32_t i = position; i < count && T + rowHeight <= limit; ++i) {
    // Each row is pulled up by 3 pixels more than the one before, and the pull starts again after
    // ten rows: the first visible row has an offset of 32, the fifth 20, the eleventh 32 again.
    const int32_t y = T + 32 - 3 * ((i - position) % 10);
    if (shortTable) {
      const MColShortRankEntry* e = ShortRankEntries.GetAt(i);
      if (e == nullptr) continue;
      Text(L + 1, y, FormatW(u"%d", int32_t{e->rank}));
      Text(L + 100, y, Narrow(e->name, sizeof(e->name)));
      Text(L + 190, y, FormatW(u"%d", int32_t{e->value}));
      Text(L + 270, y, FormatNumberWithCommas(e->score));
    } else {
      const MColRankEntry* e = RankEntries.GetAt(i);
      if (e == nullptr) continue;
      Text(L + 1, y, FormatW(u"%d", static_cast<int32_t>(e->rank)));
      Text(L + 90, y, Narrow(e->name, sizeof(e->name)));
      Text(L + 170, y, FormatW(u"%d", static_cast<int32_t>(e->value)));
      Text(L + 240, y, FormatNumberWithCommas(e->score));
    }
    T += rowHeight;
  }
}

void CGUIListBoxMCol::DrawCalendar() {
  SelectGuiFontSlot(0);
  if (CalendarCells.GetSize() == 0) return;
  // These offsets are added to a T that already moves down by one row height per week, so they are
  // small corrections for each week and not full positions.
  static constexpr int32_t kIconY[4] = {128, 120, 110, 102};
  static constexpr int32_t kTextY[4] = {148, 138, 130, 120};
  // Measured from T as the loop over the cells leaves it. With a full calendar that is three row
  // heights below the top, which is why the marks of the first three weeks have negative offsets.
  static constexpr int32_t kMarkY[4] = {-210, -120, -28, 63};
  const int32_t L = textRect.left;
  int32_t T = textRect.top;
  const int32_t position = std::max(0, scrollBar.position);
  for (int32_t i = position; i < CalendarCells.GetSize(); ++i) {
    const MColCalendarCell* cell = CalendarCells.GetAt(i);
    if (cell == nullptr) continue;
    // The offset tables have four entries, so the week index is held at 3.
    const int32_t week = std::min(i / 7, 3);
    const int32_t column = i % 7;
    // Each day shows two items side by side, with the days 97 pixels apart: in column 2 the left
    // icon is at L + 219 and the right one at L + 262.
    const struct {
      uint32_t item, count, duration;
      int32_t x, iconDy;
    } items[2] = {
        {cell->words[1], cell->words[4], cell->words[6], L + 25 + 97 * column, 0},
        {cell->words[2], cell->words[9], cell->words[11], L + 68 + 97 * column, week == 3 ? 1 : 0}};
    for (const auto& item : items) {
      jSprite* icon = GetItemIconSprite(static_cast<int32_t>(item.item));
      if (icon == nullptr) continue;
      icon->DrawFrameCentered(0, item.x, T + kIconY[week] + item.iconDy);
      const auto duration = static_cast<int32_t>(item.duration);
      // An item without a duration shows its count, as in "X5". A duration is shown in whole days,
      // so 604800 seconds gives "7day"; one shorter than a day has no text.
      if (duration < 1)
        Text(item.x, T + kTextY[week], FormatW(u"X%d", static_cast<int32_t>(item.count)));
      else if (duration / 86400 > 0)
        Text(item.x, T + kTextY[week], FormatW(u"%dday", duration / 86400));
    }
    Flush();
    if (i == 6 || i == 13 || i == 20) T += rowHeight;
  }
  // The count of finished days comes from outside the list, so it is limited to the number of
  // cells.
  const int32_t done = std::min(GetStageFlagsPort().CalendarDaysDone(), CalendarCells.GetSize());
  for (int32_t k = 0; k < done; ++k)
    Slot(kCalendarCheckSlot).DrawFrame(0, L + 10 + 97 * (k % 7), T + kMarkY[std::min(k / 7, 3)]);
}

void CGUIListBoxMCol::DrawIconStrip(const GrowableArray<MColIconEntry*>& entries) {
  SelectGuiFontSlot(0);
  const int32_t position = std::max(0, scrollBar.position);
  for (int32_t j = 0; j < 5 && position + j < entries.GetSize(); ++j) {
    const MColIconEntry* e = entries.GetAt(position + j);
    if (e == nullptr) continue;
    // The position follows from j, so an entry without an icon leaves a gap and the others keep
    // their places.
    if (jSprite* icon = GetItemIconSprite(static_cast<int32_t>(e->itemId)))
      icon->DrawFrameCentered(0, textRect.left + 30 + 110 * j, textRect.top + 45);
  }
}

void CGUIListBoxMCol::DrawScoreTable() {
  SelectGuiFontSlot(0);
  const int32_t L = textRect.left;
  const int32_t T = textRect.top;
  for (int32_t i = std::max(0, scrollBar.position); i < ScoreRows.GetSize(); ++i) {
    const MColScoreRow* e = ScoreRows.GetAt(i);
    if (e == nullptr || e->number == 0) continue;
    // The height follows from the index itself: row 0 is at T + 86, row 1 at T + 121, row 2 at T +
    // 154. A row that is not drawn therefore leaves its place empty, and scrolling changes which
    // row comes first without moving the others up.
    const int32_t y = i == 0 ? T + 86 : T + 88 + 33 * i;
    Text(L + 24, y, FormatW(u"%d", static_cast<int32_t>(e->number)));
    // A row without a name shows its number and leaves the other columns blank.
    if (e->name[0] == 0) continue;
    Text(L + 113, y, Narrow(e->name, sizeof(e->name)));
    Text(L + 190, y, FormatW(u"%d", static_cast<int32_t>(e->count1)));
    Text(L + 245, y, FormatW(u"%d", static_cast<int32_t>(e->count2)));
    Text(L + 345, y, FormatW(u"%I64d", e->value1));
    Text(L + 453, y, FormatW(u"%I64d", e->value2));
  }
  Flush();
}

void CGUIListBoxMCol::DrawGoods(bool listA) {
  const int32_t L = textRect.left;
  const int32_t T = textRect.top;
  for (int32_t i = std::max(0, scrollBar.position); i < GoodsEntries.GetSize(); ++i) {
    const MColGoodsEntry* e = GoodsEntries.GetAt(i);
    if (e == nullptr) continue;
    const int32_t y = listA ? T + 78 + 58 * i : T + 61 + 60 * i;
    // A missing icon does not hide the entry; its name and count are still drawn.
    if (jSprite* icon = GetItemIconSprite(static_cast<int32_t>(e->itemId)))
      icon->DrawFrameCentered(0, L + (listA ? 106 : 135), y + 5);
    const std::u16string name = GetItemRulesPort().GetItemName(e->itemId);
    Text(L + (listA ? 200 : 215), y,
         FormatW(u"%s X%d", std::u16string_view(name), static_cast<int32_t>(e->count)));
  }
  Flush();
}

bool CGUIListBoxMCol::DrawEmoticons() {
  SelectGuiFontSlot(3);
  CGUICheckBox* favourites =
      dialog != nullptr ? dialog->GetCheckBox(kEmoticonListEditCheck) : nullptr;
  if (favourites == nullptr) return false;
  // The edit box placed on a row follows that row while the list scrolls.
  int32_t& remembered = g_GuiState.emoticonScrollPosition;
  if (scrollBar.position != remembered) {
    if (CGUIControl* edit = dialog->GetIMEEditBox(kEmoticonListShortcutEdit)) {
      // The edit box's row is worked back from its y, then shifted by the scroll distance. At y
      // 152 it is on row 2; scrolling from 2 to 3 gives row 1 and y 110. It is moved even when the
      // row leaves the page and it is hidden, so scrolling back finds the right row again.
      const int32_t row = (remembered - scrollBar.position) + (edit->y - 68) / 42;
      edit->visible = row >= 0 && row <= scrollBar.pageSize - 1;
      edit->SetLocation(edit->x, row * 42 + 68);
    }
    // Stored even when there is no edit box, so a later one is not shifted by old scrolling.
    remembered = scrollBar.position;
  }
  if (EmoticonRows.GetSize() > 0) {
    SizePageOnce(kEmoticons, EmoticonRows.GetSize());
    const int32_t vm = inset;
    const int32_t L = textRect.left;
    int32_t T = textRect.top;
    const int32_t limit = textRect.bottom + rows + vm;
    jSprite* white = GetGuiServices().fillSprite;
    const bool whiteLoaded = white != nullptr && white->frameCount > 0;
    for (int32_t i = std::max(0, scrollBar.position);
         i < EmoticonRows.GetSize() && T + rowHeight <= limit; ++i) {
      const MColEmoticonRow* row = EmoticonRows.GetAt(i);
      if (row != nullptr) {
        for (int32_t c = 0; c < 2; ++c) {
          const int32_t emoticon = c == 0 ? row->emoticonA : row->emoticonB;
          if (emoticon < 1) continue;
          const int32_t x = c == 0 ? L : L + listWidth;
          // The plate behind the text changes colour with the check box and is drawn before the
          // sprite, so a cell whose sprite cannot be loaded still shows its plate but no text.
          if (whiteLoaded)
            white->DrawFrameStretched(0, x + 38, T + 18, 100, 16, 0,
                                      favourites->checked ? 0xDCA8E224 : 0xC8323232);
          jSprite* sprite = LoadEmoticonSprite(emoticon);
          if (sprite == nullptr) continue;
          // Picks a frame near the middle as a still picture: 8 frames give 4, 5 give 2, and 1 or
          // 0 give 0.
          const int32_t frame =
              std::max(0, static_cast<int32_t>(sprite->frameCount * 0.5 + 1.0) - 1);
          sprite->DrawFrameCentered(frame, x + 17, T + 17);
          if (CTextRenderer* r = GetGuiServices().textRenderer) {
            r->DrawText(x + 40, T + vm + 1, c == 0 ? row->nameA : row->nameB, kLeft,
                        c == 0 ? 0.8f : 0.9f, 0xFFFFFF9B, 255, 0xFF000000);
            r->DrawText(x + 40, T + vm + 19, c == 0 ? row->shortcutA : row->shortcutB, kLeft, 0.9f,
                        kWhite, 255, 0xFF000000);
          }
        }
      }
      // Unlike in the listings, an empty cell or a null row still takes up its height.
      T += rowHeight;
    }
  }
  Flush();
  return true;
}

void CGUIListBoxMCol::DrawRewardLines() {
  SelectGuiFontSlot(0);
  if (RewardLines.GetSize() == 0) return;
  SizePageOnce(kRewardLines, RewardLines.GetSize());
  const int32_t vm = inset;
  const int32_t L = textRect.left;
  int32_t T = textRect.top;
  const int32_t limit = textRect.bottom + rows + vm;
  const int32_t marks = GetStageFlagsPort().RewardMarkCount();
  for (int32_t i = std::max(0, scrollBar.position);
       i < RewardLines.GetSize() && T + rowHeight <= limit; ++i) {
    const MColRewardLine* e = RewardLines.GetAt(i);
    jSprite* icon = e != nullptr && e->itemId > 0
                        ? GetItemIconSprite(static_cast<int32_t>(e->itemId))
                        : nullptr;
    // Entries without an item or an icon are left out and the following lines close up.
    if (icon == nullptr) continue;
    icon->DrawFrameCentered(0, L + 88, T + vm + 7 + i / 10);
    // The mark goes to the first `marks` entries of the array, counted by index, so it stays with
    // its entry when the list scrolls.
    if (i < marks) Slot(kAchieveMarkSlot).DrawFrame(0, L + 240, T - 6);
    Text(L + 30, T + 3, FormatW(StringText(1140460), static_cast<int32_t>(e->tierValue)));
    if (e->rewardText != nullptr) Text(L + 120, T + 3, e->rewardText, kLeft);
    DurabilityOverlay(static_cast<int32_t>(e->itemId), e->durability, L + 17,
                      T + vm - 3 + RewardOverlayDrop(i));
    T += rowHeight;
  }
}

void CGUIListBoxMCol::DrawTierRewards() {
  SelectGuiFontSlot(0);
  if (RewardLines.GetSize() == 0) return;
  SizePageOnce(kTierRewards, RewardLines.GetSize());
  struct TierPlace {
    int32_t iconDy;
    const char16_t* label;
    int32_t labelDy;
    int32_t textDy;
  };
  // One entry per place, in array order. For example, index 2 has its icon at T + vm + 27, the
  // label "11 ~ 20" at T + 140 and its text at T + 30. The last three places have no label.
  static constexpr TierPlace kPlaces[8] = {{10, u"1 ~ 3", 30, 10},     {11, u"4 ~ 10", 85, 10},
                                           {27, u"11 ~ 20", 140, 30},  {28, u"21 ~ 50", 180, 30},
                                           {44, u"51 ~ 100", 195, 45}, {45, u"", 30, 45},
                                           {61, u"", 30, 65},          {77, u"", 30, 80}};
  const int32_t vm = inset;
  const int32_t L = textRect.left;
  const int32_t T = textRect.top;
  // Entries past the eight places have only an empty label and the overlay.
  for (int32_t i = 0; i < RewardLines.GetSize(); ++i) {
    const MColRewardLine* e = RewardLines.GetAt(i);
    jSprite* icon = e != nullptr && e->itemId > 0
                        ? GetItemIconSprite(static_cast<int32_t>(e->itemId))
                        : nullptr;
    if (icon == nullptr) continue;
    if (i < 8) {
      const TierPlace& p = kPlaces[i];
      icon->DrawFrameCentered(0, L + 93, T + vm + p.iconDy);
      BoxText(L + 30, T + p.labelDy, p.label, kWhite);
      if (e->rewardText != nullptr) Text(L + 130, T + p.textDy, e->rewardText, kLeft);
    }
    DurabilityOverlay(static_cast<int32_t>(e->itemId), e->durability, L + 17,
                      T + vm - 3 + RewardOverlayDrop(i));
  }
}

int32_t CGUIListBoxMCol::ItemPairAmount(const MColItemPairRow& row, int32_t cell) const {
  const int32_t itemId = row.itemId[cell];
  // Keeps the low 32 bits of the stored amount; 4294967301, for example, becomes 5.
  auto amount = static_cast<int32_t>(static_cast<uint64_t>(row.amount[cell]) & 0xFFFFFFFFu);
  // Without the X100 display no discount applies: 500 per unit with a stack of 3 shows 1500. With
  // it on, the stack count is left out of the amount.
  if (!X100DisplayFlag) return row.perUnit[cell] ? amount * row.stackCount[cell] : amount;
  const int32_t npc = ShopNpcId();
  const bool discountNpc =
      std::find(std::begin(kDiscountNpcs), std::end(kDiscountNpcs), npc) != std::end(kDiscountNpcs);
  // The single-precision 0.9 in double arithmetic, truncated.
  if (discountNpc && FactionSideDiscount())
    amount = static_cast<int32_t>(amount * static_cast<double>(0.9f));
  // The level discount is worked out from the amount already reduced by the faction discount, and
  // is asked for whichever NPC runs the shop.
  return GetShopStatePort().ApplyLevelDiscount(amount, itemId);
}

void CGUIListBoxMCol::DrawItemPairs() {
  SelectGuiFontSlot(1);
  if (ItemPairRows.GetSize() > 0) {
    SizePageOnce(kItemPairs, ItemPairRows.GetSize());
    const int32_t vm = inset;
    const int32_t L = textRect.left;
    int32_t T = textRect.top;
    const int32_t limit = textRect.bottom + rows + vm;
    for (int32_t i = std::max(0, scrollBar.position);
         i < ItemPairRows.GetSize() && T + rowHeight <= limit; ++i) {
      const MColItemPairRow* row = ItemPairRows.GetAt(i);
      if (row != nullptr) {
        for (int32_t c = 0; c < 2; ++c) {
          const int32_t itemId = row->itemId[c];
          jSprite* icon = itemId >= 1 ? GetItemIconSprite(itemId) : nullptr;
          if (icon == nullptr) continue;
          const int32_t x = c == 0 ? L : L + listWidth;
          icon->DrawFrameCentered(0, x + 17, T + 17);
          Slot(kTradeMoneySlot).DrawFrame(static_cast<int32_t>(row->frame[c]), x + 36, T + 19);
          if (row->mark[c] > 0) Slot(kLookChangeSlot).DrawFrame(0, x + 23, T + 23);
          // Here `selected` is compared with the index in the whole array, not with a row of the
          // page as in the listings, and the cell decides which half gets the box.
          if (i == selected && selectedCell == c) Slot(kShopSelectSlot).DrawFrame(0, x - 3, T - 3);
          std::u16string name = GetItemRulesPort().GetItemName(static_cast<uint32_t>(itemId));
          if (X100Item(itemId) && X100DisplayFlag) {
            name = FormatW(u"%s X100", std::u16string_view(name));
          } else if (c == 0 && itemId == 8843101 && name.size() > 16) {
            // Cut in place: g++ 12 takes a copy through a temporary for an out-of-bounds write.
            name.resize(16);
            name += u"..";
          }
          // An X100 item in the left cell keeps its full name; in the right cell it is cut like
          // the others.
          if (c == 1 || !X100Item(itemId)) name = CutName(name);
          if (CTextRenderer* r = GetGuiServices().textRenderer) {
            r->DrawText(x + 135, T + vm - 1, name, kRight, 0.66f, 0xFFFFFF9B, 255, 0xFF000000);
            // The stack number, like the durability cover below, is left out while the X100
            // display is on.
            if (!X100DisplayFlag && row->stackCount[c] > 1)
              r->DrawText(x + 1, T + vm, FormatW(u"%d", int32_t{row->stackCount[c]}), kLeft,
                          c == 0 ? 0.54f : 0.66f, kWhite, 255, 0xFF000000);
            r->DrawText(x + 130, T + vm + 17, FormatNumberWithCommas(ItemPairAmount(*row, c)),
                        kRight, 0.66f, kWhite, 255, 0xFF000000);
          }
          if (!X100DisplayFlag)
            DurabilityOverlay(itemId, static_cast<int32_t>(row->attributes[c][5]), x + 17,
                              T + vm + 15);
        }
      }
      T += rowHeight;
    }
  }
  // Font slot 1 is used for the pairs alone; slot 0 is selected again even when the list is empty,
  // so later drawing does not inherit slot 1.
  SelectGuiFontSlot(0);
  Flush();
}

}  // namespace vaelmoor
