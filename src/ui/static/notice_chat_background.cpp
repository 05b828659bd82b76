/*
 * Draws the notice window's fold tab and panel and the chat dialog's background and bottom strip,
 * one static control per call. Draw picks a helper by control id, and Register puts the object in
 * the draw table under four ids. The helpers keep state between frames in StaticContentState: the
 * tab consumes a pending fold request from it, and the chat background stores its fading alpha
 * there. Both change that state while drawing, so a frame in which the control is not drawn
 * neither folds nor fades.
 */
#include "ui/static/notice_chat_background.h"

#include <algorithm>

#include "core/screen_size.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/chat_window.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {
namespace notice_chat {

constexpr int32_t kFullAlpha = 180;

// Tab and panel count as one hover area, so moving the mouse from one to the other keeps both lit.
bool NoticeHovered() {
  const CGUIControl* hovered = GUIHoverControl;
  return hovered != nullptr &&
         (hovered->id == kGameInfoTabFoldTab || hovered->id == kGameInfoTabPanel);
}

// The tab starts with alpha 0 and becomes opaque while it is hovered, dragged or the panel is
// folded away.
void DrawTab(CGUIStatic& tab) {
  uint32_t colour = 0x00FFFFFFu;
  if (GUIDialog19400Dragging != 0 || NoticeHovered()) colour = 0xFFFFFFFFu;
  CGUIControl* panel =
      tab.dialog != nullptr ? tab.dialog->GetControl(kGameInfoTabPanel, kGuiStatic) : nullptr;
  StaticContentState& ui = GetStaticContentState();
  // The request is handled before the sprite check, so folding works without a tab image, and it
  // is cleared even when the panel is not found.
  if (ui.NoticeTabToggleRequest != 0) {
    if (panel != nullptr) panel->visible = panel->visible != 0 ? 0 : 1;
    ui.NoticeTabToggleRequest = 0;
  }
  // Tested after the toggle so that the frame that folds the panel already shows the tab, the one
  // thing left to unfold it with.
  if (panel == nullptr || panel->visible == 0) colour = 0xFFFFFFFFu;
  if (tab.sprite == nullptr) return;
  const ScreenPoint p = ControlPoint(tab);
  tab.sprite->DrawFrameEx(0, p.x, p.y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawNoticeLines(const CGUIStatic& panel) {
  CTextRenderer* r = StaticTextRenderer();
  const CGUIDialog* d = panel.dialog;
  SelectStaticFont(0);
  if (r == nullptr || d == nullptr) return;
  const int32_t h = r->GetFontHeight();
  // Lines stack upwards from just under the panel. With a font height of 12, slot 0 starts at y0 -
  // 73 and slot 5 at y0 - 13.
  const int32_t y0 = d->y + panel.y + panel.height + 5;
  const CNoticeLines& lines = MainNoticeLines;
  for (int32_t i = 0; i < CNoticeLines::kSlots; ++i) {
    if (lines.GetLineLife(i) <= 0) continue;
    // Markup is off in the one frame the line's alpha is exactly 50.
    const bool markup = lines.GetLineAlpha(i) != 50;
    r->DrawTextEx(d->x + 10, y0 - 1 + (i - 6) * h, static_cast<float>(d->width - 10),
                  static_cast<float>(h), lines.GetLine(i), 0x10001, 1.0f, lines.GetLineColour(i),
                  markup, false, false);
  }
  r->Flush();
  SelectStaticFont(0);
}

void DrawPanel(CGUIStatic& panel) {
  const CGUIDialog* d = panel.dialog;
  if (d == nullptr) return;
  // Black at alpha 150 while hovered or dragged, otherwise fully transparent.
  const uint32_t colour =
      NoticeHovered() || GUIDialog19400Dragging != 0 ? 0x96000000u : 0x00000000u;
  const CGUIControl* tab = d->GetControl(kGameInfoTabFoldTab, kGuiStatic);
  const int32_t tabHeight = tab != nullptr ? tab->height : 0;
  if (panel.sprite != nullptr) {
    const ScreenPoint p = ControlPoint(panel);
    panel.sprite->DrawFrameStretched(0, p.x, p.y, d->width, d->height - tabHeight, 0, colour);
  }
  // A hidden HUD drops the notice lines but keeps the panel's own shading.
  if (GetStageState().HudHidden != 0) return;
  DrawNoticeLines(panel);
}

void DrawChatBackground(CGUIStatic& background) {
  jSprite* sprite = background.sprite;
  const CGUIDialog* d = background.dialog;
  if (sprite == nullptr || d == nullptr) return;
  StaticContentState& ui = GetStaticContentState();
  // One fade step per drawn frame, so the fade speed follows the frame rate.
  ui.ChatBackgroundAlpha =
      NextChatBackgroundAlpha(ui.ChatBackgroundAlpha, GetUiState().ChatShowFlag != 0);
  // The cast comes before the shift because 180 << 24 does not fit a signed 32-bit value; full
  // alpha gives 0xB4FFFFFF.
  const uint32_t colour = static_cast<uint32_t>(ui.ChatBackgroundAlpha) << 24 | 0xFFFFFFu;
  const auto* list = dynamic_cast<const CGUIListBox*>(d->GetControl(kChatList, kGuiListBox));
  // The height follows the list's visible rows: 8 rows make 20 heights of frame 0, and a missing
  // list leaves 12.
  const int32_t rows = list != nullptr ? list->scrollBar.pageSize : 0;
  const ScreenPoint p = ControlPoint(background);
  sprite->DrawFrameStretched(0, p.x, p.y, background.width, FrameHeight(sprite, 0) * (rows + 12), 1,
                             colour);
  sprite->DrawFrameEx(1, d->x, p.y - 6, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  const CGUIControl* strip = d->GetControl(kChatInputBack, kGuiStatic);
  const int32_t stripHeight = strip != nullptr ? strip->height : 0;
  // The bottom edge is placed from the screen height, not from the control, and sits 2 pixels
  // above the input strip.
  sprite->DrawFrameEx(2, d->x, GetScreenHeight() - 2 - stripHeight, 1, 1.0f, 0.0f, colour, 0.0f,
                      0.0f);
}

void DrawChatStrip(CGUIStatic& strip) {
  if (strip.sprite == nullptr) return;
  const ScreenPoint p = ControlPoint(strip);
  strip.sprite->DrawFrame(static_cast<int32_t>(strip.frameIndex), p.x, p.y);
  // Frame 1 is left out while some control has the focus and ChatFocusByHandler is set; both
  // conditions are needed.
  if (GUIFocusControl != nullptr && GetStaticContentState().ChatFocusByHandler != 0) return;
  SelectStaticFont(0);
  CTextRenderer* r = StaticTextRenderer();
  const int32_t fontHeight = r != nullptr ? r->GetFontHeight() : 0;
  strip.sprite->DrawFrame(1, p.x + 84, p.y + fontHeight - 11);
}

}  // namespace notice_chat
}  // namespace

// The clamp catches steps that overshoot: 178 plus 5 gives 183 and is held at 180.
int32_t NextChatBackgroundAlpha(int32_t alpha, bool chatShown) {
  using notice_chat::kFullAlpha;
  if (chatShown) return kFullAlpha;
  return std::clamp(alpha + ChatFadeStep(alpha, kFullAlpha), 0, kFullAlpha);
}

void NoticeChatBackground::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kGameInfoTabFoldTab:
      return notice_chat::DrawTab(control);
    case kGameInfoTabPanel:
      return notice_chat::DrawPanel(control);
    case kChatListFrame:
      return notice_chat::DrawChatBackground(control);
    default:
      return notice_chat::DrawChatStrip(control);  // 20009
  }
}

// These ids must match the cases in Draw, since an id added here without a case is drawn as the
// chat strip.
void NoticeChatBackground::Register(StaticCaseTable& table) {
  for (uint32_t id : {19401u, 19403u, 20009u, 20010u}) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
