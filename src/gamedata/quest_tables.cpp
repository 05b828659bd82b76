/*
 * Fills the two quest arrays, and the side records beside them, from .etb tables. Both loaders
 * work alike: load the file, store the row count, then for each row let QuestSlot check the number
 * and grow the arrays, clear the record, and copy the columns in. Rows land at their quest number,
 * not their row position, so gaps stay zeroed and a later row with the same number replaces the
 * earlier one.
 */
#include "gamedata/quest_tables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/client_log.h"
#include "gamedata/gamedata_state.h"
#include "net/login_state.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "tables/etb_table.h"

namespace vaelmoor {

namespace {

// Copies text into a fixed field, cut on a whole character and always terminated.
template <size_t N>
void CopyField(char16_t (&field)[N], std::u16string_view text) {
  // One unit is kept for the terminator. If the cut falls after the first half of a surrogate
  // pair, that half goes too: with N = 64, a longer text whose 63rd unit is a high surrogate keeps
  // 62 units.
  size_t n = std::min(text.size(), N - 1);
  if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  // Clearing the whole field supplies the terminator and removes any longer text held before.
  std::memset(field, 0, sizeof(field));
  std::copy_n(text.begin(), n, field);
}

// A cell for which the table gives null reads as empty text.
std::u16string Cell(const CEtbTable& table, int32_t row, const char16_t* column) {
  const char16_t* text = table.GetString(row, 0, column);
  return text ? std::u16string(text) : std::u16string();
}

// The first text, then each further one that is not empty after a blank line.
std::u16string Joined(const CEtbTable& table, int32_t row,
                      std::initializer_list<const char16_t*> columns) {
  std::u16string text;
  bool first = true;
  for (const char16_t* column : columns) {
    const std::u16string part = Cell(table, row, column);
    // The first column is taken even when empty, so an empty first cell followed by "a" gives a
    // blank line and then "a".
    if (first) {
      text = part;
      first = false;
    } else if (!part.empty()) {
      text += u"\n\n" + part;
    }
  }
  return text;
}

// Works for both record types because they name their shared fields alike. Numbers are cut to the
// field's width: 300 in a byte column is stored as 44.
template <typename Record>
void FillCommon(Record& record, const CEtbTable& table, int32_t row) {
  static const char16_t* const kBytes[7] = {u"C", u"D", u"E", u"F", u"G", u"H", u"I"};
  static const char16_t* const kWords[4] = {u"K", u"L", u"M", u"N"};
  record.started = table.GetInt(row, 0, u"B") >= 1 ? 1 : 0;
  for (int i = 0; i < 7; ++i)
    record.bytes[i] = static_cast<uint8_t>(table.GetInt(row, 0, kBytes[i]));
  record.byteJ = static_cast<uint8_t>(table.GetInt(row, 0, u"J"));
  for (int i = 0; i < 4; ++i)
    record.words[i] = static_cast<uint16_t>(table.GetInt(row, 0, kWords[i]));
  CopyField(record.title, Cell(table, row, u"O"));
}

// The quest number of a row when the arrays can hold it (growing them), else -1.
template <typename Record>
int32_t QuestSlot(const CEtbTable& table, int32_t row, std::vector<Record>& records,
                  std::vector<QuestSideRecord>& side, const char* what) {
  const int32_t number = table.GetInt(row, 0, u"A");
  if (number < 0 || number >= kQuestNumberLimit) {
    g_ClientLog.WriteLine("%s: row %d names quest %d, outside 0..%d; skipped", what, row, number,
                          kQuestNumberLimit - 1);
    return -1;
  }
  // Number 5 in empty arrays grows both to six entries. Growing can move the records, so callers
  // take their references only after this returns.
  if (records.size() <= static_cast<size_t>(number)) {
    records.resize(static_cast<size_t>(number) + 1, Record{});
    side.resize(static_cast<size_t>(number) + 1, QuestSideRecord{});
  }
  return number;
}

// Decides whether a failed quest table load is shown to the user.
bool IsGmLevel() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

}  // namespace

QuestArrays& GetQuestArrays() {
  return GetGameDataState().quests;
}

void LoadQuestTable(const char16_t* path) {
  if (path == nullptr) return;
  CEtbTable table;
  if (!table.Load(path)) {
    ShowMessageBox(u"Quest Table Loading Error", u"Error", MB_OK);
    return;
  }
  QuestArrays& arrays = GetQuestArrays();
  // Counts rows, not filled records: skipped and repeated rows are included, so it is no bound for
  // the quest number index.
  arrays.dialogCount = table.RowCount();
  for (int32_t row = 0; row < table.RowCount(); ++row) {
    const int32_t number =
        QuestSlot(table, row, arrays.dialogList, arrays.dialogSide, "quest dialog table");
    if (number < 0) continue;
    QuestDialogRecord& record = arrays.dialogList[static_cast<size_t>(number)];
    record = QuestDialogRecord{};
    FillCommon(record, table, row);
    CopyField(record.text, Joined(table, row, {u"P", u"Q", u"R", u"S"}));
    QuestSideRecord& side = arrays.dialogSide[static_cast<size_t>(number)];
    side = QuestSideRecord{};
    CopyField(side.text, Cell(table, row, u"T"));
    // Here the number is parsed from the cell's text, while the other loader reads its side value
    // with GetInt.
    side.value = WToI(Cell(table, row, u"U"));
  }
}

void LoadTableFileChecked(const char16_t* path) {
  if (path == nullptr) return;
  CEtbTable table;
  if (!table.Load(path)) {
    // Only account levels 1 and 2 see the box; for others the load fails silently. Either way the
    // arrays and the count keep what they held.
    if (IsGmLevel()) ShowMessageBox(FormatW(u"FileLoadFaail[%s]", path), u"Error", MB_OK);
    return;
  }
  QuestArrays& arrays = GetQuestArrays();
  arrays.tableCount = table.RowCount();
  for (int32_t row = 0; row < table.RowCount(); ++row) {
    const int32_t number = QuestSlot(table, row, arrays.table, arrays.tableSide, "quest table");
    if (number < 0) continue;
    QuestTableRecord& record = arrays.table[static_cast<size_t>(number)];
    // Clears fields that the row does not set, such as unused8, when a quest number comes up
    // again.
    record = QuestTableRecord{};
    FillCommon(record, table, row);
    record.wordP = static_cast<uint16_t>(table.GetInt(row, 0, u"P"));
    CopyField(record.text, Joined(table, row, {u"Q", u"R", u"S", u"T"}));
    QuestSideRecord& side = arrays.tableSide[static_cast<size_t>(number)];
    side = QuestSideRecord{};
    CopyField(side.text, Cell(table, row, u"U"));
    side.value = table.GetInt(row, 0, u"V");
  }
}

}  // namespace vaelmoor
