// The start rules of the modes that check their slot and start the common work.

#include <array>

#include "gamedata/item_gates.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/captions_start_rules.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

// The bracket names the form of the message, which red, yellow and box in Passes show. A new value
// needs a case there, because a value without one drops out of the switch and counts as passed.
enum class Test : uint8_t {
  kNone,
  kFilled,         // slot 1 filled [red]
  kPlaced,         // slot 1 placed [red]
  kStateCode,      // EventStateCode set [yellow]
  kGate,           // EventGateWord below 1000 [yellow]
  kGate2,          // EventGateWord2 below 1000 [yellow]
  kRoom,           // room rule a
  kItemIs,         // slot 1 holds item a [red]
  kFreeSlot,       // pocket a has a free slot [box]
  kHasItem,        // pocket a holds item b [box]
  kPocket3Empty,   // pocket 3 has an empty record [red 110021, box 110022]
  kGrade,          // filled and the item's grade above 0 [red]
  kIndexInPocket,  // the slot index lies in its pocket [red]
  kNinthOption,    // the pocket-1 record at the index has its ninth option [box]
  kTicketSlot,     // the pocket-3 cell of item 8844032 is known [red]
  kStartData,      // the start button's data value is not -1 [red]
  kLowPocket,      // item and index 0 or more, pocket at most 1 [red]
  kTicketOrClose,  // pocket 3 holds item b [box; the mode closes]
  kFilledCount,    // item a, filled, count above 0 [red each]
  kFilledItem,     // filled and item a [red]
};

// What a and b mean depends on the test, and a test that does not need them leaves them 0. The
// default kNone always passes, so a rule with fewer than three checks needs no filler.
struct Check {
  Test test = Test::kNone;
  int32_t text = 0;
  int32_t a = 0;
  int32_t b = 0;
};

// step is the number handed to StartCommonItemWork. hides does two things: the rule then requires
// the window's buttons to exist, and hides them after the start.
struct Rule {
  uint32_t mode;
  std::array<Check, 3> checks;
  int32_t step;
  bool hides;
  int32_t flagLine;  // a red line after the start when EventGateFlag is set (0 none)
};

Check Filled(int32_t t) {
  return {Test::kFilled, t};
}
Check Placed(int32_t t) {
  return {Test::kPlaced, t};
}
Check Code(int32_t t) {
  return {Test::kStateCode, t};
}
Check Gate(int32_t t) {
  return {Test::kGate, t};
}
Check Gate2(int32_t t) {
  return {Test::kGate2, t};
}
// The text stays 0 because the kRoom case never reads it.
Check Room(int32_t r) {
  return {Test::kRoom, 0, r};
}
Check ItemIs(int32_t item, int32_t t) {
  return {Test::kItemIs, t, item};
}
Check Free(int32_t pocket, int32_t t) {
  return {Test::kFreeSlot, t, pocket};
}
// The helpers take the text last, but Check stores it second: Holds(3, 8890327, 1074241) becomes
// text 1074241, a 3, b 8890327.
Check Holds(int32_t pocket, int32_t item, int32_t t) {
  return {Test::kHasItem, t, pocket, item};
}
Check Of(Test test, int32_t t = 0, int32_t a = 0, int32_t b = 0) {
  return {test, t, a, b};
}

