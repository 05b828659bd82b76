#include "platform/window_input.h"

#include <cstdlib>

#include "platform/virtual_keys.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

uint32_t ButtonFlag(int32_t button) {
  switch (button) {
    case kButtonLeft:
      return MK_LBUTTON;
    case kButtonRight:
      return MK_RBUTTON;
    case kButtonMiddle:
      return MK_MBUTTON;
  }
  return 0;
}

uint32_t ButtonMessage(int32_t button, int which) {  // which: 0 down, 1 up, 2 double click
  switch (button) {
    case kButtonLeft:
      return WM_LBUTTONDOWN + which;
    case kButtonRight:
      return WM_RBUTTONDOWN + which;
    case kButtonMiddle:
      return WM_MBUTTONDOWN + which;
  }
  return 0;
}

// Key messages' lParam: repeat count 1, scan code, extended bit, Alt context bit, previous
// state and transition bits, as a Windows 32-bit LPARAM.
int64_t KeyLParam(const WindowInputEvent& e, bool down, bool alt_context) {
  uint32_t v = 1u | ((e.scan & 0xFFu) << 16);
  if (e.extended) v |= 1u << 24;
  if (alt_context) v |= 1u << 29;
  if (!down || e.repeat) v |= 1u << 30;
  if (!down) v |= 1u << 31;
  return static_cast<int32_t>(v);
}

void Push(std::vector<WindowMessage>& out, uint32_t message, uint64_t wparam, int64_t lparam) {
  out.push_back(WindowMessage{message, wparam, lparam});
}

}  // namespace

uint64_t WindowMessageTranslator::MouseKeyFlags(uint32_t modifiers) const {
  uint64_t flags = buttons_;
  if (modifiers & kModShift) flags |= MK_SHIFT;
  if (modifiers & kModControl) flags |= MK_CONTROL;
  return flags;
}

void WindowMessageTranslator::Button(const WindowInputEvent& e, bool down,
                                     std::vector<WindowMessage>& out) {
  const uint32_t flag = ButtonFlag(e.button);
  if (flag == 0) return;
  if (!down) {
    buttons_ &= ~flag;
    Push(out, ButtonMessage(e.button, 1), MouseKeyFlags(e.modifiers), MakeLParam(e.x, e.y));
    return;
  }
  buttons_ |= flag;
  const bool double_click = click_button_ == e.button && e.time_ms - click_time_ < kDoubleClickMs &&
                            std::abs(e.x - click_x_) <= kDoubleClickBox / 2 &&
                            std::abs(e.y - click_y_) <= kDoubleClickBox / 2;
  if (double_click) {
    // The double click replaces the press; a third press starts over.
    click_button_ = 0;
    Push(out, ButtonMessage(e.button, 2), MouseKeyFlags(e.modifiers), MakeLParam(e.x, e.y));
    return;
  }
  click_button_ = e.button;
  click_time_ = e.time_ms;
  click_x_ = e.x;
  click_y_ = e.y;
  Push(out, ButtonMessage(e.button, 0), MouseKeyFlags(e.modifiers), MakeLParam(e.x, e.y));
}

void WindowMessageTranslator::Key(const WindowInputEvent& e, bool down,
                                  std::vector<WindowMessage>& out) {
  const bool is_alt = e.vk == VK_MENU;
  if (is_alt) alt_down_ = down;
  const bool alt_held = (e.modifiers & kModAlt) != 0 || alt_down_;
  const bool control = (e.modifiers & kModControl) != 0;
  // Windows sends the system variants for Alt itself, keys under Alt (without Ctrl) and F10.
  const bool system = is_alt || e.vk == VK_F10 || (alt_held && !control);
  const bool alt_context = down ? (alt_held && !control) : (alt_held && !control && !is_alt);
  const uint32_t message =
      system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  Push(out, message, e.vk, KeyLParam(e, down, alt_context));
  if (!down || system) return;
  // TranslateMessage's characters for keys that text input does not report.
  uint32_t ch = 0;
  if (e.vk == VK_RETURN || e.vk == VK_BACK || e.vk == VK_TAB || e.vk == VK_ESCAPE) ch = e.vk;
  if (control && !alt_held && e.vk >= 'A' && e.vk <= 'Z') ch = e.vk - 'A' + 1;
  if (ch != 0) Push(out, WM_CHAR, ch, KeyLParam(e, true, false));
}

