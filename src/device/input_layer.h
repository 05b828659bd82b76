#pragma once

// Polled keyboard and gamepad with the action map of "./Data/key.cfg". One process-wide
// instance, reached through cInputLayer::Instance(); main thread only, nothing is locked.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/input_devices.h"

namespace vaelmoor {

class cInputLayer {
 public:
  static constexpr int kKeyCount = 256;
  static constexpr int kButtonCount = 32;
  static constexpr int kDirectionCount = 4;
  static constexpr int kFirstButtonInput = 256;
  static constexpr int kFirstDirectionInput = 288;
  static constexpr int kInputCount = 292;
  static constexpr int kActionCount = 67;
  static constexpr int32_t kStickThreshold = 500;

  enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

  // Creates the input system and, when wanted, the gamepad; the newest object becomes the
  // instance. Failures show their message box and leave the devices absent.
  explicit cInputLayer(bool wantGamepad);
  virtual ~cInputLayer();
  cInputLayer(const cInputLayer&) = delete;
  cInputLayer& operator=(const cInputLayer&) = delete;

  static cInputLayer* Instance();

  // Keyboard, gamepad set-up, cleared flags, the default map and the loaded key file.
  void Setup();
  void Update();
  void ReleaseAllKeys();

  bool IsKeyDown(int key) const;
  bool WasKeyPressed(int key) const;
  bool IsButtonDown(int button) const;
  bool WasButtonPressed(int button) const;
  bool IsStickDirection(int direction) const;
  bool IsStickPressed(int direction) const;
  bool IsActionHeld(int action) const;
  bool IsActionTriggered(int action) const;
  bool AnyKeyPressed() const;
  uint8_t GetKeyState(int key) const;
  InputSystem* GetDirectInput() const { return system_.get(); }
  bool HasGamepad() const { return gamepadPresent_; }

  void PressKey(int key);
  void ReleaseKey(int key);
  void SetKeyState(int key, uint8_t value);
  void PressAction(int action);
  void ReleaseAction(int action);
  void ForceActionKeyDown(int action, bool on);
  void ForceActionKeyUp(int action, bool on);

  void ResetKeyMap();
  // Ignored for action -1, for an action outside 0..66 and for an input outside 0..291.
  void SetKeyMapping(int action, int input);
  // The input triggers no action; ignored for an input outside 0..291.
  void ClearKeyMapping(int input);
  // Writes the active map to "Data\key.cfg"; false when the file cannot be written.
  bool SaveKeyMap() const;
  void LoadKeyMap();
  void InitDefaultMap();
  void ClearKeys();

  int32_t GetMapping(int input) const;
  int32_t GetDefaultMapping(int input) const;
  int32_t StickX() const { return stickX_; }
  int32_t StickY() const { return stickY_; }

 private:
  bool CreateKeyboard();
  bool CreateGamepad();
  void SetupGamepad();
  void ResetGamepadState();
  void PollKeyboard();
  void PollGamepad();
  void ApplyKeyboardState(const KeyboardState& next);
  // While the auto-hunt assistant runs (AutoHuntPort), real key presses set no flags.
  static bool AutoHuntRunning();
  static bool ValidAction(int32_t action) { return action >= 0 && action < kActionCount; }
  // The walk of PressAction/ReleaseAction; true when it reached a key that ends it.
  bool WalkActionKeys(int action, bool on);

  std::unique_ptr<InputSystem> system_;
  std::unique_ptr<KeyboardDevice> keyboard_;
  std::unique_ptr<GamepadDevice> gamepad_;
  std::array<uint8_t, kButtonCount> buttons_{};
  KeyboardState keys_{};
  int32_t stickX_ = 0;
  int32_t stickY_ = 0;
  std::array<uint8_t, kKeyCount> keyWentDown_{};
  std::array<uint8_t, kKeyCount> keyHeld_{};
  std::array<uint8_t, kButtonCount> buttonWentDown_{};
  std::array<uint8_t, kButtonCount> buttonHeld_{};
  std::array<uint8_t, kDirectionCount> stickWentDown_{};
  std::array<uint8_t, kDirectionCount> stickHeld_{};
  bool gamepadPresent_ = false;
  std::array<int32_t, kInputCount> activeMap_{};
  std::array<int32_t, kInputCount> defaultMap_{};
  std::array<uint8_t, kActionCount> actionHeld_{};
  std::array<uint8_t, kActionCount> actionWentDown_{};
};

// Receives the key changes of a cKeyboard poll (main thread).
class cKeyboardListener {
 public:
  virtual ~cKeyboardListener() = default;
  virtual void OnKeyReleased(int key) = 0;  // released since the last poll
  virtual void OnKeyDown(int key) = 0;      // down in this poll
};

// A second, stand-alone keyboard on the input layer's input system; the client never creates
// one. Without an input layer, or when its device cannot be made, it shows "Keyboard could not
// be created" and polls nothing.
class cKeyboard {
 public:
  cKeyboard();
  ~cKeyboard() { Release(); }
  cKeyboard(const cKeyboard&) = delete;
  cKeyboard& operator=(const cKeyboard&) = delete;

  void SetListener(cKeyboardListener* listener) { listener_ = listener; }
  // Reads the state like the input layer (one re-acquire); false when it could not be read.
  bool Poll();
  bool IsKeyDown(int key) const {
    return key >= 0 && key < cInputLayer::kKeyCount && (state_[key] & 0x80) != 0;
  }
  void Release();

 private:
  std::unique_ptr<KeyboardDevice> device_;
  KeyboardState state_{};
  cKeyboardListener* listener_ = nullptr;
};

}  // namespace vaelmoor
