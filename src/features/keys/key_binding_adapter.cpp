/*
 * Lets the key window address KeyConfig through flat entry numbers and plain action codes. Two
 * helpers turn an entry into a place in the free lists or the bindings; for an entry out of range
 * the getters answer -1 and the setters do nothing. Edits change only KeyConfig's copy, and the
 * input layer learns of them when KeyConfig::Apply runs. The second adapter answers read-only
 * questions for the buttons and cells.
 */
#include "features/keys/key_binding_adapter.h"

#include "features/keys/key_config.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {
namespace {

// The sum of all list capacities, 67 for the keyboard groups plus 5 and 8 for the gamepad lists;
// it has to follow any change to that table.
constexpr int32_t kPaletteEntries = 80;

// The free-list place of a palette entry; null outside the palette.
vaelmoor::KeyBinding* PalettePlace(int32_t entry) {
  if (entry < 0 || entry >= kPaletteEntries) return nullptr;
  KeyConfig& keys = GetKeyConfig();
  for (int32_t list = 0; list < KeyConfig::kLists; ++list) {
    const int32_t capacity = KeyConfig::ListCapacity(list);
    if (entry < capacity) return &keys.FreeLists[list][entry];
    // Entry 30 loses 9 and then 5 on the way and ends as place 16 of list 2.
    entry -= capacity;
  }
  return nullptr;
}

// Walks the three binding arrays in the same way: entry 85 passes 69 keys and 10 keypad keys and
// becomes gamepad place 6.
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

int32_t KeyBindingAdapter::ActionSlot(int32_t entry) {
  const vaelmoor::KeyBinding* place = PalettePlace(entry);
  return place != nullptr ? place->action : -1;
}

void KeyBindingAdapter::SetActionSlot(int32_t entry, int32_t code) {
  if (vaelmoor::KeyBinding* place = PalettePlace(entry)) place->action = code;
}

int32_t KeyBindingAdapter::KeyBinding(int32_t entry) {
  const vaelmoor::KeyBinding* place = BindingPlace(entry);
  return place != nullptr ? place->action : -1;
}

void KeyBindingAdapter::SetKeyBinding(int32_t entry, int32_t code) {
  // Only the action changes; the place keeps its key code, which Apply needs to write the mapping.
  if (vaelmoor::KeyBinding* place = BindingPlace(entry)) place->action = code;
}

int32_t KeyBindingAdapter::HeldAction() {
  return GetKeyConfig().HeldBinding.action;
}

void KeyBindingAdapter::SetHeldAction(int32_t code) {
  GetKeyConfig().HeldBinding.action = code;
}

void KeyBindingAdapter::PutHeldActionDown() {
  GetKeyConfig().HeldBinding = vaelmoor::KeyBinding{};
}

void KeyBindingAdapter::SortActionGroup(int32_t code) {
  GetKeyConfig().SortActionGroup(code);
}

void KeyBindingAdapter::SortShortcutGroup(int32_t code) {
  GetKeyConfig().SortShortcutGroup(code);
}

bool KeyConfigWindowAdapter::KeyConfigWindowOpen() const {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().KeyConfigOpen != 0;
}

int32_t KeyConfigWindowAdapter::FindKeyFrame(int32_t actionCode) {
  return GetKeyConfig().FindKeyIndex(actionCode);
}

jSprite* KeyConfigWindowAdapter::KeyPictureSprite() {
  return GetKeyConfig().ShortcutPrintSprite.get();
}

int32_t KeyConfigWindowAdapter::QuickSlotCaptionFrame(int32_t index) {
  // The same -1 that a row without a key holds, so callers have one value to test.
  if (index < 0 || index >= KeyConfig::kShortcutRowCount) return -1;
  return GetKeyConfig().ShortcutRows[static_cast<size_t>(index)];
}

}  // namespace vaelmoor
