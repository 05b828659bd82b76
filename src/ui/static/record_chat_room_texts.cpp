/*
 * Draws texts, digit counters, a cover and a sprite for statics of several windows, with the
 * control's id choosing the routine. Draw settles the ids that have a case of their own, then
 * looks the id up in kRecordColumns, whose row gives the offset of a record text. Register walks
 * the same table, so a column's range and its placement stay together. The content is read afresh
 * on each draw from the control's text, the chat room state, the stage's windows data or the own
 * character.
 */
#include "ui/static/record_chat_room_texts.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/chat_room_state.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "tables/string_tbl.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRecordDigitSlot = 717;
constexpr int32_t kChatRoomSpriteSlot = 95;

// The offset of a record window row's text from P, by its column's first id.
struct RecordColumn {
  uint32_t first;
  uint32_t last;
  int32_t dx;
  int32_t dy;
};
// The ranges do not overlap and may leave gaps, such as 71018 to 71020, which belong to no column.
// Id 71025 falls in 71021 to 71030, so its text is drawn at P + (0, -15).
constexpr RecordColumn kRecordColumns[] = {
    {70981, 70981, 0, -2}, {70982, 70990, -6, 1},  {70991, 70999, 0, 1},  {71000, 71008, 0, 1},
    {71009, 71017, -3, 1}, {71021, 71030, 0, -15}, {71031, 71040, 0, -2}, {71041, 71050, 3, -15},
    {71051, 71060, 0, -2}, {71061, 71062, 0, -2},
};

// Both ends of a range count. Null means that the id has no column, and Draw then draws nothing
// for it.
const RecordColumn* RecordColumnOf(uint32_t id) {
  for (const RecordColumn& c : kRecordColumns)
    if (id >= c.first && id <= c.last) return &c;
  return nullptr;
}

// A two-digit counter: the tens only above 9, values above 99 keep their last two digits.
void DrawRecordCounter(int32_t value, int32_t tensX, int32_t unitsX, int32_t y) {
  jSprite& digits = SpriteSlot(kRecordDigitSlot);
  const auto digit = [&digits, y](int32_t frame, int32_t x) {
    digits.DrawFrameEx2(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  };
  // Digit d is frame 30 + d. A value of 7 draws frame 37 at unitsX alone, 42 draws frames 34 and
  // 32, and 105 draws frames 30 and 35.
  if (value > 9) digit(30 + (value / 10) % 10, tensX);
  digit(30 + value % 10, unitsX);
}

// The counters are placed from the dialog's corner, not from the control, so they stay put
// whichever static of the 71009 column asks for them.
void DrawRecordCounters(const CGUIStatic& control) {
  if (g_pMyStage == nullptr || control.dialog == nullptr) return;
  const MyStageWindowsData& w = g_pMyStage->WindowsData();
  const int32_t dx = control.dialog->x;
  const int32_t dy = control.dialog->y + 325;
  DrawRecordCounter(w.RecordWindowValueA, dx + 130, dx + 150, dy);
  DrawRecordCounter(w.RecordWindowValueB, dx + 265, dx + 285, dy);
}

void DrawRecordRow(CGUIStatic& control, const RecordColumn& column) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x + column.dx, p.y + column.dy, static_cast<float>(control.width), 15.0f,
                   control.text, 0x11001, 0xFFFFFFFFu);
  if (column.first == 71009) DrawRecordCounters(control);
}

void DrawEmptyTitleCover(const CGUIStatic& control) {
  CGUIDialog* form = FindDialog(kCreateChatRoomDialogId);
  CGUIIMEEditBox* box = form != nullptr ? form->GetIMEEditBox(kCreateChatRoomPasswordBox) : nullptr;
  // The cover needs an existing box that is empty and without focus; typing or focusing uncovers
  // the box from the next draw.
  if (box == nullptr || GUIFocusControl == box || box->buffer.GetLength() != 0) return;
  const ScreenPoint p = ControlPoint(control);
  FillRect(p.x, p.y, 119, 16, 0xFFC8C8C8u);
}

// A narrow text of a fixed field up to its first NUL or the field's end.
std::string_view FieldText(const char* field, size_t size) {
  return std::string_view(field, strnlen(field, size));
}

