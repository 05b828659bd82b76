/*
 * Passes calls on to the single KeyConfig or to KeyConfigDialog and declares no fields of its own.
 * The window's cells are addressed by flat numbers, which two helpers turn into a place in the
 * model's free lists or binding arrays; a number outside them reads as -1, and a write to it is
 * dropped. Edits land in the model directly, while applying or reverting them takes a separate
 * call.
 */
#include "features/keys/key_config_adapter.h"

#include "features/keys/key_config.h"
#include "features/keys/key_config_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {

// An index outside 0 to 17 has no flag in the model, so it counts as usable without a lookup.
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

void KeyConfigAdapter::SortShortcutGroup(int32_t action) {
  GetKeyConfig().SortShortcutGroup(action);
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

// The view points into the model's own string and copies nothing, so it is valid only while that
// string is unchanged.
std::u16string_view KeyConfigAdapter::GetKeyName(int32_t action) {
  return GetKeyConfig().GetKeyName(action);
}

void KeyConfigAdapter::OnStageCreate() {
  GetKeyConfig().OnStageCreate();
}

void KeyConfigAdapter::DrawKeyConfigWindow() {
  KeyConfigDialog::Draw();
}

namespace {

constexpr int32_t kPaletteEntries = 80;

// The free-list place of a palette entry; null outside the palette.
vaelmoor::KeyBinding* PalettePlace(int32_t entry) {
  if (entry < 0 || entry >= kPaletteEntries) return nullptr;
  KeyConfig& keys = GetKeyConfig();
  // Each list passed takes its capacity off `entry`, and what is left is the place within the next
  // list: entry 70 leaves 3 after the 67 keyboard places, which is place 3 of list 9.
  for (int32_t list = 0; list < KeyConfig::kLists; ++list) {
    const int32_t capacity = KeyConfig::ListCapacity(list);
    if (entry < capacity) return &keys.FreeLists[list][entry];
    entry -= capacity;
  }
  return nullptr;
}

// The three arrays follow one another in the numbering: entry 80 less 69 and 10 gives
// GamepadBindings[1], and 91 or more gives null.
vaelmoor::KeyBinding* BindingPlace(int32_t entry) {
  KeyConfig& keys = GetKeyConfig();
  if (entry < 0) return nullptr;
  if (entry < KeyConfig::kKeys) return &keys.KeyBindings[entry];
  entry -= KeyConfig::kKeys;
  if (entry < KeyConfig::kKeypadKeys) return &keys.KeypadBindings[entry];
  entry -= KeyConfig::kKeypadKeys;
  if (entry < KeyConfig::kGamepadKeys) return &keys.GamepadBindings[entry];
  return nullptr;
}

}  // namespace

int32_t KeyConfigAdapter::ActionSlot(int32_t entry) {
  // The namespace is spelled out because inside this class KeyBinding names the member function,
  // not the struct.
  const vaelmoor::KeyBinding* place = PalettePlace(entry);
  return place != nullptr ? place->action : -1;
}

void KeyConfigAdapter::SetActionSlot(int32_t entry, int32_t code) {
  if (vaelmoor::KeyBinding* place = PalettePlace(entry)) place->action = code;
}

int32_t KeyConfigAdapter::KeyBinding(int32_t entry) {
  const vaelmoor::KeyBinding* place = BindingPlace(entry);
  return place != nullptr ? place->action : -1;
}

void KeyConfigAdapter::SetKeyBinding(int32_t entry, int32_t code) {
  if (vaelmoor::KeyBinding* place = BindingPlace(entry)) place->action = code;
}

int32_t KeyConfigAdapter::HeldAction() {
  return GetKeyConfig().HeldBinding.action;
}

void KeyConfigAdapter::SetHeldAction(int32_t code) {
  GetKeyConfig().HeldBinding.action = code;
}

// Replaces the whole binding, so the key code goes back to -1 too, while SetHeldAction changes the
// action alone.
void KeyConfigAdapter::PutHeldActionDown() {
  GetKeyConfig().HeldBinding = vaelmoor::KeyBinding{};
}

bool KeyConfigAdapter::KeyConfigWindowOpen() const {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().KeyConfigOpen != 0;
}

int32_t KeyConfigAdapter::FindKeyFrame(int32_t actionCode) {
  return GetKeyConfig().FindKeyIndex(actionCode);
}

jSprite* KeyConfigAdapter::KeyPictureSprite() {
  return GetKeyConfig().ShortcutPrintSprite.get();
}

int32_t KeyConfigAdapter::QuickSlotCaptionFrame(int32_t index) {
  // There are 19 rows, one more than the quick slots QuickSlotCellUsable checks, so 18 is valid
  // here.
  if (index < 0 || index >= KeyConfig::kShortcutRowCount) return -1;
  return GetKeyConfig().ShortcutRows[static_cast<size_t>(index)];
}

}  // namespace vaelmoor
