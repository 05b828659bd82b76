#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jSprite;

// The key configuration of the stage dialogs (KeyConfig and KeyConfigDialog, implemented by
// their folder): the quick-slot cells' usable flags, the action lock, the window's tab mode and
// its edited shortcut group, the replies' steps, and the bottom buttons' work on the working
// copy (an action group's sort, the page's clearing, the defaults), and the name of the key bound
// to an action code; the key binding table the window's cells edit by mouse (the action palette,
// entries 0-66, and the shortcut palette, 67-79; the 91 key bindings, keyboard 0-68, keypad
// 69-78, joystick 79-90; the action held on the mouse); and whether the window is open with the
// key pictures the buttons and cells print. Main thread, inside the left-button release, the GUI
// events and the drawing.
// Implemented by: features/
class KeyConfigPort {
 public:
  virtual ~KeyConfigPort() = default;
  // Whether quick-slot cell `index` (0..17) is usable.
  virtual bool QuickSlotCellUsable(int32_t index) = 0;
  virtual int32_t ActionLockMode() = 0;
  virtual void OpenKeyConfigWindow() = 0;
  // Tab mode 0, 1 or 2.
  virtual int32_t TabMode() = 0;
  virtual void SetTabMode(int32_t mode) = 0;
  // The code goes back into its palette group, the group sorted ascending.
  virtual void SortShortcutGroup(int32_t group) = 0;
  // The save replies: KeyConfig::Apply (the working copy becomes the live key table),
  // KeyConfig::RefreshSlotKeys; the discarding reply: KeyConfig::ReloadFromLive; then
  // KeyConfigDialog::Close.
  virtual void ApplyKeyConfig() = 0;
  virtual void RefreshSlotKeys() = 0;
  virtual void ReloadKeyConfigFromLive() = 0;
  virtual void CloseKeyConfigDialog() = 0;
  virtual void SortActionGroup(int32_t group) = 0;
  virtual void ClearPage() = 0;
  virtual void LoadDefaults() = 0;
  // KeyConfig::GetKeyName: the display name of the key bound to the code, in the configuration's
  // own storage (valid until it changes; callers never write into it); empty when unbound.
  virtual std::u16string_view GetKeyName(int32_t code) = 0;
  // KeyConfig::OnStageCreate: the bindings read from the game's action map at each stage start.
  virtual void OnStageCreate() = 0;
  // KeyConfigDialog::Draw: the stage's draw calls it each frame while the window is open.
  virtual void DrawKeyConfigWindow() = 0;
  // The action code of a palette entry or of a binding; -1 empty (and outside the table).
  virtual int32_t ActionSlot(int32_t entry) = 0;
  virtual void SetActionSlot(int32_t entry, int32_t code) = 0;
  virtual int32_t KeyBinding(int32_t entry) = 0;
  virtual void SetKeyBinding(int32_t entry, int32_t code) = 0;
  // The action code held on the mouse, -1 none; putting it down also resets its mark.
  virtual int32_t HeldAction() = 0;
  virtual void SetHeldAction(int32_t code) = 0;
  virtual void PutHeldActionDown() = 0;
  // The action held on the mouse goes back into its group (the key pages') or its shortcut group
  // (the shortcut pages', tab mode 2), then is put down; nothing while none is held.
  void ReturnHeldActionToItsGroup() {
    const int32_t held = HeldAction();
    if (held < 0) return;
    if (TabMode() >= 2)
      SortShortcutGroup(held);
    else
      SortActionGroup(held);
    PutHeldActionDown();
  }
  // While the window is open the message popup goes to the bottom centre.
  virtual bool KeyConfigWindowOpen() const = 0;
  // The frame of the key picture bound to an action code, -1 when the action is not bound.
  virtual int32_t FindKeyFrame(int32_t actionCode) = 0;
  // The key-picture sprite; null when none.
  virtual jSprite* KeyPictureSprite() = 0;
  // The key-picture frame of quick-slot caption `index` (0-17 the bar's cells, 18 the pet bar's);
  // -1 when no key carries it.
  virtual int32_t QuickSlotCaptionFrame(int32_t index) = 0;
};

// No key configuration yet: every cell usable, no lock, tab 0, no group edited, nothing opened,
// applied, closed or drawn, no key names, every entry empty, nothing held or stored, the window
// not open and no key pictures.
class NullKeyConfigPort final : public KeyConfigPort {
 public:
  bool QuickSlotCellUsable(int32_t) override { return true; }
  int32_t ActionLockMode() override { return 0; }
  void OpenKeyConfigWindow() override {}
  int32_t TabMode() override { return 0; }
  void SetTabMode(int32_t) override {}
  void SortShortcutGroup(int32_t) override {}
  void ApplyKeyConfig() override {}
  void RefreshSlotKeys() override {}
  void ReloadKeyConfigFromLive() override {}
  void CloseKeyConfigDialog() override {}
  void SortActionGroup(int32_t) override {}
  void ClearPage() override {}
  void LoadDefaults() override {}
  std::u16string_view GetKeyName(int32_t) override { return {}; }
  void OnStageCreate() override {}
  void DrawKeyConfigWindow() override {}
  int32_t ActionSlot(int32_t) override { return -1; }
  void SetActionSlot(int32_t, int32_t) override {}
  int32_t KeyBinding(int32_t) override { return -1; }
  void SetKeyBinding(int32_t, int32_t) override {}
  int32_t HeldAction() override { return -1; }
  void SetHeldAction(int32_t) override {}
  void PutHeldActionDown() override {}
  bool KeyConfigWindowOpen() const override { return false; }
  int32_t FindKeyFrame(int32_t) override { return -1; }
  jSprite* KeyPictureSprite() override { return nullptr; }
  int32_t QuickSlotCaptionFrame(int32_t) override { return -1; }
};

// Not owned; null restores the null port.
void SetKeyConfigPort(KeyConfigPort* port);
KeyConfigPort& GetKeyConfigPort();

}  // namespace vaelmoor
