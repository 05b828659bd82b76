// The start rules of the modes with their own inventory, level and money checks; most start a
// work record of their own.

#include <cstdlib>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

bool Pocket(int32_t item, int32_t pocket) {
  return GetItemPocket(item, -1) == pocket;
}

void SetStaticText(uint32_t id, int32_t textId) {
  if (CGUIStatic* s = CaptionsDialog().GetStatic(id)) s->SetTextNoResize(StringText(textId));
}

// Either slot empty (-1) or either record without an item.
bool PairMissing(const CaptionsSlot& a, const CaptionsSlot& b) {
  // Both -1 tests stand first, so Record() is read only when each of the two slots carries an item
  // number.
  return a.item == -1 || b.item == -1 || a.Record().itemId <= 0 || b.Record().itemId <= 0;
}

// Every path returns true, refused or started, so the result only says that the click was handled.
// All refusals come before StartModeWork, which leaves the window unchanged after one.
bool SoulPurify() {
  if (ModeWork(500001).running != 0) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(false)) return true;
  if (!Pocket(slot.item, 4) || !slot.Filled()) {
    CaptionsRedLine(1073086);
    return true;
  }
  const ItemData r = slot.Record();
  // The grade is read from the item number: 8910450 gives 450 / 10 = 45. A character of level 65
  // is 20 away and passes, one of level 66 is refused.
  const int32_t grade = (r.itemId - 8910000) / 10;
  if (std::abs(CaptionsLevel() - grade) > 20) {
    CaptionsRedLine(1073089);
    return true;
  }
  // Counts from 0 to 100 pass, both ends included.
  if (r.Count < 0 || r.Count > 100) {
    CaptionsRedLine(1073087);
    return true;
  }
  StartModeWork(500001);
  HideCaptionsButtons(false);
  return true;
}

bool RareBoxOpen() {
  ModeWorkView work = ModeWork(500014);
  // Both running and second must be 0 here, where SoulPurify looks at running alone.
  if (work.running != 0 || work.second != 0) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(true)) return true;
  if (!PocketHasEmptySlot(1)) {
    CaptionsRedLine(110021);
    return true;
  }
  if (!slot.Filled()) {
    CaptionsRedLine(1074149);
    return true;
  }
  StartModeWork(500014);
  HideCaptionsButtons(true);
  return true;
}

// Only a full pocket 1 gets a message; a missing slot control or an item from the wrong pocket
// ends the rule silently. No buttons are tested or hidden in this mode.
bool RareBoxMix() {
  if (ModeWork(500015).running != 0) return true;
  if (!PocketHasEmptySlot(1)) {
    CaptionsRedLine(110021);
    return true;
  }
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2), c = CaptionsSlotAt(3);
  if (!a.Exists() || !b.Exists() || !c.Exists()) return true;
  // Slot 1 takes an item of pocket 1, slot 2 one of pocket 4, and slot 3 one of pocket 1 or pocket
  // 3.
  if (!Pocket(a.item, 1) || !Pocket(b.item, 4) || !(Pocket(c.item, 1) || Pocket(c.item, 3)))
    return true;
  StartModeWork(500015);
  ReleaseOpenEffect();
  CaptionsState& st = GetCaptionsState();
  st.OpenEffectSprite = std::make_unique<jSprite>();
  st.OpenEffectSprite->Load(std::string("./Data/Obj/Effect/OpenEffect.spr"));
  st.OpenEffectMotionSet = std::make_unique<jMotionSet>();
  // After a failed load the pointer is null again, so code that uses the motion set has to test
  // it. The work has already started by then and is not taken back.
  if (!st.OpenEffectMotionSet->Load(std::string("./Data/Obj/Effect/OpenEffect.mot")))
    st.OpenEffectMotionSet.reset();
  // A fresh scene-wide particle manager, enabled.
  ReleaseSceneParticles();
  CreateSceneParticles();
  return true;
}

