// The acceptance rules of the item registration dialog's modes.
#include "ui/inventory/item_registration_rules.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "stage/stage_item_rules.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_grading.h"
#include "ui/inventory/item_registration_multi_slot.h"
#include "ui/inventory/item_registration_placement.h"

namespace vaelmoor {

// Answers whether an item may enter the registration dialog under a given mode, and runs that
// mode's placement rule. An item's id, cell and bag record are bundled into a RegisterItem;
// RegisterModeAccepts finds the mode in kAcceptRows and calls its predicate, while
// RegisterModePlaces searches three placement tables. Predicates also read the bag, open quests,
// item tables and what the dialog's slots already hold, so an answer is good only for the moment
// it is asked and can change once a first item is placed. The rules of modes 500040 and 500043
// also write shared state.
RegisterItem MakeRegisterItem(int32_t itemId, int32_t index, int32_t pocketArg) {
  RegisterItem item;
  item.id = itemId;
  item.index = index;
  item.pocketArg = pocketArg;
  // The rules use both values: pocketArg goes with index to address a bag cell, while pocket is
  // derived from the id and pocketArg together. Don't swap one for the other in a rule.
  item.pocket = GetItemPocket(itemId, pocketArg);
  item.record = BagRecord(pocketArg, index);
  return item;
}

MyInfoState* RegisterOwnState() {
  return OwnState();
}

CGUISlot* RegisterSlot(int32_t slotId) {
  return ItemProcessWindow().GetSlot(static_cast<uint32_t>(slotId));
}

// A slot the window doesn't have counts as empty, as does a content id of 0 or the -1 that
// ClearRegisterSlot writes, so a true result doesn't prove that the slot exists.
bool RegisterSlotEmpty(int32_t slotId) {
  const CGUISlot* slot = RegisterSlot(slotId);
  return slot == nullptr || slot->ContentId <= 0;
}

// Gives -1 for a slot the window doesn't have, and otherwise the raw content id, which is also -1
// after a clear. Test the result for being above zero rather than for one particular value.
int32_t RegisterSlotItem(int32_t slotId) {
  const CGUISlot* slot = RegisterSlot(slotId);
  return slot != nullptr ? slot->ContentId : -1;
}

// Compares id, source list and source index, so a second item of the same id in another cell
// doesn't match. The list is compared with pocketArg; a slot filled through FillRegisterSlotAs
// with some other pocket will not be recognised here.
bool RegisterSlotHolds(int32_t slotId, const RegisterItem& item) {
  const CGUISlot* slot = RegisterSlot(slotId);
  return slot != nullptr && slot->ContentId == item.id && slot->SourceList == item.pocketArg &&
         slot->SourceIndex == item.index;
}

// The pocket given here becomes the slot's SourceList, which RegisterSlotRecord later uses with
// the index to find the bag record. It must therefore be a pocket in which item.index addresses
// the item.
void FillRegisterSlotAs(int32_t slotId, const RegisterItem& item, int32_t pocket) {
  if (CGUISlot* slot = RegisterSlot(slotId)) slot->SetContent(item.id, pocket, item.index);
}

void FillRegisterSlot(int32_t slotId, const RegisterItem& item) {
  FillRegisterSlotAs(slotId, item, item.pocketArg);
}

// Leaves pocketArg in the window's userValue as well as in cell 1. The window value is written
// even when the slot lookup finds nothing.
void FillRegisterSlotKeepingPocket(const RegisterItem& item) {
  ItemProcessWindow().userValue = item.pocketArg;
  FillRegisterSlot(kCaptionsCell1, item);
}

void ClearRegisterSlot(int32_t slotId) {
  if (CGUISlot* slot = RegisterSlot(slotId)) slot->SetContent(-1, -1, -1);
}

// Looks the record up in the bag through the slot's stored source, so it shows what that cell
// holds now and not what it held when the slot was filled. An empty or absent slot yields a
// default ItemData.
ItemData RegisterSlotRecord(int32_t slotId) {
  const CGUISlot* slot = RegisterSlot(slotId);
  if (slot == nullptr || slot->ContentId <= 0) return ItemData{};
  return BagRecord(slot->SourceList, slot->SourceIndex);
}

// Adds the positive counts of each pocket 4 cell with this id. Stacks of 6 and 5 give 11, which
// meets a need of 10 that neither stack meets alone.
int32_t Pocket4Total(int32_t id) {
  int32_t total = 0;
  const int32_t cells = GetPocketSlotCount(4);
  for (int32_t c = 0; c < cells; ++c) {
    const ItemData r = BagRecord(4, c);
    if (r.itemId == id && r.Count > 0) total += r.Count;
  }
  return total;
}

// Looks up by cell index alone; the item's id and pocketArg play no part in the result.
int32_t PetSideValue(const RegisterItem& item) {
  return ProcessPetCellShown(item.index);
}

// Reads pocket 5 at the item's index whatever pocketArg says, so the record may belong to another
// item. PetOwnRecordFails compares the ids for that reason before it relies on the values.
ItemData PetEntry(const RegisterItem& item) {
  return BagRecord(5, item.index);
}

// Matches on pocket 5 and the cell index without comparing ids, which is enough to stop one pet
// cell from being used twice.
bool RegisterSlotHoldsPetIndex(int32_t slotId, int32_t index) {
  const CGUISlot* slot = RegisterSlot(slotId);
  return slot != nullptr && slot->ContentId > 0 && slot->SourceList == 5 &&
         slot->SourceIndex == index;
}

// True for state 1 alone. An unknown quest, another state or a missing own state all read as not
// open, and the rules then follow their ordinary path. While a quest is open, the modes tied to it
// narrow to one or two fixed ids.
bool QuestOpen(int32_t questId) {
  const MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  const auto& quests = state->Quests().m_QuestData;
  const auto it = quests.find(questId);
  return it != quests.end() && it->second.state == 1;
}

// The item-process cells' band sets, under the names the registration rules use.
bool IsArmourId(int32_t id) {
  return InProcessBandsW(id);
}

bool IsWeaponId(int32_t id) {
  return InProcessBandsA(id);
}

bool IsMarkedId(int32_t id) {
  return ProcessHighGrade(id);
}

bool InSocketBands(int32_t id) {
  if (!IsArmourId(id) && !IsWeaponId(id)) return false;
  return !InBand(id, 7930000, 7930010) && !InBand(id, 7940000, 7940010);
}

// These band ends are not the ones in Accept500030 and AcceptGradeMode: this list stops at 8099998
// where theirs are written to 8099999. The lists are not interchangeable.
bool InEquipmentRanges(int32_t id) {
  return InAnyBand(id, {{8010001, 8099998},
                        {8110001, 8209998},
                        {18110000, 18209999},
                        {7930001, 7939998},
                        {7940001, 7949998},
                        {18010000, 18089999},
                        {17930000, 17959999},
                        {7910000, 7929999}});
}

bool InSection2Range(int32_t id) {
  return InBand(id, 9510001, 9609998);
}

// For 8929022, dividing by 10 gives 892902 and the remainder by 10 is 2. Accept500012 matches this
// digit against OptionBytes[15] of the equipment.
int32_t TensDigit(int32_t id) {
  return (id / 10) % 10;
}

// Points into the own state, so the caller doesn't own it and must handle null while there is no
// own state.
OwnRegister* OwnRegisterFields() {
  MyInfoState* state = OwnState();
  return state != nullptr ? &state->registers : nullptr;
}

bool RegisterPendingA() {
  return ModeWork(500001).running != 0;
}

// Modes 500002 and 500069 share one pending answer: work running in either makes it true.
bool RegisterPendingB() {
  return ModeWork(500002).running != 0 || ModeWork(500069).running != 0;
}

bool ReforgeLock() {
  return ModeWork(500030).running != 0;
}

// AppraiseLockA and AppraiseLockB read two separate flags of the same work entry, that of mode
// 500014. Accept500014 refuses while either is set.
bool AppraiseLockA() {
  return ModeWork(500014).running != 0;
}

bool AppraiseLockB() {
  return ModeWork(500014).second != 0;
}

int32_t SetCollectorKey() {
  return GetStageState().PendingItemId;
}

// Confirmation, count and pick are reset together so that none of them outlives the preview it
// belonged to.
void ClearSetCollectorPick() {
  Inventory().processFirstCell.lookConfirm = 0;
  LookPreviewState& preview = GetLookPreviewState();
  preview.count = 0;
  preview.picked = 0;
}

int32_t ApplyingStoneId() {
  return PendingItemRef.itemId;
}

// Turns a byte offset within a section's record into a 1-based field number by laying the fields
// out one after another with padding. With widths 4, 64, 1, 1, 4 the fields start at 0, 4, 68, 69
// and 72, so offset 72 gives field 5. Zero means that no field starts at the offset.
int FieldAtRecordOffset(int section, size_t offset) {
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  size_t at = 0;
  for (int f = 1; f <= layout.fieldCount; ++f) {
    const size_t width = layout.width[static_cast<size_t>(f - 1)];
    // Four-byte fields align to 4 and two-byte fields to 2. Field 2 gets an alignment of at least
    // 2 whatever its width, and the remaining widths are packed without padding.
    const size_t align = width == 4 ? 4 : width == 2 || f == 2 ? 2 : 1;
    // Rounds up to the next multiple of the alignment: at 70 with alignment 4, 73 / 4 * 4 gives
    // 72.
    at = (at + align - 1) / align * align;
    if (at == offset) return f;
    // Positions only grow, so once past the offset no later field can start there. The offset lies
    // in padding or inside an earlier field, such as 70 in the layout above.
    if (at > offset) return 0;
    at += width;
  }
  return 0;
}

namespace {

// False covers a section out of range, an offset where no field starts, and an id without a record
// there; out is left untouched in each case. True therefore also tells that the id has a record in
// the section, which EnchantLimit, EquipmentLevel and Accept500009 use to find out where an id
// belongs.
bool SectionField(int section, int32_t id, size_t offset, int32_t& out) {
  // Must come before the layout lookup, which takes the section number as given.
  if (section < 0 || section >= kItemSectionCount) return false;
  const int field = FieldAtRecordOffset(section, offset);
  if (field == 0) return false;
  const uint8_t* record = GetItemDatabase().FindSectionBytes(section, id);
  if (record == nullptr) return false;
  out = static_cast<int32_t>(ReadItemField(section, record, field));
  return true;
}

}  // namespace

// SectionInt and SectionByte run the same lookup. No width is passed down, so the section layout
// decides how the field is read and the two names only tell the reader what to expect.
bool SectionInt(int section, int32_t id, size_t offset, int32_t& out) {
  return SectionField(section, id, offset, out);
}

bool SectionByte(int section, int32_t id, size_t offset, int32_t& out) {
  return SectionField(section, id, offset, out);
}

// Copies the bytes, so the offset needs no particular alignment or member type. The caller must
// keep offset + 4 within the record; EnchantKind and EnchantStone use 4 and 12.
int32_t EnchantField(const TB_ENCHANTACC& record, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, 4);
  return value;
}

