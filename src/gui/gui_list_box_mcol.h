#pragma once

#include <cstdint>

#include "gui/growable_array.h"
#include "gui/gui_list_box_base.h"

namespace vaelmoor {

// A row of up to two item cells (A left, B right); a cell is empty when its item id is below 1.
struct MColItemPairRow {
  int32_t itemId[2] = {};
  int64_t amount[2] = {};
  uint16_t unused = 0;
  int16_t stackCount[2] = {};
  uint8_t kind[2] = {};
  uint8_t options[2][10] = {};
  uint8_t extra[2][20] = {};
  uint32_t attributes[2][6] = {};  // attribute 1 to 5, then the durability
  uint8_t perUnit[2] = {};         // the amount shown is amount x stack count
  char text[2][20] = {};
  int32_t mark[2] = {};
  uint32_t frame[2] = {};
  uint32_t extraValue[2] = {};
};

// An auction listing, from a 252-byte message record.
struct MColListingEntry {
  uint32_t key1 = 0;
  uint32_t key2 = 0;
  char name[20] = {};
  uint8_t state = 0;
  int32_t time = 0;
  uint16_t word = 0;
  uint16_t grade = 0;
  uint16_t classCode = 0;
  char title[42] = {};
  int32_t value = 0;
  int32_t number = 0;
  int32_t itemId = 0;
  uint8_t byte1 = 0;
  uint8_t options[11] = {};
  uint8_t sockets[21] = {};
  uint16_t durability = 0;
  uint8_t markFlag = 0;
  uint16_t stackCount = 0;
  uint32_t words2[2] = {};
  char text1[20] = {};
  char text2[20] = {};
  uint8_t byte2 = 0;
  uint32_t words10[10] = {};  // [5] and [6] (record offset 208) form the 64-bit amount
  uint8_t closed = 0;
  char text3[20] = {};
  int32_t specialMark = 0;

  int64_t Amount() const;
};

// A listing with its seller's name, from a 232-byte message record.
struct MColNamedListingEntry {
  int64_t id = 0;
  char name[21] = {};
  char title[43] = {};
  int32_t value = 0;
  int32_t number = 0;
  int32_t itemId = 0;
  uint8_t markFlag = 0;
  uint8_t options[11] = {};
  uint8_t sockets[21] = {};
  uint16_t durability = 0;
  uint8_t byte1 = 0;
  uint16_t stackCount = 0;
  uint32_t words2[2] = {};
  char text1[20] = {};
  char text2[20] = {};
  uint8_t byte2 = 0;
  uint32_t wordsA[5] = {};
  alignas(8) uint32_t wordsB[5] = {};  // the first two form the 64-bit amount
  uint8_t closed = 0;
  char text3[20] = {};
  uint32_t lastWord = 0;

  int64_t Amount() const;
};

struct MColRewardLine {
  static constexpr int32_t kTextUnits = 256;
  uint32_t id = 0;
  uint16_t tierWord = 0;
  uint32_t tierValue = 0;
  uint32_t word = 0;
  char16_t* rewardText = nullptr;  // owned, kTextUnits
  uint32_t itemId = 0;
  uint8_t byte1 = 0;
  uint8_t count = 0;
  int16_t durability = 0;
  uint32_t words[2] = {};
};

struct MColRankEntry {
  uint32_t rank = 0;
  char name[20] = {};
  uint32_t value = 0;
  uint32_t score = 0;
};

struct MColShortRankEntry {
  int16_t rank = 0;
  char name[20] = {};
  int16_t value = 0;
  uint32_t score = 0;
};

// Thirteen words: day key, item id A, item id B, word, count A, word, duration A, word, word,
// count B, word, duration B, word (durations in seconds).
struct MColCalendarCell {
  uint32_t words[13] = {};
};

struct MColIconEntry {
  uint32_t key = 0;
  uint32_t word = 0;
  uint32_t itemId = 0;
  uint8_t byte1 = 0;
  uint8_t byte2 = 0;
  uint32_t words[3] = {};
  uint8_t byte3 = 0;
};

struct MColScoreRow {
  uint32_t number = 0;  // rows with number 0 are not drawn
  char name[64] = {};
  uint32_t count1 = 0;
  uint32_t count2 = 0;
  int64_t value1 = 0;
  int64_t value2 = 0;
};

struct MColGoodsEntry {
  uint32_t itemId = 0;
  uint32_t count = 0;
  uint32_t zero = 0;
  uint8_t unused[508] = {};
};

// A row of up to two emoticon cells; a cell is empty when its id is below 1.
struct MColEmoticonRow {
  static constexpr int32_t kTextUnits = 32;
  int32_t emoticonA = 0;
  int32_t emoticonB = 0;
  char16_t nameA[kTextUnits] = {};
  char16_t nameB[kTextUnits] = {};
  char16_t shortcutA[kTextUnits] = {};
  char16_t shortcutB[kTextUnits] = {};
};

// The message record sizes the record-taking adders read.
inline constexpr int32_t kMColListingRecordSize = 252;
inline constexpr int32_t kMColNamedListingRecordSize = 232;
inline constexpr int32_t kMColRewardRecordSize = 34;
inline constexpr int32_t kMColRankRecordSize = 32;
inline constexpr int32_t kMColCalendarRecordSize = 52;
inline constexpr int32_t kMColIconRecordSize = 31;
inline constexpr int32_t kMColScoreRecordSize = 96;
// The twelve-entry item message body that AddItemFromMessage reads.
inline constexpr int32_t kMColItemMessageBodySize = 1128;

// The multi-column list box (type 14): fourteen typed entry arrays side by side; which one a
// control uses depends on its id. Owns every entry. Main thread.
class CGUIListBoxMCol : public CGUIListBoxBase {
 public:
  explicit CGUIListBoxMCol(CGUIDialog* owner);
  ~CGUIListBoxMCol() override;

