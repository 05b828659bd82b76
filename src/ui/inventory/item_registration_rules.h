#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "gamedata/item_data.h"

namespace vaelmoor {

class CGUISlot;
class MyInfoState;
struct OwnRegister;
struct TB_ENCHANTACC;
struct TB_UPGRADEEQUIP;

// Which bag items each mode of the item registration dialog (800000) takes, one row per mode
// id; the placement rows of the same modes live beside them, one file per family. Main thread.

// The item a rule is asked about: as the bag gives it (id, index in the pocket, pocket
// argument), the pocket its id belongs to and its own record.
struct RegisterItem {
  int32_t id = -1;
  int32_t index = -1;
  int32_t pocketArg = -1;
  int32_t pocket = -1;
  ItemData record{};
};
RegisterItem MakeRegisterItem(int32_t itemId, int32_t index, int32_t pocketArg);

using ModeAcceptRule = bool (*)(const RegisterItem&);
using ModePlaceRule = void (*)(const RegisterItem&);
struct ModeAcceptRow {
  int32_t mode;
  ModeAcceptRule rule;
};
struct ModePlaceRow {
  int32_t mode;
  ModePlaceRule rule;
};

std::span<const ModeAcceptRow> RegisterAcceptRows();
// The placement rows are SingleSlotPlaceRows, MultiSlotPlaceRows and GradingPlaceRows.

// The first mode id that has two rows of one kind, -1 when every id has at most one.
int32_t RepeatedAcceptMode(std::span<const ModeAcceptRow> rows);
int32_t RepeatedPlaceMode(std::initializer_list<std::span<const ModePlaceRow>> tables);

// A mode without an acceptance row takes nothing; one without a placement row places nothing.
bool RegisterModeAccepts(int32_t mode, const RegisterItem& item);
void RegisterModePlaces(int32_t mode, const RegisterItem& item);

// The shared steps of the rules.
MyInfoState* RegisterOwnState();
// Slot 800001-800007 of the dialog, or null.
CGUISlot* RegisterSlot(int32_t slotId);
bool RegisterSlotEmpty(int32_t slotId);
int32_t RegisterSlotItem(int32_t slotId);
// The slot holds this very bag place.
bool RegisterSlotHolds(int32_t slotId, const RegisterItem& item);
void FillRegisterSlot(int32_t slotId, const RegisterItem& item);
void FillRegisterSlotAs(int32_t slotId, const RegisterItem& item, int32_t pocket);
// Slot 800001 receives the item and the dialog's user value its pocket argument.
void FillRegisterSlotKeepingPocket(const RegisterItem& item);
void ClearRegisterSlot(int32_t slotId);
// The record of the item in a slot (empty when the slot is empty).
ItemData RegisterSlotRecord(int32_t slotId);
// A stack of `id` summed over the usable cells of pocket 4.
int32_t Pocket4Total(int32_t id);
bool QuestOpen(int32_t questId);

// The own state's registration values, null without an own state.
OwnRegister* OwnRegisterFields();
// The requests' pending flags are the modes' work records, which the start rules set when a
// request goes: registerPendingA is mode 500001's, registerPendingB that of 500002 or 500069,
// reforgeLock 500030's, appraiseLockA and appraiseLockB the running and second flags of 500014.
bool RegisterPendingA();
bool RegisterPendingB();
bool ReforgeLock();
bool AppraiseLockA();
bool AppraiseLockB();
// setCollectorKey: the look-change ticket whose use opened mode 500040 (the stage's pending
// item, the look preview's ticket).
int32_t SetCollectorKey();
// setCollectorFlag (the look change's confirm flag) and SetCollectorSelection (the previewed cell
// and item) start again.
void ClearSetCollectorPick();
// The stone whose use opened the upgrade, enchant or socket mode (the bag's pending item), which
// these modes' rules call the held item; 0 or less when none.
int32_t ApplyingStoneId();
// The record field that starts at a byte offset of an item-file record as the game's own
// structures lay it out: every field on its natural boundary (4-byte ints on 4, words and the
// wide name on 2), where our records keep the fields packed. 0 when no field starts there.
int FieldAtRecordOffset(int section, size_t offset);
// An int or a byte at a byte offset of the id's record in an item-file section; false when the
// id has no record there or the offset lies outside the record.
bool SectionInt(int section, int32_t id, size_t offset, int32_t& out);
bool SectionByte(int section, int32_t id, size_t offset, int32_t& out);
// An int at a byte offset of an enchantment table record (4 kind, 8 group, 12 stone, 16 cost).
int32_t EnchantField(const TB_ENCHANTACC& record, size_t offset);

// The item whose use opened the dialog: the bag place kept with question 70565 (mode 500018),
// 70569 (500022) or 70571 (500023); and the level it lets a piece reach in mode 500018 (-1 for
// another item).
int32_t AppliedItemId(int32_t question);
int32_t AppliedLevelLimit();
// Pocket argument 0 (the equipment) refuses indexes 0 and 1; pocket arguments 6-11 refuse.
bool ApplicablePlace(const RegisterItem& item);

// The upgrade limit byte of the id's record in sections 3, 4, 18, 22 and 25, the first found;
// false without a record.
bool EnchantLimit(int32_t id, int32_t& limit);

// The upgrade table's equipment (offset 4), material (12) and cost (16).
int32_t UpgradeEquipment(const TB_UPGRADEEQUIP& record);
int32_t UpgradeMaterial(const TB_UPGRADEEQUIP& record);
int32_t UpgradeCost(const TB_UPGRADEEQUIP& record);

// The pet side value of a pocket-5 pet (the first value of its slot's triple), 0 for an index
// outside the pocket.
int32_t PetSideValue(const RegisterItem& item);
// The pocket-5 entry at the item's index: the pet's own record.
ItemData PetEntry(const RegisterItem& item);
// The slot holds an item of pocket 5 at `index`.
bool RegisterSlotHoldsPetIndex(int32_t slotId, int32_t index);

// The id sets the rules share.
// The crystals and gems the registration mode 500002 counts.
bool InRegistrationList(int32_t id);
bool IsArmourId(int32_t id);
bool IsWeaponId(int32_t id);
bool IsMarkedId(int32_t id);
// The socket mode's pieces: armour or weapon ids, the 7930000 and 7940000 bands from their
// eleventh id on.
bool InSocketBands(int32_t id);
bool InEquipmentRanges(int32_t id);
bool InSection2Range(int32_t id);
int32_t TensDigit(int32_t id);
// Two pieces of one kind whose class bytes (offset 67) may not be mixed; `placed` is the piece
// already in the dialog.
bool TransferClassConflict(int32_t placed, int32_t id);
// The stones that carry a transfer between two pieces.
bool TransferStone(int32_t id);
// The level byte at offset 68 of the section 1 record, else of the section 0 record; -1 when
// the id has neither.
int32_t EquipmentLevel(int32_t id);

}  // namespace vaelmoor
