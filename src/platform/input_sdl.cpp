// Real keyboard and gamepad over SDL: the keyboard state mapped to DirectInput key codes, and
// the first attached joystick with its raw button order (as DirectInput numbers them).

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/backend.h"
#include "platform/input_devices.h"
#include "platform/input_headless.h"
#include "platform/input_keys.h"

namespace vaelmoor {
namespace {

struct ScancodeToDik {
  SDL_Scancode scancode;
  uint8_t dik;
};

// Scancodes name key positions, not the letters of the current layout, and so do the DirectInput
// codes they map to. GetState walks this whole table on each read, so a key without a row here is
// never reported, even when its press was latched.
constexpr ScancodeToDik kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, DIK_1},
    {SDL_SCANCODE_2, DIK_2},
    {SDL_SCANCODE_3, DIK_3},
    {SDL_SCANCODE_4, DIK_4},
    {SDL_SCANCODE_5, DIK_5},
    {SDL_SCANCODE_6, DIK_6},
    {SDL_SCANCODE_7, DIK_7},
    {SDL_SCANCODE_8, DIK_8},
    {SDL_SCANCODE_9, DIK_9},
    {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},
    {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q},
    {SDL_SCANCODE_W, DIK_W},
    {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_R, DIK_R},
    {SDL_SCANCODE_T, DIK_T},
    {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_U, DIK_U},
    {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A},
    {SDL_SCANCODE_S, DIK_S},
    {SDL_SCANCODE_D, DIK_D},
    {SDL_SCANCODE_F, DIK_F},
    {SDL_SCANCODE_G, DIK_G},
    {SDL_SCANCODE_H, DIK_H},
    {SDL_SCANCODE_J, DIK_J},
    {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_Z, DIK_Z},
    {SDL_SCANCODE_X, DIK_X},
    {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_V, DIK_V},
    {SDL_SCANCODE_B, DIK_B},
    {SDL_SCANCODE_N, DIK_N},
    {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, DIK_F1},
    {SDL_SCANCODE_F2, DIK_F2},
    {SDL_SCANCODE_F3, DIK_F3},
    {SDL_SCANCODE_F4, DIK_F4},
    {SDL_SCANCODE_F5, DIK_F5},
    {SDL_SCANCODE_F6, DIK_F6},
    {SDL_SCANCODE_F7, DIK_F7},
    {SDL_SCANCODE_F8, DIK_F8},
    {SDL_SCANCODE_F9, DIK_F9},
    {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7},
    {SDL_SCANCODE_KP_8, DIK_NUMPAD8},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4},
    {SDL_SCANCODE_KP_5, DIK_NUMPAD5},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1},
    {SDL_SCANCODE_KP_2, DIK_NUMPAD2},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102},
    {SDL_SCANCODE_F11, DIK_F11},
    {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, DIK_SYSRQ},
    {SDL_SCANCODE_RALT, DIK_RMENU},
    {SDL_SCANCODE_PAUSE, DIK_PAUSE},
    {SDL_SCANCODE_HOME, DIK_HOME},
    {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},
    {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},
    {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_LGUI, DIK_LWIN},
    {SDL_SCANCODE_RGUI, DIK_RWIN},
    {SDL_SCANCODE_APPLICATION, DIK_APPS},
};

// SDL's keyboard state is the state after the last event pump, which runs once a frame: a tap
// shorter than a frame (down and up in one pump) would never be seen by the poll. Key presses
// are latched as they are queued, so a key pressed since the last read reads down once.
class SdlKeyboard final : public KeyboardDevice {
 public:
  // SDL keeps the raw `this` pointer until the watch is removed, so the object must stay at one
  // address; that is why copying is deleted.
  SdlKeyboard() { SDL_AddEventWatch(&SdlKeyboard::Watch, this); }
  // SDL finds the watch by function and pointer together, so both must equal those given in the
  // constructor. Left registered, it would write into a destroyed object.
  ~SdlKeyboard() override { SDL_DelEventWatch(&SdlKeyboard::Watch, this); }
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  bool SetCooperativeLevel() override { return true; }
  bool Acquire() override { return true; }
  void Unacquire() override {}
  bool Poll() override { return true; }
  // Merges two sources, the keys SDL holds down now and the presses latched by Watch since the
  // last successful read, into DirectInput positions.
  bool GetState(KeyboardState& state) override {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (keys == nullptr) return false;
    // Comes after the null check, so a failed call leaves the caller's state as it was.
    state.fill(0);
    for (const ScancodeToDik& entry : kKeyTable) {
      // `count` is the length of SDL's array, so it is compared before the index is used.
      const bool held = entry.scancode < count && keys[entry.scancode] != 0;
      // A tap that began and ended between two reads has keys 0 and pressed_ 1: it gives 0x80 now
      // and 0 on the next read. A key still held goes on reading down through `held`.
      if (held || pressed_[entry.scancode] != 0) state[entry.dik] = 0x80;
    }
    // Clears every latch, including those of keys outside the table. The early return above skips
    // this, so presses survive a failed read.
    pressed_.fill(0);
    return true;
  }

