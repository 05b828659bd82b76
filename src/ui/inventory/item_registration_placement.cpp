// Where a right-clicked bag item goes in the one-slot modes of the item registration dialog.
#include "ui/inventory/item_registration_placement.h"

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "platform/format.h"
#include "stage/stage_item_rules.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

// Holds the dialog's message and text helpers and the placement functions of the modes that mostly
// use one slot. A function weighs the item against its mode's acceptance rule or its own id,
// pocket and count tests, then fills a slot, explains the refusal or returns silently. Simple
// modes share the PlaceToken, PlaceGradeMode, PlaceCounted and PlaceTwoSlotToken helpers, while
// the pet modes have their own two-step flow that depends on which slots are already filled. The
// order of the tests matters, since the first one that fails picks the message.
// SingleSlotPlaceRows hands out the table that ties mode ids to these functions.
void RegisterNotice(int32_t text, RegisterNoticeColour colour) {
  Notice(text, colour.r, colour.g, colour.b, colour.life);
}

void RegisterBox(int32_t text) {
  Box(text);
}

void SetRegisterText(uint32_t staticId, const std::u16string& text) {
  ProcessSetText(staticId, text);
}

// format is a string id whose text takes the amount with thousands separators. The help line is
// shared with other hints, so whichever text is set last is the one shown.
void ShowRegisterCost(int32_t format, int64_t amount) {
  SetRegisterText(kCaptionsHelpLine, FormatW(StringText(format), FormatNumberWithCommas(amount)));
}

