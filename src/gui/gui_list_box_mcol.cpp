/*
 * Fills, sorts and clears the row arrays of a multi-column list box, turning byte records and
 * single ids into heap rows that the list owns through raw pointers. Single items and emoticons
 * are added through NextCell, which packs two cells into a row; records go through Append, except
 * reward lines, which own a second buffer. The arrays share one scroll bar and one selection, and
 * the two listing arrays share their sort directions, so work on one array changes that state for
 * the others. The record readers get no length: a record must reach as far as the offsets they
 * read.
 */
#include "gui/gui_list_box_mcol.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <new>
#include <string>

#include "gui/gui_codes.h"
#include "gui/item_rules_port.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

// Copies the bytes because some records are packed, with a 4-byte value at offset 6 for example,
// where reading through a cast pointer would be undefined.
template <typename T>
T Read(const uint8_t* p, size_t offset) {
  T v;
  std::memcpy(&v, p + offset, sizeof(T));
  return v;
}

// A narrow text field copied as text, cut to its width and terminated.
template <size_t N>
void CopyText(char (&field)[N], const uint8_t* p, size_t offset, size_t width) {
  // One byte stays free for the terminator: 20 source bytes in a 20-byte field keep at most 19
  // characters. The source needs no terminator of its own.
  const size_t n = std::min(width, N - 1);
  size_t len = 0;
  while (len < n && p[offset + len] != 0) ++len;
  std::memcpy(field, p + offset, len);
  field[len] = '\0';
}

template <size_t N>
void CopyWide(char16_t (&field)[N], const char16_t* text) {
  std::fill(std::begin(field), std::end(field), u'\0');
  if (text == nullptr) return;
  for (size_t i = 0; i + 1 < N && text[i] != u'\0'; ++i) field[i] = text[i];
}

// Takes ownership of the entry and deletes it when the array refuses it. Null means a failed
// allocation, so callers pass the result of new unchecked. A negative rangeEnd makes the scroll
// range follow the row count; otherwise the range end is fixed. With passFailure false a refused
// entry still returns S_OK.
template <typename T>
HRESULT Append(GrowableArray<T*>& array, T* entry, CGUIScrollBar& bar, int32_t rangeEnd,
               bool passFailure) {
  if (entry == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = array.Add(entry);
  if (Failed(hr)) {
    delete entry;
    return passFailure ? hr : S_OK;
  }
  bar.SetTrackRange(0, rangeEnd < 0 ? array.GetSize() : rangeEnd);
  return S_OK;
}

// Memory that an entry holds through a raw pointer has to be released before this call. Null
// entries are harmless, as delete ignores them.
template <typename T>
void DeleteAll(GrowableArray<T*>& array) {
  for (int32_t i = 0; i < array.GetSize(); ++i) delete array.GetAt(i);
  array.RemoveAll();
}

int CompareBytes(const char* a, const char* b, size_t n) {
  return std::memcmp(a, b, n);
}

// Sorts the pointers in place; the rows themselves stay where they are. Each pass brings the
// smallest remaining row, or the largest when descending, to i: 3, 1, 2 becomes 1, 3, 2 and then
// 1, 2, 3. Equal rows may change their order, and no entry may be null.
template <typename T, typename Less>
void ExchangeSort(GrowableArray<T*>& array, bool ascending, Less less) {
  T** data = array.GetData();
  const int32_t n = array.GetSize();
  for (int32_t i = 0; i + 1 < n; ++i)
    for (int32_t j = i + 1; j < n; ++j) {
      const bool swap = ascending ? less(*data[j], *data[i]) : less(*data[i], *data[j]);
      if (swap) std::swap(data[i], data[j]);
    }
}

// A text field compared byte-wise unsigned up to its terminator.
template <size_t N>
bool TextLess(const char (&a)[N], const char (&b)[N]) {
  // Comparing the terminator too puts a text before its longer form: "ab" against "abc" compares 3
  // bytes, and 0 is below 'c'. The limit N covers a field without a terminator.
  return CompareBytes(a, b, strnlen(a, N) + 1 < N ? strnlen(a, N) + 1 : N) < 0;
}

bool ItemRightFree(const MColItemPairRow& r) {
  return r.itemId[1] < 1;
}
bool EmoticonRightFree(const MColEmoticonRow& r) {
  return r.emoticonB < 1;
}

}  // namespace

