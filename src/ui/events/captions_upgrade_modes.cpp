// The start rules of the equipment upgrade modes: the item pair, the fee from a fixed table or
// from UpgradeEquipTbl, the money and the item's upgrade limit.

#include <cstring>
#include <initializer_list>

#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "state/my_info_state.h"
#include "state/protect_charm.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/captions_start_rules.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

// A material id and the money it costs, one row of a table searched by material.
struct Fee {
  int32_t material;
  int32_t fee;
};

// Mode 500008's and 500011's fees by material.
constexpr struct {
  int32_t material;
  // Charged by mode 500008.
  int32_t soul;
  // Charged by mode 500011: material 8921021 costs 1600000 there, against 3000000 in mode 500008.
  int32_t accessory;
} kSoulFees[] = {{8921021, 3000000, 1600000}, {8921121, 2140000, 952000},
                 {8921221, 1530000, 480000},  {8921321, 825000, 252000},
                 {8921421, 450000, 126000},   {8921521, 175000, 90000},
                 {8921621, 44000, 48000},     {8921721, 8800, 22500},
                 {8921821, 1500, 9000},       {8921921, 200, 3000}};

// Mode 500009's fees by material. A fee of 0, as for 8510012, is a real price, so a missing
// material has to answer -1 and the callers refuse only below 0.
constexpr Fee kEnchantFees[] = {
    {8510011, 800},   {8510012, 0},     {8510021, 1000},  {8510031, 2000},  {8510041, 3000},
    {8510051, 5000},  {8510061, 8000},  {8510071, 13000}, {8510081, 21000}, {8510091, 34000},
    {8510101, 54000}, {8590003, 13000}, {8590004, 21000}, {8590005, 34000}, {8590006, 54000}};

// The fee of a material, or -1 when the table has no such key.
int32_t SoulFee(int32_t material, bool accessory) {
  for (const auto& row : kSoulFees)
    if (row.material == material) return accessory ? row.accessory : row.soul;
  return -1;
}

int32_t EnchantFee(int32_t material) {
  for (const Fee& row : kEnchantFees)
    if (row.material == material) return row.fee;
  return -1;
}

// Where each section keeps its upgrade-limit byte.
int32_t LimitOffset(int32_t section) {
  switch (section) {
    case 0:
      return 128;
    case 1:
      return 120;
    case 2:
      return 132;
    case 3:
      return 120;
    case 4:
      return 116;
    case 18:
      return 88;
    case 22:
      return 84;
    case 25:
      return 77;
    // BelowUpgradeLimit uses the answer as an index without testing it, so a section added to one
    // of its callers' lists needs its own case above.
    default:
      return -1;
  }
}

// False (box 1080114) when the record's upgrade level reaches its limit: the database's byte
// of the first listed section that holds the item, plus the record's bonus.
bool BelowUpgradeLimit(const ItemData& record, std::initializer_list<int32_t> sections) {
  for (int32_t section : sections) {
    const uint8_t* bytes = GetItemDatabase().FindSectionBytes(section, record.itemId);
    // A section that does not hold the item is passed over; the first one that does decides alone,
    // and the later ones are not read.
    if (bytes == nullptr) continue;
    // The record's bonus raises the limit: a database byte of 10 and a bonus of 2 give 12, so
    // level 11 may start and level 12 is refused.
    const int32_t limit = bytes[LimitOffset(section)] + record.OptionBytes[8];
    if (record.HeadValue >= limit) {
      CaptionsPlainBox(1080114);
      return false;
    }
    return true;
  }
  // An item found in none of the listed sections has no limit to reach and passes.
  return true;
}

bool Pocket(int32_t item, int32_t pocket) {
  return GetItemPocket(item, -1) == pocket;
}

bool Ticketed() {
  return CaptionsUsedItem() > 0;
}

// The ticket that opened the window must still lie in its pocket-3 cell; otherwise the box and
// the window's close button.
bool TicketStillThere(int32_t box) {
  // A window opened without a ticket has nothing to check.
  if (PendingItemRef.itemId <= 0) return true;
  // Zeroed first, so that without an own state the id stays 0, cannot equal the pending id (above
  // 0 here), and the ticket counts as gone.
  ItemData record{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, 3, PendingItemRef.cell);
  if (record.itemId == PendingItemRef.itemId) return true;
  CaptionsPlainBox(box);
  // The window is closed through its close button's click event, as if the player had pressed it;
  // without that button only the box is shown.
  if (CGUIButton* close = CaptionsButton(kCaptionsCloseButton))
    CaptionsDialog().SendEvent(kGuiEventClicked, 1, close);
  return false;
}

bool UsedTicketIsOneOf(std::initializer_list<int32_t> ids) {
  const int32_t used = CaptionsUsedItem();
  for (int32_t id : ids)
    if (id == used) return true;
  return false;
}