// Refuses pocketArg 6 to 11, and cells 0 and 1 of pocketArg 0. Cell 2 of pocketArg 0 passes, and
// so does cell 0 of pocketArg 1.
bool ApplicablePlace(const RegisterItem& i) {
  if (i.pocketArg >= 6 && i.pocketArg <= 11) return false;
  return i.pocketArg != 0 || (i.index != 0 && i.index != 1);
}

// Each question keeps its own pocket and cell, and any number other than the two listed falls back
// to the used-item cell. The id is read from the bag at call time, so it follows whatever now lies
// in that cell.
int32_t AppliedItemId(int32_t question) {
  const InventoryState& inv = Inventory();
  switch (question) {
    case 70565:
      return BagRecord(inv.Question70565Pocket, inv.Question70565Cell).itemId;
    case 70571:
      return BagRecord(inv.Question70571Pocket, inv.Question70571Cell).itemId;
    default:
      return BagRecord(inv.UsedItemSlotPocket, inv.UsedItemSlotIndex).itemId;
  }
}

// The highest equipment level that the item saved for question 70565 allows. For an item outside
// the list the result is -1, which Accept500018 treats as a refusal.
int32_t AppliedLevelLimit() {
  switch (AppliedItemId(70565)) {
    case 8844024:
      return 60;
    case 8844025:
      return 100;
    case 8844026:
      return 132;
    case 8844027:
      return 180;
    default:
      return -1;
  }
}

int32_t UpgradeEquipment(const TB_UPGRADEEQUIP& record) {
  return static_cast<int32_t>(record.value4);
}

int32_t UpgradeMaterial(const TB_UPGRADEEQUIP& record) {
  return static_cast<int32_t>(record.value12);
}

// Takes the first four bytes of cells16 as one int32, copied so that the member's own type and
// alignment don't matter.
int32_t UpgradeCost(const TB_UPGRADEEQUIP& record) {
  int32_t cost = 0;
  std::memcpy(&cost, record.cells16, 4);
  return cost;
}

