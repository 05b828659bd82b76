// Headless keyboard and gamepad: read a process-wide state that tests set.

#include <memory>

#include "platform/input_devices.h"
#include "platform/input_headless.h"

namespace vaelmoor {
namespace {

// The headless devices hold no fields of their own and read this record on each call, so what a
// test sets shows at once in devices created earlier.
struct HeadlessState {
  KeyboardState keys{};
  bool gamepadAttached = false;
  GamepadState pad;
  bool failSystem = false;
  bool failKeyboard = false;
  bool failKeyboardCoop = false;
  bool failGamepadSetup = false;
  int failedReads = 0;
  bool acquireFails = false;
  int acquireCount = 0;
};

// Built on the first call and handed out by reference, so the devices and the test controls work
// on one object. There is no lock, which is why calls stay on one thread.
HeadlessState& State() {
  static HeadlessState state;
  return state;
}

class HeadlessKeyboard final : public KeyboardDevice {
 public:
  bool SetCooperativeLevel() override { return !State().failKeyboardCoop; }
  bool Acquire() override {
    // A refused acquire returns before the counter, so the count holds successes only.
    if (State().acquireFails) return false;
    ++State().acquireCount;
    return true;
  }
  void Unacquire() override {}
  bool Poll() override { return true; }
  bool GetState(KeyboardState& state) override {
    // Each failed read uses up one of the count and leaves the output alone. With a count of 2,
    // two calls return false and the third copies the keys.
    if (State().failedReads > 0) {
      --State().failedReads;
      return false;
    }
    state = State().keys;
    return true;
  }
};

class HeadlessGamepad final : public GamepadDevice {
 public:
  bool SetCooperativeLevel() override { return !State().failGamepadSetup; }
  bool SetAxisRange(int32_t, int32_t) override { return !State().failGamepadSetup; }
  bool Acquire() override { return State().gamepadAttached; }
  void Unacquire() override {}
  bool Poll() override { return State().gamepadAttached; }
  bool GetState(GamepadState& state) override {
    if (!State().gamepadAttached) return false;
    state = State().pad;
    return true;
  }
};

class HeadlessInputSystem final : public InputSystem {
 public:
  std::unique_ptr<KeyboardDevice> CreateKeyboard() override {
    if (State().failKeyboard) return nullptr;
    return std::make_unique<HeadlessKeyboard>();
  }
  std::unique_ptr<GamepadDevice> CreateGamepad() override {
    // A pad detached after creation keeps its device object, but Acquire, Poll and GetState then
    // return false.
    if (!State().gamepadAttached) return nullptr;
    return std::make_unique<HeadlessGamepad>();
  }
};

}  // namespace

std::unique_ptr<InputSystem> CreateHeadlessInputSystem() {
  if (State().failSystem) return nullptr;
  return std::make_unique<HeadlessInputSystem>();
}

namespace HeadlessInput {
void Reset() {
  // Assigns over the same object, so existing devices go on working and see the defaults.
  State() = HeadlessState{};
}
void SetKey(uint8_t key, bool down) {
  // A uint8_t index cannot pass the 256 entries, so no range check is needed.
  State().keys[key] = down ? 0x80 : 0x00;
}
void SetKeyboardState(const KeyboardState& state) {
  State().keys = state;
}
void SetGamepadAttached(bool attached) {
  State().gamepadAttached = attached;
}
void SetButton(int button, bool down) {
  if (button >= 0 && button < 32) State().pad.buttons[button] = down ? 0x80 : 0x00;
}
// Values are stored as given. The headless SetAxisRange ignores its limits, so pass numbers
// already in the range the caller expects.
void SetStick(int32_t x, int32_t y) {
  State().pad.x = x;
  State().pad.y = y;
}
void FailSystemCreation(bool fail) {
  State().failSystem = fail;
}
void FailKeyboardCreation(bool fail) {
  State().failKeyboard = fail;
}
void FailKeyboardCooperativeLevel(bool fail) {
  State().failKeyboardCoop = fail;
}
void FailGamepadSetup(bool fail) {
  State().failGamepadSetup = fail;
}
void FailKeyboardReads(int count, bool acquireFails) {
  // Both settings are replaced together; a count of 0 with false ends the failures.
  State().failedReads = count;
  State().acquireFails = acquireFails;
}
int KeyboardAcquireCount() {
  return State().acquireCount;
}
}  // namespace HeadlessInput

}  // namespace vaelmoor