// Mode 500007: both items must belong to pocket 2. No fee, ticket or upgrade limit is tested here.
bool MoveSoul() {
  if (ModeWork(500007).running != 0) return true;
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists() || !Pocket(a.item, 2) || !Pocket(b.item, 2)) return true;
  // Both items are of the same pocket, so equal slot indexes mean that one cell was put into both
  // slots.
  if (a.index == b.index) {
    CaptionsPlainBox(1080038);
    return true;
  }
  StartModeWork(500007);
  return true;
}

// The byte at 68 of the equipment's database record, which RepairEquipment compares with what the
// material calls for. The id ranges choose the section; an id outside them, or one without a
// record, gives 0.
int32_t TierOf(int32_t equipment) {
  int32_t section = -1;
  if (equipment >= 8110011 && equipment <= 8209999)
    section = 1;
  else if ((equipment >= 8010011 && equipment <= 8099999) ||
           (equipment >= 7940001 && equipment <= 7949999) ||
           (equipment >= 7930011 && equipment <= 7939999))
    section = 0;
  if (section < 0) return 0;
  const uint8_t* bytes = GetItemDatabase().FindSectionBytes(section, equipment);
  return bytes != nullptr ? bytes[68] : 0;
}

// Mode 500008: a pocket-4 material on a pocket-1 equipment whose tier must match the material
// exactly. The fee is tested before the tier, so a player short of money sees the money box first.
bool RepairEquipment() {
  if (ModeWork(500008).running != 0) return true;
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists() || !Pocket(a.item, 4) || !Pocket(b.item, 1)) return true;
  const ItemData material = a.Record(), equipment = b.Record();
  if (material.itemId <= 0 || equipment.itemId <= 0) return true;
  // Integer division drops the last two digits of the difference: 8921021 gives 10 / 100 = 0 and
  // needs tier 100, 8921621 gives 610 / 100 = 6 and needs 40, 8921921 gives 9 and needs 10. The
  // materials of kSoulFees thus need 10 to 100, which TierOf's fallback of 0 never meets.
  const int32_t need = (10 - (a.item - 8921011) / 100) * 10;
  const int32_t have = TierOf(b.item);
  // A ticket replaces the fee, so neither the table nor the money is looked at.
  if (!Ticketed()) {
    const int32_t fee = SoulFee(a.item, false);
    if (fee < 0) {
      CaptionsPlainBox(1070010);
      return true;
    }
    if (CaptionsMoney() < fee) {
      CaptionsPlainBox(1071016);
      return true;
    }
  }
  if (need != have) {
    CaptionsPlainBox(1080015);
    // Unlike the refusals above, this one leaves without the common exit's refresh.
    return false;
  }
  StartModeWork(500008);
  return true;
}

// The pair of modes 500009 and 500061: a pocket-2 material on a pocket-1 equipment.
bool EnchantPair(CaptionsSlot& a, CaptionsSlot& b) {
  // Both slots are written even when the answer is false, so the callers use them only after true.
  a = CaptionsSlotAt(1);
  b = CaptionsSlotAt(2);
  return a.Exists() && b.Exists() && Pocket(a.item, 2) && Pocket(b.item, 1) &&
         a.Record().itemId > 0 && b.Record().itemId > 0;
}

// Mode 500009. The order matters: the question comes before the other tests, the ticket is checked
// before the pair, and the work starts only after the fee and the limit have passed.
bool Enchant() {
  if (ModeWork(500009).running != 0) return true;
  // While charmAnswered is 0, these tickets lead to the question and nothing starts; a later start
  // with the flag set goes on to the checks below.
  if (GetCaptionsState().charmAnswered == 0 &&
      UsedTicketIsOneOf({8844018, 8844019, 8844028, 8844029, 8844081, 8844082, 8844083, 8844084,
                         8844091, 8844092, 8844093, 8844094})) {
    CaptionsQuestion(1073142, 71096);
    return true;
  }
  if (!TicketStillThere(1083002)) return true;
  CaptionsSlot a, b;
  if (!EnchantPair(a, b)) return true;
  if (CaptionsUsedItem() == ProtectCharm::kItem) {
    // The charm's use goes ahead: it is on and plays.
    GetProtectCharm().SetValue(1);
    GetProtectCharm().SetCount(1);
  }
  // Only a start without a ticket has to name a material of the fee table and have the money for
  // it.
  if (!Ticketed()) {
    const int32_t fee = EnchantFee(a.item);
    if (fee < 0) {
      CaptionsPlainBox(1083013);
      return true;
    }
    if (CaptionsMoney() < fee) {
      CaptionsPlainBox(1071016);
      return true;
    }
  }
  if (!BelowUpgradeLimit(b.Record(), {0, 1, 2})) return true;
  StartModeWork(500009);
  // With start, close and cancel hidden, the player cannot press them again once the work has
  // begun.
  HideCaptionsButtons(true);
  return true;
}

