/*
 * Draws the trade's four statics. A name is printed from the control's own text, while a money
 * figure is read from the own state at each draw, so it follows the offer without the control
 * being updated. With no own state the names still draw and the money does not.
 */
#include "ui/trade/trade_figures.h"

#include "gui/gui_static.h"
#include "gui/shop_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

void TradeFigures::Draw(CGUIStatic& control) {
  if (control.id == kTradeOwnName || control.id == kTradeOtherName) {
    SelectStaticFont(0);
    const ScreenPoint p = ControlPoint(control);
    DrawStaticText(p.x, p.y, control.text, 0x11001, 0xFFFFC800u);
    return;
  }
  const MyInfoState* s = OwnState();
  if (s == nullptr) return;
  // Each offer is shown as the 32-bit amount the trade messages carry.
  if (control.id == kTradeOwnMoney)
    DrawMoneyFigure(control, static_cast<int32_t>(s->Trade().tradeMoneyA));
  else if (control.id == kTradeOtherMoney)
    DrawMoneyFigure(control, static_cast<int32_t>(s->Trade().tradeMoneyB));
}

void TradeFigures::Register(StaticCaseTable& table) {
  // The two ids are the ends of a range, so 25001 to 25004 all reach Draw.
  table.RegisterDraws(kTradeOwnName, kTradeOtherMoney, *this);
}

}  // namespace vaelmoor
