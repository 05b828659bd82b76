#pragma once

// Keyboard and gamepad as DirectInput offered them: a keyboard state of 256 bytes indexed by
// DirectInput key code (high bit set = down) and a gamepad state with two stick axes in the
// range the caller set and 32 button bytes. The real devices read SDL's keyboard state and the
// first attached joystick; the headless ones read a state that tests set (HeadlessInput).
// All calls on the main thread. A failed call returns false and leaves its output untouched.

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

using KeyboardState = std::array<uint8_t, 256>;

struct GamepadState {
  int32_t x = 0;  // first two axes, scaled to the range set with SetAxisRange
  int32_t y = 0;
  std::array<uint8_t, 32> buttons{};  // high bit set = down
};

class KeyboardDevice {
 public:
  virtual ~KeyboardDevice() = default;
  virtual bool SetCooperativeLevel() = 0;  // foreground, non-exclusive
  virtual bool Acquire() = 0;
  virtual void Unacquire() = 0;
  virtual bool Poll() = 0;
  virtual bool GetState(KeyboardState& state) = 0;
};

class GamepadDevice {
 public:
  virtual ~GamepadDevice() = default;
  virtual bool SetCooperativeLevel() = 0;  // foreground, exclusive
  virtual bool SetAxisRange(int32_t minimum, int32_t maximum) = 0;
  virtual bool Acquire() = 0;
  virtual void Unacquire() = 0;
  virtual bool Poll() = 0;
  virtual bool GetState(GamepadState& state) = 0;
};

// The input system (DirectInput object). Devices it creates are owned by the caller and must
// be released before the system.
class InputSystem {
 public:
  virtual ~InputSystem() = default;
  virtual std::unique_ptr<KeyboardDevice> CreateKeyboard() = 0;  // null on failure
  // The first attached game controller that opens; null when there is none.
  virtual std::unique_ptr<GamepadDevice> CreateGamepad() = 0;
};

// The real system, or the headless one when IsHeadless(). Null when it cannot start.
std::unique_ptr<InputSystem> CreateInputSystem();
// The real keyboard, whatever IsHeadless() says (for its own tests). A key pressed since the
// last GetState reads down once, even when it was released before the read.
std::unique_ptr<KeyboardDevice> CreateSdlKeyboard();

// Test control of the headless devices. The state is process-wide and shared by every headless
// device; Reset restores a released keyboard, no gamepad and no injected failures.
namespace HeadlessInput {
void Reset();
void SetKey(uint8_t key, bool down);
void SetKeyboardState(const KeyboardState& state);
void SetGamepadAttached(bool attached);
void SetButton(int button, bool down);
void SetStick(int32_t x, int32_t y);
// Failure injection, for the device layer's error paths.
void FailSystemCreation(bool fail);
void FailKeyboardCreation(bool fail);
void FailKeyboardCooperativeLevel(bool fail);
void FailGamepadSetup(bool fail);  // cooperative level and axis range
// The next `count` GetState calls of the keyboard fail; Acquire fails while `acquireFails`.
void FailKeyboardReads(int count, bool acquireFails);
// Number of successful keyboard Acquire calls since Reset.
int KeyboardAcquireCount();
}  // namespace HeadlessInput

}  // namespace vaelmoor
