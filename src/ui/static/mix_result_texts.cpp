/*
 * Draws the texts of three different windows, chosen by control id: the mix result cells, the
 * pocket table's title and the login messages. Mix texts come from a fixed record in the shared
 * static content state, the title from the item database, and the login messages from the control
 * itself.
 */
#include "ui/static/mix_result_texts.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/item_database.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_static.h"
#include "gui/item_processing_ids.h"
#include "gui/pocket_table_ids.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// Ties a control id to an index into the shared mix result texts and to a colour.
struct MixCell {
  uint32_t id;
  size_t text;
  uint32_t colour;
};

// The text index is row * 2 plus 1 for the right column, so row 2 right reads text 5.
constexpr std::array<MixCell, 8> kMixCells = {{{kHighMixResultRow0Left, 0, 0xFFFFFFFFu},
                                               {kHighMixResultRow0Right, 1, 0xFFFF0000u},
                                               {kHighMixResultRow1Left, 2, 0xFFFFFFFFu},
                                               {kHighMixResultRow1Right, 3, 0xFFFF0000u},
                                               {kHighMixResultRow2Left, 4, 0xFFFFFFFFu},
                                               {kHighMixResultRow2Right, 5, 0xFFFF0000u},
                                               {kHighMixResultRow3Left, 6, 0xFFFFFFFFu},
                                               {kHighMixResultRow3Right, 7, 0xFFFF0000u}}};

// A text of the fixed record up to its terminator; one without a terminator ends at the record.
std::u16string_view FixedText(const std::array<char16_t, 20>& text) {
  const std::u16string_view all(text.data(), text.size());
  // Without a terminator find returns npos, and substr then keeps all 20 units instead of reading
  // past the array.
  return all.substr(0, all.find(u'\0'));
}

void DrawMixText(const CGUIStatic& control, const MixCell& cell) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  const std::u16string_view text = FixedText(GetStaticContentState().MixResultTexts[cell.text]);
  DrawStaticTextEx(p.x, p.y, static_cast<float>(control.width), 15.0f, text, 0x1001, cell.colour);
  SelectStaticFont(0);
}

void DrawPocketTableTitle(const CGUIStatic& control) {
  SelectStaticFont(0);
  // The name is looked up on each draw, so the title follows the shown item; a null name becomes
  // an empty text.
  const char16_t* name = GetItemDatabase().GetItemName(GetGiftPocketPort().ShownPocketItem());
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y - 2, name != nullptr ? std::u16string_view(name) : std::u16string_view(),
                 0x1001, 0xFFFFFF32u);
}

void DrawLoginMessage(const CGUIStatic& control) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x, p.y, 280.0f, 15.0f, control.text, 0x1, 0xFFFFFFFFu, 1.1f);
}

}  // namespace

// The title and login ids are handled before the cell search; an id that matches no cell draws
// nothing.
void MixResultTexts::Draw(CGUIStatic& control) {
  if (control.id == kPocketTableTitle) return DrawPocketTableTitle(control);
  if (control.id == 18667 || control.id == 18668) return DrawLoginMessage(control);
  for (const MixCell& cell : kMixCells)
    if (cell.id == control.id) return DrawMixText(control, cell);
}

void MixResultTexts::Register(StaticCaseTable& table) {
  table.RegisterDraws(kHighMixResultFirstText, kHighMixResultLastText, *this);
  // The title is registered by number but tested in Draw as kPocketTableTitle, so the two must
  // stay equal or the title would fall through to the cell search.
  for (uint32_t id : {18667u, 18668u, 19039u}) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
