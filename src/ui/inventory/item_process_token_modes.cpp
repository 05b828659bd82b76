// The token modes' cells: one feature item, or a stack of at least so many of it.
#include <cstdint>
#include <initializer_list>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "state/inventory_pocket_queries.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_window.h"

namespace vaelmoor {
namespace {

// One row for each plain mode. The limits low and high are both included, and a single item has
// them equal. With notice 0 the colour and drop fields are not read.
struct TokenRule {
  int32_t mode;
  int32_t low;
  int32_t high;
  int32_t notice;  // 0: nothing for another item
  ProcessNoticeColour colour;
  bool drop;
};

// FirstCell uses the first row of a mode, so a second row for the same mode would never be
// reached. The row of 500076 takes 8980293, 8980294 and 8980295; 500047 is the one mode that also
// drops a refused item.
constexpr TokenRule kTokens[] = {
    {500017, 8980072, 8980072, 0, kProcessPaleRed, false},
    {500020, 8980073, 8980073, 0, kProcessPaleRed, false},
    {500024, 8980052, 8980052, 0, kProcessPaleRed, false},
    {500036, 8990131, 8990131, 0, kProcessPaleRed, false},
    {500072, 8970014, 8970014, 0, kProcessPaleRed, false},
    {500039, 8980113, 8980113, 1140089, kProcessPaleRed, false},
    {500041, 8980115, 8980115, 1140106, kProcessPaleRed, false},
    {500042, 8980117, 8980117, 1041093, kProcessPaleRed, false},
    {500047, 8841011, 8841011, 1074115, kProcessPaleRed, true},
    {500048, 8980131, 8980131, 1140133, kProcessPaleRed, false},
    {500049, 8980132, 8980132, 1052009, kProcessPaleRed, false},
    {500050, 8980249, 8980249, 1140468, kProcessPaleRed, false},
    {500058, 8980162, 8980162, 1074380, kProcessPaleRed, false},
    {500067, 8980183, 8980183, 1146330, kProcessRed, false},
    {500071, 8980195, 8980195, 1140425, kProcessPaleRed, false},
    {500074, 8980275, 8980275, 1140483, kProcessPaleRed, false},
    {500075, 8980287, 8980287, 1149241, kProcessPaleRed, false},
    // The souvenir modes refuse with their own start text, as the bag's right click does.
    {500076, 8980293, 8980295, 1149254, kProcessPaleRed, false},
    {500080, 8980300, 8980304, 1146279, kProcessPaleRed, false},
    {500081, 8980305, 8980307, 1146289, kProcessPaleRed, false},
    {500082, 8980113, 8980113, 1146299, kProcessPaleRed, false},
    {500083, 8980275, 8980275, 1140483, kProcessPaleRed, false},
    {500084, 8980333, 8980333, 1146320, kProcessPaleRed, false},
    {500085, 8980334, 8980334, 1146340, kProcessPaleRed, false},
    {500086, 8980113, 8980113, 1146362, kProcessPaleRed, false},
};

int32_t HeldId() {
  return HeldItemRef.itemId;
}

// The event gauge closes the event services from 1000 on.
bool GaugeFull() {
  return GetCaptionsState().EventGateWord >= 1000;
}

bool Filled(int32_t n) {
  const CGUISlot* cell = ItemProcessCell(n);
  // Slot index 0 is a real place, so only a negative index counts as empty.
  return cell != nullptr && cell->SourceIndex > -1;
}

void Counted(CGUISlot& cell, int32_t needed, int32_t notice) {
  // The count is asked of pocket 4 for the held id; StackOfFive looks at the held stack's own
  // count instead.
  if (ProcessPocket4Count(HeldId()) >= needed)
    ProcessTakeHeld(cell);
  else
    ProcessNotice(notice, kProcessPaleRed);
}

// 500045 and 500046: a stack of five of the mode's item.
void StackOfFive(CGUISlot& cell, int32_t item, int32_t otherNotice) {
  // Nothing held, or an item held from the equipment, is ignored without a notice.
  if (HeldId() < 0 || ProcessHeldPocket() == 0) return;
  if (HeldId() != item) return ProcessNotice(otherNotice, kProcessPaleRed);
  // A stack of 5 is taken, while one of 4 gets the notice and is dropped. A wrong item gets its
  // notice above but stays held.
  if (ProcessHeldRecord().Count >= 5) return ProcessTakeHeld(cell);
  ProcessNotice(1110002, kProcessPaleRed);
  ProcessDropHeld();
}

bool FirstCell(CGUISlot& cell, int32_t mode) {
  const int32_t id = HeldId();
  for (const TokenRule& t : kTokens) {
    if (t.mode != mode) continue;
    if (InBand(id, t.low, t.high)) {
      ProcessTakeHeld(cell);
    } else if (t.notice != 0) {
      ProcessNotice(t.notice, t.colour);
      if (t.drop) ProcessDropHeld();
    }
    // A listed mode is answered even when the held item was ignored, so the switch below sees only
    // modes without a row.
    return true;
  }
  switch (mode) {
    case 500004:
      if (id == 8990098) {
        // The gauge closes only 8990098; 8990054 is taken however full it is.
        if (GaugeFull())
          ProcessNotice(1046017, kProcessRed);
        else
          ProcessTakeHeld(cell);
      } else if (id == 8990054) {
        ProcessTakeHeld(cell);
      }
      return true;
    case 500068:
      // Tested before the item, so with a full gauge even the right item gets 1046017.
      if (GaugeFull()) {
        ProcessNotice(1046017, kProcessRed);
      } else if (id == 8980202) {
        ProcessTakeHeld(cell);
      } else {
        ProcessNotice(1146352, kProcessRed);
      }
      return true;
    case 500035:
      // The id was read once at the top, so at most one of these three tests applies, even after
      // the first has taken the item.
      if (id == 8980105) Counted(cell, 10, 1042005);
      if (id == 8980106) Counted(cell, 10, 1140145);
      if (id == 8980107) Counted(cell, 3, 1140201);
      return true;
    case 500045:
      StackOfFive(cell, 8980007, 1074455);
      return true;
    case 500046:
      StackOfFive(cell, 8980091, 1074456);
      return true;
    case 500077:
      if (id != 8980324) return true;
      // One held stack must reach 100; with 99 the notice shows and the item stays held.
      if (ProcessHeldRecord().Count >= 100)
        ProcessTakeHeld(cell);
      else
        ProcessNotice(1110002, kProcessPaleRed);
      return true;
    case 500078:
    case 500087:
      // The items the mode accepts: the bag lets no other be picked up.
      if (!Filled(1) && (mode == 500078 ? IsSpecialItemB(id) : IsSpecialItemC(id)))
        ProcessTakeHeld(cell);
      return true;
    case 500079:
      if (IsSpecialItemA(id)) {
        // The cell is filled by id and not from the held place, so the held item is dropped as a
        // last step. An item without a name leaves the text empty.
        ProcessPutInto(1, id);
        const char16_t* name = GetItemDatabase().GetItemName(id);
        ProcessSetText(kCaptionsText1, name != nullptr ? std::u16string(name) : std::u16string());
        ProcessDropHeld();
      } else {
        ProcessNotice(1146267, kProcessPaleRed);
      }
      return true;
    default:
      return false;
  }
}

void Mode500043(CGUISlot& cell, int32_t n) {
  const int32_t id = HeldId();
  // Each cell has its own band: 8844903 fits cell 3 but is refused and dropped in cell 2.
  const bool fits = (n == 2 && InBand(id, 8844901, 8844902)) ||
                    (n == 3 && InBand(id, 8844903, 8844905)) ||
                    (n == 4 && InBand(id, 8844051, 8844054));
  if (fits) return ProcessTakeHeld(cell);
  ProcessNotice(1074330, kProcessRed);
  ProcessDropHeld();
}

void Mode500062(CGUISlot& cell, int32_t n) {
  // Both lists are in cell order, not id order: cell 3 takes 8980177 and cell 5 takes 8980176. An
  // entry added to one list needs its partner at the same index in the other.
  constexpr int32_t kItems[] = {8980174, 8980175, 8980177, 8980178, 8980176};
  constexpr int32_t kNotices[] = {1140339, 1140340, 1140342, 1140332, 1140333};
  const auto k = static_cast<size_t>(n - 1);
  if (HeldId() != kItems[k]) return ProcessNotice(kNotices[k], kProcessSoftRedLong);
  ProcessTakeAndZero(cell);
  // Each accepted item also empties cell 6, whichever of the five cells took it.
  ProcessEmptyCell(6);
}

}  // namespace

bool ItemProcessTokenRule(CGUISlot& cell, int32_t mode, int32_t n) {
  // These two modes are kept out because they have their own rules: cell 1 of 500062 is handled
  // further down, and cell 1 of 500043 ends in false.
  if (n == 1 && mode != 500043 && mode != 500062) return FirstCell(cell, mode);
  if (mode == 500043 && n >= 2 && n <= 4) {
    Mode500043(cell, n);
    return true;
  }
  if (mode == 500062 && n <= 5) {
    Mode500062(cell, n);
    return true;
  }
  if ((mode == 500078 || mode == 500087) && n == 2) {
    // A filled cell or another item changes nothing, and the click still counts as handled.
    if (!Filled(2) && HeldId() == (mode == 500078 ? 8980325 : 8980391)) ProcessTakeHeld(cell);
    return true;
  }
  return false;
}

}  // namespace vaelmoor