// The cast to 64 bits has to come before the shift, as shifting a 32-bit value by 32 is undefined.
// Low word 1,410,065,408 and high word 2 give 10,000,000,000.
int64_t MColListingEntry::Amount() const {
  // The record's words at offset 208: the sixth and seventh of the ten.
  return static_cast<int64_t>((static_cast<uint64_t>(words10[6]) << 32) | words10[5]);
}

int64_t MColNamedListingEntry::Amount() const {
  return static_cast<int64_t>((static_cast<uint64_t>(wordsB[1]) << 32) | wordsB[0]);
}

CGUIListBoxMCol::CGUIListBoxMCol(CGUIDialog* owner)
    : CGUIListBoxBase(owner, kGuiListBoxMCol, false) {}

// Each array of raw pointers needs its own call here, or its rows leak. The calls also write to
// the scroll bar, a base member that is still alive in this destructor body.
CGUIListBoxMCol::~CGUIListBoxMCol() {
  RemoveAllItems();
  RemoveAllItemsB();
  RemoveAllItemsC();
  RemoveAllItemsD();
  RemoveAllItemsE();
  RemoveAllItemsG();
  RemoveAllItemsF();
  RemoveAllIconEntriesA();
  RemoveAllIconEntriesB();
  RemoveAllScoreRows();
  RemoveAllGoodsEntries();
  RemoveAllEmoticons();
}

void CGUIListBoxMCol::OnMouseLeave() {
  hoverColumn = -1;
  hoverCell = -1;
  CGUIListBoxBase::OnMouseLeave();
}

// Finds the cell for the next entry of a two-column list. Only the last row is looked at, so three
// adds give A | B and C | free, and a gap in an earlier row stays. An id below 1 marks the right
// cell as free. A new row is already in the array on success; on failure row is null. The caller
// fills the cell and sets the scroll range.
template <typename Row>
HRESULT CGUIListBoxMCol::NextCell(GrowableArray<Row*>& rows, bool (*rightFree)(const Row&),
                                  Row*& row, int32_t& side) {
  const int32_t n = rows.GetSize();
  if (n > 0 && rows.GetAt(n - 1) != nullptr && rightFree(*rows.GetAt(n - 1))) {
    row = rows.GetAt(n - 1);
    side = 1;
    return S_OK;
  }
  row = new (std::nothrow) Row();
  if (row == nullptr) return E_OUTOFMEMORY;
  side = 0;
  const HRESULT hr = rows.Add(row);
  if (Failed(hr)) {
    delete row;
    row = nullptr;
  }
  return hr;
}

HRESULT CGUIListBoxMCol::AddItem(int32_t itemId, int32_t amount, uint32_t frame,
                                 uint32_t extraValue) {
  MColItemPairRow* row = nullptr;
  int32_t side = 0;
  const HRESULT hr = NextCell(ItemPairRows, ItemRightFree, row, side);
  if (Failed(hr)) return hr;
  row->itemId[side] = itemId;
  row->amount[side] = amount;
  row->frame[side] = frame;
  row->extraValue[side] = extraValue;
  scrollBar.SetTrackRange(0, ItemPairRows.GetSize());
  return S_OK;
}

HRESULT CGUIListBoxMCol::AddItemValue(int32_t itemId, int32_t amount) {
  MColItemPairRow* row = nullptr;
  int32_t side = 0;
  const HRESULT hr = NextCell(ItemPairRows, ItemRightFree, row, side);
  if (Failed(hr)) return hr;
  row->itemId[side] = itemId;
  row->amount[side] = amount;
  row->frame[side] = 0;
  scrollBar.SetTrackRange(0, ItemPairRows.GetSize());
  return S_OK;
}