// Compares byte 67 of the placed item (a) with that of the candidate (b). Nothing placed, a weapon
// paired with armour, or a missing record counts as no conflict. The order of arguments matters: a
// = 7 with b = 3 is a conflict, while a = 3 with b = 7 is not.
bool TransferClassConflict(int32_t placed, int32_t id) {
  const bool weapons = IsWeaponId(placed) && IsWeaponId(id);
  const bool armour = IsArmourId(placed) && IsArmourId(id);
  if (placed <= 0 || (!weapons && !armour)) return false;
  const int section = weapons ? 1 : 0;
  int32_t a = 0;
  int32_t b = 0;
  if (!SectionByte(section, placed, 67, a) || !SectionByte(section, id, 67, b)) return false;
  // Value 11 is left out here, so a placed 11 accepts a candidate below 6. The next two tests deal
  // with 11 against 6 to 10: with 11 as the candidate it conflicts for both kinds, with 11 already
  // placed it conflicts for weapons alone.
  if (a >= 6 && b < 6 && a != 11) return true;
  if (a >= 6 && a <= 10 && b == 11) return true;
  return weapons && a == 11 && b >= 6 && b <= 10;
}

bool TransferStone(int32_t id) {
  return InBand(id, 8849004, 8849007) || InBand(id, 8849044, 8849047);
}

// Tries section 1 first and then section 0. An id in neither gives -1, which falls below the
// minimum of 30 in Accept500018 and so is refused there.
int32_t EquipmentLevel(int32_t id) {
  int32_t level = 0;
  if (SectionByte(1, id, 68, level)) return level;
  if (SectionByte(0, id, 68, level)) return level;
  return -1;
}

namespace {

bool OneOfIds(const RegisterItem& item, std::initializer_list<int32_t> ids) {
  return InIdList(item.id, ids);
}

// The stack count, taken as 100 above 100.
int32_t CappedStack(const ItemData& record) {
  return record.Count > 100 ? 100 : record.Count;
}

// Uses the first of the three values the call fills in. The array starts at zero, so if nothing is
// written the need is 0.
int32_t RegisterGradeNeed(int32_t id) {
  int32_t info[3] = {0, 0, 0};
  GetItemGradeInfo(info, id);
  return info[0];
}

}  // namespace

bool InRegistrationList(int32_t id) {
  return InIdList(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022,
                       8820032, 8820042, 8820052, 8820062, 8920011, 8920021, 8920111, 8920121,
                       8920211, 8920221, 8920311, 8920321, 8920411, 8920421, 8920511, 8920521,
                       8920611, 8920621, 8920711, 8920721, 8920811, 8920821, 8920911, 8920921}) ||
         InBand(id, 8970001, 8970012);
}

bool EnchantLimit(int32_t id, int32_t& limit) {
  static constexpr struct {
    int section;
    size_t offset;
  } kLimits[] = {{3, 120}, {4, 116}, {18, 88}, {22, 84}, {25, 77}};
  // Each section keeps its limit byte at its own offset, so section and offset must stay paired.
  // The first section that has the id wins, and limit keeps its old value when none does.
  for (const auto& l : kLimits)
    if (SectionByte(l.section, id, l.offset, limit)) return true;
  return false;
}

namespace {

bool Accept500001(const RegisterItem& i) {
  return InBand(i.id, 8910001, 8919999) && i.id != 8919001 && i.pocket == 4;
}

// The stack is capped at 100 before the comparison, so an id whose need is above 100 can't pass
// whatever its count.
bool Accept500002(const RegisterItem& i) {
  return InRegistrationList(i.id) && (i.pocket == 3 || i.pocket == 4) &&
         CappedStack(i.record) >= RegisterGradeNeed(i.id);
}

bool Accept500003(const RegisterItem& i) {
  return i.id == 8990097;
}

// Kept as written: the mode takes 8990098 here while its placement places only 8990054.
bool Accept500004(const RegisterItem& i) {
  return i.id == 8990098;
}

bool Accept500007(const RegisterItem& i) {
  // Tested first because the two quest ids replace the ordinary rule entirely, its pocket test
  // included.
  if (QuestOpen(2143)) return OneOfIds(i, {8510012, 8530012});
  return i.pocket == 2 && InBand(i.id, 8510001, 8609998) && !InBand(i.id, 8590001, 8590007) &&
         i.id != 8590009;
}

// Pocket 4 is settled by its own id list. Other items must be marked armour or weapons from pocket
// 1, the reverse of modes 500009, 500013 and 500015, whose equipment branches refuse marked ids.
bool Accept500008(const RegisterItem& i) {
  if (i.pocket == 4)
    return OneOfIds(i, {8921021, 8921121, 8921221, 8921321, 8921421, 8921521, 8921621, 8921721,
                        8921821, 8921921});
  if (!(IsArmourId(i.id) || IsWeaponId(i.id)) || i.pocket != 1 || !IsMarkedId(i.id)) return false;
  if (!InEquipmentRanges(i.id) && !InSection2Range(i.id)) return false;
  return !InProcessExceptIds(i.id) &&
         !OneOfIds(i, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006,
                       8081006, 7931006, 7941006, 8111006, 8111007, 8121006, 8121007,
                       8131006, 8131007, 8141006, 8141007, 8161006, 8161007});
}

int32_t EnchantKind(const TB_ENCHANTACC& r) {
  return EnchantField(r, 4);
}
int32_t EnchantStone(const TB_ENCHANTACC& r) {
  return EnchantField(r, 12);
}

// The limit byte of the first of sections 3, 4, 18, 22 and 25 that has the id.
bool EnchantRecordFor(int32_t stone) {
  // Without the table nothing matches and the stone is refused. Otherwise the records are searched
  // for one of kind 5 that names the stone.
  if (!g_pEnchantAccTbl) return false;
  for (const auto& entry : g_pEnchantAccTbl->Records()) {
    const TB_ENCHANTACC* r = entry.second;
    if (r != nullptr && EnchantKind(*r) == 5 && EnchantStone(*r) == stone) return true;
  }
  return false;
}

bool Accept500011(const RegisterItem& i) {
  // What cell 2 holds decides which stones pass. Unless it holds an id from the 7530001 band, the
  // tens digit must be 2: 8921021 passes and 8921011 does not. With such an item in place, the
  // stone needs a matching kind 5 record instead.
  if (i.pocket == 4 && InBand(i.id, 8921011, 8921921)) {
    const int32_t held = RegisterSlotItem(kCaptionsCell2);
    if (held <= 0 || !InBand(held, 7530001, 7530999)) return TensDigit(i.id) == 2;
    return EnchantRecordFor(i.id);
  }
  const bool pocket2 =
      i.pocket == 2 &&
      InAnyBand(i.id,
                {{8311011, 8311015}, {8311021, 8311112}, {8211011, 8211045}, {8211051, 8211112}});
  if (!pocket2 && !InAnyBand(i.id, {{7510000, 7529999}, {7530001, 7530999}})) return false;
  int32_t limit = 0;
  if (!EnchantLimit(i.id, limit)) return false;
  // The limit must lie strictly above the current value: with a limit of 10, an item at 9 passes
  // and one at 10 is refused.
  return limit > i.record.HeadValue;
}

