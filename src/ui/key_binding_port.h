#pragma once

#include <cstdint>

namespace vaelmoor {

// The key binding table the key configuration window's cells edit by mouse: the action
// palette (entries 0-66) and the shortcut palette (67-79), the 91 key bindings (keyboard 0-68,
// keypad 69-78, joystick 79-90), the action held on the mouse and the return of an action to
// its palette group. Main thread.
// Implemented by: features/
class KeyBindingPort {
 public:
  virtual ~KeyBindingPort() = default;
  // The action code of a palette entry or of a binding; -1 empty (and outside the table).
  virtual int32_t ActionSlot(int32_t entry) = 0;
  virtual void SetActionSlot(int32_t entry, int32_t code) = 0;
  virtual int32_t KeyBinding(int32_t entry) = 0;
  virtual void SetKeyBinding(int32_t entry, int32_t code) = 0;
  // The action code held on the mouse, -1 none; putting it down also resets its mark.
  virtual int32_t HeldAction() = 0;
  virtual void SetHeldAction(int32_t code) = 0;
  virtual void PutHeldActionDown() = 0;
  // The code goes back into its palette group, the group sorted ascending.
  virtual void SortActionGroup(int32_t code) = 0;
  virtual void SortShortcutGroup(int32_t code) = 0;
};

// No key configuration yet: every entry empty, nothing held, nothing stored.
class NullKeyBindingPort final : public KeyBindingPort {
 public:
  int32_t ActionSlot(int32_t) override { return -1; }
  void SetActionSlot(int32_t, int32_t) override {}
  int32_t KeyBinding(int32_t) override { return -1; }
  void SetKeyBinding(int32_t, int32_t) override {}
  int32_t HeldAction() override { return -1; }
  void SetHeldAction(int32_t) override {}
  void PutHeldActionDown() override {}
  void SortActionGroup(int32_t) override {}
  void SortShortcutGroup(int32_t) override {}
};

// Not owned; null restores the null port.
void SetKeyBindingPort(KeyBindingPort* port);
KeyBindingPort& GetKeyBindingPort();

}  // namespace vaelmoor