// The body holds parallel arrays of 12 elements, so an offset is the array's base plus entry times
// element size: entry 3 has its id at 12 + 12 = 24, its stack count at 60 + 6 = 66 and its amount
// at 696 + 24 = 720. The last array ends at 1,128, the least size of a full body.
HRESULT CGUIListBoxMCol::AddItemFromMessage(uint32_t entry, const uint8_t* body) {
  if (body == nullptr || entry >= 12) return E_INVALIDARG;
  const size_t n = entry;
  const int32_t itemId = Read<int32_t>(body, 12 + 4 * n);
  // An entry without an item takes no cell and counts as success, so a caller can pass all 12
  // entries in turn.
  if (itemId < 1) return S_OK;
  MColItemPairRow* row = nullptr;
  int32_t side = 0;
  const HRESULT hr = NextCell(ItemPairRows, ItemRightFree, row, side);
  if (Failed(hr)) return hr;
  row->itemId[side] = itemId;
  row->stackCount[side] = Read<int16_t>(body, 60 + 2 * n);
  row->kind[side] = body[84 + n];
  std::memcpy(row->options[side], body + 96 + 10 * n, 10);
  std::memcpy(row->extra[side], body + 216 + 20 * n, 20);
  for (size_t k = 0; k < 5; ++k)
    row->attributes[side][k] = Read<uint32_t>(body, 456 + 48 * k + 4 * n);
  const int64_t amount = Read<int64_t>(body, 696 + 8 * n);
  const int16_t stack = row->stackCount[side];
  // A stack count of 0 would divide by zero: such an amount stays whole.
  if (amount >= 2100000000 && stack != 0) {
    // An amount of 4,200,000,000 with a stack of 100 is kept as 42,000,000. The division drops the
    // remainder, and perUnit records that the amount was divided.
    row->amount[side] = amount / stack;
    row->perUnit[side] = 1;
  } else {
    row->amount[side] = amount;
    row->perUnit[side] = 0;
  }
  row->attributes[side][5] = Read<uint32_t>(body, 792 + 4 * n);
  CopyText(row->text[side], body, 840 + 20 * n, 20);
  row->mark[side] = Read<int32_t>(body, 1080 + 4 * n);
  scrollBar.SetTrackRange(0, ItemPairRows.GetSize());
  return S_OK;
}

// Inserts a whole row with one id set. Cells of the neighbouring rows are not moved up to close
// the gap.
HRESULT CGUIListBoxMCol::InsertItemCell(int32_t at, uint32_t value, uint32_t rightCell) {
  auto* row = new (std::nothrow) MColItemPairRow();
  if (row == nullptr) return E_OUTOFMEMORY;
  row->itemId[rightCell != 0 ? 1 : 0] = static_cast<int32_t>(value);
  const HRESULT hr = ItemPairRows.Insert(at, row);
  if (Failed(hr)) {
    delete row;
    return hr;
  }
  scrollBar.SetTrackRange(0, ItemPairRows.GetSize());
  return S_OK;
}

// Reads 252 bytes at fixed offsets and ignores the first parameter. Gaps such as bytes 29 to 31
// and byte 129 are skipped, which keeps the 16-bit and 32-bit fields aligned within the record.
HRESULT CGUIListBoxMCol::AddRecordItem(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColListingEntry();
  if (e != nullptr) {
    e->key1 = Read<uint32_t>(r, 0);
    e->key2 = Read<uint32_t>(r, 4);
    CopyText(e->name, r, 8, 20);
    e->state = r[28];
    e->time = Read<int32_t>(r, 32);
    e->word = Read<uint16_t>(r, 36);
    e->grade = Read<uint16_t>(r, 38);
    e->classCode = Read<uint16_t>(r, 40);
    CopyText(e->title, r, 42, 42);
    e->value = Read<int32_t>(r, 84);
    e->number = Read<int32_t>(r, 88);
    e->itemId = Read<int32_t>(r, 92);
    e->byte1 = r[96];
    std::memcpy(e->options, r + 97, 11);
    std::memcpy(e->sockets, r + 108, 21);
    e->durability = Read<uint16_t>(r, 130);
    e->markFlag = r[132];
    e->stackCount = Read<uint16_t>(r, 134);
    e->words2[0] = Read<uint32_t>(r, 136);
    e->words2[1] = Read<uint32_t>(r, 140);
    CopyText(e->text1, r, 144, 20);
    CopyText(e->text2, r, 164, 20);
    e->byte2 = r[184];
    for (size_t k = 0; k < 10; ++k) e->words10[k] = Read<uint32_t>(r, 188 + 4 * k);
    CopyText(e->text3, r, 228, 20);
    e->specialMark = Read<int32_t>(r, 248);
  }
  return Append(Listings, e, scrollBar, 10, false);
}

