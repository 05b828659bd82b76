#pragma once

// Turns the window system's input (already freed of SDL types) into the client's window
// messages with the Windows meanings: mouse messages with MK_ flags and client coordinates,
// double clicks synthesised from presses, the wheel delta in the high word of wParam, key
// messages with Windows lParam bits, characters, IME composition, moves, sizes, activation.
// One translator belongs to one window and is used on the main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_queue.h"

namespace vaelmoor {

// Modifier bits of WindowInputEvent::modifiers.
inline constexpr uint32_t kModShift = 1;
inline constexpr uint32_t kModControl = 2;
inline constexpr uint32_t kModAlt = 4;

// Mouse buttons as WindowInputEvent::button.
inline constexpr int32_t kButtonLeft = 1;
inline constexpr int32_t kButtonMiddle = 2;
inline constexpr int32_t kButtonRight = 3;

struct WindowInputEvent {
  enum class Kind {
    kMouseMove,    // x, y client position
    kButtonDown,   // button, x, y
    kButtonUp,     // button, x, y
    kWheel,        // wheel notches (positive away from the user), x, y
    kKeyDown,      // vk, scan, extended, repeat
    kKeyUp,        // vk, scan, extended
    kText,         // text: committed characters
    kTextEditing,  // text: the composition so far (empty ends it), cursor
    kMoved,        // x, y: client area's screen position
    kResized,      // x, y: new client size
    kMinimized,
    kRestored,  // x, y: client size
    kFocusGained,
    kFocusLost,
    kClose,
  };
  Kind kind = Kind::kMouseMove;
  uint32_t time_ms = 0;  // the event's tick time
  int32_t x = 0;
  int32_t y = 0;
  int32_t button = 0;
  int32_t wheel = 0;
  uint32_t vk = 0;    // Windows virtual-key code
  uint32_t scan = 0;  // PC set-1 scan code
  bool extended = false;
  bool repeat = false;
  uint32_t modifiers = 0;  // kMod* bits held at the time of the event
  std::u16string text;
  int32_t cursor = 0;  // composition cursor, in UTF-16 units
};

// GCS_ bits of WM_IME_COMPOSITION's lParam.
inline constexpr uint32_t GCS_COMPSTR = 0x0008;
inline constexpr uint32_t GCS_COMPATTR = 0x0010;
inline constexpr uint32_t GCS_CURSORPOS = 0x0080;
inline constexpr uint32_t GCS_RESULTSTR = 0x0800;

// Windows double-click rules: a second press of the same button less than this many ms after
// the first and at most half the box away in each direction.
inline constexpr uint32_t kDoubleClickMs = 500;
inline constexpr int32_t kDoubleClickBox = 4;

class WindowMessageTranslator {
 public:
  // Appends the messages for one event, in the order Windows would deliver them.
  void Translate(const WindowInputEvent& event, std::vector<WindowMessage>& out);

  // The client area's screen position, for the wheel's screen coordinates.
  void set_window_position(int32_t x, int32_t y) {
    window_x_ = x;
    window_y_ = y;
  }

  // What the input method holds now (ImmGetCompositionString's answers).
  const std::u16string& composition() const { return composition_; }
  int32_t composition_cursor() const { return cursor_; }
  const std::u16string& result() const { return result_; }
  bool composing() const { return composing_; }
  // The kMod* bits of the last key or mouse event (GetKeyState's view of the modifiers).
  uint32_t modifiers() const { return modifiers_; }

 private:
  uint64_t MouseKeyFlags(uint32_t modifiers) const;
  void Key(const WindowInputEvent& e, bool down, std::vector<WindowMessage>& out);
  void Button(const WindowInputEvent& e, bool down, std::vector<WindowMessage>& out);

  uint32_t buttons_ = 0;  // MK_ bits of the buttons held
  bool alt_down_ = false;
  int32_t window_x_ = 0;
  int32_t window_y_ = 0;
  // The press that may become the first half of a double click.
  int32_t click_button_ = 0;
  uint32_t click_time_ = 0;
  int32_t click_x_ = 0;
  int32_t click_y_ = 0;
  std::u16string composition_;
  std::u16string result_;
  int32_t cursor_ = 0;
  bool composing_ = false;
  uint32_t modifiers_ = 0;
};

}  // namespace vaelmoor