namespace {

// Picks the notice colour when PlaceToken refuses an item; kNothing refuses silently, and kText is
// then unused.
enum class TokenRefusal : uint8_t { kNothing, kSalmon, kRedPink, kRedLong };

// A mode that takes the items of its acceptance rule into slot 800001 and explains the rest.
template <int32_t kMode, int32_t kText, TokenRefusal kForm>
void PlaceToken(const RegisterItem& item) {
  if (RegisterModeAccepts(kMode, item)) return FillRegisterSlot(kCaptionsCell1, item);
  if (kForm == TokenRefusal::kSalmon) RegisterNotice(kText, kRegisterSalmon);
  if (kForm == TokenRefusal::kRedPink) RegisterNotice(kText, kRegisterRedPink);
  if (kForm == TokenRefusal::kRedLong) RegisterNotice(kText, kRegisterRedLong);
}

void Place500001(const RegisterItem& item) {
  if (RegisterPendingA()) return;
  // This id lies inside the accepted band below, so it has to be caught first.
  if (item.id == 8919001) return RegisterNotice(1074263, kRegisterRed);
  if (InBand(item.id, 8910001, 8919999) && item.pocket == 4) FillRegisterSlot(kCaptionsCell1, item);
}

// Kept as written: the acceptance rule takes 8990098, so this never fills in practice.
void Place500004(const RegisterItem& item) {
  if (item.id == 8990054) FillRegisterSlot(kCaptionsCell1, item);
}

void Place500019(const RegisterItem& item) {
  if (IsWeaponId(item.id) && IsListedClassCode(item.pocketArg))
    return FillRegisterSlot(kCaptionsCell1, item);
  // The right click's selection names a bag item that is not a weapon.
  if (item.id > 0) RegisterNotice(1074303, kRegisterSalmon);
}

// Kind 7 items are answered with a box even while the reforge lock is on; after that the lock and
// a failed rule are both silent.
void Place500030(const RegisterItem& item) {
  if (GetItemDatabase().IsItemKind7(item.id)) return RegisterBox(1140338);
  if (ReforgeLock()) return;
  if (RegisterModeAccepts(500030, item)) FillRegisterSlot(kCaptionsCell1, item);
}

// Runs from broad to narrow tests: kind of item, exceptions, option byte, last digit, then level.
// Moving a test changes which message an item with several faults gets.
void Place500018(const RegisterItem& item) {
  // The last digit of the id is a refusal key: 5 has its own text and is tested early, while 6 and
  // 8 share another further down.
  const int32_t digit = item.id % 10;
  if (!IsArmourId(item.id) && !IsWeaponId(item.id)) {
    if (item.id > 0) RegisterNotice(1080062, kRegisterSalmon);
    return;
  }
  if (digit == 5) return RegisterNotice(11080100, kRegisterSalmon);
  if (!IsItemNotExcepted(item.id)) return RegisterNotice(1080062, kRegisterSalmon);
  if (GetItemDatabase().CheckItemUse2(item.id)) return RegisterNotice(1080133, kRegisterRedPink);
  if (item.record.OptionBytes[8] > 0) return RegisterNotice(1080104, kRegisterSalmon);
  if (digit == 8 || digit == 6) return RegisterNotice(1080074, kRegisterSalmon);
  const int32_t level = EquipmentLevel(item.id);
  // A negative level ends the placement without a message, so it never reaches the minimum check
  // below.
  if (level < 0) return;
  if (level < 30) return RegisterNotice(1074071, kRegisterSalmon);
  const int32_t limit = AppliedLevelLimit();
  // A negative limit means there is nothing to compare with and has its own text. Otherwise the
  // limit is inclusive: with limit 50, level 50 passes and 51 is refused.
  if (limit < 0) return RegisterNotice(1080029, kRegisterSalmon);
  if (level > limit) return RegisterNotice(1080028, kRegisterSalmon);
  if (!ApplicablePlace(item)) return;
  FillRegisterSlotKeepingPocket(item);
}

// Silent exits and specific refusals come before the final test, so notice 1113008 is left for
// items that none of them caught.
void Place500025(const RegisterItem& item) {
  if (InBand(item.id, 9211000, 9211999) && PetSideValue(item) <= 0) return;
  if (InBand(item.id, 9230001, 9239998)) return RegisterBox(1113017);
  const ItemDatabase& db = GetItemDatabase();
  if (db.CheckItemUse2(item.id) || db.IsItemKind6(item.id) || db.IsItemKind7(item.id))
    return RegisterNotice(1113006, kRegisterRedPink);
  if (item.pocketArg == 0 && item.index == 10) return;
  if (InBand(item.id, 9220011, 9229999) || InBand(item.id, 7810000, 7909999))
    return RegisterNotice(1074331, kRegisterRedPink);
  // The deciding value comes from the pocket 5 entry at the item's index, not from item.record.
  if (BagRecord(5, item.index).ValuesA[2] != 0) return FillRegisterSlot(kCaptionsCell1, item);
  if (item.index >= 0) RegisterNotice(1113008, kRegisterRedPink);
}

// Tells the pet modes which step they are in: the first pet is chosen only while both slots are
// empty.
bool PetSlotsEmpty() {
  return RegisterSlotEmpty(kCaptionsCell1) && RegisterSlotEmpty(kCaptionsCell2);
}

// The own record's answer when the pocket-5 entry at the index is this pet: true when it ends
// the placement (no pet record, kind 2, a zero word 84).
bool PetOwnRecordEnds(const RegisterItem& item) {
  const ItemData own = PetEntry(item);
  // A different item at that index says nothing about this one, so the caller goes on with its own
  // checks.
  if (own.itemId != item.id) return false;
  const ProcessPetValues pet = ProcessPetDatabaseValues(item.id);
  if (!pet.found) return true;
  if (pet.kind == 2) {
    RegisterNotice(1113009, kRegisterRedPink);
    return true;
  }
  if (own.ValuesA[2] == 0) {
    RegisterNotice(1073044, kRegisterRedPink);
    return true;
  }
  return false;
}

// The first item goes to slot 1 and a later pet to slot 2, with a separate chain of checks for
// each step.
void Place500005(const RegisterItem& item) {
  // Worked out once because both steps refuse such a pet, each at its own place in the order.
  const bool lowPetNoSide = InBand(item.id, 9211000, 9211999) && PetSideValue(item) <= 0;
  if (PetSlotsEmpty()) {
    if (item.id != 7830031 && !InBand(item.id, 9210000, 9299999)) return;
    if (InBand(item.id, 9231011, 9239999)) return RegisterBox(1113017);
    if (InFixedPetIds(item.id)) return RegisterBox(1113004);
    if (lowPetNoSide) return RegisterBox(1074332);
    // This id is not in the pet band and has no pet record, so it is settled here, before the pet
    // checks. It can only be the first item; the second step refuses it.
    if (item.id == 7830031) {
      if (item.pocketArg == 5) FillRegisterSlot(kCaptionsCell1, item);
      return;
    }
    if (PetOwnRecordEnds(item)) return;
    if (item.pocketArg != 5 || !InBand(item.id, 9210001, 9299998)) return;
    // Pets are told apart by their pocket index, so two pets with the same id can be paired but
    // one pet cannot fill both slots.
    if (RegisterSlotHoldsPetIndex(kCaptionsCell2, item.index)) return;
    return FillRegisterSlot(kCaptionsCell1, item);
  }
  if (item.id == 7830031) return RegisterNotice(1074240, kRegisterRed);
  if (!InBand(item.id, 9210000, 9299999) || InBand(item.id, 9220011, 9229999)) return;
  if (InBand(item.id, 9231011, 9239999)) return RegisterBox(1113017);
  // LockCounter is checked for the second pet only; the first step does not look at it.
  if (item.record.LockCounter > 0) return RegisterBox(1075011);
  if (InFixedPetIds(item.id, false)) return RegisterBox(1113004);
  if (lowPetNoSide) return RegisterBox(1074332);
  const ProcessPetValues pet = ProcessPetDatabaseValues(item.id);
  // A pet without a database record passes here, whereas PetOwnRecordEnds stops it in the first
  // step.
  if (pet.found && pet.kind == 2) return RegisterNotice(1113009, kRegisterRedPink);
  if (item.pocketArg != 5 || !InBand(item.id, 9210001, 9299998)) return;
  if (RegisterSlotHoldsPetIndex(kCaptionsCell1, item.index)) return;
  FillRegisterSlotAs(kCaptionsCell2, item, 5);
}

// Follows the two steps of Place500005 for the 9231011 band, but refuses by item kind first and
// requires a database record for the second pet.
void Place500006(const RegisterItem& item) {
  const ItemDatabase& db = GetItemDatabase();
  if (PetSlotsEmpty()) {
    if (db.CheckItemUse2(item.id)) return RegisterNotice(1113103, kRegisterRedPink);
    if (db.IsItemKind6(item.id)) return RegisterNotice(1073059, kRegisterRedPink);
    if (item.id == 7849011) {
      if (item.pocketArg == 5) FillRegisterSlot(kCaptionsCell1, item);
      return;
    }
    if (!InBand(item.id, 9231011, 9239999)) {
      // An id of -1 gets no box; other ids outside the band do.
      if (item.id != -1) RegisterBox(1113019);
      return;
    }
    if (PetOwnRecordEnds(item)) return;
    if (item.pocketArg != 5 || !InBand(item.id, 9231011, 9239998)) return;
    if (RegisterSlotHoldsPetIndex(kCaptionsCell2, item.index)) return;
    return FillRegisterSlotAs(kCaptionsCell1, item, 5);
  }
  if (item.id == 7849011) return RegisterNotice(1074240, kRegisterRed);
  if (db.CheckItemUse2(item.id)) return RegisterNotice(1113103, kRegisterRedPink);
  if (db.IsItemKind6(item.id)) return RegisterNotice(1113096, kRegisterRedPink);
  if (db.IsItemKind7(item.id)) return RegisterNotice(1015176, kRegisterRedPink);
  if (item.record.LockCounter > 0) return RegisterBox(1075012);
  // An occupied slot 2 is not replaced. The test comes after the kind and lock checks, so those
  // messages still appear when the slot is taken.
  if (!RegisterSlotEmpty(kCaptionsCell2)) return;
  if (!InBand(item.id, 9231011, 9239999)) {
    if (item.id != -1) RegisterBox(1113019);
    return;
  }
  const ProcessPetValues pet = ProcessPetDatabaseValues(item.id);
  if (!pet.found) return;
  if (pet.kind == 2) return RegisterNotice(1113009, kRegisterRedPink);
  // The band test above reaches up to 9239999, so the top id is cut off here, in line with the
  // 9239998 limit of the first step.
  if (item.pocketArg != 5 || item.id >= 9239999) return;
  if (RegisterSlotHoldsPetIndex(kCaptionsCell1, item.index)) return;
  FillRegisterSlotAs(kCaptionsCell2, item, 5);
}

void Place500033(const RegisterItem& item) {
  const ItemDatabase& db = GetItemDatabase();
  // Acceptance is tested first, so the item kind checks below only choose the message for an item
  // already turned down.
  if (RegisterModeAccepts(500033, item)) return FillRegisterSlot(kCaptionsCell1, item);
  if (db.CheckItemUse2(item.id)) return RegisterNotice(1113103, kRegisterRedPink);
  if (db.IsItemKind6(item.id)) return RegisterNotice(1073059, kRegisterRedPink);
  // This one position is passed over without a message.
  if (item.pocketArg == 0 && item.index == 15) return;
  RegisterNotice(1113022, kRegisterRedPink);
}

// A wrong id and a right id that fails the rule get different texts, so the id is tested before
// the rule.
void Place500038(const RegisterItem& item) {
  if (item.id != 9232111) return RegisterNotice(1140093, kRegisterSalmon);
  if (RegisterModeAccepts(500038, item)) return FillRegisterSlot(kCaptionsCell1, item);
  RegisterNotice(1140094, kRegisterSalmon);
}

// The tokens a mode counts over pocket 4: (id, total needed, text when too few).
struct TokenNeed {
  int32_t id;
  int32_t need;
  int32_t fewText;
};

// The first row with the item's id decides. Split stacks add up: for a need of 10, stacks of 4 and
// 6 are enough, while a total of 9 gives fewText. An id without a row is ignored silently.
void PlaceCounted(const RegisterItem& item, std::initializer_list<TokenNeed> needs) {
  for (const TokenNeed& n : needs) {
    if (item.id != n.id) continue;
    if (Pocket4Total(item.id) >= n.need) return FillRegisterSlot(kCaptionsCell1, item);
    return RegisterNotice(n.fewText, kRegisterSalmon);
  }
}

void Place500035(const RegisterItem& item) {
  PlaceCounted(item, {{8980105, 10, 1042005}, {8980106, 10, 1140145}, {8980107, 3, 1140201}});
}

void Place500073(const RegisterItem& item) {
  PlaceCounted(item, {{8980261, 10, 1110002}, {8980262, 10, 1110002}, {8980263, 5, 1110002}});
}

// Besides filling the slot it stores the item's pocket and cell in the inventory state. A refusal
// returns first, so the position stored earlier stays.
template <int32_t kMode, int32_t kText>
void PlaceGradeMode(const RegisterItem& item) {
  if (!RegisterModeAccepts(kMode, item)) return RegisterNotice(kText, kRegisterSalmon);
  FillRegisterSlot(kCaptionsCell1, item);
  InventoryState& inventory = Inventory();
  inventory.GradeApplyPocket = item.pocketArg;
  inventory.GradeApplyCell = item.index;
}

void Place500077(const RegisterItem& item) {
  if (item.id != 8980324) return RegisterNotice(1146267, kRegisterSalmon);
  // Counts the clicked stack alone, unlike PlaceCounted: two stacks of 50 do not pass.
  if (item.record.Count < 100) return RegisterNotice(1110002, kRegisterSalmon);
  FillRegisterSlot(kCaptionsCell1, item);
}

// The two-slot token modes: the counted token into slot 800002, then the special item.
template <int32_t kToken, bool (*kSpecial)(int32_t)>
void PlaceTwoSlotToken(const RegisterItem& item) {
  // The two slots are tested independently, so the items can come in either order. A token stack
  // below 10 or an item for an occupied slot is ignored without a message.
  if (RegisterSlotEmpty(kCaptionsCell2) && item.id == kToken && item.record.Count >= 10)
    return FillRegisterSlot(kCaptionsCell2, item);
  if (RegisterSlotEmpty(kCaptionsCell1) && kSpecial(item.id))
    FillRegisterSlot(kCaptionsCell1, item);
}

void Place500029(const RegisterItem& item) {
  // The fill names pocket 2 explicitly instead of leaving it to the item.
  if (RegisterModeAccepts(500029, item)) FillRegisterSlotAs(kCaptionsCell1, item, 2);
}

void Place500031(const RegisterItem& item) {
  // Refused ids get their notice before the rule is asked; an item that merely fails the rule gets
  // none.
  if (InProcessRefusedIds(item.id)) return RegisterNotice(1074336, kRegisterRedPink);
  if (RegisterModeAccepts(500031, item)) FillRegisterSlot(kCaptionsCell1, item);
}

void Place500032(const RegisterItem& item) {
  if (InBand(item.id, 8000001, 8009999)) return;
  if (RegisterModeAccepts(500032, item)) FillRegisterSlot(kCaptionsCell1, item);
}

// A blocking pet answers first, whatever item is placed.
void Place500037(const RegisterItem& item) {
  // Looks at entry 15 of pocket 0 first and then through pocket 5, stopping at the first match.
  bool worn = InIdList(BagRecord(0, 15).itemId, {9232111, 9232112});
  for (int32_t c = 0; c < GetPocketSlotCount(5) && !worn; ++c)
    worn = InIdList(BagRecord(5, c).itemId, {9232111, 9232112});
  if (worn) return RegisterNotice(1074260, kRegisterSalmon);
  if (item.id != 8980113) return RegisterNotice(1140090, kRegisterSalmon);
  // The need of 50 is met by the total over pocket 4, so several stacks may share it.
  if (Pocket4Total(item.id) < 50) return RegisterNotice(1140091, kRegisterSalmon);
  FillRegisterSlot(kCaptionsCell1, item);
}

void Place500060(const RegisterItem& item) {
  int32_t value = 0;
  // SectionInt runs only for ids in this band. If it finds no entry or another value, the item is
  // not refused here and the acceptance rule decides.
  if (InBand(item.id, 7300001, 7399999) && SectionInt(21, item.id, 100, value) && value == 50000)
    return RegisterNotice(1074454, kRegisterSalmon);
  if (RegisterModeAccepts(500060, item)) return FillRegisterSlot(kCaptionsCell1, item);
  RegisterNotice(1074145, kRegisterSalmon);
}

void Place500064(const RegisterItem& item) {
  if (!RegisterModeAccepts(500064, item)) return RegisterBox(1074145);
  FillRegisterSlot(kCaptionsCell1, item);
  // The name may be null, and a std::u16string must not be built from a null pointer, so an empty
  // text takes its place.
  const char16_t* name = GetItemDatabase().GetItemName(item.id);
  SetRegisterText(kCaptionsText1, name != nullptr ? name : u"");
}

void Place500065(const RegisterItem& item) {
  if (!RegisterModeAccepts(500065, item)) return RegisterBox(1075002);
  FillRegisterSlot(kCaptionsCell1, item);
}

// The mode number in a template argument has to match the id of its row: the helper asks the
// acceptance rule with the template's number, so a mismatch would judge items by another mode's
// rule.
constexpr ModePlaceRow kSingleSlotRows[] = {
    {500001, &Place500001},
    {500003, &PlaceToken<500003, 0, TokenRefusal::kNothing>},
    {500004, &Place500004},
    {500005, &Place500005},
    {500006, &Place500006},
    {500018, &Place500018},
    {500019, &Place500019},
    {500025, &Place500025},
    {500026, &PlaceToken<500026, 0, TokenRefusal::kNothing>},
    {500028, &PlaceToken<500028, 0, TokenRefusal::kNothing>},
    {500029, &Place500029},
    {500030, &Place500030},
    {500031, &Place500031},
    {500032, &Place500032},
    {500033, &Place500033},
    {500035, &Place500035},
    {500037, &Place500037},
    {500038, &Place500038},
    {500039, &PlaceToken<500039, 1140089, TokenRefusal::kSalmon>},
    {500041, &PlaceToken<500041, 1140106, TokenRefusal::kSalmon>},
    {500047, &PlaceToken<500047, 1074115, TokenRefusal::kSalmon>},
    {500050, &PlaceToken<500050, 1140468, TokenRefusal::kSalmon>},
    {500051, &PlaceToken<500051, 1074336, TokenRefusal::kRedPink>},
    {500052, &PlaceGradeMode<500052, 1074449>},
    {500053, &PlaceGradeMode<500053, 1074450>},
    {500054, &PlaceGradeMode<500054, 1074451>},
    {500055, &PlaceGradeMode<500055, 1074452>},
    {500056, &PlaceGradeMode<500056, 1074453>},
    {500058, &PlaceToken<500058, 1074380, TokenRefusal::kSalmon>},
    {500059, &PlaceToken<500059, 1074145, TokenRefusal::kSalmon>},
    {500060, &Place500060},
    {500063, &PlaceToken<500063, 1074145, TokenRefusal::kSalmon>},
    {500064, &Place500064},
    {500065, &Place500065},
    {500066, &PlaceToken<500066, 1074145, TokenRefusal::kSalmon>},
    {500067, &PlaceToken<500067, 1146330, TokenRefusal::kRedLong>},
    {500068, &PlaceToken<500068, 1146352, TokenRefusal::kRedLong>},
    {500070, &PlaceToken<500070, 0, TokenRefusal::kNothing>},
    {500071, &PlaceToken<500071, 1140425, TokenRefusal::kSalmon>},
    {500072, &PlaceToken<500072, 0, TokenRefusal::kNothing>},
    {500073, &Place500073},
    {500074, &PlaceToken<500074, 1140483, TokenRefusal::kSalmon>},
    {500075, &PlaceToken<500075, 1149241, TokenRefusal::kSalmon>},
    {500076, &PlaceToken<500076, 1149254, TokenRefusal::kSalmon>},
    {500077, &Place500077},
    {500078, &PlaceTwoSlotToken<8980325, &IsSpecialItemB>},
    {500079, &PlaceToken<500079, 1146267, TokenRefusal::kSalmon>},
    {500080, &PlaceToken<500080, 1146279, TokenRefusal::kSalmon>},
    {500081, &PlaceToken<500081, 1146289, TokenRefusal::kSalmon>},
    {500082, &PlaceToken<500082, 1146299, TokenRefusal::kSalmon>},
    {500083, &PlaceToken<500083, 1140483, TokenRefusal::kSalmon>},
    {500084, &PlaceToken<500084, 1146320, TokenRefusal::kSalmon>},
    {500085, &PlaceToken<500085, 1146340, TokenRefusal::kSalmon>},
    {500086, &PlaceToken<500086, 1146362, TokenRefusal::kSalmon>},
    {500087, &PlaceTwoSlotToken<8980391, &IsSpecialItemC>},
};

}  // namespace

// Gives a view of the constant table without copying it; the view stays valid for the whole run.
std::span<const ModePlaceRow> SingleSlotPlaceRows() {
  return kSingleSlotRows;
}

}  // namespace vaelmoor