// Mode 500061. ModeWork maps it to the record of 500009, so the test below also stops it while an
// enchant is running.
bool EventWeapon() {
  if (ModeWork(500061).running != 0) return true;
  CaptionsSlot a, b;
  if (!EnchantPair(a, b)) return true;
  // Without a ticket only material 8590008 is accepted; no fee or upgrade limit is tested in this
  // mode.
  if (!Ticketed() && a.item != 8590008) {
    CaptionsPlainBox(1083013);
    return true;
  }
  StartModeWork(500061);
  HideCaptionsButtons(true);
  return true;
}

// Copies the bytes instead of casting the pointer, since a table cell need not be aligned for an
// int.
int32_t Int(const uint8_t* bytes) {
  int32_t v = 0;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

bool EquipmentTable() {
  if (ModeWork(500010).running != 0) return true;
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists() || !Pocket(a.item, 4) || !Pocket(b.item, 1)) return true;
  const ItemData material = a.Record(), equipment = b.Record();
  if (material.itemId <= 0 || equipment.itemId <= 0) return true;
  UpgradeEquipTbl& table = CreateAndLoad(g_pUpgradeEquipTbl);
  TblCursor<UpgradeEquipTbl::ContainerType> cursor;
  table.Begin(cursor);
  // An empty table ends the start without a box.
  if (cursor.current == cursor.end) return true;
  bool wrongMaterial = false;
  bool otherEquipment = false;
  const TB_UPGRADEEQUIP* match = nullptr;
  // Each row pairs an equipment (value4) with a material (value12). The scan stops at the first
  // row where both agree, and that row also supplies the fee.
  while (const TB_UPGRADEEQUIP* row = cursor.Next()) {
    if (static_cast<int32_t>(row->value4) != equipment.itemId) {
      otherEquipment = true;
      continue;
    }
    if (static_cast<int32_t>(row->value12) == material.itemId) {
      match = row;
      break;
    }
    wrongMaterial = true;
  }
  if (match == nullptr) {
    CaptionsPlainBox(otherEquipment ? 1080027 : 1080017);
    return false;
  }
  // The fee is the record's fifth int.
  if (CaptionsMoney() < Int(match->cells16)) {
    CaptionsPlainBox(1071016);
    return false;
  }
  StartModeWork(500010);
  if (wrongMaterial) {
    CaptionsPlainBox(1080017);
    return false;
  }
  return true;
}

bool EnchantAccessory() {
  ModeWorkView work = ModeWork(500011);
  // Tested before the running flag, so a start while ticks is not 0 is answered with a box instead
  // of being ignored silently.
  if (work.ticks != 0) {
    CaptionsPlainBox(1120150);
    return true;
  }
  // The same question as in Enchant, here for a single ticket.
  if (GetCaptionsState().charmAnswered == 0 && CaptionsUsedItem() == 8844030) {
    CaptionsQuestion(1073142, 71096);
    return true;
  }
  if (work.running != 0) return true;
  if (!TicketStillThere(1080121)) return true;
  const CaptionsSlot a = CaptionsSlotAt(1), b = CaptionsSlotAt(2);
  if (!a.Exists() || !b.Exists() || !Pocket(a.item, 4) || !Pocket(b.item, 2)) return true;
  const ItemData equipment = b.Record();
  if (a.Record().itemId <= 0 || equipment.itemId <= 0) return true;
  // As in RepairEquipment, a ticket replaces the fee; otherwise the accessory column of the same
  // table applies.
  if (!Ticketed()) {
    const int32_t fee = SoulFee(a.item, true);
    if (fee < 0) {
      CaptionsPlainBox(1080119);
      return true;
    }
    if (CaptionsMoney() < fee) {
      CaptionsPlainBox(1071016);
      return true;
    }
  }
  // The start confirmed with the special item does not test the limit.
  if (GetCaptionsState().charmAnswered == 0 && !BelowUpgradeLimit(equipment, {3, 4, 18, 22, 25}))
    return true;
  StartModeWork(500011);
  HideCaptionsButtons(true);
  return true;
}

// Mode 500027 works on slot 2 alone: there is no material, fee or ticket test, but all three
// buttons must exist and the equipment must be below its limit.
bool BoxReform() {
  if (ModeWork(500027).running != 0) return true;
  const CaptionsSlot b = CaptionsSlotAt(2);
  if (!HasCaptionsButtons(true) || !b.Exists() || !Pocket(b.item, 1)) return true;
  const ItemData equipment = b.Record();
  if (equipment.itemId <= 0) return true;
  if (!BelowUpgradeLimit(equipment, {0, 1, 2})) return true;
  StartModeWork(500027);
  HideCaptionsButtons(true);
  return true;
}

}  // namespace

bool RunUpgradeMode(uint32_t modeId) {
  switch (modeId) {
    case 500007:
      return MoveSoul();
    case 500008:
      return RepairEquipment();
    case 500009:
      return Enchant();
    case 500061:
      return EventWeapon();
    case 500010:
      return EquipmentTable();
    case 500011:
      return EnchantAccessory();
    case 500027:
      return BoxReform();
    default:
      // An id without a case here starts nothing and ends through the common exit.
      return true;
  }
}

}  // namespace vaelmoor
