/*
 * Turns listing replies into message boxes, list rows and dialog changes. Handlers with short
 * replies check the length and read the message in place; those with large or fixed records read
 * through LocalFieldRecord. A result code then picks a text, mostly through BoxFor, and success
 * may also update a dialog. Reply 801 fills its list here, while the rows of 803 and 900 go to the
 * stage messages port. The dates of 806 stay in the shared ListingDateTimes.
 */
#include "field/item_listing_messages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_state.h"
#include "field/item_listing_port.h"
#include "field/stage_messages_port.h"
#include "gui/auction_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

constexpr size_t kListingRecord = kMColListingRecordSize;
constexpr size_t kEntryRecords = 40;

using Texts = std::initializer_list<std::pair<int32_t, int32_t>>;

void Box(int32_t text) {
  NetShowMessage(NetString(text));
}

// The box of the first row whose code matches; other codes show nothing.
void BoxFor(int32_t code, Texts rows) {
  for (const auto& [c, text] : rows)
    if (c == code) {
      Box(text);
      return;
    }
}

// Has no bounds check: the caller must keep at + 4 within the record.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

bool Visible(const CGUIDialog* dialog) {
  return dialog != nullptr && dialog->visible != 0;
}

// Null when either the dialog or the list is missing, so callers need one test.
CGUIListBoxMCol* List(uint32_t dialog_id, uint32_t list_id) {
  CGUIDialog* dialog = FindDialog(dialog_id);
  return dialog != nullptr ? dialog->GetListBoxMCol(list_id) : nullptr;
}

// Accepts a null dialog, which lets OnListingDates call it without a test of its own.
void SetStaticText(CGUIDialog* dialog, uint32_t control, const std::u16string& text) {
  if (CGUIStatic* s = dialog != nullptr ? dialog->GetStatic(control) : nullptr)
    s->SetTextNoResize(text.c_str());
}

// Both leading words must be zero; one non-zero word makes the place count as filled.
bool EmptyPlace(const uint8_t* record) {
  return GetLe32(record) == 0 && GetLe32(record + 4) == 0;
}

void RefillEntries(const std::vector<uint8_t>& r) {
  CGUIListBoxMCol* list = List(kAuctionSellDialogId, kAuctionSellList);
  if (list == nullptr) return;
  list->RemoveAllItemsB();
  for (size_t i = 0; i < kEntryRecords; ++i) {
    // Places start after the 24 leading bytes. The place index goes along with the record, so with
    // only places 0 and 2 filled the rows carry 0 and 2, not 0 and 1.
    const uint8_t* record = r.data() + 24 + kListingRecord * i;
    if (!EmptyPlace(record)) list->AddRecordItem(static_cast<uint32_t>(i), record);
  }
}

// Leaves a hidden or missing dialog untouched. The edit box ids must stay consecutive from name to
// maximum price, since the loop walks the range; an id without an edit box is skipped.
void ResetSearchDialog() {
  CGUIDialog* dialog = FindDialog(kAuctionSearchDialogId);
  if (!Visible(dialog)) return;
  for (uint32_t id = kAuctionSearchNameEdit; id <= kAuctionSearchMaxPriceEdit; ++id)
    if (CGUIIMEEditBox* edit = dialog->GetIMEEditBox(id)) edit->buffer.Clear();
  SetStaticText(dialog, kAuctionSearchPage, u"1");
  if (auto* combo = dynamic_cast<CGUIComboBox*>(dialog->GetControlById(kAuctionSearchGroupCombo)))
    combo->RemoveAllItems();
  if (CGUIListBoxMCol* list = dialog->GetListBoxMCol(kAuctionSearchList)) list->RemoveAllItemsC();
  dialog->RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  dialog->SetVisible(0);
}

}  // namespace