// Stone and equipment may be placed in either order, and the first one in binds the second:
// OptionBytes[15] of the equipment must equal the tens digit of the stone. Equipment with 2 there
// pairs with 8929022.
bool Accept500012(const RegisterItem& i) {
  if (i.pocket == 4 && InBand(i.id, 8929011, 8929051)) {
    if (QuestOpen(2145)) return i.id == 8929022;
    if (RegisterSlotEmpty(kCaptionsCell2)) return true;
    return RegisterSlotRecord(kCaptionsCell2).OptionBytes[15] == TensDigit(i.id);
  }
  if (i.pocket != 1 || !InSocketBands(i.id)) return false;
  if (OneOfIds(i, {8090161, 8090171, 8090172, 8090173}) || InBand(i.id, 8090181, 8090192))
    return false;
  if (i.record.OptionBytes[15] == 0) return false;
  // Stands between the two byte tests on purpose of order: the quest item still needs a non-zero
  // byte 15, but is accepted without looking at byte 17.
  if (QuestOpen(2145)) return i.id == 8110031;
  if (i.record.OptionBytes[17] == 0) return false;
  if (RegisterSlotEmpty(kCaptionsCell1)) return true;
  return i.record.OptionBytes[15] == TensDigit(RegisterSlotItem(kCaptionsCell1));
}

bool Accept500014(const RegisterItem& i) {
  // While either flag of this mode's work is set, each item is refused whatever its id.
  if (AppraiseLockA() || AppraiseLockB()) return false;
  return InAnyBand(i.id, {{7991011, 7992255}, {17991011, 17992255}}) &&
         IsListedClassCode(i.pocketArg);
}

bool Accept500019(const RegisterItem& i) {
  return IsWeaponId(i.id) && IsListedClassCode(i.pocketArg);
}

bool Accept500021(const RegisterItem& i) {
  return InBand(i.id, 8863001, 8863004) && IsListedClassCode(i.pocketArg);
}

// Takes the 881, 882 and 897 ids of InRegistrationList without its 892 ids, and tests neither
// pocket nor count. A new id may have to go into both lists.
bool Accept500026(const RegisterItem& i) {
  return OneOfIds(i, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022,
                      8820032, 8820042, 8820052, 8820062}) ||
         InBand(i.id, 8970001, 8970012);
}

bool Accept500028(const RegisterItem& i) {
  return InBand(i.id, 8980086, 8980090) || i.id == 8980247;
}

bool Accept500030(const RegisterItem& i) {
  const bool band = InAnyBand(i.id, {{8010001, 8099999},
                                     {7410001, 7419999},
                                     {8110001, 8209999},
                                     {18110000, 18209999},
                                     {9510001, 9609999},
                                     {7930001, 7949999},
                                     {18010000, 18089999},
                                     {17930000, 17959999},
                                     {7910000, 7929999}});
  const ItemDatabase& db = GetItemDatabase();
  return band && !db.IsItemKind7(i.id) && i.pocket == 1 && db.CheckItemUse(i.id) == 0 &&
         i.record.Restriction == 0;
}

// The pocket 4 total each token needs.
bool EnoughInPocket4(const RegisterItem& i, std::initializer_list<IdBand> needs) {
  // IdBand serves as a plain pair here: low is the token id and high the amount needed. With
  // {8980105, 10}, stacks of 4 and 6 pass together. Only the token offered has to reach its
  // amount, and an id outside the list is refused.
  for (const IdBand& n : needs)
    if (i.id == n.low) return Pocket4Total(i.id) >= n.high;
  return false;
}

bool Accept500035(const RegisterItem& i) {
  return EnoughInPocket4(i, {{8980105, 10}, {8980106, 10}, {8980107, 3}});
}

bool Accept500051(const RegisterItem& i) {
  return i.pocket == 1 && i.record.OptionWords[2] != 100;
}

// kGrade is the value that OptionBytes[8] must have; modes 500052 to 500056 use 1 to 5.
template <int kGrade>
bool AcceptGradeMode(const RegisterItem& i) {
  const bool band = InAnyBand(i.id, {{8010001, 8099999},
                                     {8110001, 8209999},
                                     {18110000, 18209999},
                                     {7930001, 7949999},
                                     {18010000, 18089999},
                                     {17930000, 17959999},
                                     {7910000, 7929999}});
  if (!band || i.record.OptionBytes[8] != kGrade) return false;
  // Grade 1 alone must also pass CheckItemUse; for the other grades the first test is already true
  // and the call is skipped.
  return kGrade != 1 || GetItemDatabase().CheckItemUse(i.id) == 0;
}

bool Accept500059(const RegisterItem& i) {
  return InAnyBand(i.id, {{7991011, 7992255}, {17991011, 17992255}}) && i.pocketArg != 0;
}

bool Accept500063(const RegisterItem& i) {
  return i.id >= 0 && i.pocketArg != 0 && GetItemDatabase().GetItemValueB(i.id) > 0;
}

bool Accept500069(const RegisterItem& i) {
  const MyInfoState* state = OwnState();
  if (state == nullptr || i.id != 8970013 || i.pocket != 4) return false;
  // Here the stack count is compared uncapped, unlike in Accept500002. The counter must still be
  // below 500, so 499 passes, and a character at exactly level 194 is refused.
  return i.record.Count >= RegisterGradeNeed(i.id) && RegisterCounter < 500 &&
         state->Character().level != 194;
}

bool Accept500070(const RegisterItem& i) {
  // The cast reduces the value to its low byte before the comparison, so a signed or wider field
  // can't affect the test.
  return i.id == 8719007 && i.pocket == 2 && static_cast<uint8_t>(i.record.HeadValues[0]) != 15;
}

// Kept as written: no mode object carries this id, so the bag never asks for it.
bool Accept500073(const RegisterItem& i) {
  return EnoughInPocket4(i, {{8980261, 10}, {8980262, 10}, {8980263, 5}});
}

bool Accept500077(const RegisterItem& i) {
  // Looks at the one stack offered, not the pocket total: two stacks of 50 don't pass.
  return i.id == 8980324 && i.record.Count >= 100;
}

