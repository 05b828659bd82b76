// The equipment modes' cells: an item with its catalyst, scroll or second piece, the fee of
// the work and the later cells emptied whenever an earlier one changes.
#include <cstdint>
#include <utility>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {
namespace {

using Fee = std::pair<int32_t, int32_t>;

// Each pair is a material id and its fee, so 8921621 costs 44000. An id that isn't listed is not
// taken by the mode.
constexpr Fee kFees500008[] = {{8921921, 200},    {8921821, 1500},    {8921721, 8800},
                               {8921621, 44000},  {8921521, 175000},  {8921421, 450000},
                               {8921321, 825000}, {8921221, 1530000}, {8921121, 2140000},
                               {8921021, 3000000}};
// The last entry has a fee of 0, which still counts as listed: the mode shows 0 and takes the
// item.
constexpr Fee kFees500009[] = {
    {8510011, 800},   {8510021, 1000},  {8510031, 2000},  {8510041, 3000},  {8510051, 5000},
    {8510061, 8000},  {8510071, 13000}, {8510081, 21000}, {8510091, 34000}, {8510101, 54000},
    {8590003, 13000}, {8590004, 21000}, {8590005, 34000}, {8590006, 54000}, {8510012, 0}};
constexpr Fee kFees500011[] = {
    {8921921, 3000},   {8921821, 9000},   {8921721, 22500},  {8921621, 48000},  {8921521, 90000},
    {8921421, 126000}, {8921321, 252000}, {8921221, 480000}, {8921121, 952000}, {8921021, 1600000}};
constexpr Fee kFees500013[] = {{8530011, 2200},    {8530021, 4500},   {8530031, 10000},
                               {8530041, 20000},   {8530051, 38000},  {8530061, 70000},
                               {8530071, 150000},  {8530081, 300000}, {8530091, 550000},
                               {8530101, 1000000}, {8530013, 0}};

template <size_t N>
const int32_t* FeeOf(const Fee (&table)[N], int32_t id) {
  // The pointer leads into the constant table, so null means not listed and stays distinct from a
  // listed fee of 0. Callers must test the pointer before they read it.
  for (const Fee& f : table)
    if (f.first == id) return &f.second;
  return nullptr;
}

// The bands of the upgradable equipment, the upper ends one below each band's last id.
bool InUpgradeBands(int32_t id, bool withCostume) {
  if (InAnyBand(id, {{8010001, 8099998},
                     {8110001, 8209998},
                     {18110000, 18209999},
                     {7930001, 7939998},
                     {7940001, 7949998},
                     {18010000, 18089999},
                     {17930000, 17949999},
                     {7910000, 7929999},
                     {17950000, 17959999}}))
    return true;
  // Modes 500008 and 500009 ask for this extra band; mode 500013 does not.
  return withCostume && InBand(id, 9510001, 9609998);
}

int32_t Id() {
  return HeldItemRef.itemId;
}

int32_t Pocket() {
  return GetItemPocket(Id(), ProcessHeldPocket());
}

bool PendingHolds() {
  // With a pending item, the first cells of modes 500009 and 500011 skip the fee lookup.
  return PendingItemRef.itemId > 0;
}

bool HasSection7(int32_t id) {
  return GetItemDatabase().FindSectionBytes(7, id) != nullptr;
}

// The maximum progress of the item's section-7 record (0 without one).
int32_t Section7Max(int32_t id) {
  // A record whose maximum is 0 gives the same answer as no record, so callers that must tell them
  // apart ask HasSection7 first.
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, id);
  return record != nullptr ? static_cast<int32_t>(ProgressMaximumOf(record)) : 0;
}

const CGUISlot* Cell(int32_t n) {
  return ItemProcessCell(n);
}

// Puts the held item in the cell and empties the later cell, whose content belonged to the earlier
// input. That is cell 3 for the modes with two inputs and cell 4 for modes 500013 and 500015.
void TakeZeroEmpty(CGUISlot& cell, int32_t emptied) {
  ProcessTakeAndZero(cell);
  ProcessEmptyCell(emptied);
}

