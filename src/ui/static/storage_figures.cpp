/*
 * Draws the storage dialog's money and page expiry, a result board, the stat points left and a
 * room caption, choosing the figure by control id. Register enters this object in the table's
 * draws for each id, and Draw then runs two switches: the first handles figures that need no own
 * state, the second those read from OwnState. The board and the expiry times come from the shared
 * StaticContentState, and the expiry line also writes there. Font selection is shared as well, so
 * the storage figures select font 0 for their text and go back to font 1 afterwards.
 */
#include "ui/static/storage_figures.h"

#include <array>
#include <string_view>
#include <vector>

#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

// The money of the storage view that message 974 delivered: the signed 64-bit amount after its
// header and its four pages of 40 items (0 when the message came short).
int64_t StorageViewMoney() {
  constexpr size_t kMoneyAt = 12 + 160 * sizeof(ItemData);
  const std::vector<uint8_t>& view = ServerTexts.gmDiagnostics;
  // The length is tested before either half is read, so a short buffer gives 0 instead of a read
  // past its end.
  if (view.size() < kMoneyAt + 8) return 0;
  // The low 32 bits come first. The high half is widened to 64 bits before the shift, since
  // shifting a 32-bit value by 32 is undefined. A low word of 5 and a high word of 1 give
  // 4294967301.
  return static_cast<int64_t>(GetLe32(view.data() + kMoneyAt) |
                              (uint64_t{GetLe32(view.data() + kMoneyAt + 4)} << 32));
}

void DrawOwnText(CGUIStatic& control, uint32_t flags, uint32_t colour) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, flags, colour);
}

// The first checked page button of the storage dialog, -1 for none.
int32_t CheckedStoragePage(const CGUIStatic& control) {
  if (control.dialog == nullptr) return -1;
  for (int32_t page = 0; page < 4; ++page) {
    // The four page buttons have consecutive ids from kStorageFirstTab, so the page number is the
    // offset; a missing button counts as unchecked.
    const CGUIRadioButton* b =
        control.dialog->GetRadioButton(kStorageFirstTab + static_cast<uint32_t>(page));
    if (b != nullptr && b->checked != 0) return page;
  }
  return -1;
}

void DrawPageExpiry(CGUIStatic& control) {
  const int32_t page = CheckedStoragePage(control);
  if (page < 0) return;
  SelectStaticFont(0);
  // Held by reference because the expired case below writes 0 back into the shared state.
  int32_t& expiry = GetStaticContentState().StoragePageExpiry[static_cast<size_t>(page)];
  char16_t text[128] = {};
  // -1 and 0 each choose a fixed text and a positive value is a Unix time shown in local time.
  // Anything below -1 leaves the buffer empty, so an empty line is drawn.
  if (expiry == -1) {
    FormatToBufferW(text, 128, u"%s", StringText(1017003));
  } else if (expiry == 0) {
    FormatToBufferW(text, 128, u"%s", StringText(1017004));
  } else if (expiry > 0) {
    const LocalTime t = LocalTimeFromUnix(expiry);
    FormatToBufferW(text, 128, StringText(1074013), t.year, t.month, t.day, t.hour);
    // An expired page says so from the next frame on.
    if (expiry < UnixTimeNow()) expiry = 0;
  }
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, text, 0x1001, 0xFFFFFF00u);
  SelectStaticFont(1);
}

// A board name up to its terminator, at most its 20 characters.
std::u16string_view BoardName(const std::array<char16_t, 20>& name) {
  // A name that fills all 20 characters has no terminator; find then gives npos and substr keeps
  // the whole array.
  const std::u16string_view all(name.data(), name.size());
  return all.substr(0, all.find(u'\0'));
}

// The board's texts need no flush of their own: nothing is drawn after them before the common
// end flushes.
void DrawRankList(CGUIStatic& control) {
  const ResultBoardRecord& board = GetStaticContentState().ResultBoardData;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  // Rows are 21 px apart, so the last one (i = 6) sits 126 px down. The three highlighted names
  // start at 156 and use the same step, ending at 198.
  for (int32_t i = 0; i < 7; ++i) {
    const auto row = static_cast<size_t>(i);
    DrawStaticText(p.x + 152, p.y + 21 * i, BoardName(board.rankName[row]), 0x1001, 0xFFFFFFFFu);
    char16_t value[16] = {};
    FormatToBufferW(value, 16, u"%d", board.rankValue[row]);
    DrawStaticText(p.x + 48, p.y + 21 * i, value, 0x1001, 0xFFFFFFFFu);
  }
  constexpr uint32_t kHighlightColours[3] = {0xFFFFFF32u, 0xFF32FF32u, 0xFF8282FFu};
  for (int32_t i = 0; i < 3; ++i)
    DrawStaticText(p.x + 152, p.y + 156 + 21 * i,
                   BoardName(board.highlightName[static_cast<size_t>(i)]), 0x1001,
                   kHighlightColours[i]);
}

void DrawBoardFigures(CGUIStatic& control) {
  const ResultBoardRecord& board = GetStaticContentState().ResultBoardData;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  char16_t text[64] = {};
  // The two-value text is used only for a positive extra value; with 0 or less the main value
  // stands alone.
  if (board.extraValue > 0)
    FormatToBufferW(text, 64, StringText(1064154), board.mainValue, board.extraValue);
  else
    FormatToBufferW(text, 64, u"%d", board.mainValue);
  DrawStaticText(p.x + 66, p.y + 4, text, 0x1001, 0xFFFFFFFFu);
  char16_t second[16] = {};
  FormatToBufferW(second, 16, u"%d", board.secondValue);
  DrawStaticText(p.x + 66, p.y + 46, second, 0x1001, 0xFFFFFFFFu);
}

}  // namespace

void StorageFigures::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kMiniGameRoomCaption:
      return DrawOwnText(control, 0x10001, 0xFFFFFFFFu);
    case kStorageExpiry:
      return DrawPageExpiry(control);
    case kFRResultRanking:
      return DrawRankList(control);
    case kFRResultFigures:
      return DrawBoardFigures(control);
    default:
      break;
  }
  // The remaining figures read the own state, so nothing is drawn for them until it exists. The
  // cases above must stay ahead of this test to be drawn without it.
  MyInfoState* s = OwnState();
  if (s == nullptr) return;
  switch (control.id) {
    case kStorageMoney:
      SelectStaticFont(0);
      // While gmDiagnosticsOpen is set the amount comes from the delivered view, otherwise from
      // the player's own pockets.
      DrawMoneyFigure(control, ServerTexts.gmDiagnosticsOpen != 0 ? StorageViewMoney()
                                                                  : s->Pockets().storedMoney);
      SelectStaticFont(1);
      return;
    case kAllStateDownTotal: {
      SelectStaticFont(0);
      char16_t text[16] = {};
      FormatToBufferW(text, 16, u"%d", static_cast<int16_t>(s->Stats().statPoints));
      // DrawOwnText draws control.text, so the number has to be stored in the control first.
      control.SetTextNoResize(text);
      return DrawOwnText(control, 0x1, 0xFFFFFFFFu);
    }
    default:
      return;
  }
}

void StorageFigures::Register(StaticCaseTable& table) {
  // The list type is spelled out so that ids of differing integer or enum types convert to
  // uint32_t; a bare braced list must have a single element type.
  for (uint32_t id :
       std::initializer_list<uint32_t>{24006u, 24016u, kFRResultRanking, kFRResultFigures,
                                       kAllStateDownTotal, kMiniGameRoomCaption})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
