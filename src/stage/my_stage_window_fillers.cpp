// The stage's window fillers of messages 792, 793, 803 and 900, and the player removal of
// message 31.

#include <algorithm>
#include <cstdint>

#include "field/checked_record.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The record window's pages are the dialogs holding statics 70981 (page A) and 71061 (page B).
constexpr uint32_t kPageAMark = 70981;
// Both marks are also text fields of their page: this one shows the value at byte 112 of page B's
// message.
constexpr uint32_t kPageBMark = 71061;
constexpr int32_t kRecordRowsA = 9;
constexpr int32_t kRecordRowsB = 10;
constexpr int32_t kResultRows = 200;
// Bytes per result row in messages 803 and 900; in both the rows start after a 16-byte head.
constexpr size_t kResultRow803 = 252;
constexpr size_t kResultRow900 = 232;

// A missing dialog or static is skipped silently, so the fillers need no checks of their own for a
// window that is not there.
void SetStaticText(CGUIDialog* dialog, uint32_t id, const std::u16string& text) {
  if (dialog == nullptr) return;
  if (CGUIStatic* s = dialog->GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// Returns the first dialog in list order that holds the control, or null if none does.
CGUIDialog* DialogHolding(uint32_t control) {
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (CGUIDialog* d = GUIManager.dialogList.GetAt(i);
        d != nullptr && d->GetControlById(control) != nullptr)
      return d;
  return nullptr;
}

void ShowPage(CGUIDialog* page, bool shown) {
  // SetVisible is called only on a real change, so a page already in the wanted state is left
  // alone.
  if (page != nullptr && (page->visible != 0) != shown) page->SetVisible(shown ? 1 : 0);
}

// Clears the in-use byte of every effect owned by `owner` and of the object itself.
template <typename Pool>
void RemoveOwnedBy(Pool& pool, jProject& world, uint32_t server_id) {
  for (auto& object : pool) {
    // The search goes on after a match, so every object in use with this id is removed.
    if (object.inUse == 0 || static_cast<uint32_t>(object.GetServerId()) != server_id) continue;
    // Goes over all the world's effects for each matching object, and frees those linked to its id
    // before the object itself is freed.
    for (jObject_Effect& effect : world.effects)
      if (effect.inUse != 0 && effect.linkA == object.GetServerId()) effect.inUse = 0;
    object.inUse = 0;
  }
}

}  // namespace

// Removes the player and the shadow with the same id; an id found in neither pool changes nothing.
void RemovePlayerById(MyStage&, uint32_t id) {
  if (g_pProject == nullptr) return;
  RemoveOwnedBy(g_pProject->players, *g_pProject, id);
  RemoveOwnedBy(g_pProject->playerShadows, *g_pProject, id);
}

void OnPlayerRemoved(MyStage& stage, const uint8_t* record, size_t size) {
  const auto checked = CheckedRecord<FieldMsg31>(record, size);
  if (!checked) return;
  const FieldMsg31& m = *checked;
  const uint32_t id = m.ObjectId();
  // The own character is never removed by this message. The test stands here because
  // RemovePlayerById has none.
  if (static_cast<int32_t>(id) == MyCharacterId) return;
  RemovePlayerById(stage, id);
}

void FillRecordPageA(MyStage& stage, const uint8_t* record, size_t size) {
  FieldMsgBytes<168> m;
  // A message shorter than 168 bytes leaves both pages as they are.
  if (m.CopyReceived(record, size) < 168) return;
  ShowPage(DialogHolding(kPageBMark), false);
  CGUIDialog* page = DialogHolding(kPageAMark);
  ShowPage(page, true);
  SetStaticText(page, 70981, u"");
  // These are 36 cells, four columns of nine rows, cleared first because the row loop may stop
  // early.
  for (uint32_t id = 70982; id <= 71017; ++id) SetStaticText(page, id, u"");
  // A time of 0 or less leaves the heading blank.
  if (const int32_t updated = m.I32(164); updated > 0) {
    const LocalTime t = LocalTimeFromUnix(updated);
    SetStaticText(page, 70981, FormatW(StringText(1065213), t.year, t.month, t.day, t.hour));
  }
  // The message holds nine rows; a tenth is never read.
  for (int32_t r = 0; r < kRecordRowsA; ++r) {
    // Rows are 16 bytes each after a 12-byte head. The ninth starts at 140 and ends just before
    // the value at 156.
    const size_t at = 12 + 16 * static_cast<size_t>(r);
    const int32_t date = m.I32(at);
    // A zero date ends the list; the rows after it stay blank from the clearing above.
    if (date == 0) break;
    const LocalTime d = LocalTimeFromUnix(date);
    // Ids run down each column before the next one starts: column 2, row 3 is 70982 + 18 + 3 =
    // 71003.
    const auto cell = [r](int32_t column) { return static_cast<uint32_t>(70982 + 9 * column + r); };
    SetStaticText(page, cell(0), FormatW(u"%d.%d.%d", d.year, d.month, d.day));
    SetStaticText(page, cell(1), FormatW(u"%d", m.I32(at + 4)));
    SetStaticText(page, cell(2), FormatW(u"%d", m.I32(at + 8)));
    const int32_t status = m.I32(at + 12);
    SetStaticText(page, cell(3),
                  status == 0   ? std::u16string(StringText(101201))
                  : status == 1 ? std::u16string(StringText(101202))
                                : std::u16string());
  }
  // Stored even when the message holds no rows.
  stage.WindowsData().RecordWindowValueA = m.I32(156);
  stage.WindowsData().RecordWindowValueB = m.I32(160);
}

// Unlike page A there is no end mark: all ten rows are written each time, so a row of zeros shows
// zeros and the text for flag 0.
void FillRecordPageB(MyStage&, const uint8_t* record, size_t size) {
  FieldMsgBytes<120> m;
  if (m.CopyReceived(record, size) < 120) return;
  ShowPage(DialogHolding(kPageAMark), false);
  CGUIDialog* page = DialogHolding(kPageBMark);
  ShowPage(page, true);
  // Covers four columns of ten cells, 71021 to 71060, and the two single values 71061 and 71062.
  for (uint32_t id = 71021; id <= 71062; ++id) SetStaticText(page, id, u"");
  // Flags other than 0 and 1 give an empty cell.
  const auto flag_text = [](uint8_t flag) {
    return flag == 0   ? std::u16string(StringText(1065217))
           : flag == 1 ? std::u16string(StringText(1065216))
                       : std::u16string();
  };
  for (int32_t r = 0; r < kRecordRowsB; ++r) {
    const auto row = static_cast<uint32_t>(r);
    // The numbers and the flags lie in separate blocks: eight bytes per row from 12 and two per
    // row from 92. Row 9 reads its numbers at 84 and 88 and its flags at 110 and 111, right before
    // the value at 112.
    const size_t at = 12 + 8 * static_cast<size_t>(r);
    const size_t flags = 92 + 2 * static_cast<size_t>(r);
    SetStaticText(page, 71021 + row, flag_text(m.U8(flags)));
    SetStaticText(page, 71031 + row, FormatW(u"%d", m.I32(at)));
    SetStaticText(page, 71041 + row, flag_text(m.U8(flags + 1)));
    SetStaticText(page, 71051 + row, FormatW(u"%d", m.I32(at + 4)));
  }
  SetStaticText(page, 71061, FormatW(u"%d", m.I32(112)));
  SetStaticText(page, 71062, FormatW(u"%d", m.I32(116)));
}

void FillResultList803(MyStage&, const uint8_t* record, size_t size) {
  // The size test must stand before the read of bytes 12 to 15. A count of 0 or less returns
  // before the list is emptied, so earlier results stay on show.
  if (record == nullptr || size < 16 || static_cast<int32_t>(GetLe32(record + 12)) <= 0) return;
  CGUIDialog* window = FindDialog(kAuctionBuyDialogId);
  auto* list = window != nullptr ? window->GetListBoxMCol(kAuctionBuyList) : nullptr;
  if (list == nullptr) return;
  list->RemoveAllItemsB();
  // Only the rows the received bytes hold.
  const size_t rows = std::min<size_t>(kResultRows, (size - 16) / kResultRow803);
  for (size_t r = 0; r < rows; ++r) {
    const uint8_t* row = record + 16 + r * kResultRow803;
    // A row whose first two words are both 0 is empty. The others keep their place in the message
    // as index, so the indexes may have gaps.
    if (GetLe32(row) == 0 && GetLe32(row + 4) == 0) continue;
    list->AddRecordItem(static_cast<uint32_t>(r), row);
  }
  // The list was filled anew, so the page number starts again at 1.
  SetStaticText(window, kAuctionBuyPage, u"1");
}

void FillResultList900(MyStage&, const uint8_t* record, size_t size) {
  if (record == nullptr || size < 16) return;
  const int32_t count = static_cast<int32_t>(GetLe32(record + 12));
  // Read as signed, so a count of 0xFFFFFFFF is -1 and ends here. This must precede the cast to
  // size_t below.
  if (count <= 0) return;
  CGUIDialog* window = FindDialog(kAuctionSearchDialogId);
  auto* list = window != nullptr ? window->GetListBoxMCol(kAuctionSearchList) : nullptr;
  if (list == nullptr) return;
  list->RemoveAllItemsC();
  // The count is held to the 200 rows of the message and to the bytes received.
  const size_t held = (size - 16) / kResultRow900;
  // The smallest of the three wins: a count of 500 in a message with bytes for 50 rows gives 50.
  const size_t rows =
      std::min({static_cast<size_t>(count), static_cast<size_t>(kResultRows), held});
  for (size_t r = 0; r < rows; ++r) {
    const uint8_t* row = record + 16 + r * kResultRow900;
    // Here an empty row is marked by 0xFFFFFFFF in its first word, not by zeros as in message 803.
    if (GetLe32(row) == 0xFFFFFFFFu) continue;
    list->AddNamedListing(static_cast<uint32_t>(r), row);
  }
  SetStaticText(window, kAuctionSearchPage, u"1");
}

}  // namespace vaelmoor
