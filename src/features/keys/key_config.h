#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class jSprite;

// One binding: the action a key code triggers (-1 none). The free lists use the action only.
struct KeyBinding {
  int32_t action = -1;
  int16_t keyCode = -1;
};

// The editable model between the input layer's action map and the key configuration window:
// one binding per configurable key, the actions no key triggers (by action group), the keys'
// captions and the quick-slot rows' keys. One object for the run (GetKeyConfig); main thread.
class KeyConfig {
 public:
  static constexpr int32_t kKeys = 69;
  static constexpr int32_t kKeypadKeys = 10;
  static constexpr int32_t kGamepadKeys = 12;
  static constexpr int32_t kLists = 11;
  static constexpr int32_t kGamepadListA = 9;
  static constexpr int32_t kGamepadListB = 10;
  static constexpr int32_t kListCapacity = 18;
  static constexpr int32_t kMapSize = 292;
  static constexpr int32_t kShortcutRowCount = 19;
  static constexpr int32_t kQuickSlots = 18;

  KeyConfig();
  ~KeyConfig();
  KeyConfig(const KeyConfig&) = delete;
  KeyConfig& operator=(const KeyConfig&) = delete;

  void ResetKeyboardLists();
  void ResetGamepadLists();
  // `map` holds kMapSize actions by key code.
  void ParseKeyboard(const std::array<int32_t, kMapSize>& map);
  void ParseGamepad(const std::array<int32_t, kMapSize>& map);
  void Apply();
  void Revert();
  void ResetToDefaults();
  void ClearAll();
  void SortActionGroup(int32_t action);
  void SortShortcutGroup(int32_t action);
  int32_t FindKeyIndex(int32_t action) const;
  int32_t FindQuickSlotKey(int32_t row) const;
  const std::u16string& GetKeyName(int32_t action) const;
  void RefreshShortcutRows();
  void RebuildQuickSlotFlags();
  void ClearUnboundQuickSlots();
  void OnStageCreate();

  // The input layer's current and default maps as arrays.
  static std::array<int32_t, kMapSize> CurrentMap();
  static std::array<int32_t, kMapSize> DefaultMap();
  // The capacity of free list `list`.
  static int32_t ListCapacity(int32_t list);

  std::unique_ptr<jSprite> ActionSprite;
  std::unique_ptr<jSprite> PrintSprite;
  std::unique_ptr<jSprite> ShortcutPrintSprite;
  std::array<uint32_t, kLists> FreeListCounts{};
  uint32_t FirstOpen = 1;
  std::array<std::array<KeyBinding, kListCapacity>, kLists> FreeLists{};
  std::array<KeyBinding, kKeys> KeyBindings{};
  std::array<KeyBinding, kKeypadKeys> KeypadBindings{};
  std::array<KeyBinding, kGamepadKeys> GamepadBindings{};
  KeyBinding HeldBinding;
  std::array<int32_t, kShortcutRowCount> ShortcutRows{};
  std::array<std::u16string, kKeys> KeyNames;
  uint32_t Page = 0;
  std::array<uint8_t, kQuickSlots> QuickSlotFlags{};

 private:
  void Append(int32_t list, int32_t action);
  void SortInto(int32_t list, int32_t action);
};

KeyConfig& GetKeyConfig();

}  // namespace vaelmoor