std::u16string SectionName(int section, int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  // Stays null without a record, and the return turns that into an empty string, because a string
  // can't be built from a null pointer.
  const char16_t* name = nullptr;
  if (section == 0) {
    if (const auto* r = items.FindSection0(id)) name = r->name;
  } else if (const auto* r = items.FindSection1(id)) {
    name = r->name;
  }
  return name != nullptr ? std::u16string(name) : std::u16string();
}

// A notice of `text` naming the item's section record; nothing without that record.
void NamedNotice(int32_t text, int section, int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  const bool found =
      section == 0 ? items.FindSection0(id) != nullptr : items.FindSection1(id) != nullptr;
  if (!found) return;
  ProcessNoticeText(FormatW(StringText(text), SectionName(section, id)), kProcessRedShort);
}

// Gives -1 without a record. Mode 500008 then shows a blank line, and the third cell of mode
// 500015 refuses the item.
int32_t LevelOf(int section, int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  if (section == 0) {
    if (const auto* r = items.FindSection0(id))
      return static_cast<int32_t>(ReadItemRole(0, r->bytes, ItemRole::kByte5));
  } else if (const auto* r = items.FindSection1(id)) {
    return static_cast<int32_t>(ReadItemRole(1, r->bytes, ItemRole::kByte5));
  }
  return -1;
}

void Mode500007(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  const ItemData r = ProcessHeldRecord();
  // Cell 1 tests this only after its special ids and progress checks, so those answer for an item
  // from any pocket. Cell 2 tests it first.
  const bool band = Pocket() == 2 && InBand(id, 8510001, 8609998);
  if (n == 1) {
    // This message leaves the item held, while the one below also drops it.
    if (id == 8590001) return ProcessMessage(1073015);
    if (InBand(id, 8590002, 8590007) || id == 8590009) {
      ProcessMessage(1073072);
      return ProcessDropHeld();
    }
    if (HasSection7(id) && Section7Max(id) == 0) {
      ProcessNotice(1081016, kProcessSoftRed);
      return ProcessDropHeld();
    }
    // The record counts only if it is the held item's own. A used-up item is zeroed off the cursor
    // instead of being placed.
    if (r.itemId == id && r.Progress <= 0) {
      ProcessZeroHeld();
      return ProcessNotice(1010019, kProcessYellow);
    }
    if (!band) return;
    // The comparison goes by pocket and slot, not by id: one stack can't fill both cells, but two
    // stacks of the same id can.
    const CGUISlot* second = Cell(2);
    if (second != nullptr && second->SourceList == ProcessHeldPocket() &&
        second->SourceIndex == ProcessHeldIndex())
      return;
    return TakeZeroEmpty(cell, 3);
  }
  if (!band) return;
  if (id == 8590001) return ProcessMessage(1073015);
  if (InBand(id, 8590002, 8590007) || id == 8590009) return ProcessMessage(1073072);
  // An item without a section-7 record has no progress to fill, so it is taken without the checks
  // below.
  if (!HasSection7(id)) return TakeZeroEmpty(cell, 3);
  const int32_t max = Section7Max(id);
  if (max == 0) {
    ProcessNotice(1081016, kProcessSoftRed);
    return ProcessDropHeld();
  }
  // Progress at or above the maximum counts as full: with a maximum of 300, 299 is taken and 300
  // refused. The cast makes a negative progress a large number, so -1 reads as 65535.
  if (r.itemId == id && static_cast<uint16_t>(r.Progress) >= static_cast<uint32_t>(max)) {
    ProcessNotice(1081016, kProcessYellow);
    return ProcessDropHeld();
  }
  TakeZeroEmpty(cell, 3);
}

