#include "features/keys/key_config_adapter.h"

#include "features/keys/key_config.h"
#include "features/keys/key_config_dialog.h"

namespace vaelmoor {

bool KeyConfigAdapter::QuickSlotCellUsable(int32_t index) {
  if (index < 0 || index >= KeyConfig::kQuickSlots) return true;
  return GetKeyConfig().QuickSlotFlags[static_cast<size_t>(index)] != 0;
}

void KeyConfigAdapter::OpenKeyConfigWindow() {
  KeyConfigDialog::Open();
}

int32_t KeyConfigAdapter::TabMode() {
  return static_cast<int32_t>(GetKeyConfig().Page);
}

void KeyConfigAdapter::SetTabMode(int32_t mode) {
  GetKeyConfig().Page = static_cast<uint32_t>(mode);
}

int32_t KeyConfigAdapter::EditedShortcutGroup() {
  return GetKeyConfig().HeldBinding.action;
}

void KeyConfigAdapter::SortShortcutGroup(int32_t action) {
  GetKeyConfig().SortShortcutGroup(action);
}

void KeyConfigAdapter::ClearEditedShortcutGroup() {
  GetKeyConfig().HeldBinding = KeyBinding{};
}

void KeyConfigAdapter::ApplyKeyConfig() {
  GetKeyConfig().Apply();
}

void KeyConfigAdapter::RefreshSlotKeys() {
  GetKeyConfig().RefreshShortcutRows();
}

void KeyConfigAdapter::ReloadKeyConfigFromLive() {
  GetKeyConfig().Revert();
}

void KeyConfigAdapter::CloseKeyConfigDialog() {
  KeyConfigDialog::Close();
}

void KeyConfigAdapter::SortActionGroup(int32_t action) {
  GetKeyConfig().SortActionGroup(action);
}

void KeyConfigAdapter::ClearPage() {
  GetKeyConfig().ClearAll();
}

void KeyConfigAdapter::LoadDefaults() {
  GetKeyConfig().ResetToDefaults();
}

std::u16string_view KeyConfigAdapter::GetKeyName(int32_t action) {
  return GetKeyConfig().GetKeyName(action);
}

void KeyConfigAdapter::OnStageCreate() {
  GetKeyConfig().OnStageCreate();
}

void KeyConfigAdapter::DrawKeyConfigWindow() {
  KeyConfigDialog::Draw();
}

}  // namespace vaelmoor
