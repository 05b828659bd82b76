#pragma once

#include "gui/key_config_window_port.h"
#include "ui/key_binding_port.h"

namespace vaelmoor {

// KeyConfig's lists and bindings as the key window's cells edit them: palette entries 0-66 are
// the keyboard groups' free lists in group order, 67-79 the gamepad lists A and B; bindings 0-68
// the keyboard keys, 69-78 the keypad, 79-90 the gamepad.
class KeyBindingAdapter final : public KeyBindingPort {
 public:
  int32_t ActionSlot(int32_t entry) override;
  void SetActionSlot(int32_t entry, int32_t code) override;
  int32_t KeyBinding(int32_t entry) override;
  void SetKeyBinding(int32_t entry, int32_t code) override;
  int32_t HeldAction() override;
  void SetHeldAction(int32_t code) override;
  void PutHeldActionDown() override;
  void SortActionGroup(int32_t code) override;
  void SortShortcutGroup(int32_t code) override;
};

// Whether the key window is open, and the key pictures the buttons and cells print.
class KeyConfigWindowAdapter final : public KeyConfigWindowPort {
 public:
  bool KeyConfigWindowOpen() const override;
  int32_t FindKeyFrame(int32_t actionCode) override;
  jSprite* KeyPictureSprite() override;
  int32_t QuickSlotCaptionFrame(int32_t index) override;
};

}  // namespace vaelmoor