void Mode500008(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  if (n == 1) {
    if (Pocket() != 4) return;
    const int32_t* fee = FeeOf(kFees500008, id);
    // An unlisted material stays held, and the fee line and the cells keep their content.
    if (fee == nullptr) return;
    ProcessShowFee(*fee);
    return TakeZeroEmpty(cell, 3);
  }
  // This cell wants a high-grade item, whereas the second cell of mode 500009 turns high grades
  // away.
  if (Pocket() != 1 || !ProcessHighGrade(id) || !InUpgradeBands(id, true)) return;
  if (InProcessExceptIds(id) || InProcessNamedIds0(id) || id == 7931006 || id == 7941006)
    return NamedNotice(1074032, 0, id);
  if (InProcessNamedIds1(id) || id == 8161006 || id == 8161007) return NamedNotice(1074032, 1, id);
  // Ids in the W bands have their level in section 0, the others in section 1. A missing record
  // gives -1 and ends in the blank line.
  const int32_t level = LevelOf(InProcessBandsW(id) ? 0 : 1, id);
  // Below level 10 there is no grade text: the line is left blank.
  if (level >= 100)
    ProcessSetText(kCaptionsText1, StringText(1074469));
  else if (level >= 10)
    ProcessSetText(kCaptionsText1, StringText(1074460 + (level / 10 - 1)));
  else
    ProcessSetText(kCaptionsText1, std::u16string());
  TakeZeroEmpty(cell, 3);
}

// Serves the second cell of both mode 500009 and mode 500027, so a change here affects both.
void Mode500009Cell2(CGUISlot& cell) {
  const int32_t id = Id();
  if (InBand(id, 8090011, 8090020) || InBand(id, 8090111, 8090141)) return;
  // This comes before the pocket and band tests, so the notice appears whichever pocket the item
  // is from. The item stays held.
  if (InProcessRefusedIds(id) || GetItemDatabase().CheckItemUse2(id) ||
      ProcessHeldRecord().Locked != 0)
    return ProcessNotice(1080133, kProcessSoftRed);
  if (Pocket() != 1 || ProcessHighGrade(id)) return;
  if (!InUpgradeBands(id, true) && !InBand(id, 8000002, 8004998) && !InBand(id, 8005001, 8009998))
    return;
  // The pending item narrows the equipment: the first list shuts out three bands, the second shuts
  // out the W bands and the two low bands. With 8844018 pending, for example, 8120005 stays held.
  // An id in neither list shuts out nothing.
  const int32_t pending = PendingItemRef.itemId;
  if (InIdList(pending, {8844011, 8844018, 8844028, 8844081, 8844082, 8844083, 8844084}) &&
      InAnyBand(id, {{8110000, 8209999}, {9510000, 9609999}, {18110000, 18209999}}))
    return;
  if (InIdList(pending, {8844012, 8844019, 8844029, 8844091, 8844092, 8844093, 8844094}) &&
      (InProcessBandsW(id) || InBand(id, 8000001, 8004999) || InBand(id, 8005000, 8009999)))
    return;
  TakeZeroEmpty(cell, 3);
}

void Mode500009Cell1(CGUISlot& cell) {
  const int32_t id = Id();
  if (id < 0) return;
  // The special ids get their own messages before the section-7 test, so they are answered with or
  // without such a record.
  if (id == 8590001) return ProcessMessage(1073015);
  if (id == 8590002 || id == 8590009) return ProcessMessage(1140022);
  if (id == 8590007) return ProcessMessage(1074459);
  if (!HasSection7(id)) return;
  // The progress compares unsigned: a negative one is never below the maximum.
  const ItemData r = BagRecord(2, ProcessHeldIndex());
  if (static_cast<uint32_t>(static_cast<int32_t>(r.Progress)) <
      static_cast<uint32_t>(Section7Max(id)))
    return ProcessMessage(1083014);
  // The wide band has gaps: two inner bands and the single id 8590008, which mode 500061 takes in
  // its first cell.
  if (Pocket() != 2 || !InBand(id, 8510001, 8609998) || InBand(id, 8520000, 8529999) ||
      InBand(id, 8530011, 8530101) || id == 8590008)
    return;
  // With a pending item the fee table isn't consulted, so an id that it doesn't list is taken too
  // and the fee line keeps its text.
  if (PendingHolds()) return TakeZeroEmpty(cell, 3);
  const int32_t* fee = FeeOf(kFees500009, id);
  if (fee == nullptr) return;
  ProcessShowFee(*fee);
  TakeZeroEmpty(cell, 3);
}

