/*
 * Turns raw mouse messages into hover, press and click for a push button, and draws its sprite and
 * caption from those states. A press sets the pressed flag, and a release over the same button
 * runs the release action and then sends the click to the dialog. Button-specific behaviour is
 * tried first through the press, release and special drawing helpers; the general path runs when
 * they decline. Hover state and the chat resize accumulator are shared with other controls.
 */
#include "gui/gui_button.h"

#include <string>
#include <string_view>

#include "gui/auction_ids.h"
#include "gui/button_actions.h"
#include "gui/button_drawing.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/event_league_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/menu_ids.h"
#include "gui/user_info_ids.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kGreen = 0xFF32FF00;

// The caption without its colour markup: every "{0x..}" and "{EN..}" tag and any other '}'.
std::u16string StripCaptionMarkup(std::u16string_view text) {
  // "{0xFF00FF00}Go}" gives "Go": the tag is skipped up to and including its '}', and the stray
  // '}' is dropped. A '{' that opens neither kind of tag stays, and a tag that is never closed
  // swallows the rest of the text.
  std::u16string out;
  bool skipping = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (skipping) {
      if (c == u'}') skipping = false;
      continue;
    }
    if (c == u'{' && i + 2 < text.size() &&
        ((text[i + 1] == u'0' && text[i + 2] == u'x') ||
         (text[i + 1] == u'E' && text[i + 2] == u'N'))) {
      skipping = true;
      continue;
    }
    if (c == u'}') continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace

CGUIButton::CGUIButton(CGUIDialog* owner) : CGUIStatic(owner) {
  type = kGuiButton;
  frameIndex = 0;
}

CGUIButton::~CGUIButton() = default;

void CGUIButton::OnMouseLeave() {
  mouseOver = 0;
  pressed = 0;
  // The hover pointer is shared and is cleared here whichever control it names.
  GUIHoverControl = nullptr;
  MenuButtonHovered = 0;
}

bool CGUIButton::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

bool CGUIButton::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                             int64_t lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      // Clears the focus flag of whichever control is recorded as hovered, before this button
      // decides whether the pointer is over it.
      if (GUIHoverControl != nullptr) GUIHoverControl->focus = 0;
      const bool inside = ContainsPoint(px, py);
      // While the chat resize drag runs, the pointer may leave the button without ending the
      // press; otherwise leaving cancels it, so a later release raises no click.
      if (!inside && !ChatResizeDragActive) {
        pressed = 0;
        frameIndex = 0;
        MenuButtonHovered = 0;
        OnMouseLeave();
        return false;
      }
      if (!pressed && !ChatResizeDragActive) {
        OnMouseEnter();
        if (id == kMenuSoulShopButton) MenuButtonHovered = 1;
        return true;
      }
      // Pressed, or the chat resize drag: the resize handle's step belongs to its press action.
      if (id == kChatSizeHandle) ChatResizeStep(*this);
      return false;
    }
    case WM_LBUTTONDOWN:
      // Reset before the hit test, so a press or release elsewhere also starts the next resize
      // from zero.
      ChatResizeAccumulator = 0;
      if (!ContainsPoint(px, py)) return false;
      pressed = 1;
      if (!focus && dialog != nullptr) dialog->RequestFocus(this);
      // A press action that returns true has dealt with the press itself; the button still counts
      // as pressed unless the action changed that.
      if (ButtonPressAction(*this)) return true;
      frameIndex = 2;
      return true;
    case WM_LBUTTONUP: {
      ChatResizeAccumulator = 0;
      if (!pressed) return false;
      pressed = 0;
      // Released elsewhere: the message is taken, because the press began here, but no click is
      // sent.
      if (!ContainsPoint(px, py)) return true;
      OnMouseEnter();
      bool raiseEvent = true;
      // The event is held back only when the action returns true and also clears raiseEvent;
      // returning true alone still lets the click go out.
      if (ButtonReleaseAction(*this, wParam, lParam, &raiseEvent) && !raiseEvent) return true;
      // A release action may have removed this very button: it then reports nothing.
      if (dialog == nullptr || dialog->GetControl(id, type) != this) return true;
      if (dialog->id == kUserInfoDialogId && dialog->visible && UserInfoCompanionDialog != nullptr)
        UserInfoCompanionDialog->SetVisible(0);
      if (dialog != nullptr) dialog->SendEvent(kGuiEventClicked, 1, this);
      return true;
    }
    default:
      // The double click (0x0203) is not a press: the release after it raises nothing.
      return false;
  }
}

