#pragma once

#include <string_view>

#include "gui/key_config_port.h"

namespace vaelmoor {

// KeyConfig and its window as the stage, the quick-slot cells, the window's cells and buttons
// and the toolkit's drawing reach them. The tab mode is the model's page; the edited group is the
// action held on the mouse.
class KeyConfigAdapter final : public KeyConfigPort {
 public:
  bool QuickSlotCellUsable(int32_t index) override;
  // Waits for: a writer of ActionLockMode, the global the quick-slot refusal reads; nothing
  // sets it.
  int32_t ActionLockMode() override { return 0; }
  void OpenKeyConfigWindow() override;
  int32_t TabMode() override;
  void SetTabMode(int32_t mode) override;
  void SortShortcutGroup(int32_t action) override;
  void ApplyKeyConfig() override;
  void RefreshSlotKeys() override;
  void ReloadKeyConfigFromLive() override;
  void CloseKeyConfigDialog() override;
  void SortActionGroup(int32_t action) override;
  void ClearPage() override;
  void LoadDefaults() override;
  std::u16string_view GetKeyName(int32_t action) override;
  void OnStageCreate() override;
  void DrawKeyConfigWindow() override;
  // KeyConfig's lists and bindings as the key window's cells edit them: palette entries 0-66
  // are the keyboard groups' free lists in group order, 67-79 the gamepad lists A and B;
  // bindings 0-68 the keyboard keys, 69-78 the keypad, 79-90 the gamepad.
  int32_t ActionSlot(int32_t entry) override;
  void SetActionSlot(int32_t entry, int32_t code) override;
  int32_t KeyBinding(int32_t entry) override;
  void SetKeyBinding(int32_t entry, int32_t code) override;
  int32_t HeldAction() override;
  void SetHeldAction(int32_t code) override;
  void PutHeldActionDown() override;
  // Whether the key window is open, and the key pictures the buttons and cells print.
  bool KeyConfigWindowOpen() const override;
  int32_t FindKeyFrame(int32_t actionCode) override;
  jSprite* KeyPictureSprite() override;
  int32_t QuickSlotCaptionFrame(int32_t index) override;
};

}  // namespace vaelmoor