bool SeanceTrade() {
  ModeWorkView work = ModeWork(500016);
  if (work.running != 0 || work.second != 0) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(true)) return true;
  if (!PocketHasEmptySlot(2)) {
    CaptionsRedLine(110021);
    return true;
  }
  if (!slot.Filled()) {
    CaptionsRedLine(1034008);
    return true;
  }
  // Exactly 50000 is enough. The money is only compared here; nothing in this rule takes it away.
  if (CaptionsMoney() < 50000) {
    CaptionsPlainBox(1071016);
    return true;
  }
  // The record starts zeroed, so without the player state both options below become 0 + 1 = 1.
  ItemData held{};
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->GetItemRecord(held, HeldItemRef.container, HeldItemRef.cell);
  // Each option is kept one higher than the held item's head value, so a 3 is stored as 4. Readers
  // of the mode's own data have to allow for that shift.
  work.own.optionA = static_cast<uint8_t>(held.HeadValues[0] + 1);
  work.own.optionB = static_cast<uint8_t>(held.HeadValues[1] + 1);
  StartModeWork(500016);
  HideCaptionsButtons(true);
  return true;
}

// An item outside the six costs 0. An empty slot therefore gets past the money test in ArmyBoxOpen
// and is refused further down by the Filled test with its own line.
int64_t ArmyBoxFee(int32_t item) {
  switch (item) {
    case 8863001:
      return 5000;
    case 8863002:
      return 10000;
    case 8863003:
      return 20000;
    case 8863004:
      return 50000;
    case 8863005:
      return 100000;
    case 8863006:
      return 200000;
    default:
      return 0;
  }
}

bool ArmyBoxOpen() {
  if (CommonItemWorkRuns()) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(true)) return true;
  if (CaptionsMoney() < ArmyBoxFee(slot.item)) {
    CaptionsPlainBox(1071016);
    return true;
  }
  if (!PocketHasEmptySlot(1)) {
    CaptionsRedLine(110021);
    return true;
  }
  if (!slot.Filled()) {
    CaptionsRedLine(1072008);
    return true;
  }
  // This mode runs on the common work, step 5, and not on a work record of its own, which is why
  // CommonItemWorkRuns guards it at the top.
  StartCommonItemWork(5);
  // These are the same two texts that the window's clear button puts back for mode 500021, so a
  // change here belongs in that table too.
  SetStaticText(kCaptionsText1, 300002);
  SetStaticText(kCaptionsHelpLine, 300005);
  return true;
}

// The item used from the bag decides the price: 8100001 to 8100006 ask for money by grade, 8849014
// asks the charm question, and another item is refused. Only then is the window's main slot tested
// and common step 6 started.
bool OwnItemService() {
  if (CommonItemWorkRuns()) return true;
  const CaptionsState& st = GetCaptionsState();
  // The window's own item is the one the bag's question 70569 was about.
  const InventoryState& bag = Inventory();
  // Kept as it stands: a window item in slot 0 of its pocket skips the fee.
  if (bag.UsedItemSlotPocket > 0 && bag.UsedItemSlotIndex > 0) {
    ItemData own{};
    if (g_pMyInfoState != nullptr)
      g_pMyInfoState->GetItemRecord(own, bag.UsedItemSlotPocket, bag.UsedItemSlotIndex);
    if (own.itemId >= 8100001 && own.itemId <= 8100006) {
      // The last digit of the slot item's number gives the grade, counted from 0: a number ending
      // in 4 asks for the amount of grade 3.
      const int32_t grade = CaptionsSlotAt(1).Record().itemId % 10 - 1;
      int32_t fee = 0;
      GetGradeAmount(grade, 0, fee);
      // The help line changes before the money test, so it keeps this text even when the fee is
      // refused.
      SetStaticText(kCaptionsHelpLine, 1080035);
      if (CaptionsMoney() < fee) {
        ShowReadyTextBox(FormatW(StringText(1072036), FormatNumberWithCommas(fee)));
        return true;
      }
    } else if (own.itemId == 8849014) {
      SetStaticText(kCaptionsHelpLine, 1080035);
      // The rule ends after asking. It must be run again once the answer has made charmAnswered
      // nonzero, and then passes on to the slot test.
      if (st.charmAnswered == 0) {
        CaptionsQuestion(1073142, 71096);
        return true;
      }
    } else {
      CaptionsPlainBox(1074241);
      return true;
    }
  }
  // Without the main slot the rule ends silently, as every rule that misses a control does.
  const CaptionsSlot main = CaptionsSlotAt(1);
  if (!main.Exists()) return true;
  if (!main.Filled()) {
    CaptionsRedLine(1080024);
    return true;
  }
  StartCommonItemWork(6);
  return true;
}

