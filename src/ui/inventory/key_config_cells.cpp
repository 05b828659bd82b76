/*
 * Handles left and right clicks on the key configuration cells. CellOf turns the clicked slot's id
 * into a kind and an entry, and both handlers then work on the port from GetKeyConfigPort, which
 * keeps the held action, the key bindings and the action slots. A left click picks up or puts down
 * the held action, while a right click unbinds a key. An action displaced from a key goes through
 * ReturnToGroup before the key is overwritten.
 */
#include "ui/inventory/key_config_cells.h"

#include <cstdint>

#include "gui/gui_minor_controls.h"
#include "gui/key_config_ids.h"
#include "gui/key_config_port.h"

namespace vaelmoor {
namespace {

enum class Kind { kNone, kKeyboard, kKeypad, kJoystick, kActions, kShortcuts };

// Entries of the keyboard, keypad and joystick kinds index the key bindings, those of the palette
// kinds the action slots. Both count from 0, so an entry means nothing without its kind.
struct Cell {
  Kind kind = Kind::kNone;
  int32_t entry = -1;
};

// The palette and binding entry of a cell id; no cells exist for 60020, 60068 and 60074.
Cell CellOf(int32_t id) {
  struct Range {
    int32_t first, last, entry;
    Kind kind;
  };
  static constexpr Range kRanges[] = {
      {kKeyConfigGroup0FirstCell, kKeyConfigGroup0LastCell, 0, Kind::kActions},
      {kKeyConfigGroup1FirstCell, kKeyConfigGroup1LastCell, 9, Kind::kActions},
      {kKeyConfigGroup2FirstCell, kKeyConfigGroup2LastCell, 14, Kind::kActions},
      {kKeyConfigGroup3FirstCell, kKeyConfigGroup3LastCell, 32, Kind::kActions},
      {kKeyConfigGroup4FirstCell, kKeyConfigGroup4LastCell, 39, Kind::kActions},
      {kKeyConfigGroup5FirstCell, kKeyConfigGroup5LastCell, 45, Kind::kActions},
      {kKeyConfigGroup6FirstCell, kKeyConfigGroup6LastCell, 51, Kind::kActions},
      {kKeyConfigGroup7FirstCell, kKeyConfigGroup7LastCell, 56, Kind::kActions},
      {kKeyConfigGroup8FirstCell, kKeyConfigGroup8LastCell, 61, Kind::kActions},
      {kKeyConfigListAFirstCell, kKeyConfigListALastCell, 67, Kind::kShortcuts},
      {kKeyConfigListBFirstCell, kKeyConfigListBLastCell, 72, Kind::kShortcuts},
      {kKeyConfigFirstKeyCell, kKeyConfigLastKeyCell, 0, Kind::kKeyboard},
      {kKeyConfigFirstKeypadCell, kKeyConfigLastKeypadCell, 69, Kind::kKeypad},
      {kKeyConfigFirstGamepadCell, kKeyConfigLastGamepadCell, 79, Kind::kJoystick}};
  // Both ends of a range count, and the id's distance from the first cell is added to the range's
  // entry: the third cell of group 1 gives 9 + 2 = 11.
  for (const Range& r : kRanges)
    if (id >= r.first && id <= r.last) return {r.kind, r.entry + id - r.first};
  return {};
}

bool IsBinding(Kind k) {
  return k == Kind::kKeyboard || k == Kind::kKeypad || k == Kind::kJoystick;
}

// The other key of a pair (the two SHIFT, CTRL and ALT keys), -1 for an unpaired key.
int32_t PairOf(int32_t key) {
  switch (key) {
    case 45:
      return 56;
    case 56:
      return 45;
    case 57:
      return 61;
    case 61:
      return 57;
    case 58:
      return 60;
    case 60:
      return 58;
    default:
      return -1;
  }
}

// Paired keys carry the same code: binding keyboard entry 45 also writes 56, and code -1 unbinds
// both.
void Bind(const Cell& c, int32_t code) {
  KeyConfigPort& keys = GetKeyConfigPort();
  keys.SetKeyBinding(c.entry, code);
  if (c.kind == Kind::kKeyboard)
    if (const int32_t pair = PairOf(c.entry); pair >= 0) keys.SetKeyBinding(pair, code);
}

void ReturnToGroup(const Cell& c, int32_t code) {
  KeyConfigPort& keys = GetKeyConfigPort();
  // The clicked cell's kind, not the code, picks the sort call.
  if (c.kind == Kind::kJoystick || c.kind == Kind::kShortcuts)
    keys.SortShortcutGroup(code);
  else
    keys.SortActionGroup(code);
}

}  // namespace

void KeyConfigLeftClick(CGUISlot& slot) {
  const Cell c = CellOf(static_cast<int32_t>(slot.id));
  if (c.kind == Kind::kNone) return;
  KeyConfigPort& keys = GetKeyConfigPort();
  const int32_t held = keys.HeldAction();
  if (IsBinding(c.kind)) {
    if (held < 0) {
      // The binding must be read before Bind clears it, or the action would be lost.
      keys.SetHeldAction(keys.KeyBinding(c.entry));
      Bind(c, -1);
      return;
    }
    // The form action stays off the CTRL keys.
    if (c.kind == Kind::kKeyboard && held == 9 && (c.entry == 57 || c.entry == 61)) return;
    if (const int32_t bound = keys.KeyBinding(c.entry); bound > -1) ReturnToGroup(c, bound);
    Bind(c, held);
    keys.PutHeldActionDown();
    return;
  }
  if (held > -1) {
    ReturnToGroup(c, held);
    keys.PutHeldActionDown();
    return;
  }
  keys.SetHeldAction(keys.ActionSlot(c.entry));
  keys.SetActionSlot(c.entry, -1);
}

void KeyConfigRightClick(CGUISlot& slot) {
  const Cell c = CellOf(static_cast<int32_t>(slot.id));
  KeyConfigPort& keys = GetKeyConfigPort();
  // Palette cells and unknown ids fail IsBinding, so the click unbinds keys only, and only with an
  // empty hand.
  if (!IsBinding(c.kind) || keys.HeldAction() != -1) return;
  if (const int32_t bound = keys.KeyBinding(c.entry); bound > -1) ReturnToGroup(c, bound);
  Bind(c, -1);
}

}  // namespace vaelmoor
