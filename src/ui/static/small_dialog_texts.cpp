/*
 * Draws string-table texts, numbered choice lines, names, pictures and a tooltip for statics of
 * several small windows. Draw searches kFixedTexts first, and a match ends the work; other ids go
 * through a switch, mostly to a helper. The helpers read shared state such as the stage, the item
 * database or the own character on each draw and keep nothing themselves. Some statics serve just
 * as a trigger: what they draw is placed from the dialog or the mouse instead of the control.
 */
#include "ui/static/small_dialog_texts.h"

#include <string_view>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/chat_room_ids.h"
#include "gui/event_page_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/item_processing_ids.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCaptionsSlot = 511;
constexpr int32_t kDialogSlotsSlot = 512;

// A fixed wrapped text of the string table at P + (0, dy).
struct FixedText {
  uint32_t id;
  int32_t text;
  int32_t dy;
  int32_t wrap;
  int32_t lineHeight;
  uint32_t colour;
};
// Draw takes the first row whose id matches and does so before its switch, so an id must appear
// once here, and one listed here would hide a case of its own. Register walks the same rows, so a
// new fixed text needs nothing but a row.
constexpr FixedText kFixedTexts[] = {
    {kHolidayDressTitle, 1111026, 2, 168, 14, 0xFF00FF00u},
    {kHolidayDressInfoLine, 1032014, 4, 168, 16, 0xFFFFFFFFu},
    {kHolidayDressShortageLine, 1032019, 2, 148, 16, 0xFFFF0000u},
    {kGoldPigTitle, 1140104, 2, 168, 14, 0xFF00FF00u},
    {kGoldPigInfoLine, 1140069, 4, 168, 16, 0xFFFFFFFFu},
    {kGoldPigShortageLine, 1140200, 2, 148, 16, 0xFFFF0000u},
    {70399, 1074180, 2, 210, 16, 0xFFFFFFFFu},
    {70400, 1074176, 2, 210, 16, 0xFFFF0000u},
    {70408, 1074178, 2, 148, 16, 0xFFFF0000u},
    {70520, 1074179, 2, 210, 16, 0xFFFFFFFFu},
    {kEnchantRepairHelp, 1010104, 2, 168, 14, 0xFFFFFFFFu},
};

// A text of the string table as the cases copy it: at most 255 characters.
std::u16string_view TableText(int32_t id) {
  return std::u16string_view(StringText(id)).substr(0, 255);
}

void DrawWrapped(int32_t x, int32_t y, int32_t wrap, int32_t lineHeight, int32_t text,
                 uint32_t colour) {
  DrawStaticTextEx(x, y, static_cast<float>(wrap), static_cast<float>(lineHeight), TableText(text),
                   0x1, colour);
}

// A free-warp destination's name, read within its 128 characters.
std::u16string_view WarpName(const SavedWarpPoint& point) {
  const std::u16string_view all(point.label.data(), point.label.size());
  // Without a NUL, find gives npos and substr keeps the whole field. The view points into the
  // record's own array, so the point must outlive it.
  return all.substr(0, all.find(u'\0'));
}

void DrawFreeWarpLine(const CGUIStatic& control) {
  // Lines count from 1: the id of the first line gives k = 1, which reads FreeWarpPoints[0].
  const int32_t k = static_cast<int32_t>(control.id - kFreeWarpFirstLine) + 1;
  const StageState& stage = GetStageState();
  char16_t line[160] = {};
  // Both the stored count and the array's size limit k before k - 1 is used as an index. With a
  // count of 2, the third line has k = 3 and stays empty.
  if (stage.FreeWarpCount >= k && k <= static_cast<int32_t>(stage.FreeWarpPoints.size()))
    FormatToBufferW(line, 160, u"%d. %s", k,
                    WarpName(stage.FreeWarpPoints[static_cast<size_t>(k - 1)]));
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y + 2, line, 0x10001, 0xFFFFFFFFu);
}

void DrawFourOptionLine(const CGUIStatic& control) {
  // Ids 50508 to 50511 give k = 1 to 4, which read texts[0] to texts[3]. Draw passes no other id,
  // and that is what keeps the index in range.
  const int32_t k = static_cast<int32_t>(control.id) - 50507;
  const FourChoiceDialog* options =
      g_pMyStage != nullptr ? g_pMyStage->WindowsData().AttachedPanel.get() : nullptr;
  char16_t line[300] = {};
  // The four characters of number and separator plus at most 255 of text fit the 300 of the line.
  // Without the dialog the line stays empty.
  if (options != nullptr)
    FormatToBufferW(line, 300, u"%d : %s", k,
                    std::u16string_view(options->texts[static_cast<size_t>(k - 1)]).substr(0, 255));
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y + 2, line, 0x10001, 0xFFFFFFFFu);
}

