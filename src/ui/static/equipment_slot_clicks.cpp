/*
 * Handles a left press on an equipment or special item slot by running it through an ordered chain
 * of gates in OnMouse, most of which can end the press. With nothing held, or with an item held
 * from the equipment itself, the press becomes a pick-up; a held item from container 3 takes the
 * socket path; other held items are matched to the slot's id ranges, checked, and sent as a move.
 * HeldItemRef carries the item from one press to the next, so each exit decides whether it is kept
 * or cleared. Moves that need an answer first are parked in StaticContentState, not sent.
 */
#include "ui/static/equipment_slot_clicks.h"

#include <initializer_list>
#include <utility>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_data.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/static/equipment_click_refusals.h"
#include "ui/static/inventory_avatar_cases.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/static/static_mouse_cases.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {

using Range = std::pair<int32_t, int32_t>;

// One control with the item ids it takes; both ends of a range belong to it.
struct Accepts {
  uint32_t control;
  std::initializer_list<Range> ranges;
};

// Neighbouring ranges split ids between slots, so a bound should not be moved alone: 9235000 falls
// in the gap between slot 10's two ranges and is taken by slot 15 only. Slot 21 repeats slot 0's
// ranges without 9300000 to 9399998.
const Accepts kAccepts[] = {
    {kInventorySlot6Cell, {{8610000, 8689998}, {9010000, 9109998}}},
    {kInventorySlot3Cell, {{8310000, 8409998}}},
    {kInventorySlot9Cell, {{8710000, 8799998}}},
    {kInventorySlot2Cell, {{8210000, 8309998}}},
    {kInventorySlot0Cell,
     {{7910000, 7949999},
      {8010000, 8099998},
      {9300000, 9399998},
      {17930000, 17959999},
      {18010000, 18089999}}},
    {kInventorySlot1Cell, {{8110000, 8209998}, {18110000, 18209999}}},
    {kInventorySlot4Cell, {{8410000, 8509998}}},
    {kInventorySlot5Cell, {{8510000, 8609998}}},
    {kInventorySlot10Cell, {{9210000, 9229999}, {9239999, 9299998}}},
    {kInventorySlot11Cell, {{9510000, 9609998}}},
    {kInventorySlot12Cell, {{9410000, 9509998}}},
    {kInventorySlot14Cell, {{7300001, 7399999}}},
    {kInventorySlot13Cell, {{7510000, 7519998}}},
    {kInventorySlot15Cell, {{9230000, 9239998}}},
    {kInventorySlot16Cell, {{8100000, 8109998}}},
    {kInventorySlot21Cell,
     {{7910000, 7949999}, {8010000, 8099998}, {17930000, 17959999}, {18010000, 18089999}}},
    {kInventorySlot17Cell, {{8000001, 8004998}}},
    {kInventorySlot18Cell, {{8699001, 8699999}}},
    {kInventorySlot19Cell, {{7520000, 7529998}}},
    {kInventorySlot22Cell, {{7200000, 7299998}}},
    {kInventorySlot20Cell, {{7410000, 7419998}}},
    {kInventoryFirstExtendedCell, {{8610000, 8689999}}},
    {kInventoryFirstExtendedCell + 1, {{7300001, 7399999}}},
    {kInventoryFirstExtendedCell + 2,
     {{8110000, 8209998}, {9510000, 9609998}, {18110000, 18209999}}},
    {kInventoryFirstExtendedCell + 3, {{8710000, 8799998}}},
    {kInventoryFirstExtendedCell + 4, {{8410000, 8509998}}},
    {kInventoryFirstExtendedCell + 5, {{9410000, 9509998}}},
    {kInventoryLastPreviewCell, {{7410000, 7419998}}},
    {kInventorySlot24Cell, {{8005000, 8009998}}},
    {kInventoryPocket15Cell, {{7530001, 7530998}}},
};

bool In(int32_t id, int32_t lo, int32_t hi) {
  return id >= lo && id <= hi;
}

// A control that has no row accepts nothing, so a held item pressed onto it is dropped by OnMouse.
// The scan goes on after a row that does not fit, so a second row for the same control would add
// to the first.
bool Accepted(uint32_t control, int32_t id) {
  for (const Accepts& a : kAccepts) {
    if (a.control != control) continue;
    for (const Range& r : a.ranges)
      if (In(id, r.first, r.second)) return true;
  }
  return false;
}

// A notice line of the slot clicks (named apart from the bag's Notice, which this folder may not
// include).
void SlotNotice(int32_t text, uint8_t r, uint8_t g, uint8_t b, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, life);
}