// Result 1 refills the sell list for modes 0 to 2, and mode 2 also shows a box and resets the sell
// cell. Any other mode with result 1 changes nothing.
void OnListingEntries(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(801, 24 + kListingRecord * kEntryRecords, message, available);
  const int32_t mode = I32(r, 12);
  const int32_t result = I32(r, 16);
  if (result == 1) {
    if (mode == 2) {
      Box(1046014);
      CGUIDialog* dialog = FindDialog(kAuctionSellDialogId);
      if (CGUISlot* slot = dialog != nullptr ? dialog->GetSlot(kAuctionSellCell) : nullptr)
        slot->SetContentEx(-1, -1, -1, -1);
    }
    if (mode >= 0 && mode <= 2) RefillEntries(r);
    return;
  }
  // Handled ahead of the table because the box depends on the mode: only mode 1 shows it.
  if (result == -1) {
    if (mode == 1) Box(110021);
    return;
  }
  BoxFor(result, {{2, 1046015},
                  {3, 1046016},
                  {-3, 1046017},
                  {-4, 1074315},
                  {-5, 1046031},
                  {7, 1150117},
                  {8, 1016030},
                  {9, 1046032}});
}

// Result 0 empties the buy list if its dialog is visible, a positive result passes rows on, and -1
// only shows a box. Values below -1 are ignored.
void OnListingResults(const uint8_t* message, size_t available) {
  if (!LongEnough(803, available, 16)) return;
  const auto result = static_cast<int32_t>(GetLe32(message + 12));
  if (result == 0) {
    Box(1046013);
    CGUIDialog* dialog = FindDialog(kAuctionBuyDialogId);
    if (Visible(dialog))
      if (CGUIListBoxMCol* list = dialog->GetListBoxMCol(kAuctionBuyList)) list->RemoveAllItemsB();
  } else if (result > 0) {
    // Only the rows received reach the list.
    const auto r = LocalFieldRecord(803, 16 + kListingRecord * 200, message, available);
    // The size passed is the smaller of the bytes received and the record, so a reply with three
    // rows is not announced as 200, and an overlong one stops at the record's end.
    GetStageMessagesPort().OnStageMessage(803, r.data(), std::min(available, r.size()));
  } else if (result == -1) {
    Box(1046030);
  }
}

// Needs 24 bytes because the second key is the word at offset 20. A result other than 1 ends after
// its box, before any row is touched.
void OnListingMark(const uint8_t* message, size_t available) {
  if (!LongEnough(805, available, 24)) return;
  const auto result = static_cast<int32_t>(GetLe32(message + 12));
  if (result != 1) {
    BoxFor(result, {{0, 1046010},
                    {2, 1046011},
                    {3, 1046012},
                    {4, 1071016},
                    {7, 1150117},
                    {-1, 110021},
                    {9, 1046032}});
    return;
  }
  Box(1046009);
  // A row is closed only when both keys match. The loop doesn't stop at the first hit, so
  // duplicates of the pair are closed too.
  const uint32_t key1 = GetLe32(message + 16);
  const uint32_t key2 = GetLe32(message + 20);
  if (CGUIListBoxMCol* list = List(kAuctionBuyDialogId, kAuctionBuyList))
    for (int32_t i = 0; i < list->Listings.GetSize(); ++i)
      if (MColListingEntry* e = list->GetItemB(i);
          e != nullptr && e->key1 == key1 && e->key2 == key2)
        e->closed = 1;
}

void OnListingDates(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(806, 36, message, available);
  // The 36-byte record has room for six words from offset 12, so the array must not grow past six.
  // The times are stored even when the sell dialog is missing.
  for (size_t k = 0; k < ListingDateTimes.size(); ++k) ListingDateTimes[k] = I32(r, 12 + 4 * k);
  CGUIDialog* dialog = FindDialog(kAuctionSellDialogId);
  for (uint32_t k = 0; k < 5; ++k) {
    const int32_t time = ListingDateTimes[k];
    std::u16string text;
    // Zero or a negative time gets the fixed text instead of a date.
    if (time > 0) {
      const LocalTime t = LocalTimeFromUnix(time);
      text = FormatW(NetString(1046008), static_cast<int32_t>(t.month), static_cast<int32_t>(t.day),
                     static_cast<int32_t>(t.hour));
    } else {
      text = NetString(1046007);
    }
    SetStaticText(dialog, kAuctionFirstOptionLabel + k, text);
  }
  // Comes last, so the port's refill runs after the new times and labels are in place.
  if (Visible(dialog)) GetItemListingPort().OnInvenExpandDialog();
}

