// The item-class modes' first cell: equipment of certain bands and grades, items named with a
// given word, items with a given database value.
#include <cstdint>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "tables/string_tbl.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {
namespace {

int32_t ClassHeldId() {
  return HeldItemRef.itemId;
}

// Widens the W bands with two further bands, which meet at 8005000. Mode 500031 uses it for its
// last-digit test.
bool InBandsW9(int32_t id) {
  return InProcessBandsW(id) || InBand(id, 8000001, 8004999) || InBand(id, 8005000, 8009999);
}

// The bands both equipment modes take, beside the weapons outside the excepted ids.
bool InClassTakenBands(int32_t id, bool withLowWeapons) {
  if (InAnyBand(id, {{8110001, 8209998},
                     {18110000, 18209999},
                     {9510001, 9609998},
                     {7930000, 7939999},
                     {7940000, 7949999},
                     {18010000, 18089999},
                     {17930000, 17949999},
                     {7910000, 7929999},
                     {17950000, 17959999}}))
    return true;
  // The two low bands count only on request: mode 500031 passes true, mode 500032 passes false.
  return withLowWeapons && (InBand(id, 8000001, 8004999) || InBand(id, 8005000, 8009999));
}

// The held item is let go on both paths, so a caller that wants it to stay on the cursor must
// return before this call.
void TakeOrDrop(CGUISlot& cell, bool take) {
  if (take)
    ProcessTakeHeld(cell);
  else
    ProcessDropHeld();
}

void Mode500029(CGUISlot& cell) {
  const int32_t id = ClassHeldId();
  // An item from another pocket stays held, while one that fails the name test further down is
  // dropped.
  if (id <= -1 || ProcessHeldPocket() != 2) return;
  const auto* record = GetItemDatabase().FindSection<11>(id);
  if (record == nullptr) return ProcessDropHeld();
  const std::u16string name(record->name);
  // The size is unsigned, so for a name of three characters the subtraction below would wrap round
  // and substr would throw out_of_range.
  if (name.size() < 4) return ProcessDropHeld();
  const std::u16string word = StringText(1080105);
  TakeOrDrop(cell, name.substr(name.size() - 4).find(word) != std::u16string::npos);
}

void Mode500031(CGUISlot& cell) {
  const int32_t id = ClassHeldId();
  const int32_t pocket = GetItemPocket(id, ProcessHeldPocket());
  // The last decimal digit splits the ids within a band, so 8012347 gives 7.
  const int32_t digit = id % 10;
  if (pocket == 1) {
    // Refused ids are tested first because they alone bring a notice and a drop; an item the later
    // tests turn away stays held in silence.
    if (InProcessRefusedIds(id)) {
      ProcessNotice(1074336, kProcessSoftRed);
      return ProcessDropHeld();
    }
    if (InProcessBandsA(id) && digit >= 6 && digit <= 9) return;
    // Outside the A bands only the digits 6 and 8 stop the item; 7 and 9 go on to the band test.
    if (!InProcessBandsA(id) && InBandsW9(id) && (digit == 6 || digit == 8)) return;
    if ((InBand(id, 8010001, 8099998) && !InProcessExceptIds(id)) || InClassTakenBands(id, true))
      ProcessTakeHeld(cell);
    return;
  }
  if (pocket == 2 && InProcessPocket2Bands(id)) ProcessTakeHeld(cell);
}

void Mode500032(CGUISlot& cell) {
  const int32_t id = ClassHeldId();
  if (GetItemPocket(id, ProcessHeldPocket()) != 1 || ProcessHighGrade(id)) return;
  // A zero option byte leaves the item held without a notice.
  if (BagRecord(1, ProcessHeldIndex()).OptionBytes[15] == 0) return;
  if ((InBand(id, 8010001, 8099998) && !InProcessExceptIds(id)) || InClassTakenBands(id, false))
    ProcessTakeHeld(cell);
}

void Mode500051(CGUISlot& cell) {
  if (GetItemPocket(ClassHeldId(), ProcessHeldPocket()) != 1) return;
  // Exactly 100 is refused, as the right-click placement does; the cell's drawing answers for
  // an item below it.
  if (BagRecord(1, ProcessHeldIndex()).OptionWords[2] == 100) {
    ProcessNotice(1074336, kProcessSoftRed);
    return ProcessDropHeld();
  }
  ProcessTakeHeld(cell);
}

// The modes that use this gate still report the click as handled, so it isn't passed on to another
// rule family.
bool HeldNothingOrEquipped() {
  return ClassHeldId() < 0 || ProcessHeldPocket() == 0;
}

void Mode500066(CGUISlot& cell) {
  const int32_t id = ClassHeldId();
  const ItemDatabase& items = GetItemDatabase();
  auto refuse = [] {
    ProcessNotice(1074145, kProcessPaleRed);
    ProcessDropHeld();
  };
  // The byte field must be at least 60: an item with 59 is refused and dropped, one with 60 goes
  // on to the range tests.
  if (!items.IsItemFlag2(id) || items.IsItemKind7(id) || items.GetItemByteField(id) < 60)
    return refuse();
  if (IsItemRangeA(id)) return ProcessTakeHeld(cell);
  if (!IsItemRangeB(id)) return refuse();
  ProcessTakeHeld(cell);
}

// The value of section 21 that marks an item the mode has nothing left to do for. Without a
// section-21 record the rule has no value to test and leaves the item held.
void Mode500060(CGUISlot& cell) {
  const int32_t id = ClassHeldId();
  // Both notices in this mode leave the item held, unlike the refusals of mode 500066, which drop
  // it.
  if (!InBand(id, 7300001, 7399999)) return ProcessNotice(1074145, kProcessPaleRed);
  int32_t value = 0;
  if (!SectionInt(21, id, 100, value)) return;
  if (value == 50000) return ProcessNotice(1074454, kProcessPaleRed);
  ProcessTakeHeld(cell);
}

}  // namespace