void Box(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 1, 0.0f, 0.0f, 0xFFFFFFFFu);
}

// Forgets the drag reference only; no pocket is changed, so the item stays where it was picked up.
void ClearHeld() {
  HeldItemRef.Clear();
}

void PlayMoveSound() {
  PlaySound2D(404, "sound/Ui_Effect/UI_itemmove.wav", 0, 0);
}

// The end of a refused click by its outcome; the result is the handler's.
bool Refused(EquipRefusal outcome) {
  // The two results are independent: kStop clears the held item and returns true, kDrop clears it
  // and returns false, kConsume keeps it and returns true. Another outcome keeps the item and
  // returns false.
  if (outcome == EquipRefusal::kDrop || outcome == EquipRefusal::kStop) ClearHeld();
  return outcome == EquipRefusal::kStop || outcome == EquipRefusal::kConsume;
}

// The target pocket and slot of the move a control stands for.
std::pair<int32_t, int32_t> TargetOf(uint32_t control, int32_t slot) {
  // Extended cells are numbered by their distance from the first one, so
  // kInventoryFirstExtendedCell + 2 becomes pocket 13, slot 2. The slot argument counts only for
  // the ordinary controls, which go to pocket 0.
  if (control >= kInventoryFirstExtendedCell && control <= kInventoryLastPreviewCell)
    return {13, static_cast<int32_t>(control - kInventoryFirstExtendedCell)};
  if (control == kInventoryPocket15Cell) return {15, 0};
  return {0, slot};
}

// Fills HeldItemRef from the pressed control and returns false on each path. OnMouse also comes
// here while an item from container 0 is held; an extended cell or the pocket 15 cell then
// replaces that reference, while an ordinary slot leaves it alone.
bool PickUp(uint32_t control, int32_t slot, const MyInfoState& s) {
  if (control >= kInventoryFirstExtendedCell && control <= kInventoryLastPreviewCell) {
    const int32_t k = static_cast<int32_t>(control - kInventoryFirstExtendedCell);
    const int32_t id = SpecialPocketItemId(13, k);
    if (id > 0) HeldItemRef = ItemDragRef{id, 13, static_cast<uint8_t>(k)};
    return false;
  }
  // The id is stored untested; if it is 0 or less, OnMouse treats the next press as one with
  // nothing held.
  if (control == kInventoryPocket15Cell) {
    HeldItemRef = ItemDragRef{SpecialPocketItemId(15, 0), 15, 0};
    return false;
  }
  // The slot test has to come before the array access below, since a negative slot cast to size_t
  // would index far outside the equipment. Slot 16 cannot be picked up by a press.
  if (control == kInventorySlot16Cell || HeldItemRef.itemId > 0 || slot < 0) return false;
  const int32_t id = s.Pockets().equipment[static_cast<size_t>(slot)].itemId;
  if (id <= 0) return false;
  HeldItemRef = ItemDragRef{id, 0, static_cast<uint8_t>(slot)};
  PlaySound2D(403, "sound/Ui_Effect/UI_itemselect.wav", 0, 0);
  return false;
}

// Handles a held item from container 3: records the target for the socket box, then asks or
// explains through one of four messages. Nothing is sent from here, and each path returns false.
bool SetSocketStone(const CGUIStatic& control, int32_t slot, const MyInfoState& s) {
  const int32_t stone = HeldItemRef.itemId;
  if (!In(stone, 1200000, 1299998)) {
    ClearHeld();
    return false;
  }
  StaticContentState& ui = GetStaticContentState();
  const uint32_t id = control.id;
  // These controls get no socket target; -1 is recorded for them in place of the slot.
  const bool no_target = id == kInventorySlot10Cell || id == kInventorySlot15Cell ||
                         id == kInventorySlot17Cell || id == kInventorySlot18Cell ||
                         (id >= kInventoryFirstExtendedCell && id <= kInventorySlot24Cell) ||
                         id == kInventoryPocket15Cell;
  // Target and position are written before the column and fit checks, so they change even when the
  // press ends at one of those checks. The position also keeps the stone's cell, which HeldItemRef
  // no longer holds after the clear at the end.
  ui.SocketTargetSlot = no_target ? -1 : slot;
  ui.SocketEffectPosition = {control.rcScreen.left, control.rcScreen.top, HeldItemRef.cell};
  const int32_t column = SocketColumnOfSlot(slot);
  // A slot without a column, or a stone that does not fit the column, ends the press with the
  // stone still held, so another slot can be tried. Passing this test also proves that the slot is
  // not negative, which the equipment index below relies on.
  if (column < 0) return false;
  if (GetSocketFitFlag(static_cast<uint32_t>(stone), column) == 0) return false;
  const ItemData& item = s.Pockets().equipment[static_cast<size_t>(slot)];
  if (item.itemId <= 0) {
    ClearHeld();
    return false;
  }
  // The first match decides the message: an id in the first socket, then one in the second, then
  // the socket state. The last two cases open a box of kind 70622, the first two a plain notice.
  if (ItemSocketedId(item) > 0)
    Box(1074404, kPlainNoticeKind);
  else if (ItemSecondSocket(item) > 0)
    Box(1075006, kPlainNoticeKind);
  else if (ItemSocketState(item) == 0)
    Box(1080070, 70622);
  else
    Box(1080071, 70622);
  ClearHeld();
  return false;
}