bool EquipDelivery() {
  if (ModeWork(500030).running != 0) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(false)) return true;
  if (!Pocket(slot.item, 1) || !slot.Filled()) {
    CaptionsRedLine(1140049);
    return true;
  }
  // Exactly one piece is accepted; a stack of 2 is refused just like a count of 0.
  if (slot.Record().Count != 1) {
    CaptionsRedLine(1140050);
    return true;
  }
  StartModeWork(500030);
  HideCaptionsButtons(false);
  return true;
}

bool OptionTransfer() {
  ModeWorkView work = ModeWork(500043);
  if (work.running != 0) return true;
  const int32_t used = CaptionsUsedItem();
  // Used items 8844052 to 8844054 need the charm question answered first. Other used items go
  // straight on to the pocket tests.
  if (GetCaptionsState().charmAnswered == 0 && used >= 8844052 && used <= 8844054) {
    CaptionsQuestion(1073142, 71096);
    return true;
  }
  if (!PocketHasEmptySlot(1)) {
    CaptionsRedLine(110021);
    return true;
  }
  // The needed item comes from the mode's own data, so it has to be set before the start button is
  // pressed.
  if (!PocketHoldsItem(3, work.own.requiredItemId)) {
    CaptionsRedLine(1074241);
    return true;
  }
  CaptionsSlot s[4];
  // All four slot controls must exist before any of them is judged; s[0] stands for slot 1.
  for (int32_t k = 0; k < 4; ++k) {
    s[k] = CaptionsSlotAt(k + 1);
    if (!s[k].Exists()) return true;
  }
  if (!HasCaptionsButtons(true)) return true;
  // For an item of pocket 1 or 2 the record is read again by pocket and cell. Two equal option
  // words above 0 refuse it: 7 and 7 do, while 7 and 5 or 0 and 0 pass.
  if (s[0].pocket == 1 || s[0].pocket == 2) {
    ItemData r{};
    if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(r, s[0].pocket, s[0].index);
    if (r.OptionWords[3] > 0 && r.OptionWords[3] == r.OptionWords[4]) {
      CaptionsPlainBox(1080079);
      return true;
    }
  }
  // At least one of slots 2 to 4 must come from pocket 3, and slots 1 and 4 must hold an item.
  // Otherwise the click ends without a message.
  const bool third = s[1].pocket == 3 || s[2].pocket == 3 || s[3].pocket == 3;
  if (!third || s[0].item <= 0 || s[3].item <= 0) return true;
  if (GetCaptionsState().mode500043Fee > CaptionsMoney()) {
    AddTextNotice(1016101, 255, 255, 255, 5000);
    return true;
  }
  HideCaptionsButtons(true);
  StartModeWork(500043);
  return true;
}

bool InPetRange(int32_t item) {
  return item >= 9210000 && item <= 9299999;
}

// A running work is answered with a box here, where most rules of this kind end silently.
bool PetCombine() {
  if (ModeWork(500044).running != 0) {
    CaptionsPlainBox(1010187);
    return true;
  }
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists()) return true;
  if (PairMissing(a, b)) {
    CaptionsPlainBox(1113084);
    return true;
  }
  bool first = InPetRange(a.item);
  // Numbers 9211000 to 9211999 count as a pet only with a positive value stored for their cell. An
  // index outside 0 to 71, or no player state, reads as 0 and so does not count.
  if (first && a.item >= 9211000 && a.item <= 9211999) {
    const int32_t value =
        g_pMyInfoState != nullptr && a.index >= 0 && a.index < 72
            ? static_cast<int32_t>(
                  g_pMyInfoState->Pets().pet1State.pocket5Values[static_cast<size_t>(a.index)])
            : 0;
    first = value > 0;
  }
  // Item 7810601 is needed only when both slots count: 9210005 with 9215000 needs it, but 9211005
  // with a stored value of 0 does not.
  if (first && InPetRange(b.item) && !PocketHoldsItem(5, 7810601)) {
    CaptionsPlainBox(1113066);
    return true;
  }
  StartModeWork(500044);
  return true;
}