  void OnMouseLeave() override;
  // Hover, selection, the emoticon pick-up and the shop gestures by control id; the control
  // raises no event of its own (the dialogs read its selection).
  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  // Draws the entry array of the control's id in that id's layout.
  void Render() override;
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }

  HRESULT AddItem(int32_t itemId, int32_t amount, uint32_t frame, uint32_t extraValue);
  HRESULT AddItemValue(int32_t itemId, int32_t amount);
  // `body` holds twelve entries as parallel arrays (kMColItemMessageBodySize bytes).
  HRESULT AddItemFromMessage(uint32_t entry, const uint8_t* body);
  HRESULT InsertItemCell(int32_t row, uint32_t value, uint32_t rightCell);
  HRESULT AddRecordItem(uint32_t ignored, const uint8_t* record252);
  HRESULT AddNamedListing(uint32_t ignored, const uint8_t* record232);
  HRESULT AddRewardLine(uint32_t ignored, const uint8_t* record34);
  HRESULT AddRankEntry(uint32_t ignored, const uint8_t* record32);
  HRESULT AddShortRankEntry(uint32_t ignored, const uint8_t* record32);
  HRESULT AddCalendarCell(uint32_t ignored, const uint8_t* record52);
  HRESULT AddIconEntryA(uint32_t ignored, const uint8_t* record31);
  HRESULT AddIconEntryB(uint32_t ignored, const uint8_t* record31);
  HRESULT AddScoreRow(uint32_t ignored, const uint8_t* record96);
  HRESULT AddGoodsEntry(uint32_t ignored, const uint32_t pair[2]);
  HRESULT AddEmoticonRow(int32_t idA, const char16_t* nameA, const char16_t* shortcutA, int32_t idB,
                         const char16_t* nameB, const char16_t* shortcutB);
  HRESULT AddEmoticon(int32_t emoticonId, const char16_t* name, const char16_t* shortcut);
  HRESULT InsertEmoticon(int32_t row, uint32_t value, uint32_t rightCell);

  MColItemPairRow* GetItem(int32_t i) const { return ItemPairRows.GetAt(i); }
  MColListingEntry* GetItemB(int32_t i) const { return Listings.GetAt(i); }
  MColNamedListingEntry* GetItemC(int32_t i) const { return NamedListings.GetAt(i); }
  MColRewardLine* GetItemD(int32_t i) const { return RewardLines.GetAt(i); }
  MColCalendarCell* GetCalendarCell(int32_t i) const { return CalendarCells.GetAt(i); }
  MColIconEntry* GetIconEntryA(int32_t i) const { return IconEntriesA.GetAt(i); }
  MColIconEntry* GetIconEntryB(int32_t i) const { return IconEntriesB.GetAt(i); }
  MColScoreRow* GetScoreRow(int32_t i) const { return ScoreRows.GetAt(i); }
  MColGoodsEntry* GetGoodsEntry(int32_t i) const { return GoodsEntries.GetAt(i); }
  MColEmoticonRow* GetNamedItem(int32_t i) const { return EmoticonRows.GetAt(i); }

  void RemoveAllItems();
  void RemoveAllItemsB();
  void RemoveAllItemsC();
  void RemoveAllItemsD();
  void RemoveAllItemsE();
  void RemoveAllItemsG();
  void RemoveAllItemsF();
  void RemoveAllIconEntriesA();
  void RemoveAllIconEntriesB();
  void RemoveAllScoreRows();
  void RemoveAllGoodsEntries();
  void RemoveAllEmoticons();

