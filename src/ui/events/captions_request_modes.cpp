// The start rules of the modes that ask a question, send one request or hand the press over.

#include <array>
#include <numeric>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "objects/property_inventory_port.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

void RedLine1600(int32_t textId) {
  AddTextNotice(textId, 255, 50, 50, 1600);
}

// A mode without a record gives 255, so a request can still be built for it.
uint8_t OptionByteOf(uint32_t modeId) {
  const CaptionsMode* m = FindCaptionsMode(modeId);
  return m != nullptr ? m->option : 255;
}

// FieldMsg714::Init, then slot 1's item, the value, the mode's option byte and the flag.
FieldMsg714 Message714(const CaptionsSlot& slot, uint32_t value, uint32_t modeId, uint8_t flag) {
  // The item id, pocket and cell come from what the window slot holds at this moment, so the
  // message has to be built before anything clears the slot.
  auto m = NewUnnumberedFieldMessage<FieldMsg714>();
  m.SetItemId(static_cast<uint32_t>(slot.item)).SetValue(value);
  m.SetPocket(static_cast<uint8_t>(slot.pocket)).SetSlot(static_cast<uint8_t>(slot.index));
  m.SetOptionByte(OptionByteOf(modeId)).SetFlag(flag);
  return m;
}

// The array form takes its length from the type; the overload below uses the message's own kSize,
// so neither caller passes a length.
template <size_t N>
void Send(const std::array<uint8_t, N>& m) {
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(N));
}
template <typename Msg>
void Send(const Msg& m) {
  GetFieldServer().SendPacket(m.data(), Msg::kSize);
}

// False is returned only for the empty slot. An item outside pocket 4 asks nothing, yet the press
// still counts as handled.
bool SoulAlcohol() {
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || slot.item <= 0) {
    CaptionsRedLine(1081015);
    return false;
  }
  if (GetItemPocket(slot.item, -1) == 4) CaptionsQuestion(1081010, 70449);
  return true;
}

// Mode 500005 and mode 500006 share every check but the ExpireTime one and differ in their texts.
// A refusal still returns true, and a work already running for the mode swallows the press
// silently.
bool PetPair(uint32_t modeId) {
  const bool exp = modeId == 500005;
  if (ModeWork(modeId).running != 0) return true;
  const CaptionsSlot a = CaptionsSlotAt(1);
  const CaptionsSlot b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists()) return true;
  // The slots hold references to inventory cells, so both must point into pocket 5 and below its
  // current slot count before a record is read.
  const int32_t count = GetPocketSlotCount(5);
  auto inPocket5 = [&](const CaptionsSlot& s) {
    return s.pocket == 5 && s.index >= 0 && s.index < count;
  };
  if (!inPocket5(a) || !inPocket5(b)) {
    CaptionsRedLine(exp ? 1113044 : 1113046);
    return true;
  }
  if (a.Record().itemId <= 0) {
    CaptionsRedLine(exp ? 1113043 : 1113045);
    return true;
  }
  // Both slots are known to be in pocket 5 by now, so equal indexes mean the same cell was placed
  // twice.
  if (a.index == b.index) {
    CaptionsPlainBox(exp ? 1113030 : 1113031);
    return true;
  }
  // Only mode 500006 gets here with a test: the second slot's record needs an ExpireTime above 0.
  if (!exp && b.Record().ExpireTime <= 0) {
    CaptionsPlainBox(1113037);
    return true;
  }
  if (exp)
    CaptionsQuestion(1074111, 61007);
  else
    CaptionsQuestion(1074107, 61023);
  return true;
}

// A free pocket-5 cell: an item id of 0 or less that is not the reserved pet cell.
bool Pocket5HasRoom() {
  // No own state counts as no room. In the scan below, pocket 5 is pockets[4], since the array
  // counts from 0.
  if (g_pMyInfoState == nullptr) return false;
  const OwnPockets& p = g_pMyInfoState->Pockets();
  for (int32_t k = 0; k < GetPocketSlotCount(5) && k < 72; ++k)
    if (p.pockets[4][static_cast<size_t>(k)].itemId <= 0 && k != p.ReservedPetCell) return true;
  return false;
}