// Reads 232 bytes in a layout of its own: the item id is at 72, not at 92 as in AddRecordItem, so
// the two records are not interchangeable.
HRESULT CGUIListBoxMCol::AddNamedListing(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColNamedListingEntry();
  if (e != nullptr) {
    e->id = Read<int32_t>(r, 0);
    CopyText(e->name, r, 4, 20);
    CopyText(e->title, r, 24, 40);
    e->value = Read<int32_t>(r, 64);
    e->number = Read<int32_t>(r, 68);
    e->itemId = Read<int32_t>(r, 72);
    e->markFlag = r[76];
    std::memcpy(e->options, r + 77, 11);
    std::memcpy(e->sockets, r + 88, 21);
    e->durability = Read<uint16_t>(r, 110);
    e->byte1 = r[112];
    e->stackCount = Read<uint16_t>(r, 114);
    e->words2[0] = Read<uint32_t>(r, 116);
    e->words2[1] = Read<uint32_t>(r, 120);
    CopyText(e->text1, r, 124, 20);
    CopyText(e->text2, r, 144, 20);
    e->byte2 = r[164];
    for (size_t k = 0; k < 5; ++k) e->wordsA[k] = Read<uint32_t>(r, 168 + 4 * k);
    for (size_t k = 0; k < 5; ++k) e->wordsB[k] = Read<uint32_t>(r, 188 + 4 * k);
    CopyText(e->text3, r, 208, 20);
    e->lastWord = Read<uint32_t>(r, 228);
  }
  return Append(NamedListings, e, scrollBar, 10, false);
}

// The record is packed and read up to byte 34; bytes 14 to 17 are passed over. The display text is
// built once here, so a later change of the count does not reach it.
HRESULT CGUIListBoxMCol::AddRewardLine(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColRewardLine();
  if (e == nullptr) return E_OUTOFMEMORY;
  e->rewardText = new (std::nothrow) char16_t[MColRewardLine::kTextUnits]();
  if (e->rewardText == nullptr) {
    delete e;
    return E_OUTOFMEMORY;
  }
  e->id = Read<uint32_t>(r, 0);
  e->tierWord = Read<uint16_t>(r, 4);
  e->tierValue = Read<uint32_t>(r, 6);
  e->word = Read<uint32_t>(r, 10);
  e->itemId = Read<uint32_t>(r, 18);
  e->byte1 = r[22];
  e->count = r[23];
  e->durability = Read<int16_t>(r, 24);
  e->words[0] = Read<uint32_t>(r, 26);
  e->words[1] = Read<uint32_t>(r, 30);
  // The count byte is shown as signed: 3 ends the text in "X 3", 200 in "X -56".
  const std::u16string line = FormatW(u"%s X %d", GetItemRulesPort().GetItemName(e->itemId),
                                      static_cast<int32_t>(static_cast<int8_t>(e->count)));
  const size_t n = std::min<size_t>(line.size(), MColRewardLine::kTextUnits - 1);
  std::copy_n(line.data(), n, e->rewardText);
  // Append does not fit here: on failure it would delete the entry but not its text buffer. The
  // outcome matches Append without passFailure, S_OK and no row.
  const HRESULT hr = RewardLines.Add(e);
  if (Failed(hr)) {
    delete[] e->rewardText;
    delete e;
    return S_OK;
  }
  scrollBar.SetTrackRange(0, RewardLines.GetSize());
  return S_OK;
}

HRESULT CGUIListBoxMCol::AddRankEntry(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColRankEntry();
  if (e != nullptr) {
    e->rank = Read<uint32_t>(r, 0);
    CopyText(e->name, r, 4, 20);
    e->value = Read<uint32_t>(r, 24);
    e->score = Read<uint32_t>(r, 28);
  }
  return Append(RankEntries, e, scrollBar, -1, false);
}

// Rank and value are signed 16-bit numbers here, and the two bytes after each are skipped; name
// and score lie where AddRankEntry reads them.
HRESULT CGUIListBoxMCol::AddShortRankEntry(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColShortRankEntry();
  if (e != nullptr) {
    e->rank = Read<int16_t>(r, 0);
    CopyText(e->name, r, 4, 20);
    e->value = Read<int16_t>(r, 24);
    e->score = Read<uint32_t>(r, 28);
  }
  return Append(ShortRankEntries, e, scrollBar, -1, false);
}

HRESULT CGUIListBoxMCol::AddCalendarCell(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColCalendarCell();
  if (e != nullptr)
    for (size_t k = 0; k < 13; ++k) e->words[k] = Read<uint32_t>(r, 4 * k);
  return Append(CalendarCells, e, scrollBar, -1, false);
}

namespace {

// Reads a packed record of 31 bytes, passing over bytes 13 to 16. Null reports a failed
// allocation, which Append turns into E_OUTOFMEMORY.
MColIconEntry* ReadIconEntry(const uint8_t* r) {
  auto* e = new (std::nothrow) MColIconEntry();
  if (e == nullptr) return nullptr;
  e->key = Read<uint32_t>(r, 0);
  e->word = Read<uint32_t>(r, 4);
  e->itemId = Read<uint32_t>(r, 8);
  e->byte1 = r[12];
  e->byte2 = r[17];
  for (size_t k = 0; k < 3; ++k) e->words[k] = Read<uint32_t>(r, 18 + 4 * k);
  e->byte3 = r[30];
  return e;
}

}  // namespace