  // Columns 1 to 4; each call flips that column's direction (ascending first).
  void SortListings(int32_t column);
  void SortNamedListings(int32_t column);
  // 1 when the name is empty or no cell's shortcut equals it (case ignored); else 0.
  int32_t IsNameAbsent(const char16_t* name) const;

  int32_t hoverColumn = -1;
  int8_t hoverCell = -1;
  uint8_t selectedCell = 0xFF;
  uint8_t sortDirections[4] = {};

  GrowableArray<MColItemPairRow*> ItemPairRows;
  GrowableArray<MColListingEntry*> Listings;
  GrowableArray<MColListingEntry*> ListingSortScratch;  // owns nothing
  GrowableArray<MColNamedListingEntry*> NamedListings;
  GrowableArray<MColNamedListingEntry*> NamedListingSortScratch;  // owns nothing
  GrowableArray<MColRewardLine*> RewardLines;
  GrowableArray<MColRankEntry*> RankEntries;
  GrowableArray<MColShortRankEntry*> ShortRankEntries;
  GrowableArray<MColCalendarCell*> CalendarCells;
  GrowableArray<MColIconEntry*> IconEntriesA;
  GrowableArray<MColIconEntry*> IconEntriesB;
  GrowableArray<MColScoreRow*> ScoreRows;
  GrowableArray<MColGoodsEntry*> GoodsEntries;
  GrowableArray<MColEmoticonRow*> EmoticonRows;

  // Sprite slots of the listing and calendar pictures. The selection boxes and the class icons
  // are the slots the dialogs' sprite table loads their files into.
  static constexpr int32_t kAuctionClassSlot = 846;    // "auctionselectitem.spr"
  static constexpr int32_t kMiniIconSlot = 1110;       // "miniicon.spr"
  static constexpr int32_t kLookChangeSlot = 889;      // "img_lookchange_mark.spr"
  static constexpr int32_t kAuctionSelectSlot = 845;   // "auction_selectbox.spr"
  static constexpr int32_t kCalendarCheckSlot = 1112;  // the calendar's check mark
  static constexpr int32_t kTradeMoneySlot = 1113;     // "icon_TradeMoney.spr"
  static constexpr int32_t kShopSelectSlot = 297;      // "shop_selectbox.spr"
  static constexpr int32_t kAchieveMarkSlot = 1115;    // "img_Achieve_Mark.spr"

  // The amount an item-pair cell shows: per unit or for the stack, with the shop discounts
  // while the X100 display is on.
  int32_t ItemPairAmount(const MColItemPairRow& row, int32_t cell) const;

 private:
  void SizePageOnce(int32_t flag, int32_t entries);
  // The page of a paged listing from its page static: sets the page globals, gives the first
  // and (in `last`) the last index of the page.
  int32_t PageFirst(uint32_t pageStatic, int32_t perPage, int32_t* last);
  void DrawListings(int32_t perPage);
  void DrawNamedListings();
  void DrawRankTable(bool shortTable);
  void DrawCalendar();
  void DrawIconStrip(const GrowableArray<MColIconEntry*>& entries);
  void DrawScoreTable();
  void DrawGoods(bool listA);
  void DrawItemPairs();
  // False when the owner dialog lacks check box 14502 (nothing at all is drawn then).
  bool DrawEmoticons();
  void DrawRewardLines();
  void DrawTierRewards();
  void AfterRemove();
  // Row geometry of the mouse handling (-1 rows when the row height is 0).
  int32_t HoverRow(int32_t py) const;
  int32_t ClickRow(int32_t py) const;
  int32_t RowTop(int32_t row) const;
  // 0 in the left cell of `row` (w x h), 1 in the right one, -1 in neither.
  int32_t CellAt(int32_t row, int32_t w, int32_t h, int32_t px, int32_t py) const;
  bool Click(uint32_t message, int32_t px, int32_t py);
  bool PickEmoticon(int32_t px, int32_t py);
  bool SelectListing(int32_t count, int32_t px, int32_t py);
  bool ShopClick(uint32_t message, int32_t px, int32_t py);
  bool Purchase();
  bool Sell();
  bool HoverMove(int32_t px, int32_t py);
  // The faction zone's 10 % applies to the player's side.
  static bool FactionSideDiscount();
  // The side a two-cell add fills: the last row's empty right cell, else a new row's left.
  template <typename Row>
  HRESULT NextCell(GrowableArray<Row*>& rows, bool (*rightFree)(const Row&), Row*& row,
                   int32_t& side);
};

// The page number and first index of the paged listing drawn last.
extern int32_t& ListingPageNumber;
extern int32_t& ListingPageOffset;
// Set by the handlers that open an X100 list; the item pairs then show "X100" names and the
// shop discounts. CloseTopDialogs clears it.
extern uint8_t& X100DisplayFlag;

}  // namespace vaelmoor