void DrawRoomInformation(const CGUIStatic& control) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr || control.dialog == nullptr || control.dialog->width < 666) return;
  // ChatRoomInfo is the room block the room information (3201) fills: its number, title, owner
  // and limit.
  const ChatRoomBlock& room = g_ChatRoomState.room;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  const int32_t x = p.x + 79;
  char16_t line[64] = {};
  // The stored number counts from 0 and is read as a signed byte, so room 0 appears as 1.
  FormatToBufferW(line, 64, u"%d", static_cast<int8_t>(room.roomNumber) + 1);
  DrawStaticText(x, p.y, line, 0x1001, 0xFFFFFFFFu);

  const std::string_view title = FieldText(room.title.data(), room.title.size());
  const std::u16string wide = MultiByteToWide(ClientCodePage, title).substr(0, 63);
  std::u16string fitted;
  // A value in cutAt means that the title is too wide for the limit of 70; fitted then holds the
  // part to show, and the dots are added to it. A title that fits is drawn from its original bytes
  // instead.
  const auto cutAt = r->FormatMarkupText(r->CurrentFont(), wide, fitted, 70, 1.0f);
  if (cutAt.has_value()) {
    FormatToBufferW(line, 64, u"%s%s", fitted, u"...");
    DrawStaticText(x, p.y + 21, line, 0x1001, 0xFFFFFFFFu);
  } else {
    r->DrawTextA(x, p.y + 21, title, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
  }
  // The owner's name is read within its own 20 bytes, never on into the room's password.
  const std::string_view second = FieldText(room.ownerName.data(), room.ownerName.size());
  if (!second.empty())
    r->DrawTextA(x, p.y + 44, second, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
  char16_t members[24] = {};
  FormatToBufferW(members, 24, u"%d%s", int32_t{static_cast<int8_t>(room.roomLimit)},
                  StringText(1140334));
  DrawStaticText(x, p.y + 65, members, 0x1001, 0xFFFFFFFFu);
  r->Flush();
}

// 71676 and 71677: a decimal own text of 0 or less (or none) hides the line.
void DrawNumberLine(CGUIStatic& control, int32_t dy) {
  SelectStaticFont(0);
  const std::u16string_view own = control.text;
  std::string digits;
  // strtol needs narrow text, so a character outside ASCII becomes '?', which ends the number. The
  // parsed value only decides whether the line shows; the own text is then drawn whole.
  for (char16_t c : own.substr(0, 15)) digits.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  if (std::strtol(digits.c_str(), nullptr, 10) <= 0) return;
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + 80, p.y + dy, own, 0x11001, 0xFFFFFFFFu);
}

void DrawOwnName(const CGUIStatic& control) {
  MyInfoState* s = OwnState();
  if (s == nullptr || s->loaded == 0) return;
  SelectStaticFont(1);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y - 2, s->Character().Name(), 0x10001, 0xFFFFFFFFu, 0.66f);
  // Font 0 is put back because some texts, such as the chat target caption, are drawn without
  // selecting a font.
  SelectStaticFont(0);
}

}  // namespace

void RecordChatRoomTexts::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kCreateChatRoomMemberCount:
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, control.text, 0x1, 0xFFFFFFFFu);
      return;
    case kCreateChatRoomPasswordCover:
      return DrawEmptyTitleCover(control);
    case kChatRoomTitle:
      SpriteSlot(kChatRoomSpriteSlot).DrawFrame(1, p.x, p.y);
      return;
    case kChatRoomMemberPanel:
      return DrawRoomInformation(control);
    case kChatTargetCaption:
      DrawStaticText(p.x, p.y, control.text, 0x11001, 0xFFFFFFFFu);
      return;
    case 71676:
      return DrawNumberLine(control, 8);
    case 71677:
      return DrawNumberLine(control, 17);
    case 71547:
      return DrawOwnName(control);
    default:
      break;
  }
  const RecordColumn* column = RecordColumnOf(control.id);
  if (column == nullptr) return;
  // An empty row draws no text, yet a row of the 71009 column must still show the counters, which
  // do not depend on it.
  if (std::u16string_view(control.text).empty()) {
    if (column->first == 71009) DrawRecordCounters(control);
    return;
  }
  DrawRecordRow(control, *column);
}

void RecordChatRoomTexts::Register(StaticCaseTable& table) {
  for (const RecordColumn& c : kRecordColumns) table.RegisterDraws(c.first, c.last, *this);
  // An id registered here draws nothing unless Draw has a case or a column for it.
  for (uint32_t id : {22009u, 71492u, 71500u, 71502u, 71505u, 71547u, 71676u, 71677u})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