HRESULT CGUIListBoxMCol::AddIconEntryA(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  return Append(IconEntriesA, ReadIconEntry(r), scrollBar, 1, false);
}

HRESULT CGUIListBoxMCol::AddIconEntryB(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  return Append(IconEntriesB, ReadIconEntry(r), scrollBar, 1, false);
}

HRESULT CGUIListBoxMCol::AddScoreRow(uint32_t, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColScoreRow();
  if (e != nullptr) {
    e->number = Read<uint32_t>(r, 0);
    CopyText(e->name, r, 4, 64);
    e->count1 = Read<uint32_t>(r, 68);
    e->count2 = Read<uint32_t>(r, 72);
    e->value1 = Read<int64_t>(r, 80);
    e->value2 = Read<int64_t>(r, 88);
  }
  return Append(ScoreRows, e, scrollBar, -1, false);
}

HRESULT CGUIListBoxMCol::AddGoodsEntry(uint32_t, const uint32_t pair[2]) {
  if (pair == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MColGoodsEntry();
  if (e != nullptr) {
    e->itemId = pair[0];
    e->count = pair[1];
  }
  return Append(GoodsEntries, e, scrollBar, -1, false);
}

// Always appends a row, even when the last one has a free right cell. An idB below 1 leaves the
// new right cell free for the next AddEmoticon.
HRESULT CGUIListBoxMCol::AddEmoticonRow(int32_t idA, const char16_t* nameA,
                                        const char16_t* shortcutA, int32_t idB,
                                        const char16_t* nameB, const char16_t* shortcutB) {
  auto* e = new (std::nothrow) MColEmoticonRow();
  if (e != nullptr) {
    e->emoticonA = idA;
    e->emoticonB = idB;
    CopyWide(e->nameA, nameA);
    CopyWide(e->nameB, nameB);
    CopyWide(e->shortcutA, shortcutA);
    CopyWide(e->shortcutB, shortcutB);
  }
  return Append(EmoticonRows, e, scrollBar, -1, true);
}

HRESULT CGUIListBoxMCol::AddEmoticon(int32_t emoticonId, const char16_t* name,
                                     const char16_t* shortcut) {
  MColEmoticonRow* row = nullptr;
  int32_t side = 0;
  const HRESULT hr = NextCell(EmoticonRows, EmoticonRightFree, row, side);
  if (Failed(hr)) return hr;
  if (side == 0) {
    row->emoticonA = emoticonId;
    CopyWide(row->nameA, name);
    CopyWide(row->shortcutA, shortcut);
  } else {
    row->emoticonB = emoticonId;
    CopyWide(row->nameB, name);
    CopyWide(row->shortcutB, shortcut);
  }
  scrollBar.SetTrackRange(0, EmoticonRows.GetSize());
  return S_OK;
}

HRESULT CGUIListBoxMCol::InsertEmoticon(int32_t at, uint32_t value, uint32_t rightCell) {
  auto* row = new (std::nothrow) MColEmoticonRow();
  if (row == nullptr) return E_OUTOFMEMORY;
  (rightCell != 0 ? row->emoticonB : row->emoticonA) = static_cast<int32_t>(value);
  const HRESULT hr = EmoticonRows.Insert(at, row);
  if (Failed(hr)) {
    delete row;
    return hr;
  }
  scrollBar.SetTrackRange(0, EmoticonRows.GetSize());
  return S_OK;
}

// Ends each clear. 0xFF stands for no selected cell. Because the selection and the bar are shared,
// clearing one array also resets them for another that still holds rows.
void CGUIListBoxMCol::AfterRemove() {
  selected = -1;
  selectedCell = 0xFF;
  hover = -1;
  scrollBar.SetTrackRange(0, 1);
}

void CGUIListBoxMCol::RemoveAllItems() {
  DeleteAll(ItemPairRows);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsB() {
  DeleteAll(Listings);
  ListingSortScratch.RemoveAll();
  // With the directions at 0 the next sort of each column is ascending. The named listings use the
  // same directions, so theirs restart too.
  std::fill(std::begin(sortDirections), std::end(sortDirections), uint8_t{0});
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsC() {
  DeleteAll(NamedListings);
  NamedListingSortScratch.RemoveAll();
  std::fill(std::begin(sortDirections), std::end(sortDirections), uint8_t{0});
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsD() {
  // The texts go first, because DeleteAll frees the entries that hold the pointers to them.
  for (int32_t i = 0; i < RewardLines.GetSize(); ++i)
    if (MColRewardLine* e = RewardLines.GetAt(i)) delete[] e->rewardText;
  DeleteAll(RewardLines);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsE() {
  DeleteAll(RankEntries);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsG() {
  DeleteAll(ShortRankEntries);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllItemsF() {
  DeleteAll(CalendarCells);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllIconEntriesA() {
  DeleteAll(IconEntriesA);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllIconEntriesB() {
  DeleteAll(IconEntriesB);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllScoreRows() {
  DeleteAll(ScoreRows);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllGoodsEntries() {
  DeleteAll(GoodsEntries);
  AfterRemove();
}

void CGUIListBoxMCol::RemoveAllEmoticons() {
  DeleteAll(EmoticonRows);
  AfterRemove();
}

// Columns 1 to 4 sort by title, number, amount and time; other values change nothing. Each column
// keeps its own direction: the first sort of column 2 is ascending and stores 1, the next is
// descending and stores 0, even if another column was sorted in between. The direction also turns
// when there are fewer than two rows.
void CGUIListBoxMCol::SortListings(int32_t column) {
  if (column < 1 || column > 4) return;
  uint8_t& direction = sortDirections[column - 1];
  const bool ascending = direction == 0;
  direction = ascending ? 1 : 0;
  if (Listings.GetSize() < 2) return;
  using E = MColListingEntry;
  switch (column) {
    case 1:
      ExchangeSort(Listings, ascending,
                   [](const E& a, const E& b) { return TextLess(a.title, b.title); });
      break;
    case 2:
      ExchangeSort(Listings, ascending, [](const E& a, const E& b) { return a.number < b.number; });
      break;
    case 3:
      ExchangeSort(Listings, ascending,
                   [](const E& a, const E& b) { return a.Amount() < b.Amount(); });
      break;
    default:
      ExchangeSort(Listings, ascending, [](const E& a, const E& b) { return a.time < b.time; });
      break;
  }
}

// Works on the directions that SortListings uses, so an ascending sort of column 2 there makes the
// next one here descending. Column 4 sorts by name instead of time.
void CGUIListBoxMCol::SortNamedListings(int32_t column) {
  if (column < 1 || column > 4) return;
  uint8_t& direction = sortDirections[column - 1];
  const bool ascending = direction == 0;
  direction = ascending ? 1 : 0;
  if (NamedListings.GetSize() < 2) return;
  using E = MColNamedListingEntry;
  switch (column) {
    case 1:
      ExchangeSort(NamedListings, ascending,
                   [](const E& a, const E& b) { return TextLess(a.title, b.title); });
      break;
    case 2:
      ExchangeSort(NamedListings, ascending,
                   [](const E& a, const E& b) { return a.number < b.number; });
      break;
    case 3:
      ExchangeSort(NamedListings, ascending,
                   [](const E& a, const E& b) { return a.Amount() < b.Amount(); });
      break;
    default:
      ExchangeSort(NamedListings, ascending,
                   [](const E& a, const E& b) { return TextLess(a.name, b.name); });
      break;
  }
}

// Returns 0 at the first row with this text as a shortcut, ignoring case, and 1 when there is
// none. nameA and nameB are not compared. A null or empty text counts as absent.
int32_t CGUIListBoxMCol::IsNameAbsent(const char16_t* name) const {
  if (name == nullptr || name[0] == u'\0' || EmoticonRows.GetSize() == 0) return 1;
  const std::u16string_view wanted(name);
  const auto same = [&](const char16_t* shortcut) {
    const std::u16string_view s(shortcut);
    // The sizes have to match first, as std::equal takes its length from s alone and would read
    // past a shorter wanted text.
    return !s.empty() && s.size() == wanted.size() &&
           std::equal(s.begin(), s.end(), wanted.begin(), [](char16_t a, char16_t b) {
             return std::towlower(static_cast<wint_t>(a)) == std::towlower(static_cast<wint_t>(b));
           });
  };
  for (int32_t i = 0; i < EmoticonRows.GetSize(); ++i) {
    const MColEmoticonRow* r = EmoticonRows.GetAt(i);
    if (r != nullptr && (same(r->shortcutA) || same(r->shortcutB))) return 0;
  }
  return 1;
}

}  // namespace vaelmoor