// Checks stand in the order they are tried, so a closed event is reported before an empty slot.
// Mode 500079 wants a free cell in pocket 2, then one in pocket 4, then a filled slot 1, and
// starts step 406. Rows beyond the declared size do not compile, so the size has to grow with the
// table.
const std::array<Rule, 56>& Rules() {
  static const std::array<Rule, 56> rules = {{
      {500002, {Of(Test::kPocket3Empty), Of(Test::kGrade, 1074339)}, 1, true, 0},
      {500004, {Filled(1140361)}, 2, false, 1140361},
      {500067, {Filled(1140361)}, 2, false, 1140361},
      {500068, {Filled(1146355)}, 2, false, 1146356},
      {500017, {Filled(1074379)}, 2, false, 0},
      {500020, {Code(1140190), Filled(1140019)}, 2, false, 0},
      {500039, {Code(1140191), Filled(1140089)}, 2, false, 0},
      {500071, {Code(1140421), Filled(1140425)}, 2, false, 0},
      {500058, {Code(1015102), Filled(1074380)}, 2, false, 0},
      {500041, {Code(1015103), Filled(1140106)}, 2, false, 0},
      {500042, {Code(1140193), Filled(1041093)}, 2, false, 0},
      {500024, {Code(1140194), Filled(1140130)}, 2, false, 0},
      {500048, {Gate(1140033), Filled(1140133)}, 2, false, 1140053},
      {500049, {Gate2(1140033), Filled(1052009)}, 2, false, 0},
      {500050, {Gate(1140464), Filled(1140468)}, 2, false, 0},
      {500074, {Gate(1140486), Filled(1140483)}, 2, false, 0},
      {500083, {Gate(1140486), Filled(1140483)}, 2, false, 0},
      {500075, {Gate(1149244), Filled(1149241)}, 2, false, 0},
      {500076, {Gate(1149257), Filled(1149254)}, 2, false, 0},
      {500080, {Gate(1146282), Filled(1146279)}, 2, false, 0},
      {500081, {Gate(1146292), Filled(1146289)}, 2, false, 0},
      {500082, {Gate(1146302), Filled(1146299)}, 2, false, 0},
      {500084, {Gate(1146323), Filled(1146320)}, 2, false, 0},
      {500085, {Gate(1146343), Filled(1146340)}, 2, false, 0},
      {500086, {Gate(1146365), Filled(1146362)}, 2, false, 0},
      {500018, {Filled(1080059)}, 3, false, 0},
      {500019, {Of(Test::kIndexInPocket, 1073055)}, 4, false, 0},
      {500023, {Filled(1080024), Of(Test::kNinthOption, 1073100)}, 7, false, 0},
      {500026, {Placed(1042029), Room(2)}, 9, false, 0},
      {500028, {Of(Test::kTicketSlot, 1074090), Placed(1074384), Room(0)}, 10, false, 0},
      {500029, {Of(Test::kStartData, 1074086), Placed(1074384)}, 11, false, 0},
      {500036, {ItemIs(8990131, 1043027)}, 13, true, 0},
      {500047, {ItemIs(8841011, 1074116)}, 13, true, 0},
      {500035, {Placed(1042029), Room(2)}, 100, true, 0},
      {500073, {Placed(1042029), Room(2)}, 100, true, 0},
      {500037, {Placed(1042029), Room(5)}, 101, true, 0},
      {500038, {Placed(1042029), Room(5)}, 102, true, 0},
      {500045, {Placed(1042029), Free(3, 1016027)}, 103, true, 0},
      {500046, {Placed(1042029), Free(3, 1016027)}, 104, true, 0},
      {500052, {Filled(1074378)}, 190, false, 0},
      {500053, {Filled(1074378)}, 190, false, 0},
      {500054, {Filled(1074378)}, 190, false, 0},
      {500055, {Filled(1074378)}, 190, false, 0},
      {500056, {Filled(1074378)}, 190, false, 0},
      {500059, {Placed(1042029), Room(6)}, 200, true, 0},
      {500063, {Placed(1042029), Room(6)}, 300, true, 0},
      {500066,
       {Of(Test::kLowPocket, 1042029), Room(6), Of(Test::kTicketOrClose, 1074599, 3, 8844116)},
       401,
       true,
       0},
      {500069, {Of(Test::kFilledCount, 1074339, 8970013)}, 402, true, 0},
      {500070, {Holds(3, 8890327, 1074241), Filled(1080059)}, 403, false, 0},
      {500072, {Of(Test::kFilledItem, 1074339, 8970014)}, 404, true, 0},
      {500077, {Free(3, 110022), Filled(1146267)}, 405, false, 0},
      {500079, {Free(2, 110025), Free(4, 110026), Filled(1146267)}, 406, false, 0},
  }};
  return rules;
}

// Mode 500028's ticket cell, looked up once among pocket 3's usable records.
bool TicketSlotKnown() {
  // A reference into the window state: a cell found once is kept there and not searched again
  // while it stays other than -1. A failed search leaves -1, so the next click looks again.
  int32_t& slot = GetCaptionsState().Ticket8844032Slot;
  if (slot == -1 && g_pMyInfoState != nullptr) {
    // The array counts from 0, so index 2 is pocket 3.
    const auto& cells = g_pMyInfoState->Pockets().pockets[2];
    // The loop keeps to both the pocket's usable count and the 72 cells it may read.
    for (int32_t k = 0; k < GetPocketSlotCount(3) && k < 72; ++k)
      if (cells[static_cast<size_t>(k)].itemId == 8844032) {
        slot = k;
        break;
      }
  }
  return slot != -1;
}