void Mode500011Cell1(CGUISlot& cell) {
  const int32_t id = Id();
  if (Pocket() != 4 || !InBand(id, 8921011, 8921921)) return;
  // The tens digit must be 2: 8921921 leaves 21, which gives 2 and passes, while 8921911 gives 1.
  // A failing item is zeroed off the cursor and cell 3 is emptied, though nothing was placed.
  if ((id % 100) / 10 != 2) {
    ProcessZeroHeld();
    return ProcessEmptyCell(3);
  }
  if (PendingHolds()) return TakeZeroEmpty(cell, 3);
  const int32_t* fee = FeeOf(kFees500011, id);
  if (fee == nullptr) return;
  ProcessShowFee(*fee);
  TakeZeroEmpty(cell, 3);
}

// The upgrade table: the first record, in key order, for the held material beside the
// equipment of cell 2 (cell 1), or for the held equipment (cell 2).
void Mode500010(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  const ItemDatabase& items = GetItemDatabase();
  const CGUISlot* second = Cell(2);
  // Cell 1 can be filled only after cell 2. This return also ensures that second is not null where
  // the loop reads it, as only the cell 1 branch does so.
  if (n == 1 && (second == nullptr || second->ContentId <= 0)) return;
  if (n == 2 && (items.CheckItemUse2(id) || items.IsItemKind7(id))) return;
  if (g_pUpgradeEquipTbl != nullptr)
    for (const auto& entry : g_pUpgradeEquipTbl->Records()) {
      const TB_UPGRADEEQUIP* r = entry.second;
      if (r == nullptr) continue;
      // Both halves of the record must match, the held material and the equipment already in cell
      // 2. The first match sets the fee and ends the loop.
      if (n == 1 && UpgradeMaterial(*r) == id && UpgradeEquipment(*r) == second->ContentId) {
        ProcessShowFee(UpgradeCost(*r));
        ProcessPutInto(1, id);
        break;
      }
      // For the equipment the record supplies the names of the needed material and of the item
      // itself. The fee is shown later, when the material goes into cell 1.
      if (n == 2 && UpgradeEquipment(*r) == id) {
        const char16_t* material = items.GetItemName(UpgradeMaterial(*r));
        const char16_t* own = items.GetItemName(id);
        ProcessSetText(kCaptionsText1, material != nullptr ? material : u"");
        ProcessSetText(kCaptionsText2, own != nullptr ? own : u"");
        cell.SetContent(id, ProcessHeldPocket(), ProcessHeldIndex());
        break;
      }
    }
  // Runs with or without a match, so an item that no record names also leaves the cursor. It must
  // follow the loop, because both branches read the held pocket and slot to fill their cell.
  ProcessZeroHeld();
  ProcessEmptyCell(3);
}

void Mode500011Cell2(CGUISlot& cell) {
  const int32_t id = Id();
  const bool pocket2 =
      Pocket() == 2 &&
      InAnyBand(id,
                {{8311011, 8311015}, {8311021, 8311112}, {8211011, 8211045}, {8211051, 8211112}});
  // The second group of bands is accepted whatever pocket the item is from; the first group needs
  // pocket 2.
  if (!pocket2 && !InAnyBand(id, {{7510000, 7519999}, {7520000, 7529999}, {7530001, 7530999}}))
    return;
  int32_t limit = 0;
  // Something must be left below the limit: with a limit of 12, a head value of 11 passes and 12
  // is refused. An item for which no limit is found gets the same notice.
  if (!EnchantLimit(id, limit) || limit - ProcessHeldRecord().HeadValue <= 0)
    return ProcessNotice(1080053, kProcessRedShort);
  TakeZeroEmpty(cell, 3);
}