// The caller has to test for a running work first, as nothing in here does. freePocket2 has two
// effects: it demands a free cell in pocket 2, and it chooses the text shown when the needed item
// is missing.
bool PairWithItem(uint32_t modeId, int32_t refusal, int32_t pocket, int32_t item,
                  bool freePocket2) {
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists()) return true;
  if (PairMissing(a, b)) {
    CaptionsPlainBox(refusal);
    return true;
  }
  if (freePocket2 && FindFreeSlotInPocket(2) < 0) {
    CaptionsPlainBox(110025);
    return true;
  }
  if (!PocketHoldsItem(pocket, item)) {
    CaptionsPlainBox(freePocket2 ? refusal : 1074382);
    return true;
  }
  StartModeWork(modeId);
  return true;
}

bool NameCopy() {
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(true) || !slot.Filled()) return true;
  // A first byte of zero means the record carries no text, so there is nothing to copy.
  if (slot.Record().TextB[0] == '\0') {
    CaptionsPlainBox(1074574);
    return true;
  }
  // A missing player state is refused together with a missing item 8849026, so the pointer can be
  // used without a test from here on.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->FindItemIndex(8849026, 3) < 0) {
    CaptionsPlainBox(1074575);
    return true;
  }
  // The slot's item must still lie in its pocket. The search goes by item number, not by the cell
  // the slot remembers.
  if (g_pMyInfoState->FindItemIndex(slot.item, slot.pocket) < 0) {
    CaptionsPlainBox(1074576);
    return true;
  }
  // Kept as it stands: no test whether the work already runs.
  StartCommonItemWork(400);
  HideCaptionsButtons(false);
  return true;
}

bool ItemLock() {
  const CaptionsSlot slot = CaptionsSlotAt(1);
  const auto* combo =
      dynamic_cast<const CGUIComboBox*>(CaptionsDialog().GetControl(kCaptionsCombo, kGuiComboBox));
  if (!slot.Exists() || !HasCaptionsButtons(true) || combo == nullptr || !slot.Filled())
    return true;
  if (slot.Record().LockCounter > 0) {
    CaptionsPlainBox(1075004);
    return true;
  }
  // The numbers follow the order in which the list is filled when the window opens. Choice 0 needs
  // 9000000 in money, while 1 and 2 go to the cash shop and leave without starting the work here.
  switch (combo->selected) {
    case 0:
      if (CaptionsMoney() < 9000000) {
        CaptionsPlainBox(1080138);
        return true;
      }
      break;
    case 1:
    case 2:
      GetCashShopPort().OnCashDialogOfferSelect(combo->selected);
      return true;
    default:
      break;
  }
  // Kept as it stands: no test whether the work already runs.
  StartCommonItemWork(999);
  HideCaptionsButtons(true);
  return true;
}

bool Reinforce(uint32_t modeId) {
  // The busy test reads ticks, not running as the other rules do.
  if (ModeWork(modeId).ticks != 0) {
    CaptionsPlainBox(1010187);
    return true;
  }
  // Mode 500078 asks for item 8980325 and refuses with 1146274; 500087 asks for 8980391 and
  // refuses with 1146379. Both items belong in pocket 4.
  const bool clover = modeId == 500078;
  return PairWithItem(modeId, clover ? 1146274 : 1146379, 4, clover ? 8980325 : 8980391, true);
}

}  // namespace

// An unknown mode also returns true and does nothing, so a caller cannot tell from the result
// whether a work was started.
bool RunCheckedMode(uint32_t modeId) {
  switch (modeId) {
    case 500001:
      return SoulPurify();
    case 500014:
      return RareBoxOpen();
    case 500015:
      return RareBoxMix();
    case 500016:
      return SeanceTrade();
    case 500021:
      return ArmyBoxOpen();
    case 500022:
      return OwnItemService();
    case 500030:
      return EquipDelivery();
    case 500043:
      return OptionTransfer();
    case 500044:
      return PetCombine();
    case 500057:
      // The busy test stands here because PairWithItem has none of its own.
      if (ModeWork(500057).running != 0) {
        CaptionsPlainBox(1010187);
        return true;
      }
      return PairWithItem(500057, 1074381, 3, 8844108, false);
    case 500064:
      return NameCopy();
    case 500065:
      return ItemLock();
    case 500078:
    case 500087:
      return Reinforce(modeId);
    default:
      return true;
  }
}

}  // namespace vaelmoor