// Checks the pair of slot 0 and slot 20 from both sides: a held item of 7410000 to 7419999 against
// the worn weapon, and a held weapon against the item in slot 20. An empty partner slot refuses
// nothing. IsItemAllowedInSlot takes the weapon's id first in both calls, so the arguments change
// places.
bool PairingRefused(uint32_t control, int32_t held, const MyInfoState& s) {
  const auto& eq = s.Pockets().equipment;
  if (In(held, 7410000, 7419999) && eq[0].itemId > 0 && !IsItemAllowedInSlot(eq[0].itemId, held))
    return true;
  const bool weapon = In(held, 8010000, 8099998) || In(held, 9300000, 9399998) ||
                      In(held, 7930000, 7939998) || In(held, 7940000, 7949999) ||
                      In(held, 18010000, 18089999) || In(held, 7910000, 7929999) ||
                      In(held, 17930000, 17959999);
  // A weapon meant for slot 21 is exempt, because the item in slot 20 is paired with slot 0 only.
  return weapon && eq[20].itemId > 0 && !IsItemAllowedInSlot(held, eq[20].itemId) &&
         control != kInventorySlot21Cell;
}

}  // namespace

// The columns do not follow the slot numbers: slot 2 has column 3 and slot 3 has column 2. A slot
// missing from the list, or a negative one, gives -1, which callers must test before using the
// result as a column.
int32_t SocketColumnOfSlot(int32_t slot) {
  static constexpr std::pair<int32_t, int32_t> kColumns[] = {{0, 0},  {1, 1},  {2, 3},   {3, 2},
                                                             {4, 7},  {6, 6},  {9, 8},   {11, 5},
                                                             {12, 9}, {13, 4}, {14, 10}, {21, 11}};
  for (const auto& [s, column] : kColumns)
    if (s == slot) return column;
  return -1;
}

