/*
 * Runs a table of slot tests in order and stops at the first match or missing slot, so the table's
 * order decides which notice the player sees.
 */
#include "ui/inventory/bag_slot_tests.h"

#include "gui/captions_window_ids.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

bool AppliesTo(const SlotTest& t) {
  if (!t.modesEvenHidden && !Visible(t.dialog)) return false;
  if (t.dialog != kCaptionsDialogId) return true;
  // With an empty mode list the item-process window's test never applies.
  for (int32_t m : t.modes)
    if (ModeActive(m)) return true;
  return false;
}

}  // namespace

int RunSlotTests(std::initializer_list<SlotTest> tests, bool source, const ItemDragRef& held,
                 int32_t cell) {
  for (const SlotTest& t : tests) {
    if (!AppliesTo(t)) continue;
    for (uint32_t slot : t.slots) {
      bool missing = false;
      const bool match = source ? SlotShows(t.dialog, slot, held.container, held.cell, missing)
                                : SlotCellIs(t.dialog, slot, cell, missing);
      // A missing slot ends the whole walk, with the held item still held.
      if (missing) return 2;
      if (match) {
        HeldItemRef.Clear();
        Notice(t.text, 255, 50, 50, 1600);
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace vaelmoor
