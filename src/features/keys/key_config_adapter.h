#pragma once

#include <string_view>

#include "stage/key_config_port.h"

namespace vaelmoor {

// KeyConfig and its window as the stage, the quick-slot cells and the window's buttons reach
// them. The tab mode is the model's page; the edited group is the action held on the mouse.
class KeyConfigAdapter final : public KeyConfigPort {
 public:
  bool QuickSlotCellUsable(int32_t index) override;
  // Waits for: a writer of ActionLockMode, the global the quick-slot refusal reads; nothing
  // sets it.
  int32_t ActionLockMode() override { return 0; }
  void OpenKeyConfigWindow() override;
  int32_t TabMode() override;
  void SetTabMode(int32_t mode) override;
  int32_t EditedShortcutGroup() override;
  void SortShortcutGroup(int32_t action) override;
  void ClearEditedShortcutGroup() override;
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
};

}  // namespace vaelmoor