bool NotInSlot2(const RegisterItem& i) {
  return !RegisterSlotHolds(kCaptionsCell2, i);
}

bool Accept500078(const RegisterItem& i) {
  // Refuses the very cell already placed in cell 2; another item with the same id from a different
  // cell can still pass.
  if (!NotInSlot2(i)) return false;
  // Cell 20 of pocketArg 0 is excluded for the special items. An item that fails here still goes
  // on to the token test below, which wants 10 in one stack.
  if (IsSpecialItemB(i.id) && (i.pocketArg != 0 || i.index != 20)) return true;
  return i.id == 8980325 && i.record.Count >= 10;
}

bool Accept500079(const RegisterItem& i) {
  return CodeByAmountThreshold(i.id) != 0;
}

bool Accept500087(const RegisterItem& i) {
  if (!NotInSlot2(i)) return false;
  if (IsSpecialItemC(i.id) && (i.pocketArg != 0 || i.index != 20)) return true;
  return i.id == 8980391 && i.record.Count >= 10;
}

// The held item decides which half of the equipment a stone upgrades.
bool HeldStoneAllows(int32_t id) {
  // The first group of held ids refuses weapons and the 951 band, the second refuses armour and
  // the 800 band. Both are written as refusals, so an id in neither kind passes this test; callers
  // check UpgradeableEquipment first.
  const int32_t held = ApplyingStoneId();
  if (InIdList(held, {8844011, 8844018, 8844028, 8844081, 8844082, 8844083, 8844084}))
    return !IsWeaponId(id) && !InBand(id, 9510000, 9609999);
  if (InIdList(held, {8844012, 8844019, 8844029, 8844091, 8844092, 8844093, 8844094}))
    return !IsArmourId(id) && !InBand(id, 8000001, 8009999);
  return true;
}

bool UpgradeableEquipment(int32_t id) {
  return InEquipmentRanges(id) || InSection2Range(id) || InBand(id, 8000002, 8004998) ||
         InBand(id, 8005001, 8009998);
}

bool Accept500009(const RegisterItem& i) {
  int32_t maximum = 0;
  // Finding a section 7 record is what selects this branch; the value read is the progress that a
  // pocket 2 item must have reached. With a maximum of 100, progress 99 is refused and 100 passes.
  if (SectionInt(7, i.id, 68, maximum)) {
    if (QuestOpen(2142)) return i.id == 8510012;
    if (OneOfIds(i, {8590001, 8590002, 8590007, 8590009})) return false;
    if (i.pocket == 2 && BagRecord(2, i.index).Progress < maximum) return false;
    if (i.pocket != 2 || !InBand(i.id, 8510001, 8609998)) return false;
    // The 8530011 band refused here is what Accept500013 takes from pocket 2.
    return !InBand(i.id, 8520000, 8529999) && !InBand(i.id, 8530011, 8530101) && i.id != 8590008;
  }
  if (InBand(i.id, 8090011, 8090020) || InBand(i.id, 8090111, 8090141) ||
      OneOfIds(i, {8090161, 8090171, 8090172, 8090173}) || InBand(i.id, 8090181, 8090192) ||
      InProcessRefusedIds(i.id))
    return false;
  if (GetItemDatabase().CheckItemUse2(i.id) || i.record.Locked != 0) return false;
  // Comes after the use and lock tests, so a locked quest item is still refused, but before the
  // pocket and equipment tests, which it replaces.
  if (QuestOpen(2142)) return i.id == 8010013;
  if (i.pocket != 1 || IsMarkedId(i.id) || !UpgradeableEquipment(i.id)) return false;
  return HeldStoneAllows(i.id);
}

bool UpgradeRecordFor(int32_t id) {
  if (!g_pUpgradeEquipTbl) return false;
  // An id passes as equipment through any record that names it. As a material it passes only
  // through a record whose equipment is the item now in cell 2, so materials depend on the
  // equipment being placed first.
  const int32_t equipment = RegisterSlotItem(kCaptionsCell2);
  for (const auto& entry : g_pUpgradeEquipTbl->Records()) {
    const TB_UPGRADEEQUIP* r = entry.second;
    if (r == nullptr) continue;
    if (UpgradeEquipment(*r) == id) return true;
    if (UpgradeMaterial(*r) == id && UpgradeEquipment(*r) == equipment) return true;
  }
  return false;
}

bool Accept500010(const RegisterItem& i) {
  const ItemDatabase& db = GetItemDatabase();
  return !db.CheckItemUse2(i.id) && !db.IsItemKind7(i.id) && UpgradeRecordFor(i.id);
}

bool Accept500013(const RegisterItem& i) {
  if (i.pocket == 2 && InBand(i.id, 8530011, 8530101)) {
    int32_t word = 0;
    // The word must be readable before the quest is considered. Outside the quest, progress has to
    // equal it exactly.
    if (!SectionInt(7, i.id, 68, word)) return false;
    if (QuestOpen(2144)) return i.id == 8530013;
    return i.record.Progress == word;
  }
  if (i.pocket == 4 && InBand(i.id, 8929011, 8929051)) return !QuestOpen(2144) || i.id == 8929022;
  if (IsMarkedId(i.id) || InBand(i.id, 8090011, 8090020) || InBand(i.id, 8090111, 8090141) ||
      OneOfIds(i, {8090161, 8090171, 8090172, 8090173}) || InBand(i.id, 8090181, 8090192) ||
      InProcessRefusedIds(i.id))
    return false;
  if (i.pocket != 1 || !InEquipmentRanges(i.id)) return false;
  if (QuestOpen(2144)) return i.id == 8110021;
  // Wants byte 15 still zero, the opposite of Accept500012, so the same piece of equipment can't
  // satisfy both ordinary rules at once.
  return i.record.OptionBytes[15] == 0;
}