// The result tells whether the mode has a rule here, not whether the item was taken. A refused
// item still gives true, which ends the caller's search.
bool ItemProcessClassRule(CGUISlot& cell, int32_t mode, int32_t n) {
  if (n != 1) return false;
  const int32_t id = ClassHeldId();
  switch (mode) {
    case 500026:
      // An id outside the list and the band is dropped without a notice.
      TakeOrDrop(cell, InIdList(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012,
                                     8820022, 8820032, 8820042, 8820052, 8820062}) ||
                           InBand(id, 8970001, 8970012));
      return true;
    case 500028:
      TakeOrDrop(cell, InBand(id, 8980086, 8980090) || id == 8980247);
      return true;
    case 500029:
      Mode500029(cell);
      return true;
    case 500031:
      Mode500031(cell);
      return true;
    case 500032:
      Mode500032(cell);
      return true;
    case 500051:
      Mode500051(cell);
      return true;
    case 500059:
      if (HeldNothingOrEquipped()) return true;
      if (InBand(id, 7991011, 7992255) || InBand(id, 17991011, 17992255))
        ProcessTakeHeld(cell);
      else
        ProcessNotice(1074145, kProcessPaleRed);
      return true;
    case 500060:
      if (!HeldNothingOrEquipped()) Mode500060(cell);
      return true;
    case 500063:
      if (HeldNothingOrEquipped()) return true;
      // ProcessTakeHeld returns nothing, so the comma runs it first and then makes true the
      // result.
      if (GetItemDatabase().GetItemValueB(id) > 0) return ProcessTakeHeld(cell), true;
      ProcessNotice(1074145, kProcessPaleRed);
      ProcessDropHeld();
      return true;
    case 500066:
      if (!HeldNothingOrEquipped()) Mode500066(cell);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