// Returns true only for the slot 21 gate and for refusals ending in kStop or kConsume; a pick-up,
// a socket press and a completed equip all return false. The order of the steps matters, because
// later ones rely on the container and id tests made earlier.
bool EquipmentSlotClicks::OnMouse(CGUIStatic& control, const StaticMouse&) {
  MyInfoState* s = OwnState();
  if (s == nullptr) return false;
  const uint32_t id = control.id;
  if (id == kInventoryLastExtendedCell) return false;
  // Can be negative for a control without an equipment slot; PickUp and SetSocketStone each guard
  // their array access against that.
  const int32_t slot = EquipmentSlotOfControl(id);
  // 1. The second weapon slot belongs to the second growth or class 11.
  if (id == kInventorySlot21Cell && !(s->Character().profileByte3 > 0 || s->Character().job1 == 11))
    return true;
  // 2. Refusals before anything else.
  if (auto refused = RefuseBeforePickUp(*s)) return Refused(*refused);
  // 3. Pick up.
  if (HeldItemRef.itemId <= 0 || HeldItemRef.container == 0) return PickUp(id, slot, *s);
  // 4. A socket stone.
  if (HeldItemRef.container == 3) return SetSocketStone(control, slot, *s);
  // 5. and 6. The pockets that may be put on, and the slot's ranges.
  const int32_t held = HeldItemRef.itemId;
  const uint8_t pocket = HeldItemRef.container;
  // Containers 0 and 3 were dealt with above, so this list settles the rest. Pocket 13 is on it,
  // which lets an item from an extended cell be put on again, while one held from pocket 15 is
  // dropped here.
  if (!(pocket == 1 || pocket == 2 || pocket == 5 || pocket == 12 || pocket == 13) ||
      !Accepted(id, held)) {
    ClearHeld();
    return false;
  }
  // 7. Refusals after acceptance.
  if (auto refused = RefuseAccepted(*s, held)) return Refused(*refused);
  // Unlike the range failure above, this refusal shows a notice and leaves the item held.
  if (PairingRefused(id, held, *s)) {
    SlotNotice(1090090, 255, 50, 50, 1000);
    return false;
  }
  // 8. The message; slots 10 and 15 have checks of their own.
  if (id == kInventorySlot10Cell) {
    if (auto refused = RefuseForSlot10(*s, held)) return Refused(*refused);
  }
  if (id == kInventorySlot15Cell) {
    if (auto refused = RefuseForSlot15()) return Refused(*refused);
  }
  const auto [target_pocket, target_slot] = TargetOf(id, slot);
  // The message is built before the requirements are known because CheckMoveRequirements reads the
  // finished bytes. The same 20 bytes are sent at the end, so what was checked is what goes out.
  const FieldMsg108 msg =
      BuildFieldMsg108(HeldItemRef.container, HeldItemRef.cell, static_cast<uint8_t>(target_pocket),
                       static_cast<uint8_t>(target_slot), 0);
  StaticContentState& ui = GetStaticContentState();
  const bool allowed = s->CheckMoveRequirements(msg.data(), 20);
  // 9. Emblems wait for their box.
  if (In(held, 8100000, 8109998)) {
    if (!allowed) {
      SlotNotice(1074238, 255, 50, 50, 1600);
      ClearHeld();
      return false;
    }
    // The text depends on whether slot 16 is already occupied. The move is parked with its own
    // copy of container and cell, so clearing the held item afterwards does not lose it.
    Box(s->Pockets().equipment[16].itemId > 0 ? 1073074 : 1072016, 38059);
    ui.PendingEmblemEquip = {HeldItemRef.container, HeldItemRef.cell, target_pocket, target_slot,
                             0};
    ClearHeld();
    return false;
  }
  // 10. Other items.
  if (!allowed) {
    // Ids 8520000 to 8529999 and 8530011 to 8530101 get a message of their own; 8530005, for
    // instance, gets the general one.
    const bool ammo = In(held, 8520000, 8529999) || In(held, 8530011, 8530101);
    SlotNotice(ammo ? 1074255 : 1074238, 255, 50, 50, 1600);
    PlayMoveSound();
    ClearHeld();
    return false;
  }
  const ItemData* source = s->ItemAt(HeldItemRef.container, HeldItemRef.cell);
  // Only a move into pocket 0 looks up an occupant; for pockets 13 and 15 the lock on the held
  // item alone decides.
  const ItemData* occupant =
      target_pocket == 0 ? s->ItemAt(0, target_slot) : static_cast<const ItemData*>(nullptr);
  // A lock on either side of the swap is enough to park the move in PendingLockedEquip and send
  // nothing. An empty target slot does not count, whatever its lock byte holds.
  if ((source != nullptr && ItemLockByte(*source) != 0) ||
      (occupant != nullptr && occupant->itemId > 0 && ItemLockByte(*occupant) != 0)) {
    ui.PendingLockedEquip = {HeldItemRef.container, HeldItemRef.cell, target_pocket, target_slot,
                             0};
    SlotNotice(1073012, 255, 100, 100, 1000);
    PlayMoveSound();
    ClearHeld();
    return false;
  }
  // The fishing or mining work holds the equipment.
  if (GetStageState().FishingStateB > 0) {
    SlotNotice(1120050, 255, 0, 0, 1000);
    PlayMoveSound();
    ClearHeld();
    return false;
  }
  if (auto refused = RefuseBeforeSend()) return Refused(*refused);
  // This only brings the window forward; if the inventory is not shown, the move is sent all the
  // same.
  if (CGUIDialog* inventory = ShownDialog(kInventoryDialogId)) {
    CGUIDialog::ClearFocus();
    inventory->focus = 1;
    inventory->UpdateRect();
    inventory->Refresh();
  }
  // The local pockets are not touched here. The held reference is dropped straight after sending,
  // without waiting for an answer.
  SendStateFixed20(msg.data());
  PlayMoveSound();
  ClearHeld();
  return false;
}

void EquipmentSlotClicks::Register(StaticCaseTable& table) {
  for (uint32_t id :
       {11008u, 11009u, 11010u, 11011u, 11012u, 11013u, 11014u, 11015u, 11016u, 11018u, 11019u,
        11022u, 11023u, 11024u, 11025u, 11026u, 11046u, 11047u, 11054u, 11055u, 11056u, 11089u})
    table.leftDowns.Register(id, *this);
  // Covers the extended cells and everything up to the slot 24 cell by number, so these ids must
  // stay in one ascending run.
  for (uint32_t id = kInventoryFirstExtendedCell; id <= kInventorySlot24Cell; ++id)
    table.leftDowns.Register(id, *this);
}

}  // namespace vaelmoor