 private:
  // Static because SDL takes a plain function pointer; `self` is the object given at registration.
  static int Watch(void* self, SDL_Event* event) {
    // Auto-repeat events are left out. Otherwise a held key would be latched again after a read
    // and, once released, would read down one time too many.
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0) {
      const SDL_Scancode code = event->key.keysym.scancode;
      if (code >= 0 && code < SDL_NUM_SCANCODES)
        static_cast<SdlKeyboard*>(self)->pressed_[code] = 1;
    }
    // SDL ignores the result of an event watch, so no event is held back by it.
    return 1;
  }

  std::array<uint8_t, SDL_NUM_SCANCODES> pressed_{};
};

class SdlGamepad final : public GamepadDevice {
 public:
  // Takes over the open joystick, which the destructor closes. This has to happen before
  // SdlInputSystem shuts the joystick subsystem down.
  explicit SdlGamepad(SDL_Joystick* joystick) : joystick_(joystick) {}
  ~SdlGamepad() override { SDL_JoystickClose(joystick_); }

  bool SetCooperativeLevel() override { return true; }
  bool SetAxisRange(int32_t minimum, int32_t maximum) override {
    // An empty or reversed range is refused and the former one kept, because the clamp in Scale
    // needs min_ below max_.
    if (minimum >= maximum) return false;
    min_ = minimum;
    max_ = maximum;
    return true;
  }
  bool Acquire() override { return SDL_JoystickGetAttached(joystick_) == SDL_TRUE; }
  void Unacquire() override {}
  bool Poll() override {
    // Refreshes SDL's joystick data without waiting for an event pump. GetState does no update
    // itself, so call Poll first to get fresh values.
    SDL_JoystickUpdate();
    return SDL_JoystickGetAttached(joystick_) == SDL_TRUE;
  }
  bool GetState(GamepadState& state) override {
    if (SDL_JoystickGetAttached(joystick_) != SDL_TRUE) return false;
    GamepadState next;
    int axes = SDL_JoystickNumAxes(joystick_);
    // A missing axis reads as the middle of the range and not as 0, since in a range such as
    // 0..1000 a 0 would mean fully to one side.
    next.x = axes > 0 ? Scale(SDL_JoystickGetAxis(joystick_, 0)) : Centre();
    next.y = axes > 1 ? Scale(SDL_JoystickGetAxis(joystick_, 1)) : Centre();
    // Buttons past the 32nd are dropped, which keeps the loop inside the array; those the device
    // lacks stay 0 from the initialiser.
    int buttons = std::min(SDL_JoystickNumButtons(joystick_), 32);
    for (int b = 0; b < buttons; ++b) {
      next.buttons[b] = SDL_JoystickGetButton(joystick_, b) != 0 ? 0x80 : 0x00;
    }
    state = next;
    return true;
  }

 private:
  int32_t Centre() const { return min_ + (max_ - min_) / 2; }
  int32_t Scale(Sint16 raw) const {
    // -32768..32767 onto min..max, the centre on the centre.
    int64_t span = static_cast<int64_t>(max_) - min_;
    // With -1000..1000 the span is 2000: raw -32768 gives 0 - 1000 = -1000, raw 32767 gives 2000 -
    // 1000 = 1000, and raw 0 gives 65536000 / 65535 = 1000, less 1000 = 0. The product needs 64
    // bits, as it outgrows 32 once the span passes 32768.
    int64_t v = (static_cast<int64_t>(raw) + 32768) * span / 65535 + min_;
    return static_cast<int32_t>(std::clamp<int64_t>(v, min_, max_));
  }

  SDL_Joystick* joystick_;
  // This range holds until SetAxisRange succeeds.
  int32_t min_ = -1000;
  int32_t max_ = 1000;
};

class SdlInputSystem final : public InputSystem {
 public:
  // A failed joystick start is only remembered: the keyboard still works and CreateGamepad returns
  // null.
  SdlInputSystem() : joystickReady_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}
  ~SdlInputSystem() override {
    // SDL counts the starts of a subsystem, so only a start that succeeded is paired with a quit.
    if (joystickReady_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  std::unique_ptr<KeyboardDevice> CreateKeyboard() override { return CreateSdlKeyboard(); }
  std::unique_ptr<GamepadDevice> CreateGamepad() override {
    if (!joystickReady_) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      // A joystick that does not open is passed over and the next index tried.
      if (SDL_Joystick* joystick = SDL_JoystickOpen(i)) {
        return std::make_unique<SdlGamepad>(joystick);
      }
    }
    return nullptr;
  }

 private:
  bool joystickReady_;
};

}  // namespace

std::unique_ptr<KeyboardDevice> CreateSdlKeyboard() {
  return std::make_unique<SdlKeyboard>();
}

std::unique_ptr<InputSystem> CreateInputSystem() {
  // Only the headless branch can return null here.
  if (IsHeadless()) return CreateHeadlessInputSystem();
  return std::make_unique<SdlInputSystem>();
}

}  // namespace vaelmoor