void DrawSelectBoxItemName(const CGUIStatic& control) {
  SelectStaticFont(0);
  const ItemRecord<6>* item =
      GetItemDatabase().FindSection6(GetStaticContentState().SelectBoxItemId);
  // An item id that section 6 does not hold leaves the caption blank.
  if (item == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, item->name, 0x1001, 0xFFA5FEE0u);
}

void DrawChatRoomName(const CGUIStatic& control) {
  MyInfoState* s = LoadedOwnState();
  CTextRenderer* r = StaticTextRenderer();
  if (s == nullptr || r == nullptr) return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + 35, p.y - 12, s->Character().Name(), 0x11001, 0xFFFFFFFFu);
  r->Flush();
}

void DrawChatRoomTooltip(const CGUIStatic& control) {
  CGUIButton* button =
      control.dialog != nullptr ? control.dialog->GetButton(kChatRoomInfoButton) : nullptr;
  CTextRenderer* r = StaticTextRenderer();
  const int32_t mx = GuiMouse.x;
  const int32_t my = GuiMouse.y;
  // The hit test is made against the info button of the control's dialog, so the tooltip depends
  // on the mouse being over that button and not over this static.
  if (button == nullptr || r == nullptr || !button->ContainsPoint(mx, my)) return;
  SelectStaticFont(0);
  r->ResetAndAddLine(TableText(1043048), 0x1, 1.0f, 0xFF32FA32u);
  // The tooltip is offset from the mouse: with the mouse at (400, 300) it is placed at (430, 310).
  r->FlushAsTooltip(mx + 30, my + 10, false, false, false);
  SelectStaticFont(0);
}

void DrawTextEntryPictures(const CGUIStatic& control, bool lower) {
  if (control.dialog == nullptr) return;
  // Pictures and texts are laid out from the dialog's corner, so moving the static itself changes
  // nothing. Id 70477 draws the first set and 70478 the lower one.
  const int32_t dx = control.dialog->x;
  const int32_t dy = control.dialog->y;
  if (!lower) {
    SpriteSlot(kCaptionsSlot).DrawFrame(11, dx, dy);
    DrawWrapped(dx + 18, dy + 48, 220, 14, 1140064, 0xFFFBCC0Fu);
    return;
  }
  jSprite& slots = SpriteSlot(kDialogSlotsSlot);
  slots.DrawFrame(8, dx + 54, dy + 159);
  slots.DrawFrame(7, dx + 56, dy + 281);
  DrawWrapped(dx + 32, dy + 320, 220, 14, 1140043, 0xFFFF19FFu);
}

}  // namespace

void SmallDialogTexts::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  for (const FixedText& t : kFixedTexts) {
    if (t.id == control.id)
      return DrawWrapped(p.x, p.y + t.dy, t.wrap, t.lineHeight, t.text, t.colour);
  }
  switch (control.id) {
    case 70398:
      DrawStaticText(p.x - 2, p.y + 2, TableText(1015168), 0x10001, 0xFF00FF00u);
      return;
    case 70477:
      return DrawTextEntryPictures(control, false);
    case 70478:
      return DrawTextEntryPictures(control, true);
    case kPanicMessagePrompt:
      return DrawWrapped(p.x + 23, p.y + 7, 168, 14, 170903, 0xFFFFFFFFu);
    // Register takes these lines as one range, while the labels name them singly. A further line
    // between the two ends would need a label of its own here.
    case kFreeWarpFirstLine:
    case kFreeWarpFirstLine + 1:
    case kFreeWarpLastLine:
      return DrawFreeWarpLine(control);
    case 50508:
    case 50509:
    case 50510:
    case 50511:
      return DrawFourOptionLine(control);
    case kSelectBoxCaption:
      return DrawSelectBoxItemName(control);
    case kMonsterDictionaryPage:
      // The control's position plays no part; the port is asked to draw its open pages.
      GetMonsterDictionaryPort().DrawOpenPages();
      return;
    case kChatRoomNameText:
      return DrawChatRoomName(control);
    case kChatRoomTooltip:
      return DrawChatRoomTooltip(control);
    default:
      return;
  }
}

void SmallDialogTexts::Register(StaticCaseTable& table) {
  for (const FixedText& t : kFixedTexts) table.draws.Register(t.id, *this);
  // An id registered here that has neither a fixed text nor a case falls to Draw's default and
  // draws nothing.
  for (uint32_t id :
       std::initializer_list<uint32_t>{70398u, 70477u, 70478u, kPanicMessagePrompt,
                                       kSelectBoxCaption, kMonsterDictionaryPage, 10025u, 10041u})
    table.draws.Register(id, *this);
  table.RegisterDraws(kFreeWarpFirstLine, kFreeWarpLastLine, *this);
  table.RegisterDraws(50508, 50511, *this);
}

}  // namespace vaelmoor
