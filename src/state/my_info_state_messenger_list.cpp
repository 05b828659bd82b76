// Messenger message 3803: the messenger window's list.
#include <algorithm>
#include <cstring>

#include "gamedata/shared_lookups.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/state_message_bytes.h"

namespace vaelmoor {
namespace {

// The message is a row of arrays with 100 elements each, after a 4-byte start: entries 4 + 100 *
// 36 = 3604, ids to 4004, two value arrays to 4404 and 4804, texts of 64 bytes to 11204. A changed
// size moves all the offsets behind it.
constexpr size_t kEntries = 100;
constexpr size_t kEntryBytes = 36;
constexpr size_t kIdsA = 3604;
constexpr size_t kValuesB = 4004;
constexpr size_t kValuesC = 4404;
constexpr size_t kTexts = 4804;
constexpr size_t kTextBytes = 64;
constexpr size_t kListBytes = 11204;
constexpr int32_t kRowButtons = 7;

}  // namespace

void MyInfoState::OnMessengerList(const uint8_t* m, size_t size) {
  if (m == nullptr || size < kListBytes) return;
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  CGUIListControl* list =
      window != nullptr ? window->GetListControl(kMessengerRecruitFoundList) : nullptr;
  // With the list hidden or missing the message is dropped whole, and the stored records keep
  // their old values.
  if (list == nullptr || list->visible == 0) return;
  list->RemoveAllRows();
  int32_t shown = 0;
  for (size_t k = 0; k < kEntries; ++k) {
    const int32_t id = MsgI32(m, kIdsA + 4 * k);
    const std::u16string first = GetItemNameById(id);
    // An id without an item name gives no row, and record k stays as it was.
    if (first.empty()) continue;
    const uint8_t* entry = m + 4 + kEntryBytes * k;
    // Records, ids and values are stored under the entry number k, not the row number.
    Record36& record = Messenger().records36[k];
    // The name keeps 19 bytes and its terminator.
    record.zero.fill(0);
    std::memcpy(record.zero.data(), entry, strnlen(reinterpret_cast<const char*>(entry), 19));
    std::memcpy(record.marks.data(), entry + 20, record.marks.size());
    record.first = MsgI32(entry, 28);
    record.second = MsgI32(entry, 32);
    Messenger().messengerIds[k] = id;
    Messenger().messengerValuesA[k] = MsgU32(m, kValuesB + 4 * k);
    Messenger().messengerValuesB[k] = MsgU32(m, kValuesC + 4 * k);
    // The row keeps its entry, which the rows that follow a skipped entry no longer match.
    if (list->AddRow(first, 0xFFFFFFFFu, static_cast<uint32_t>(k), 0) < 0) continue;
    // The new row is taken to be the last one, and its two other cells are filled through that
    // index.
    const int32_t row = list->GetRowCount() - 1;
    list->SetCellText(row, 1, GetItemNameById2(id));
    std::u16string text = MsgText(m, kTexts + kTextBytes * k, kTextBytes);
    if (text.size() > 256) text.resize(256);
    list->SetCellText(row, 2, text);
    ++shown;
  }
  // Shows one button for each row up to seven: 3 rows give 3 buttons, 20 rows give 7. Buttons
  // beyond that are not hidden here.
  const int32_t buttons = std::min(shown, kRowButtons);
  for (int32_t i = 0; i < buttons; ++i)
    if (CGUIControl* button =
            window->GetControlById(kMessengerRecruitRowFirst + static_cast<uint32_t>(i)))
      button->visible = 1;
}

// Leads from a row back to the entry number that OnMessengerList stored as the row's value. If
// entry 0 was skipped, row 0 gives 1. A row out of range, a null row or a value of 100 or more
// gives -1.
int32_t MyInfoState::MessengerListEntry(const CGUIListControl& list, int32_t row) {
  if (row < 0 || row >= list.GetRowCount() || list.rows[static_cast<size_t>(row)] == nullptr)
    return -1;
  const uint32_t k = list.rows[static_cast<size_t>(row)]->value;
  return k < kEntries ? static_cast<int32_t>(k) : -1;
}

}  // namespace vaelmoor