void OnListingResult808(const uint8_t* message, size_t available) {
  if (!LongEnough(808, available, 16)) return;
  BoxFor(static_cast<int32_t>(GetLe32(message + 12)), {{0, 1046009}, {1, 1130069}, {2, 1074232}});
}

// The code is a signed byte: 0xF8 is read as -8 and finds its row, where an unsigned 248 would
// match none. Code 0 shows nothing.
void OnListingResult810(const uint8_t* message, size_t available) {
  if (!LongEnough(810, available, 13)) return;
  BoxFor(static_cast<int8_t>(message[12]), {{-8, 1074574},
                                            {-7, 1074145},
                                            {-1, 1074145},
                                            {-6, 1074575},
                                            {-5, 1074576},
                                            {-4, 1074576},
                                            {-3, 1074580},
                                            {-2, 1074580},
                                            {1, 1074573}});
}

// There is no silent case: every value other than 1 shows the second text.
void OnListingResult816(const uint8_t* message, size_t available) {
  if (!LongEnough(816, available, 16)) return;
  Box(static_cast<int32_t>(GetLe32(message + 12)) == 1 ? 1073131 : 1073132);
}

// A count of zero or less shows a box and leaves an open system message alone; a positive count
// hides that message before the rows are passed on.
void OnListingSearch(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(900, 16 + kMColNamedListingRecordSize * 200, message, available);
  if (I32(r, 12) <= 0) {
    Box(1074586);
    return;
  }
  if (CGUIDialog* box = FindDialog(kSystemMessageDialogId); Visible(box)) box->SetVisible(0);
  // The filler holds the count to the 200 rows and to the bytes received.
  GetStageMessagesPort().OnStageMessage(900, r.data(), std::min(available, r.size()));
}

void OnListingResult903(const uint8_t* message, size_t available) {
  if (!LongEnough(903, available, 13)) return;
  const uint8_t result = message[12];
  // Code 3 also clears and hides the search dialog, so it can't be a plain table row.
  if (result == 3) {
    ResetSearchDialog();
    Box(1074592);
    return;
  }
  BoxFor(result, {{0, 1074591}, {1, 1074588}, {2, 1074589}});
}

// Read as an unsigned byte, so 0xFF is 255 and shows nothing.
void OnListingResult906(const uint8_t* message, size_t available) {
  if (!LongEnough(906, available, 13)) return;
  BoxFor(message[12], {{0, 1075001},
                       {1, 1075002},
                       {2, 1075003},
                       {3, 1075004},
                       {4, 1075005},
                       {5, 1080138},
                       {6, 1074232}});
}

void OnListingResult922(const uint8_t* message, size_t available) {
  if (!LongEnough(922, available, 13)) return;
  // Signed, so 0 and bytes from 0x80 up take the failure path and keep the chosen item and marks.
  if (static_cast<int8_t>(message[12]) <= 0) {
    Box(1073132);
    return;
  }
  Box(1074609);
  CGUIDialog* dialog = FindDialog(kLookChangeDialogId);
  if (CGUISlot* slot = dialog != nullptr ? dialog->GetSlot(kLookChangeCell) : nullptr)
    slot->SetContent(-1, -1, -1);
  // Runs even when the look change dialog or its cell is missing.
  GetItemListingPort().ClearInventoryMarkedItems();
}

}  // namespace vaelmoor
