/*
 * Draws the control's own text in white with font slot 0, reading no other state; Register ties it
 * to the channel label alone.
 */
#include "ui/static/minimap_caption_case.h"

#include "gui/gui_static.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

void MinimapCaptionCase::Draw(CGUIStatic& control) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y - 1, control.text, 0x10001, 0xFFFFFFFFu);
}

void MinimapCaptionCase::Register(StaticCaseTable& table) {
  table.draws.Register(kMinimapChannelLabel, *this);
}

}  // namespace vaelmoor