// Mode 500025 and mode 500033 run the same checks, and the flag merely picks the texts. Room in
// pocket 5 is tested last, just before the question.
bool PetIntoPocket5(uint32_t modeId) {
  const bool pet = modeId == 500025;
  if (CommonItemWorkRuns()) {
    CaptionsPlainBox(1010187);
    return true;
  }
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(false)) return true;
  // An item id of -1 marks a slot with nothing placed and gets a box. A placed reference whose
  // inventory record turns out empty gets the red line below instead.
  if (slot.item == -1) {
    CaptionsPlainBox(pet ? 1113005 : 1074383);
    return true;
  }
  if (slot.Record().itemId <= 0) {
    CaptionsRedLine(pet ? 1113005 : 1113020);
    return true;
  }
  if (!Pocket5HasRoom()) {
    RedLine1600(1016034);
    return true;
  }
  if (pet)
    CaptionsQuestion(1074109, 70604);
  else
    CaptionsQuestion(1074108, 70625);
  return true;
}

// All five ids from 8980092 to 8980096 must be in pocket 4; the first one missing ends the check.
// Only then is a free cell in pocket 3 looked for.
bool FiveBoxes() {
  if (CommonItemWorkRuns() || !HasCaptionsButtons(false)) return true;
  for (int32_t item = 8980092; item <= 8980096; ++item)
    if (!HasItemInPocket(4, item)) {
      CaptionsPlainBox(1140036);
      return true;
    }
  if (!PocketHasEmptySlot(3, true)) {
    RedLine1600(1016034);
    return true;
  }
  CaptionsQuestion(1074040, 70627);
  return true;
}

// Entry 19 of OptionBytes chooses the source: nonzero sums all of OptionBytes, itself included,
// and zero sums HeadValues. The start value is an int, so two entries of 100 give 200 without
// wrapping.
int32_t OptionTotal(const ItemData& r) {
  if (r.OptionBytes[19] != 0)
    return std::accumulate(std::begin(r.OptionBytes), std::end(r.OptionBytes), 0);
  return std::accumulate(std::begin(r.HeadValues), std::end(r.HeadValues), 0);
}

bool ItemOptions(uint32_t modeId) {
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || slot.item <= 0) {
    CaptionsRedLine(1073101);
    return false;
  }
  const bool anyPocket = modeId == 500031;
  // Mode 500031 takes items from pockets 1 and 2, the other two modes from pocket 1 alone. Another
  // pocket ends the press without a notice.
  if (!(slot.pocket == 1 || (anyPocket && slot.pocket == 2))) return true;
  const ItemData r = slot.Record();
  if (modeId == 500031) {
    if (OptionTotal(r) > 0 || r.HeadValue > 0) {
      CaptionsQuestion(1080068, 70209);
      return true;
    }
    CaptionsRedLine(1073101);
    return false;
  }
  // The third option word must be above 100: 100 is refused, 101 reaches the question.
  if (modeId == 500051) {
    if (r.OptionWords[2] <= 100) {
      CaptionsRedLine(1073101);
      return false;
    }
    CaptionsQuestion(1080068, 70218);
    return true;
  }
  // A record held by a lock counter cannot be worked on.
  if (r.LockCounter > 0) {
    CaptionsPlainBox(1073099);
    return true;
  }
  // Only mode 500032 comes this far. A zero byte here asks nothing and still returns true.
  if (static_cast<uint8_t>(r.OptionBytes[15]) != 0) CaptionsQuestion(1080143, 70442);
  return true;
}

bool OneRequest() {
  if (CommonItemWorkRuns()) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!slot.Exists() || !HasCaptionsButtons(false)) return true;
  if (!slot.Placed()) {
    CaptionsRedLine(1042029);
    return true;
  }
  // Without item 8849023 in pocket 3 the mode cannot go on, so its record is marked inactive and
  // the whole window is hidden, not just the press refused.
  if (!HasItemInPocket(3, 8849023)) {
    CaptionsPlainBox(1015104);
    if (CaptionsMode* m = FindCaptionsMode(500060)) m->active = 0;
    CaptionsDialog().SetVisible(0);
    return true;
  }
  if (!HasInventoryRoomForItem(7)) return true;
  const auto m = Message714(slot, 0, 500060, 1);
  // The buttons go before the send, so the same window offers no second press for this request.
  HideCaptionsButtons(false);
  Send(m);
  return true;
}

