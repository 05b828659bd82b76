/*
 * Keeps the two block lists of the messenger window in step with the server's messages. The
 * handlers fetch both lists through Lists() and stop unless both exist. The two that read a
 * message first copy it into a zero-filled record of fixed size, so a short or null message gives
 * empty names instead of a read past its end. Names are converted from the service code page
 * before they become rows.
 */
#include "ui/events/block_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "platform/code_page.h"
#include "ui/dialogs/messenger_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGrey = 0xFF969696u;
constexpr int32_t kRowsPerList = 10;
constexpr size_t kNameBytes = 20;

// The first N bytes of a message; what the message does not hold reads 0.
template <size_t N>
std::array<uint8_t, N> Record(const uint8_t* message, int32_t length) {
  std::array<uint8_t, N> record{};
  if (message != nullptr && length > 0)
    std::memcpy(record.data(), message, std::min<size_t>(N, static_cast<size_t>(length)));
  return record;
}

// The length stops at 20 bytes, so a name that fills its whole field needs no terminating zero.
// The view points into the record, which must outlive it.
std::string_view NameAt(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  return std::string_view(text, strnlen(text, kNameBytes));
}

void AddName(CGUIListControl& list, std::string_view name) {
  list.AddRow(MultiByteToWide(ServiceCodePage(), name), kGrey, 0, 1);
  list.UpdateRects();
}

struct BlockLists {
  CGUIListControl* first;
  CGUIListControl* second;
  explicit operator bool() const { return first != nullptr && second != nullptr; }
};

BlockLists Lists() {
  CGUIDialog& window = GetMessengerDialogs().MessengerDialog;
  return {window.GetListControl(kMessengerBlockList),
          window.GetListControl(kMessengerBlockSecondList)};
}

}  // namespace

void OnBlockList(const uint8_t* message, int32_t length) {
  const BlockLists lists = Lists();
  if (!lists) return;
  const auto record = Record<602>(message, length);
  lists.first->RemoveAllRows();
  lists.second->RemoveAllRows();
  // Name i starts at 2 + 20 * i, so name 19 covers bytes 382 to 401 of the 602.
  for (size_t i = 0; i < 20; ++i) {
    const std::string_view name = NameAt(record.data() + 2 + kNameBytes * i);
    if (name.empty()) continue;
    // The position in the message picks the list, not the rows already filled: with name 3 empty
    // the first list ends at 9 rows, and name 10 still opens the second.
    if (i < 10 && lists.first->GetRowCount() < kRowsPerList)
      AddName(*lists.first, name);
    else if (lists.second->GetRowCount() < kRowsPerList)
      AddName(*lists.second, name);
  }
}

void OnBlockAdded(const uint8_t* message, int32_t length) {
  const BlockLists lists = Lists();
  if (!lists) return;
  const auto record = Record<28>(message, length);
  const std::string_view name = NameAt(record.data() + 8);
  if (lists.first->GetRowCount() < kRowsPerList)
    lists.first->AddRow(MultiByteToWide(ServiceCodePage(), name), kGrey, 0, 1);
  else if (lists.second->GetRowCount() < kRowsPerList)
    lists.second->AddRow(MultiByteToWide(ServiceCodePage(), name), kGrey, 0, 1);
  lists.first->UpdateRects();
  lists.second->UpdateRects();
}

void OnBlockRemoved() {
  const BlockLists lists = Lists();
  if (!lists) return;
  // Walking from the last row down keeps the indexes still to be visited valid, since a removal
  // only shifts the rows after it.
  for (CGUIListControl* list : {lists.first, lists.second})
    for (int32_t k = list->GetRowCount() - 1; k >= 0; --k)
      if (list->GetRow(k)->selectedFlag != 0) list->RemoveRow(k);
}

}  // namespace vaelmoor