// False when the check refuses (its message shown).
bool Passes(const Check& c, const CaptionsSlot& slot) {
  const CaptionsState& st = GetCaptionsState();
  // The three helpers return the condition they were given and show the message only when it is
  // false, so a case can return their result directly.
  auto red = [&](bool ok) {
    if (!ok) CaptionsRedLine(c.text);
    return ok;
  };
  auto yellow = [&](bool ok) {
    if (!ok) CaptionsYellowLine(c.text);
    return ok;
  };
  auto box = [&](bool ok) {
    if (!ok) CaptionsPlainBox(c.text);
    return ok;
  };
  switch (c.test) {
    case Test::kNone:
      return true;
    case Test::kFilled:
      return red(slot.Filled());
    case Test::kPlaced:
      return red(slot.Placed());
    case Test::kStateCode:
      // The value 255 stands for no state set.
      return yellow(st.EventStateCode != 255);
    case Test::kGate:
      // A word of 999 still passes and 1000 refuses. The window's opening applies the same limit
      // to the gate words.
      return yellow(st.EventGateWord < 1000);
    case Test::kGate2:
      return yellow(st.EventGateWord2 < 1000);
    case Test::kRoom:
      // Here a is handed over as the room rule, and no message is shown from this place.
      return HasInventoryRoomForItem(c.a);
    case Test::kItemIs:
      return red(slot.item == c.a);
    case Test::kFreeSlot:
      return box(FindFreeSlotInPocket(c.a) >= 0);
    case Test::kHasItem:
      return box(HasItemInPocket(c.a, c.b));
    case Test::kPocket3Empty:
      // This refusal gives two messages with fixed texts, so the text in the table row is not
      // used.
      if (PocketHasEmptySlot(3)) return true;
      CaptionsRedLine(110021);
      CaptionsPlainBox(110022);
      return false;
    case Test::kGrade: {
      // The grades start at 0, so an empty slot, for which nothing is looked up, is refused by the
      // same test as an item of grade 0.
      int32_t grade[3] = {};
      if (slot.Filled()) GetItemGradeInfo(grade, slot.item);
      return red(slot.Filled() && grade[1] > 0);
    }
    case Test::kIndexInPocket:
      // With 24 usable cells index 23 passes, while 24 and -1 are refused.
      return red(slot.index >= 0 && slot.index < GetPocketSlotCount(slot.pocket));
    case Test::kNinthOption: {
      ItemData record{};
      // The record is always read from pocket 1, whatever pocket the slot names. Without the
      // player state it stays zeroed and is refused.
      if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, 1, slot.index);
      return box(record.HeadValues[8] != 0);
    }
    case Test::kTicketSlot:
      return red(TicketSlotKnown());
    case Test::kStartData: {
      // A missing start button is refused with the same line as a button whose value is -1.
      const CGUIButton* start = CaptionsButton(kCaptionsStartButton);
      return red(start != nullptr && start->userValue2 != -1);
    }
    case Test::kLowPocket:
      return red(slot.item >= 0 && slot.index >= 0 && slot.pocket <= 1);
    case Test::kTicketOrClose:
      if (HasItemInPocket(c.a, c.b)) return true;
      CaptionsPlainBox(c.text);
      // This refusal also switches the mode off and hides the window, so the player has to open it
      // again before another try.
      if (CaptionsMode* m = FindCaptionsMode(500066)) m->active = 0;
      CaptionsDialog().SetVisible(0);
      return false;
    case Test::kFilledCount:
      // The three conditions share one text. Returning at the first failure keeps the line from
      // appearing more than once.
      if (!red(slot.item == c.a)) return false;
      if (!red(slot.Filled())) return false;
      return red(slot.Record().Count > 0);
    case Test::kFilledItem:
      return red(slot.Filled() && slot.item == c.a);
  }
  return true;
}

}  // namespace

bool RunCommonWorkMode(uint32_t modeId) {
  // The loop does not stop at a match, so of two rows for one mode the later would win; keep each
  // mode to a single row.
  const Rule* rule = nullptr;
  for (const Rule& r : Rules())
    if (r.mode == modeId) rule = &r;
  // An unlisted mode and a common work already running both end the click without a message.
  if (rule == nullptr || CommonItemWorkRuns()) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  // The buttons are required only when the rule will hide them; other modes start without them.
  if (!slot.Exists() || (rule->hides && !HasCaptionsButtons(false))) return true;
  // The first refusal ends the rule, so later checks neither run nor show their messages.
  for (const Check& c : rule->checks)
    if (!Passes(c, slot)) return true;
  // Reached only after all checks passed. Mode 500036 with item 8990131 in slot 1 starts step 13
  // here and then loses its buttons.
  StartCommonItemWork(rule->step);
  if (rule->hides) HideCaptionsButtons(false);
  // This line does not stop anything: with the flag set, mode 500004 has started step 2 and still
  // shows 1140361 in red.
  if (rule->flagLine != 0 && GetCaptionsState().EventGateFlag != 0) CaptionsRedLine(rule->flagLine);
  return true;
}

}  // namespace vaelmoor