bool Accept500015(const RegisterItem& i) {
  if (i.pocket == 4) return OneOfIds(i, {8921011, 8921021, 8921111, 8921121, 8921211, 8921221});
  // These ids are accepted at once, without a test of pocket or of what is already placed.
  if (TransferStone(i.id)) return true;
  if (!IsArmourId(i.id) && !IsWeaponId(i.id)) return false;
  if (InAnyBand(i.id, {{7991011, 7992255}})) return false;
  if (i.pocket != 1 || IsMarkedId(i.id) || !InEquipmentRanges(i.id)) return false;
  if (InProcessExceptIds(i.id) ||
      OneOfIds(i, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006, 8081006, 8111006,
                   8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007}))
    return false;
  if (i.record.OptionBytes[8] == 0) return false;
  // The equipment already in cell 3 sets the terms for the next piece: no class conflict, the same
  // OptionBytes[8] and the same level. A placed item with byte 3 and level 60 takes only
  // candidates with 3 and 60.
  const int32_t placed = RegisterSlotItem(kCaptionsCell3);
  if (TransferClassConflict(placed, i.id)) return false;
  const ItemDatabase& db = GetItemDatabase();
  if (db.GetItemClassCode(i.id) == 5) return false;
  // With cell 3 empty there is nothing to compare, so the first piece passes here.
  if (placed <= 0) return true;
  if (RegisterSlotRecord(kCaptionsCell3).OptionBytes[8] != i.record.OptionBytes[8]) return false;
  int32_t level = 0;
  if (!SectionByte(IsWeaponId(placed) ? 1 : 0, placed, 68, level)) return false;
  return db.GetItemByteField(i.id) == level;
}

bool Accept500022(const RegisterItem& i) {
  return InBand(i.record.itemId, 8100001, 8100006) && i.record.HeadValue != 0 && ApplicablePlace(i);
}

// Refuses ids ending in 5, 6 or 8 and equipment whose OptionBytes[8] is already above zero. The
// level must lie between 30 and the limit of the saved item: with 8844025 applied, levels 30 to
// 100 pass.
bool Accept500018(const RegisterItem& i) {
  const int32_t digit = i.id % 10;
  if (!IsWeaponId(i.id) && !IsArmourId(i.id)) return false;
  if (digit == 5 || digit == 6 || digit == 8 || !IsItemNotExcepted(i.id)) return false;
  const ItemDatabase& db = GetItemDatabase();
  if (db.CheckItemUse2(i.id) || db.IsItemKind7(i.id) || i.record.OptionBytes[8] > 0) return false;
  const int32_t level = EquipmentLevel(i.id);
  if (level < 30) return false;
  int32_t unused = 0;
  // Within this band an id without a section 1 record had its level read from section 0, and needs
  // at least 130 instead of 30.
  if (InBand(i.id, 7920000, 7929999) && !SectionByte(1, i.id, 68, unused) && level < 130)
    return false;
  const int32_t limit = AppliedLevelLimit();
  return limit >= 0 && level <= limit && ApplicablePlace(i);
}

bool Accept500023(const RegisterItem& i) {
  // Also depends on the item saved for question 70571, read from its bag cell at this moment:
  // unless it is 8844107, nothing passes.
  return InBand(i.id, 8100000, 8109999) && AppliedItemId(70571) == 8844107 && ApplicablePlace(i);
}

// Both pet cells of the pet-joining modes are empty.
bool PetSlotsEmpty() {
  return RegisterSlotEmpty(kCaptionsCell1) && RegisterSlotEmpty(kCaptionsCell2);
}

bool PetKindRefused(int32_t id) {
  const ProcessPetValues pet = ProcessPetDatabaseValues(id);
  return pet.found && pet.kind == 2;
}

// The own record's tests when the pocket-5 entry at the index is this pet: a record, not kind
// 2, a non-zero word 84.
bool PetOwnRecordFails(const RegisterItem& i) {
  const ItemData own = PetEntry(i);
  // A different id means that the pocket 5 cell is not this pet's, so the tests don't apply. False
  // then means not refused here, not that the values were checked.
  if (own.itemId != i.id) return false;
  const ProcessPetValues pet = ProcessPetDatabaseValues(i.id);
  return !pet.found || pet.kind == 2 || own.ValuesA[2] == 0;
}

bool Accept500005(const RegisterItem& i) {
  // Ids in the 9211 band need a side value of at least 1, both as first and as second pet.
  const bool lowPetNoSide = InBand(i.id, 9211000, 9211999) && PetSideValue(i) < 1;
  // With either cell filled the item is judged as the partner: 7830031 is no longer taken, a
  // running lock counter refuses, and the pet kind is checked even without a matching pocket 5
  // record. The cell already shown in cell 1 can't be chosen again.
  if (!PetSlotsEmpty()) {
    if (i.id == 7830031 || !InBand(i.id, 9210000, 9299999) || InBand(i.id, 9231011, 9239999) ||
        InBand(i.id, 9220011, 9229999))
      return false;
    if (i.record.LockCounter > 0 || InFixedPetIds(i.id, false) || lowPetNoSide) return false;
    if (PetKindRefused(i.id)) return false;
    if (i.pocketArg != 5 || !InBand(i.id, 9210001, 9299998)) return false;
    return !RegisterSlotHoldsPetIndex(kCaptionsCell1, i.index);
  }
  if (i.id == 7830031) return i.pocketArg == 5;
  if (!InBand(i.id, 9210000, 9299999) || InBand(i.id, 9231011, 9239999)) return false;
  if (InFixedPetIds(i.id) || lowPetNoSide || PetOwnRecordFails(i)) return false;
  return i.pocketArg == 5 && InBand(i.id, 9210001, 9299998);
}

bool Accept500006(const RegisterItem& i) {
  const ItemDatabase& db = GetItemDatabase();
  // With both cells empty, 7849011 or a 923 pet may start the pair. After that 7849011 is refused,
  // and a filled cell 2 refuses everything.
  if (PetSlotsEmpty()) {
    if (db.CheckItemUse2(i.id) || db.IsItemKind6(i.id)) return false;
    if (i.id == 7849011 && i.pocketArg == 5) return true;
    if (!InBand(i.id, 9231011, 9239998) || PetOwnRecordFails(i) || i.pocketArg != 5) return false;
    return !RegisterSlotHoldsPetIndex(kCaptionsCell2, i.index);
  }
  if (i.id == 7849011 || db.CheckItemUse2(i.id) || db.IsItemKind6(i.id) || db.IsItemKind7(i.id))
    return false;
  if (i.record.LockCounter > 0 || !RegisterSlotEmpty(kCaptionsCell2)) return false;
  if (!InBand(i.id, 9231011, 9239998) || i.pocketArg != 5) return false;
  const ProcessPetValues pet = ProcessPetDatabaseValues(i.id);
  if (!pet.found || pet.kind == 2) return false;
  return !RegisterSlotHoldsPetIndex(kCaptionsCell1, i.index);
}

bool Accept500044(const RegisterItem& i) {
  if (InBand(i.id, 9210000, 9210999)) {
    const ProcessPetValues pet = ProcessPetDatabaseValues(i.id);
    if (!pet.found || pet.value1 <= 0) return false;
  } else if (InBand(i.id, 7850000, 7859999)) {
    return RegisterSlot(kCaptionsCell1) != nullptr;
  } else if (!InBand(i.id, 9211000, 9211999)) {
    return false;
  }
  // Reached by the 9210 and 9211 bands; the 785 band has already returned, so the lock and cell
  // tests don't apply to it.
  if (PetEntry(i).Locked != 0) return false;
  return i.pocketArg != 0 || i.index != 10;
}