// Picks gather in the shared pick state, and a press uses them up. With a count of 6 the request
// goes out with flag 1; with a count of 3 nothing is sent and the buttons stay, but the picks are
// cleared all the same.
bool FashionPick() {
  CaptionsPickState& pick = GetCaptionsState().pick;
  if (pick.running != 0 || pick.second != 0) return true;
  const CaptionsSlot slot = CaptionsSlotAt(1);
  if (!HasCaptionsButtons(false) || !slot.Exists() || slot.item <= 0) return true;
  if (pick.count <= 0) return true;
  const auto m = Message714(slot, pick.picked, 500040, pick.count == 6 ? 1 : 0);
  if (pick.count >= 6) {
    HideCaptionsButtons(false);
    Send(m);
  }
  // This reset must follow the building of the message, which reads both picked and count.
  pick.count = 0;
  pick.word = 0;
  pick.picked = 0;
  return true;
}

// The checks run from general to exact: all five controls present, none empty, a free cell in
// pocket 4, then the right item in each slot.
bool AnniversaryBoxes() {
  if (!HasCaptionsButtons(false)) return true;
  std::array<CaptionsSlot, 5> slots;
  for (int32_t k = 0; k < 5; ++k) {
    slots[static_cast<size_t>(k)] = CaptionsSlotAt(k + 1);
    if (!slots[static_cast<size_t>(k)].Exists()) return true;
  }
  for (const CaptionsSlot& s : slots)
    if (s.item == -1) {
      CaptionsPlainBox(1015548);
      return true;
    }
  if (!PocketHasEmptySlot(4, true)) {
    RedLine1600(1016034);
    return true;
  }
  // Slot 5 holds the third item, slots 3 and 4 the fourth and fifth.
  constexpr int32_t kWanted[5] = {8980174, 8980175, 8980177, 8980178, 8980176};
  for (size_t k = 0; k < 5; ++k)
    if (slots[k].item != kWanted[k]) {
      CaptionsPlainBox(1015548);
      return true;
    }
  // The message lists the boxes by item id, not by window slot: entry 2 is 8980176, which lies in
  // slot 5.
  auto m = BuildFieldMsg216(77);
  const int32_t count = GetPocketSlotCount(4);
  for (size_t k = 0; k < 5; ++k) {
    m.SetPocket(k, 4);
    // The scan does not stop at a match, so the highest cell wins: copies in cells 3 and 10 send
    // 10. Pocket 4 is pockets[3] here.
    int32_t last = 0;
    if (g_pMyInfoState != nullptr)
      for (int32_t i = 0; i < count && i < 72; ++i)
        if (g_pMyInfoState->Pockets().pockets[3][static_cast<size_t>(i)].itemId ==
            8980174 + static_cast<int32_t>(k))
          last = i;
    m.SetIndex(k, static_cast<uint8_t>(last)).SetCount(k, 1);
  }
  Send(m);
  return true;
}

}  // namespace

// The cases must match the ids that CaptionsRuleFamilyOf files under kRequest. An id added there
// alone would fall to the default and do nothing, with the press still counted as handled.
bool RunRequestMode(uint32_t modeId) {
  switch (modeId) {
    case 500003:
      return SoulAlcohol();
    case 500005:
    case 500006:
      return PetPair(modeId);
    case 500025:
    case 500033:
      return PetIntoPocket5(modeId);
    case 500034:
      return FiveBoxes();
    case 500031:
    case 500032:
    case 500051:
      return ItemOptions(modeId);
    case 500012: {
      // The item that opened the window decides: these two ids ask first, any other goes straight
      // to the property inventory port.
      const int32_t used = CaptionsUsedItem();
      if (used == 8844031 || used == 8844017)
        CaptionsQuestion(1073142, 71096);
      else
        GetPropertyInventoryPort().OnClick();
      return true;
    }
    case 500013:
      GetPropertyInventoryPort().OnStartButton();
      return true;
    case 500060:
      return OneRequest();
    case 500040:
      return FashionPick();
    case 500062:
      return AnniversaryBoxes();
    default:
      return true;
  }
}

}  // namespace vaelmoor