void Mode500012(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  if (n == 1) {
    if (Pocket() != 4 || !InBand(id, 8929011, 8929051)) return;
    const CGUISlot* second = Cell(2);
    // If cell 2 is already filled, option byte 15 of its record must equal the material's tens
    // digit; 8929031 gives 3. An empty cell 2 sets no condition.
    if (second != nullptr && second->ContentId > -1 &&
        BagRecord(second->SourceList, second->SourceIndex).OptionBytes[15] != (id / 10) % 10)
      return ProcessNotice(1080076, kProcessSoftRed);
    if (!PendingHolds() && id != 8929022) ProcessSetText(kCaptionsHelpLine, StringText(1015174));
    return TakeZeroEmpty(cell, 3);
  }
  if (Pocket() != 1) return;
  if (!InAnyBand(id, {{8010000, 8099999},
                      {8110000, 8209999},
                      {18110000, 18209999},
                      {7930011, 7939999},
                      {7940011, 7949999},
                      {18010000, 18089999},
                      {17930000, 17949999},
                      {7910000, 7929999},
                      {17950000, 17959999}}))
    return;
  const ItemData r = ProcessHeldRecord();
  // Both option bytes must be set, and each has its own notice. The item stays held in either
  // case.
  if (r.OptionBytes[15] == 0) return ProcessNotice(1080092, kProcessSoftRed);
  if (r.OptionBytes[17] == 0) return ProcessNotice(1074401, kProcessSoftRed);
  const CGUISlot* first = Cell(1);
  const int32_t firstId = first != nullptr ? first->ContentId : -1;
  // The same digit test as for cell 1, seen from the other side, so the two cells can be filled in
  // either order. A missing or empty first cell passes.
  if (firstId <= -1 || r.OptionBytes[15] == (firstId / 10) % 10) return TakeZeroEmpty(cell, 3);
  ProcessNotice(1080076, kProcessSoftRed);
}

void Mode500013(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  if (n == 1) {
    if (Pocket() != 2 || !InBand(id, 8530011, 8530101) || !HasSection7(id)) return;
    // The progress must equal the maximum exactly; reaching past it doesn't count as full here.
    if (ProcessHeldRecord().Progress != Section7Max(id))
      return ProcessNotice(1074348, kProcessSoftRed);
    const int32_t* fee = FeeOf(kFees500013, id);
    if (fee == nullptr) return;
    ProcessShowFee(*fee);
    return TakeZeroEmpty(cell, 4);
  }
  if (n == 2) {
    if (Pocket() == 4 && InBand(id, 8929011, 8929051)) TakeZeroEmpty(cell, 4);
    return;
  }
  // In cell 3 these two id checks come before the pocket test and drop the item, while the notices
  // further down leave it held.
  if (ProcessHighGrade(id) || InBand(id, 8090011, 8090020) || InBand(id, 8090111, 8090141)) {
    ProcessNotice(1074254, kProcessSoftRed);
    return ProcessDropHeld();
  }
  if (InProcessRefusedIds(id)) {
    ProcessNotice(1080133, kProcessSoftRed);
    return ProcessDropHeld();
  }
  if (Pocket() != 1 || !InUpgradeBands(id, false)) return;
  // When there is no room and option byte 15 is also set, only this notice appears.
  if (!HasInventoryRoomForItem(6)) return ProcessNotice(110021, kProcessSoftRed);
  // The byte must still be 0 here, the opposite of mode 500012, which demands that it be set.
  if (ProcessHeldRecord().OptionBytes[15] != 0) return ProcessNotice(1080091, kProcessSoftRed);
  TakeZeroEmpty(cell, 4);
}