void WindowMessageTranslator::Translate(const WindowInputEvent& e,
                                        std::vector<WindowMessage>& out) {
  using Kind = WindowInputEvent::Kind;
  switch (e.kind) {
    case Kind::kMouseMove:
    case Kind::kButtonDown:
    case Kind::kButtonUp:
    case Kind::kKeyDown:
    case Kind::kKeyUp:
      modifiers_ = e.modifiers;
      break;
    case Kind::kFocusLost:
      modifiers_ = 0;
      break;
    default:
      break;
  }
  switch (e.kind) {
    case Kind::kMouseMove:
      Push(out, WM_MOUSEMOVE, MouseKeyFlags(e.modifiers), MakeLParam(e.x, e.y));
      break;
    case Kind::kButtonDown:
      Button(e, true, out);
      break;
    case Kind::kButtonUp:
      Button(e, false, out);
      break;
    case Kind::kWheel: {
      // One message per event, its delta 120 a notch; lParam holds screen coordinates.
      const int32_t delta = e.wheel * WHEEL_DELTA;
      if (delta == 0) break;
      Push(out, WM_MOUSEWHEEL,
           MakeWParam(static_cast<uint32_t>(MouseKeyFlags(e.modifiers)),
                      static_cast<uint32_t>(static_cast<uint16_t>(delta))),
           MakeLParam(e.x + window_x_, e.y + window_y_));
      break;
    }
    case Kind::kKeyDown:
      Key(e, true, out);
      break;
    case Kind::kKeyUp:
      Key(e, false, out);
      break;
    case Kind::kText:
      if (composing_) {
        result_ = e.text;
        composition_.clear();
        cursor_ = 0;
        composing_ = false;
        const uint64_t last = e.text.empty() ? 0 : e.text.back();
        Push(out, WM_IME_COMPOSITION, last, GCS_RESULTSTR);
        Push(out, WM_IME_ENDCOMPOSITION, 0, 0);
      } else {
        for (char16_t unit : e.text) Push(out, WM_CHAR, unit, 1);
      }
      break;
    case Kind::kTextEditing:
      if (e.text.empty()) {
        if (!composing_) break;
        composition_.clear();
        cursor_ = 0;
        composing_ = false;
        Push(out, WM_IME_COMPOSITION, 0, 0);
        Push(out, WM_IME_ENDCOMPOSITION, 0, 0);
        break;
      }
      if (!composing_) {
        composing_ = true;
        result_.clear();
        Push(out, WM_IME_STARTCOMPOSITION, 0, 0);
      }
      composition_ = e.text;
      cursor_ = e.cursor < 0 ? 0
                : e.cursor > static_cast<int32_t>(e.text.size())
                    ? static_cast<int32_t>(e.text.size())
                    : e.cursor;
      Push(out, WM_IME_COMPOSITION, e.text.back(), GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS);
      break;
    case Kind::kMoved:
      set_window_position(e.x, e.y);
      Push(out, WM_MOVE, 0, MakeLParam(e.x, e.y));
      break;
    case Kind::kResized:
    case Kind::kRestored:
      Push(out, WM_SIZE, SIZE_RESTORED, MakeLParam(e.x, e.y));
      break;
    case Kind::kMinimized:
      Push(out, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case Kind::kFocusGained:
      Push(out, WM_ACTIVATEAPP, 1, 0);
      Push(out, WM_ACTIVATE, WA_ACTIVE, 0);
      Push(out, WM_SETFOCUS, 0, 0);
      break;
    case Kind::kFocusLost:
      // Keys and buttons held while the focus leaves are never seen released here.
      buttons_ = 0;
      alt_down_ = false;
      click_button_ = 0;
      Push(out, WM_ACTIVATE, WA_INACTIVE, 0);
      Push(out, WM_ACTIVATEAPP, 0, 0);
      Push(out, WM_KILLFOCUS, 0, 0);
      break;
    case Kind::kClose:
      Push(out, WM_CLOSE, 0, 0);
      break;
  }
}

}  // namespace vaelmoor