bool Accept500025(const RegisterItem& i) {
  if (!InBand(i.id, 9210001, 9299998) || InBand(i.id, 9220011, 9229999) ||
      InBand(i.id, 9230001, 9239998))
    return false;
  const ItemDatabase& db = GetItemDatabase();
  if (db.CheckItemUse2(i.id) || db.IsItemKind6(i.id) || db.IsItemKind7(i.id)) return false;
  // Cell 10 of pocketArg 0 is refused, while its other cells are not excluded here.
  if (i.pocketArg == 0 && i.index == 10) return false;
  return PetEntry(i).ValuesA[2] != 0;
}

bool Accept500033(const RegisterItem& i) {
  const ItemDatabase& db = GetItemDatabase();
  if (!InBand(i.id, 9230001, 9239998) || db.CheckItemUse2(i.id) || db.IsItemKind6(i.id))
    return false;
  // Cell 15 of pocketArg 0 is also where Accept500037 looks for 9232111 and 9232112.
  if (i.pocketArg == 0 && i.index == 15) return false;
  return PetEntry(i).ValuesA[2] > 0;
}

bool Accept500038(const RegisterItem& i) {
  return i.id == 9232111 && i.pocketArg != 0 && PetEntry(i).ByteB == 10;
}

// Runs close to the equipment half of Accept500009, but has no quest override and a shorter list
// of refused ids. Compare the two before changing either.
bool Accept500027(const RegisterItem& i) {
  if (InBand(i.id, 8090011, 8090020) || InBand(i.id, 8090111, 8090141) || InProcessRefusedIds(i.id))
    return false;
  if (GetItemDatabase().CheckItemUse2(i.id) || i.record.Locked != 0) return false;
  if (i.pocket != 1 || IsMarkedId(i.id) || !UpgradeableEquipment(i.id)) return false;
  return HeldStoneAllows(i.id);
}

bool Accept500029(const RegisterItem& i) {
  if (i.id < 0 || i.pocketArg != 2) return false;
  const ItemRecord<11>* record = GetItemDatabase().FindSection<11>(i.id);
  if (record == nullptr) return false;
  const std::u16string_view name(record->name);
  const std::u16string_view mark(StringText(1080105));
  // The mark must lie wholly within the last four UTF-16 units of the name; a three-unit mark may
  // start at either of the first two of them. The length test keeps size() - 4 from wrapping
  // around, and the empty test is needed because an empty mark would be found in any name.
  return name.size() >= 4 && !mark.empty() &&
         name.substr(name.size() - 4).find(mark) != std::u16string_view::npos;
}

bool Accept500031(const RegisterItem& i) {
  if (i.pocket == 2) return InProcessPocket2Bands(i.id);
  if (i.pocket != 1 || InProcessRefusedIds(i.id) || IsMarkedId(i.id)) return false;
  const bool band = InEquipmentRanges(i.id) || InBand(i.id, 7930000, 7949999) ||
                    InSection2Range(i.id) || InBand(i.id, 8000001, 8009999);
  return band && !InProcessExceptIds(i.id);
}

bool Accept500032(const RegisterItem& i) {
  if (i.pocket != 1 || IsMarkedId(i.id)) return false;
  const ItemData entry = BagRecord(1, i.index);
  if (entry.LockCounter > 0 || entry.OptionBytes[15] == 0) return false;
  return (InEquipmentRanges(i.id) || InSection2Range(i.id)) && !InProcessExceptIds(i.id);
}

bool Accept500040(const RegisterItem& i) {
  int32_t value = 0;
  // The pending item picks the band, the section and offset to read, and the one value that
  // refuses. Another pending id refuses everything, and so does an id without a record in the
  // section.
  switch (SetCollectorKey()) {
    case 8849019:
      // Clears the look confirmation before the item is judged, so merely asking with 8849019
      // pending has this effect, even when the answer is no.
      Inventory().processFirstCell.lookConfirm = 0;
      return InBand(i.id, 9510000, 9609999) && IsListedClassCode(i.pocketArg) &&
             SectionInt(2, i.id, 124, value) && value != 10000;
    case 8849020:
      return InBand(i.id, 8610000, 8689999) && SectionInt(8, i.id, 112, value) && value != 20000;
    case 8849021:
      return InBand(i.id, 8410000, 8509999) && SectionInt(5, i.id, 116, value) && value != 30000;
    default:
      return false;
  }
}

bool Accept500043(const RegisterItem& i) {
  if (i.id <= 0) {
    // An id of zero or below also drops the held item reference, so this rule must not be called
    // with an empty item just to query it.
    HeldItemRef.Clear();
    return false;
  }
  if (i.id == 8844051 || InBand(i.id, 8844901, 8844905)) return true;
  return IsListedClassCode(i.pocketArg) && PassesItemIdRule(i.id) && IsItemValueAtLeast30(i.id);
}

bool Accept500057(const RegisterItem& i) {
  if (!InBand(i.id, 7410000, 7418999)) return false;
  if (OneOfIds(i, {7410015, 7410019, 7410020, 7410024, 7410052, 7410053, 7410071, 7410142, 7410232,
                   7410234, 7410235}))
    return false;
  if (GetItemDatabase().CheckItemUse2(i.id) || BagRecord(1, i.index).Locked != 0) return false;
  if (RegisterSlotHolds(kCaptionsCell2, i)) return false;
  return i.pocketArg != 0 || i.index != 20;
}

bool Accept500060(const RegisterItem& i) {
  // Same pattern as Accept500040: the id needs a section 21 record, and a value of 50000 there
  // refuses it.
  int32_t value = 0;
  return InBand(i.id, 7300001, 7399999) && i.pocketArg != 0 && SectionInt(21, i.id, 100, value) &&
         value != 50000;
}

bool Accept500064(const RegisterItem& i) {
  const ItemDatabase& db = GetItemDatabase();
  if (i.id <= 0 || db.IsItemKind7(i.id) || db.CheckItemUse(i.id) != 0 || db.CheckItemUse2(i.id) ||
      db.IsItemKind6(i.id) || InProcessExceptIds(i.id))
    return false;
  return InIdList(db.GetItemValueA(i.id), {0, 1, 2, 3, 13, 17, 19, 24, 25});
}

