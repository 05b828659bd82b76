/*
 * Draws money amounts, the two trade names, the stat points left and a caption for the statics it
 * is registered for. Draw first serves the ids that only show the control's own text, then fetches
 * the own state for the amounts and returns without drawing when there is none.
 */
#include "ui/static/storage_trade_figures.h"

#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

void DrawMoney(CGUIStatic& control, int64_t amount) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  const std::u16string text = FormatNumberWithCommas(amount).substr(0, 127);
  // The width is measured first so that the text ends 3 px inside the right edge: a 120 px control
  // with 40 px of text starts at 120 - 40 - 3 = 77.
  const int32_t w = r->GetTextWidth(text);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + control.width - w - 3, p.y + 3, text, 0x1, CodeByAmountThreshold(amount));
}

void DrawOwnText(CGUIStatic& control, uint32_t flags, uint32_t colour) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, flags, colour);
}

}  // namespace

void StorageTradeFigures::Draw(CGUIStatic& control) {
  switch (control.id) {
    case 25001:
    case 25002:
      SelectStaticFont(0);
      return DrawOwnText(control, 0x11001, 0xFFFFC800u);
    case 29207:
      return DrawOwnText(control, 0x10001, 0xFFFFFFFFu);
    default:
      break;
  }
  MyInfoState* s = OwnState();
  if (s == nullptr) return;
  switch (control.id) {
    case 24006:
      SelectStaticFont(0);
      DrawMoney(control, s->Pockets().storedMoney);
      SelectStaticFont(1);
      return;
    case 25003:
      // Trade sums are narrowed to int32_t, the width of the count that SendTradeOffer sends,
      // while the stored money above keeps its 64 bits.
      return DrawMoney(control, static_cast<int32_t>(s->Trade().tradeMoneyA));
    case 25004:
      return DrawMoney(control, static_cast<int32_t>(s->Trade().tradeMoneyB));
    case 24331: {
      SelectStaticFont(0);
      char16_t text[16] = {};
      FormatToBufferW(text, 16, u"%d", static_cast<int16_t>(s->Stats().statPoints));
      // The control takes the text before DrawOwnText, which draws from control.text and not from
      // the local buffer.
      control.SetTextNoResize(text);
      return DrawOwnText(control, 0x1, 0xFFFFFFFFu);
    }
    default:
      return;
  }
}

void StorageTradeFigures::Register(StaticCaseTable& table) {
  for (uint32_t id : {24006u, 24331u, 29207u}) table.draws.Register(id, *this);
  // Registers the whole id range from 25001 to 25004, the two names and the two amounts, in one
  // call.
  table.RegisterDraws(25001, 25004, *this);
}

}  // namespace vaelmoor