void Mode500015Cell2(CGUISlot& cell) {
  const int32_t id = Id();
  if (Pocket() != 4 || !InIdList(id, {8921021, 8921111, 8921121, 8921011, 8921211, 8921221}))
    return;
  const CGUISlot* first = Cell(1);
  const CGUISlot* third = Cell(3);
  // Cells 1 and 3 must be filled first, because the needed material follows from the record of the
  // item in cell 1.
  if (first == nullptr || third == nullptr || first->SourceIndex <= -1 ||
      third->SourceIndex <= -1) {
    ProcessNotice(1074154, kProcessRedShort);
    return ProcessEmptyCell(4);
  }
  const ItemData base = BagRecord(first->SourceList, first->SourceIndex);
  const int32_t grade = base.OptionBytes[8];
  int32_t needed = 0;
  // Grade and band choose the one material that fits. Grades 2 and 3 share one, as do 4 and 5: a
  // base of grade 3 in the A bands needs 8921111. Any other grade leaves 0.
  if (InProcessBandsW(base.itemId))
    needed = grade == 1                 ? 8921221
             : grade == 2 || grade == 3 ? 8921121
             : grade == 4 || grade == 5 ? 8921021
                                        : 0;
  else if (InProcessBandsA(base.itemId))
    needed = grade == 1                 ? 8921211
             : grade == 2 || grade == 3 ? 8921111
             : grade == 4 || grade == 5 ? 8921011
                                        : 0;
  // A base in neither band or with a grade outside 1 to 5 ends here as well. The item stays held
  // and cell 4 is emptied.
  if (needed == 0 || needed != id) {
    ProcessNotice(1080060, kProcessRedShort);
    return ProcessEmptyCell(4);
  }
  ProcessSetText(kCaptionsText2, StringText(300001));
  if (CGUIStatic* s = ItemProcessWindow().GetStatic(kCaptionsText2))
    s->SetLocation(ItemProcessWindow().width / 2, 130);
  TakeZeroEmpty(cell, 4);
}

bool IsTransferMaterial(int32_t id) {
  return InBand(id, 8849004, 8849007) || InBand(id, 8849044, 8849047);
}

// The class byte of the item's section-0 or section-1 record, -1 without it.
int32_t ClassOf(int section, int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  if (section == 0) {
    if (const auto* r = items.FindSection0(id))
      return static_cast<int32_t>(ReadItemRole(0, r->bytes, ItemRole::kClass));
  } else if (const auto* r = items.FindSection1(id)) {
    return static_cast<int32_t>(ReadItemRole(1, r->bytes, ItemRole::kClass));
  }
  return -1;
}