// Wants items that are flagged or locked, where modes 500009 and 500027 refuse locked equipment.
bool Accept500065(const RegisterItem& i) {
  return i.id > 0 && (GetItemDatabase().IsItemFlagged(i.id) || i.record.Locked != 0) &&
         i.record.Restriction != 1 && IsListedClassCode(i.pocketArg);
}

bool Accept500066(const RegisterItem& i) {
  const ItemDatabase& db = GetItemDatabase();
  return i.id >= 0 && i.pocketArg != 0 && db.IsItemFlag2(i.id) && !db.IsItemKind7(i.id) &&
         db.GetItemByteField(i.id) >= 60 && (IsItemRangeA(i.id) || IsItemRangeB(i.id));
}

// Needs 50 tokens over all pocket 4 stacks and neither 9232111 nor 9232112 owned: the loop covers
// pocket 5, the last line cell 15 of pocket 0.
bool Accept500037(const RegisterItem& i) {
  if (i.id != 8980113 || Pocket4Total(i.id) < 50) return false;
  for (int32_t c = 0; c < GetPocketSlotCount(5); ++c)
    if (InIdList(BagRecord(5, c).itemId, {9232111, 9232112})) return false;
  return !InIdList(BagRecord(0, 15).itemId, {9232111, 9232112});
}

// The id is a template argument so that each single-id mode gets a plain function whose address
// fits a table row without any stored data.
template <int32_t kId>
bool AcceptOnly(const RegisterItem& i) {
  return i.id == kId;
}

template <int32_t kLow, int32_t kHigh>
bool AcceptBand(const RegisterItem& i) {
  return InBand(i.id, kLow, kHigh);
}

// One row per mode, since the lookup stops at the first match and a second row would have no
// effect. The order is otherwise free, a mode without a row accepts nothing, and several modes may
// share a rule, as 500039, 500082 and 500086 do.
constexpr ModeAcceptRow kAcceptRows[] = {
    {500001, &Accept500001},
    {500002, &Accept500002},
    {500003, &Accept500003},
    {500004, &Accept500004},
    {500005, &Accept500005},
    {500006, &Accept500006},
    {500007, &Accept500007},
    {500008, &Accept500008},
    {500009, &Accept500009},
    {500010, &Accept500010},
    {500011, &Accept500011},
    {500012, &Accept500012},
    {500013, &Accept500013},
    {500014, &Accept500014},
    {500015, &Accept500015},
    {500018, &Accept500018},
    {500019, &Accept500019},
    {500021, &Accept500021},
    {500022, &Accept500022},
    {500023, &Accept500023},
    {500025, &Accept500025},
    {500026, &Accept500026},
    {500027, &Accept500027},
    {500028, &Accept500028},
    {500029, &Accept500029},
    {500030, &Accept500030},
    {500031, &Accept500031},
    {500032, &Accept500032},
    {500033, &Accept500033},
    {500035, &Accept500035},
    {500037, &Accept500037},
    {500038, &Accept500038},
    {500039, &AcceptOnly<8980113>},
    {500040, &Accept500040},
    {500041, &AcceptOnly<8980115>},
    {500043, &Accept500043},
    {500044, &Accept500044},
    {500047, &AcceptOnly<8841011>},
    {500050, &AcceptOnly<8980249>},
    {500051, &Accept500051},
    {500052, &AcceptGradeMode<1>},
    {500053, &AcceptGradeMode<2>},
    {500054, &AcceptGradeMode<3>},
    {500055, &AcceptGradeMode<4>},
    {500056, &AcceptGradeMode<5>},
    {500057, &Accept500057},
    {500058, &AcceptOnly<8980162>},
    {500059, &Accept500059},
    {500060, &Accept500060},
    {500063, &Accept500063},
    {500064, &Accept500064},
    {500065, &Accept500065},
    {500066, &Accept500066},
    {500067, &AcceptOnly<8980183>},
    {500068, &AcceptOnly<8980202>},
    {500069, &Accept500069},
    {500070, &Accept500070},
    {500071, &AcceptOnly<8980195>},
    {500072, &AcceptOnly<8970014>},
    {500073, &Accept500073},
    {500074, &AcceptOnly<8980275>},
    {500075, &AcceptOnly<8980287>},
    {500076, &AcceptBand<8980293, 8980295>},
    {500077, &Accept500077},
    {500078, &Accept500078},
    {500079, &Accept500079},
    {500080, &AcceptBand<8980300, 8980304>},
    {500081, &AcceptBand<8980305, 8980307>},
    {500082, &AcceptOnly<8980113>},
    {500083, &AcceptOnly<8980275>},
    {500084, &AcceptOnly<8980333>},
    {500085, &AcceptOnly<8980334>},
    {500086, &AcceptOnly<8980113>},
    {500087, &Accept500087},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const ModeAcceptRow> RegisterAcceptRows() {
  return kAcceptRows;
}

// Compares each row with the later ones and returns the first mode found twice, or -1 if all
// differ. Modes 1, 2, 2 give 2.
int32_t RepeatedAcceptMode(std::span<const ModeAcceptRow> rows) {
  for (size_t a = 0; a < rows.size(); ++a)
    for (size_t b = a + 1; b < rows.size(); ++b)
      if (rows[a].mode == rows[b].mode) return rows[a].mode;
  return -1;
}

// Checks across all the given tables as well as within each, because RegisterModePlaces searches
// several in turn and would run only the first of two rows for a mode.
int32_t RepeatedPlaceMode(std::initializer_list<std::span<const ModePlaceRow>> tables) {
  std::vector<int32_t> seen;
  for (std::span<const ModePlaceRow> rows : tables)
    for (const ModePlaceRow& row : rows) {
      for (int32_t mode : seen)
        if (mode == row.mode) return mode;
      seen.push_back(row.mode);
    }
  return -1;
}

// A mode without a row is refused, so a new mode takes no item until it is added to kAcceptRows.
bool RegisterModeAccepts(int32_t mode, const RegisterItem& item) {
  for (const ModeAcceptRow& row : kAcceptRows)
    if (row.mode == mode) return row.rule(item);
  return false;
}

// Runs the first matching rule and stops; an unknown mode does nothing and reports nothing.
// Acceptance is not tested here, so a caller that needs it must ask RegisterModeAccepts first.
void RegisterModePlaces(int32_t mode, const RegisterItem& item) {
  for (std::span<const ModePlaceRow> rows :
       {SingleSlotPlaceRows(), MultiSlotPlaceRows(), GradingPlaceRows()})
    for (const ModePlaceRow& row : rows)
      if (row.mode == mode) return row.rule(item);
}

}  // namespace vaelmoor