void CGUIButton::Render() {
  if (dialog == nullptr || (sprite == nullptr && text[0] == 0)) return;
  if (RenderSpecialButton(*this)) return;
  RenderGeneral();
}

void CGUIButton::RenderGeneral() {
  const int32_t px = dialog->x + x;
  const int32_t py = dialog->y + y;
  if (sprite != nullptr) {
    // Pressed wins over hover, and the frame is worked out afresh on each draw, replacing what the
    // mouse handling stored.
    frameIndex = pressed ? 2 : (mouseOver ? 1 : 0);
    if (id == 29004 &&
        (IsDialogVisible(kAuctionBuyDialogId) || IsDialogVisible(kAuctionSellDialogId) ||
         IsDialogVisible(kAuctionSearchDialogId)))
      frameIndex = 0;
    sprite->DrawFrame(static_cast<int32_t>(frameIndex), px, py);
  }
  // The sprite is already drawn at this point; in a dialog narrower than 666 these slots go
  // without their caption.
  if (id >= kChatRoomSlotFirst && id <= kChatRoomSlotLast && dialog->width < 666) return;
  if (text[0] == 0) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;

  // Width at which the caption wraps. In a dialog 400 wide it is 240, or 350 while the donate
  // stone dialog is visible; the ids listed below get 310 in either case.
  int32_t w = IsDialogVisible(kDonateStoneDialogId) ? dialog->width - 50 : dialog->width - 160;
  if (id == 49311 || id == 49312 || id == 49388 || id == 49389 || id == 49397 || id == 49398)
    w = dialog->width - 90;

  const std::u16string_view caption(text);
  uint32_t colour = kGreen;
  int32_t textY = py + 1;
  bool tagColours = true;
  if (pressed) {
    colour = kYellow;
    tagColours = false;
  } else if (mouseOver) {
    colour = kYellow;
    textY = py;
    tagColours = false;
  }
  uint32_t flags = TextDrawFlags::kDraw | TextDrawFlags::kOutline;
  // These two keep the colours of their tags even while hovered or pressed.
  if (id == 14901 || id == 14902) tagColours = true;
  if (id == 14905) {
    flags = TextDrawFlags::kDraw;
    colour = 0xFFB4B4B4;
    textY = py + 1;
    tagColours = true;
  }
  renderer->DrawTextEx(px, textY, static_cast<float>(w) + 6.0f, 15.0f, caption, flags, 1.0f, colour,
                       tagColours, false, false);
  renderer->Flush();

  // The underline belongs to hover and press, and 14905 never has one.
  if (id == 14905 || !(pressed || mouseOver)) return;
  jSprite* fill = GetGuiServices().fillSprite;
  jSpriteFrame* frame = SpriteSet::GetFrame(fill, 0);
  if (frame == nullptr || !frame->image) return;
  // Measured without markup, since tags take no room on screen and would make the underline too
  // long.
  const int32_t plainWidth = renderer->GetTextWidth(StripCaptionMarkup(caption));
  const int32_t wrapped = renderer->CountWrappedLines(caption, w, 15, 1.0f, nullptr, false);
  if (wrapped <= 15) {
    frame->image->DrawRegion(px, py + 14, plainWidth, 1, 1, kYellow, 0.0f, 0.0f);
    return;
  }
  // The wrapped value counts 15 per line, so 45 means three lines. With w 200 and a plain width of
  // 500, the bars are 200, 200 and 100 wide.
  const int32_t lines = wrapped / 15;
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t barWidth = i + 1 < lines ? w : plainWidth - (lines - 1) * w;
    frame->image->DrawRegion(px, py + 13 + 15 * i, barWidth, 1, 1, kYellow, 0.0f, 0.0f);
  }
}

}  // namespace vaelmoor