// The grade transfer's second item or material in cell 3, checked against the base in cell 1.
void Mode500015Cell3(CGUISlot& cell) {
  const int32_t id = Id();
  const bool material = IsTransferMaterial(id);
  const CGUISlot* first = Cell(1);
  const bool baseHeld = first != nullptr && first->SourceIndex > -1;
  const ItemData base = baseHeld ? BagRecord(first->SourceList, first->SourceIndex) : ItemData{};
  // The kind is 1 for the W bands, 2 for the A bands and 0 otherwise. A material takes its kind
  // from the base item below, and without a base of either kind it is refused.
  int32_t k = InProcessBandsW(id) ? 1 : InProcessBandsA(id) ? 2 : 0;
  bool high = ProcessHighGrade(id);
  if (material) {
    if (InProcessBandsW(base.itemId)) {
      k = 1;
      high = id % 10 == 8;
    } else if (InProcessBandsA(base.itemId)) {
      k = 2;
      high = id % 10 == 8 || id % 10 == 9;
    } else {
      return ProcessNotice(110024, kProcessRedShort);
    }
  }
  if (InBand(id, 7991011, 7992255)) return ProcessNotice(1074148, kProcessRedShort);
  const int32_t pocket = Pocket();
  // The pocket and grade conditions bind only the first group. The four bands at the end pass from
  // any pocket and at any grade.
  const bool kinds =
      ((pocket == 1 || pocket == 3) && !high &&
       (InAnyBand(id, {{8010001, 8099998},
                       {8110001, 8209998},
                       {18110000, 18209999},
                       {7930001, 7939998},
                       {7940001, 7949998}}) ||
        material)) ||
      InAnyBand(
          id,
          {{18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999}, {17950000, 17959999}});
  if (!kinds) return;
  if (!IsItemNotExcepted(id)) return ProcessNotice(1074344, kProcessRedShort);
  if (GetItemDatabase().GetItemClassCode(id) == 5) {
    ProcessNotice(1074440, kProcessRedShort);
    return ProcessDropHeld();
  }
  if (InProcessExceptIds(id) || InProcessNamedIds0(id)) return NamedNotice(1074033, 0, id);
  if (InProcessNamedIds1(id)) return NamedNotice(1074033, 1, id);
  if (first != nullptr && first->SourceIndex == ProcessHeldIndex() && !material)
    return ProcessNotice(1074258, kProcessRedShort);
  const ItemData held = ProcessHeldRecord();
  // An item needs a grade of its own to be used here; a material is exempt.
  if (held.OptionBytes[8] == 0 && !material) return ProcessNotice(1074363, kProcessRedShort);
  // Classes are compared only within a section where both ids have a record; otherwise that
  // section sets no condition.
  for (int section : {1, 0}) {
    const int32_t c = ClassOf(section, base.itemId);
    const int32_t d = ClassOf(section, id);
    if (c < 0 || d < 0) continue;
    // A base class up to 5 accepts every class. Class 11 accepts up to 5 and 11 itself. Any other
    // base accepts classes above 5 except 11, so a base of 7 takes 9 but not 11.
    const bool allowed = c <= 5 || (c == 11 ? d <= 5 || d == 11 : d > 5 && d != 11);
    if (!allowed) {
      ProcessNotice(1074439, kProcessRedShort);
      return ProcessDropHeld();
    }
  }
  const int32_t grade = base.OptionBytes[8];
  // Every refusal from here on empties cell 4, and the last argument decides whether the item is
  // also dropped.
  auto refuse = [](int32_t text, ProcessNoticeColour colour, bool drop) {
    ProcessNotice(text, colour);
    ProcessEmptyCell(4);
    if (drop) ProcessDropHeld();
  };
  // The double negation means that the kind is 1 or 2. Without a base or a kind the grade and
  // level checks are skipped and the item goes straight into the cell.
  if (baseHeld && !(k != 1 && k != 2)) {
    const int32_t baseLevel = LevelOf(k == 1 ? 0 : 1, base.itemId);
    // An item of the base's own grade must also match its level exactly. An item of another grade
    // falls to the other branch, where only materials can pass.
    if (!material && held.OptionBytes[8] == grade) {
      if (baseLevel < 0) return refuse(1074208, kProcessRedShort, false);
      if (GetItemDatabase().GetItemByteField(id) != baseLevel)
        return refuse(1080125, kProcessRedShort, false);
    } else {
      if (baseLevel < 0) return refuse(1074208, kProcessRedShort, k == 1);
      constexpr int32_t kCaps[] = {60, 100, 132, 150};
      if (grade == 1 && InBand(id, 8849004, 8849007)) {
        // The id picks the highest base level the material serves: 8849005 gives index 1 and so
        // 100, and a base of level 101 is refused. This group serves grade 1 only.
        if (baseLevel > kCaps[id - 8849004]) return refuse(1080125, kProcessRedShort, true);
      } else if (grade > 0 && InBand(id, 8849044, 8849047)) {
        // In this group each material serves one grade: 8849045 gives 2 and fits only a base of
        // grade 2.
        if (grade != id - 8849043) return refuse(1074480, kProcessRedShort, true);
      } else {
        return refuse(1074480, kProcessMagenta, true);
      }
    }
  }
  cell.SetContent(id, ProcessHeldPocket(), ProcessHeldIndex());
  if (baseHeld) {
    // The index is the base grade less one, so grade 3 of kind 1 reads the third entry, 1074445.
    // Grades 2 and 3 share a text, as do 4 and 5.
    constexpr int32_t kWeaponTexts[] = {1074443, 1074445, 1074445, 1074444, 1074444};
    constexpr int32_t kArmourTexts[] = {1074448, 1074447, 1074447, 1074446, 1074446};
    // A base grade outside 1 to 5 names no text: the line is left blank.
    const bool known = grade >= 1 && grade <= 5 && (k == 1 || k == 2);
    ProcessSetText(kCaptionsText2,
                   known ? StringText(k == 1 ? kWeaponTexts[grade - 1] : kArmourTexts[grade - 1])
                         : std::u16string());
    if (CGUIStatic* s = ItemProcessWindow().GetStatic(kCaptionsText2))
      s->SetLocation(ItemProcessWindow().width / 2, 130);
  }
  // Must come after SetContent, which reads the held pocket and slot.
  ProcessZeroHeld();
  ProcessEmptyCell(4);
}

