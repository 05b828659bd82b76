/*
 * Draws one string-table text for a whole range of controls; the control gives only the position,
 * and its own text is not read.
 */
#include "ui/static/message_box_cases.h"

#include "gui/gui_static.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

void MessageBoxCases::Draw(CGUIStatic& control) {
  CTextRenderer* r = StaticTextRenderer();
  // The renderer is called directly below, so without one nothing is drawn.
  if (r == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  r->DrawTextEx(p.x, p.y + 2, 168.0f, 14.0f, StringText(1140067), 0x1, 1.0f, 0xFFFFFFFFu, true,
                false, false);
}

void MessageBoxCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kJewelExchangeFirstText, kJewelExchangeLastText, *this);
}

}  // namespace vaelmoor