void Mode500057(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  if (id <= 0) return;
  // Every refusal in this mode drops the item; the flag only chooses between a message box and a
  // notice line.
  auto refuse = [](bool box, int32_t text) {
    if (box)
      ProcessMessage(text);
    else
      ProcessNotice(text, kProcessSoftRed);
    ProcessDropHeld();
  };
  if (InIdList(id,
               {7410015, 7410019, 7410020, 7410024, 7410052, 7410053, 7410071, 7410142, 7410232}) ||
      InBand(id, 7419000, 7419999))
    return refuse(false, 1080130);
  // Looks at the opposite cell, so the two can be filled in either order. Id, pocket and slot must
  // all agree for a refusal, which lets two separate items of one id through.
  const CGUISlot* other = Cell(n == 1 ? 2 : 1);
  if (other != nullptr && other->ContentId == id && other->SourceList == ProcessHeldPocket() &&
      other->SourceIndex == ProcessHeldIndex())
    return refuse(true, 1074457);
  if (GetItemDatabase().CheckItemUse2(id)) return refuse(true, 1080130);
  if (!InBand(id, 7410000, 7419999)) return refuse(false, 1080130);
  if (BagRecord(1, ProcessHeldIndex()).Locked != 0) return refuse(true, 1074184);
  if (ProcessHeldPocket() == 0 && ProcessHeldIndex() == 20) return refuse(true, 1074458);
  // Clears the held reference, where the other modes here mostly zero it.
  ProcessTakeHeld(cell);
  ProcessEmptyCell(3);
}

void Mode500061(CGUISlot& cell, int32_t n) {
  const int32_t id = Id();
  if (n == 1) {
    // Only this one id fits, and it must have a section-7 record, since its maximum is compared
    // next.
    if (id != 8590008 || !HasSection7(id)) return;
    if (static_cast<int32_t>(BagRecord(2, ProcessHeldIndex()).Progress) < Section7Max(id))
      return ProcessMessage(1083014);
    return TakeZeroEmpty(cell, 3);
  }
  if (id != 7418021) return;
  // A head value of 14 is still taken; 15 brings the message and the item stays held.
  if (BagRecord(1, ProcessHeldIndex()).HeadValue > 14) return ProcessMessage(1083009);
  TakeZeroEmpty(cell, 3);
}

}  // namespace

// True means that the mode has a rule for this cell, even if the rule placed nothing. False lets
// the caller offer the click to the next family.
bool ItemProcessEquipmentRule(CGUISlot& cell, int32_t mode, int32_t n) {
  switch (mode) {
    case 500007:
      if (n > 2) return false;
      Mode500007(cell, n);
      return true;
    case 500008:
      if (n > 2) return false;
      Mode500008(cell, n);
      return true;
    case 500009:
      if (n == 1) Mode500009Cell1(cell);
      if (n == 2) Mode500009Cell2(cell);
      return n <= 2;
    case 500027:
      // This mode borrows only the second cell's rule; its other cells are left to the later
      // families.
      if (n != 2) return false;
      Mode500009Cell2(cell);
      return true;
    case 500010:
      if (n > 2) return false;
      Mode500010(cell, n);
      return true;
    case 500011:
      if (n > 2) return false;
      n == 1 ? Mode500011Cell1(cell) : Mode500011Cell2(cell);
      return true;
    case 500012:
      if (n > 2) return false;
      Mode500012(cell, n);
      return true;
    case 500013:
      if (n > 3) return false;
      Mode500013(cell, n);
      return true;
    case 500015:
      if (n == 2) Mode500015Cell2(cell);
      if (n == 3) Mode500015Cell3(cell);
      // Cell 1 and the cells after 3 have no rule here, so the click goes on to the next family.
      return n == 2 || n == 3;
    case 500057:
      if (n > 2) return false;
      Mode500057(cell, n);
      return true;
    case 500061:
      if (n > 2) return false;
      Mode500061(cell, n);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
