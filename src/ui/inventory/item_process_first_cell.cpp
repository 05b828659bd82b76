// The first cell's rules of the token, grade, look-change, fee and exchange modes.
#include "ui/inventory/item_process_first_cell.h"

#include <vector>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "stage/stage_item_rules.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {
namespace {

// The reference points into the shared Inventory() state, so the position that GradeStage stores
// through it outlasts the click that set it.
ItemProcessFirstCellState& St() {
  return Inventory().processFirstCell;
}

// The exchange's state, amount and value are the registration values of the own state, which
// the right click's placement writes too and the caption reads.
void SetExchangeState(int32_t state) {
  // Without an own register the write is silently skipped, and so are the writes of the two
  // setters below. The state values set in this namespace are 0 to 3, where 2 goes with an
  // accepted item and 3 with a held item the exchange does not take.
  if (OwnRegister* r = OwnRegisterFields()) r->registerResult = state;
}
void SetExchangeValue(int32_t value) {
  if (OwnRegister* r = OwnRegisterFields()) r->registerValue = value;
}
void SetExchangeAmount(int32_t amount) {
  if (OwnRegister* r = OwnRegisterFields()) r->registerCount = amount;
}

// The pocket the window keeps for the request, the dialog's user value as the placement keeps it.
void KeepWindowPocket() {
  // Callers run this before ProcessDropHeld, because the pocket is read from the item still in
  // hand.
  ItemProcessWindow().userValue = ProcessHeldPocket();
}

bool Held() {
  // An id of 0 or below counts as an empty hand. The modes test this before refusing a foreign id,
  // so that a click with nothing in hand mostly passes without a notice.
  return HeldItemRef.itemId > 0;
}

bool ListedPocket() {
  return IsListedClassCode(ProcessHeldPocket());
}

// The mode's request went and its answer has not come.
bool RequestPending(int32_t mode) {
  return ModeWork(static_cast<uint32_t>(mode)).running != 0;
}
// The callers treat this flag differently from RequestPending: a running request leaves the item
// in hand, while this flag makes them drop it.
bool SecondFlag(int32_t mode) {
  return ModeWork(static_cast<uint32_t>(mode)).second != 0;
}

// Besides the held item, a drag from the shop list is cleared too, and only when it carries an
// item.
void ListedPocketRefusal() {
  ProcessNotice(1065019, kProcessRedShort);
  ProcessDropHeld();
  ItemDragRef& shop = Inventory().ShopListDragRef;
  if (shop.itemId > 0) shop.Clear();
}

std::u16string Name(int32_t id) {
  // The database may have no name for the id. The null is turned into an empty string here, since
  // building a u16string from a null pointer is undefined.
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? std::u16string(name) : std::u16string();
}

std::u16string Formatted(int32_t text, const std::u16string& arg) {
  return FormatW(StringText(text), arg);
}

// Takes an item of the band from pocket 4 only. Id 8919001 lies inside that band, so it has to be
// refused before the band test; other items that fail the test stay in hand without a notice.
void Mode500001(CGUISlot& cell) {
  if (RequestPending(500001)) return;
  const int32_t id = HeldItemRef.itemId;
  if (id == 8919001) {
    ProcessNotice(1074263, kProcessRedShort);
    return ProcessDropHeld();
  }
  if (InBand(id, 8910001, 8919999) && GetItemPocket(id, ProcessHeldPocket()) == 4)
    ProcessTakeHeld(cell);
}

// Only the kind-7 refusal tells the player something. An item outside the bands, in a pocket other
// than 1, with a use code or with a restriction is ignored and stays in hand.
void Mode500030(CGUISlot& cell) {
  if (RequestPending(500030)) return;
  const int32_t id = HeldItemRef.itemId;
  if (!InAnyBand(id, {{8010001, 8099999},
                      {7410001, 7419999},
                      {8110001, 8209999},
                      {18110000, 18209999},
                      {9510001, 9609999},
                      {7940001, 7949999},
                      {7930001, 7939999},
                      {18010000, 18089999},
                      {17930000, 17949999},
                      {7910000, 7929999},
                      {17950000, 17959999}}))
    return;
  const ItemDatabase& items = GetItemDatabase();
  if (items.IsItemKind7(id)) return ProcessMessage(1140338);
  if (GetItemPocket(id, ProcessHeldPocket()) != 1 || items.CheckItemUse(id) != 0 ||
      ProcessHeldRecord().Restriction != 0)
    return;
  ProcessTakeHeld(cell);
}

// Places a copy of the id in cell 1, shows its name and then drops the held item. The refusals
// come with a message but leave the item in hand, so the drop is reached by accepted items alone.
void Mode500064() {
  if (!Held()) return;
  const int32_t id = HeldItemRef.itemId;
  const ItemDatabase& items = GetItemDatabase();
  if (items.IsItemKind7(id) || items.CheckItemUse(id) != 0 || items.CheckItemUse2(id) ||
      items.IsItemKind6(id) || InProcessExceptIds(id))
    return ProcessMessage(1074145);
  // The item has already passed the use and kind checks here; this list is the last gate, on value
  // A. For example, 3 passes and 4 is refused.
  if (!InIdList(items.GetItemValueA(id), {0, 1, 2, 3, 13, 17, 19, 24, 25}))
    return ProcessMessage(1074145);
  ProcessPutInto(1, id);
  ProcessSetText(kCaptionsText1, Name(id));
  ProcessDropHeld();
}

void Mode500065(CGUISlot& cell) {
  if (!Held()) return;
  const ItemData r = ProcessHeldRecord();
  // To pass, an item must be flagged in the database or locked in its record, and its restriction
  // must not be 1. An unflagged item with Locked 0 is refused, and so is a flagged one with
  // Restriction 1.
  if ((!GetItemDatabase().IsItemFlagged(HeldItemRef.itemId) && r.Locked == 0) ||
      r.Restriction == 1) {
    ProcessMessage(1075002);
    return ProcessDropHeld();
  }
  if (ListedPocket()) return ProcessTakeHeld(cell);
  ProcessDropHeld();
}

void Mode500070() {
  const int32_t id = HeldItemRef.itemId;
  // This refusal returns before the drop, so the item stays in hand. Past this line the item is
  // always dropped, whether it was placed in cell 1 or not.
  if (ProcessHeldRecord().HeadValues[0] == 15) return ProcessMessage(1080054);
  if (id == 8719007 && GetItemPocket(id, ProcessHeldPocket()) == 2) {
    KeepWindowPocket();
    ProcessPutInto(1, id);
  }
  ProcessDropHeld();
}

// Checks pocket and id rule first, then the value of at least 30. Both failures show the same
// notice, but a click with an empty hand shows none.
void Mode500043() {
  const int32_t id = HeldItemRef.itemId;
  if (ListedPocket() && PassesItemIdRule(id)) {
    if (IsItemValueAtLeast30(id)) {
      ProcessPutInto(1, id);
      const int32_t fee = GetSlotItemFactor(id, ProcessHeldPocket(), ProcessHeldIndex());
      // The fee is kept even when the help line is hidden or the fee is 0; only the text below
      // depends on those two.
      GetCaptionsState().mode500043Fee = fee;
      const CGUIStatic* line = ItemProcessWindow().GetStatic(kCaptionsHelpLine);
      if (fee > 0 && line != nullptr && line->visible != 0)
        ProcessSetText(kCaptionsHelpLine, Formatted(1083031, FormatNumberWithCommas(fee)));
    } else {
      ProcessNotice(1074330, kProcessRed);
    }
    return ProcessDropHeld();
  }
  if (Held()) ProcessNotice(1074330, kProcessRed);
  ProcessDropHeld();
}

// The last digit of the id chooses both the grade text and the fee. A listed pocket with an id
// outside the band changes nothing and leaves the item in hand.
void Mode500021() {
  if (!ListedPocket()) return ListedPocketRefusal();
  const int32_t id = HeldItemRef.itemId;
  if (!InBand(id, 8863001, 8863004)) return;
  constexpr int32_t kGrades[] = {1074435, 1074438, 1074437, 1074436};
  // The band limits the last digit to 1 to 4, so g is 0 to 3 and stays inside kGrades. Id 8863003
  // gives g = 2 and text 1074437; the texts are not in numeric order.
  const int32_t g = id % 10 - 1;
  ProcessPutInto(1, id);
  ProcessZeroHeld();
  ProcessSetText(kCaptionsText1, Formatted(1074030, StringText(kGrades[g])));
  ProcessSetText(kCaptionsHelpLine, Formatted(1071008, FormatNumberWithCommas(GetGradeFee(g))));
}

// The checks run from pocket to running request to second flag to id band. Only the pocket refusal
// shows a notice; a running request or a foreign id leaves the item in hand.
void Mode500014() {
  if (!ListedPocket()) return ListedPocketRefusal();
  if (RequestPending(500014)) return;
  if (SecondFlag(500014)) return ProcessDropHeld();
  const int32_t id = HeldItemRef.itemId;
  if (!InBand(id, 7991011, 7992255) && !InBand(id, 17991011, 17992255)) return;
  constexpr int32_t kGrades[] = {1130139, 1130142, 1130143, 1130141, 1130140};
  const int32_t g = id % 10 - 1;
  // Id 7991013 gives g = 2, which is known, while 7991016 gives 5 and an id ending in 0 gives -1.
  // An unknown grade still goes into cell 1, only without its texts.
  const bool known = g >= 0 && g <= 4;
  // The sub-band picks the sentence and the digit picks the grade named in it: 7991013 uses format
  // 1074029, and 7992013 uses 1074034 with the same grade text.
  const int32_t format =
      InBand(id, 7991011, 7991255) || InBand(id, 17991011, 17991255) ? 1074029 : 1074034;
  ProcessPutInto(1, id);
  ProcessZeroHeld();
  // A grade digit outside the tables leaves both lines blank rather than reading past them.
  ProcessSetText(kCaptionsText1,
                 known ? Formatted(format, StringText(kGrades[g])) : std::u16string());
  const int32_t level = GetItemDatabase().GetItemByteField(id);
  ProcessSetText(kCaptionsHelpLine,
                 known ? Formatted(1071008, FormatNumberWithCommas(GetLevelGradeFee(g, level)))
                       : std::u16string());
}

// Accepts an item whose first two head values are both 0 and whose section-19 kind is neither 1
// nor 2. A missing section-19 record drops the item without a notice.
void Mode500016() {
  if (!ListedPocket()) return ListedPocketRefusal();
  if (RequestPending(500016)) return;
  if (SecondFlag(500016)) return ProcessDropHeld();
  const int32_t id = HeldItemRef.itemId;
  if (!InBand(id, 6800000, 6910000)) {
    ProcessNotice(1042028, kProcessRed);
    return ProcessDropHeld();
  }
  const ItemData r = ProcessHeldRecord();
  const auto* s = GetItemDatabase().FindSection19(r.itemId);
  if (s == nullptr) return ProcessDropHeld();
  const int64_t kind = ReadItemRole(19, s->bytes, ItemRole::kKind);
  if (r.HeadValues[0] == 0 && r.HeadValues[1] == 0 && kind != 1 && kind != 2) {
    ProcessPutInto(1, id);
    ProcessSetText(kCaptionsText1, Name(id));
    ProcessSetText(kCaptionsHelpLine, StringText(1110076));
  } else {
    // The kind decides the text first, so an item of kind 1 with head values other than 0 gets
    // 1034022 and not 1034030.
    ProcessNotice(kind == 1 || kind == 2 ? 1034022 : 1034030, kProcessRed);
  }
  ProcessDropHeld();
}

// The last steps of 500022, 500023 and 500018: the two first equipment places stay out.
void TakeIntoFirstCell() {
  if (ProcessHeldPocket() == 0 && (ProcessHeldIndex() == 0 || ProcessHeldIndex() == 1))
    return ProcessDropHeld();
  KeepWindowPocket();
  ProcessPutInto(1, HeldItemRef.itemId);
  ProcessDropHeld();
}

// Places the item through TakeIntoFirstCell and then writes the amount for its grade to the help
// line. An item whose HeadValue is 0 gets a notice but stays in hand.
void Mode500022() {
  if (ProcessHeldPocket() >= 6) return;
  const int32_t id = HeldItemRef.itemId;
  if (!InBand(id, 8100000, 8109999)) {
    if (Held()) {
      ProcessNotice(1080025, kProcessPaleRed);
      ProcessDropHeld();
    }
    return;
  }
  const ItemData r = ProcessHeldRecord();
  if (r.HeadValue == 0) return ProcessNotice(1080054, kProcessPaleRed);
  if (!InBand(r.itemId, 8100001, 8100006)) return ProcessDropHeld();
  // TakeIntoFirstCell makes the same test but cannot report the outcome. Without the test here,
  // the code would go on to show an amount for an item that was not placed.
  if (ProcessHeldPocket() == 0 && (ProcessHeldIndex() == 0 || ProcessHeldIndex() == 1))
    return ProcessDropHeld();
  TakeIntoFirstCell();
  int32_t amount = 0;
  // The band above allows last digits 1 to 6, so the grade passed is 0 to 5; id 8100004 gives 3.
  // The record was copied before the held item was dropped, so its id can still be used here.
  GetGradeAmount(r.itemId % 10 - 1, 0, amount);
  // With item 8849014 applied under 70569 the help line shows a fixed text, and neither the amount
  // nor the player's money matters.
  if (AppliedItemId(70569) == 8849014)
    return ProcessSetText(kCaptionsHelpLine, StringText(1072038));
  // A missing player state counts as no money. Money equal to the amount is enough for text
  // 1072037; less gives 1072036. This only chooses the text, as the item is already in the cell.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  ProcessSetText(kCaptionsHelpLine,
                 Formatted(money >= amount ? 1072037 : 1072036, FormatNumberWithCommas(amount)));
}

void Mode500023() {
  const int32_t id = HeldItemRef.itemId;
  if (!InBand(id, 8100000, 8109999)) {
    if (Held()) {
      ProcessNotice(1073099, kProcessPaleRed);
      ProcessDropHeld();
    }
    return;
  }
  // The applied item is tested after the id band, so a foreign item gets the item's notice even
  // when the applied item is missing as well.
  if (AppliedItemId(70571) != 8844107) {
    ProcessNotice(1072006, kProcessPaleRed);
    return ProcessDropHeld();
  }
  TakeIntoFirstCell();
}

// Runs through a chain of refusals in which the first match decides the notice, then compares the
// item's level with the cap of the applied item. An item that passes goes through
// TakeIntoFirstCell, which can still drop it for its equipment place.
void Mode500018() {
  const int32_t id = HeldItemRef.itemId;
  auto refuse = [](int32_t text, ProcessNoticeColour colour) {
    ProcessNotice(text, colour);
    ProcessDropHeld();
  };
  if (!InProcessBandsW(id) && !InProcessBandsA(id)) {
    if (Held()) refuse(1080062, kProcessPaleRed);
    return;
  }
  const ItemDatabase& items = GetItemDatabase();
  if (id % 10 == 5) return refuse(11080100, kProcessPaleRed);
  if (!IsItemNotExcepted(id) || InBand(id, 7920000, 7929999))
    return refuse(1080062, kProcessPaleRed);
  if (items.CheckItemUse2(id)) return refuse(1080133, kProcessSoftRed);
  if (ProcessHeldRecord().OptionBytes[8] > 0) return refuse(1080104, kProcessPaleRed);
  if (id % 10 == 6 || id % 10 == 8) return refuse(1080074, kProcessPaleRed);
  int32_t level = -1;
  // Section 1 is searched before section 0. An item with a record in neither leaves by the plain
  // return: it stays in hand and no notice is shown.
  if (const auto* r = items.FindSection1(id)) {
    level = static_cast<int32_t>(ReadItemRole(1, r->bytes, ItemRole::kByte5));
  } else if (const auto* r0 = items.FindSection0(id)) {
    level = static_cast<int32_t>(ReadItemRole(0, r0->bytes, ItemRole::kByte5));
  } else {
    return;
  }
  if (level < 30) return refuse(1074071, kProcessPaleRed);
  int32_t cap = 0;
  // The applied item sets the highest level accepted, with the limit itself included. With 8844025
  // the cap is 100, so level 100 passes and level 101 is refused; any other applied item is
  // refused outright.
  switch (AppliedItemId(70565)) {
    case 8844024:
      cap = 60;
      break;
    case 8844025:
      cap = 100;
      break;
    case 8844026:
      cap = 132;
      break;
    case 8844027:
      cap = 180;
      break;
    default:
      return refuse(1080029, kProcessPaleRed);
  }
  if (level > cap) return refuse(1080028, kProcessPaleRed);
  TakeIntoFirstCell();
}

// Serves modes 500052 to 500056, which differ only in the grade they require. A held id outside
// the bands is ignored, while one inside them is dropped whether it matches or not.
void GradeStage(int32_t mode) {
  const int32_t id = HeldItemRef.itemId;
  if (!InAnyBand(id, {{8010001, 8099999},
                      {8110001, 8209999},
                      {18110000, 18209999},
                      {7940001, 7949999},
                      {7930001, 7939999},
                      {18010000, 18089999},
                      {17930000, 17949999},
                      {7910000, 7929999},
                      {17950000, 17959999}}))
    return;
  const int32_t stage = mode - 500051;  // 1 to 5
  // The grade must match the stage exactly, not just reach it. In mode 500054 the stage is 3, so a
  // grade of 4 is refused with text 1074451.
  if (ProcessHeldRecord().OptionBytes[8] == stage) {
    ProcessPutInto(1, id);
    // The position is stored before the drop because it comes from the held item. Cell 1 is given
    // only the id, so this pair is what tells two items with the same id apart.
    St().ProcessItemPocket = ProcessHeldPocket();
    St().ProcessItemIndex = ProcessHeldIndex();
  } else {
    ProcessNotice(1074448 + stage, kProcessPaleRed);
  }
  ProcessDropHeld();
}

// The candidate list of a look-change variant: the same set's items of the section.
template <int S>
std::vector<int32_t> Candidates(int32_t id) {
  std::vector<ItemRecord<S>> records;
  const ItemDatabase& items = GetItemDatabase();
  if constexpr (S == 2) items.CollectSameSetItems(id, records);
  if constexpr (S == 8) items.CollectSameSetItems8(id, records);
  if constexpr (S == 5) items.CollectSameSetItems5(id, records);
  std::vector<int32_t> ids;
  ids.reserve(records.size());
  for (const auto& r : records)
    ids.push_back(static_cast<int32_t>(ReadItemRole(S, r.bytes, ItemRole::kId)));
  return ids;
}

// The held id's band and the ticket must agree to select a variant. The variant then supplies the
// candidate collector and the field that can refuse the item, and accepted items fill the cells
// from 2 on with candidates.
void Mode500040() {
  const int32_t id = HeldItemRef.itemId;
  const int32_t ticket = SetCollectorKey();
  std::vector<int32_t> (*collect)(int32_t) = nullptr;
  // Each variant's record keeps the field its refusal value is tested in at its own offset.
  int section = 0;
  size_t offset = 0;
  int32_t refusal = 0;
  int32_t refusalText = 0;
  // Only this variant also asks for a listed pocket; the other two go by id band and ticket alone.
  if (InBand(id, 9510000, 9609999) && ListedPocket() && ticket == 8849019) {
    collect = &Candidates<2>;
    section = 2, offset = 124, refusal = 10000, refusalText = 1131030;
  } else if (InBand(id, 8610000, 8689999) && ticket == 8849020) {
    collect = &Candidates<8>;
    section = 8, offset = 112, refusal = 20000, refusalText = 1131029;
  } else if (InBand(id, 8410000, 8509999) && ticket == 8849021) {
    collect = &Candidates<5>;
    section = 5, offset = 116, refusal = 30000, refusalText = 1131028;
  }
  // A null collector means that no variant matched, so section and offset are not used past this
  // point unless one was chosen.
  if (collect == nullptr) {
    if (Held()) {
      ProcessNotice(1074091, kProcessPaleRed);
      ProcessDropHeld();
    }
    return;
  }
  // The earlier pick is cleared before the refusal test, so it is gone even when the new item is
  // then refused.
  ClearSetCollectorPick();
  int32_t value = 0;
  // The item is refused only if its field could be read and equals the variant's value; a failed
  // read lets it through.
  if (SectionInt(section, id, offset, value) && value == refusal) {
    ProcessNotice(refusalText, kProcessRed);
    return ProcessDropHeld();
  }
  ProcessPutInto(1, id);
  ProcessSetText(kCaptionsText1, Name(id));
  const std::vector<int32_t> ids = collect(id);
  for (int32_t n = 2; n <= 6; ++n) ProcessEmptyCell(n);
  // Every candidate goes to the cell 2 + k the window has: cell 7 too, though only 2 to 6 are
  // emptied first.
  for (size_t k = 0; k < ids.size() && k < 6; ++k)
    if (CGUISlot* cell = ItemProcessCell(2 + static_cast<int32_t>(k)))
      cell->SetContent(ids[k], -1, -1);
  ProcessDropHeld();
}

// Places item 8970013 from pocket 4 while the day's total is below 500. The exchange state records
// the outcome, and apart from the accepted case and an ignored click, each path drops the item and
// empties cell 1.
void Mode500069() {
  const int32_t id = HeldItemRef.itemId;
  auto endEmpty = [] {
    ProcessDropHeld();
    ProcessEmptyCell(1);
  };
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Character().level == 194) return endEmpty();
  if (id != 8970013) {
    if (!Held()) return;
    SetExchangeState(3);
    return endEmpty();
  }
  if (GetItemPocket(id, ProcessHeldPocket()) != 4) return;
  int32_t info[3] = {0, 0, 0};
  GetItemGradeInfo(info, id);
  const int32_t n = ProcessHeldRecord().Count;
  const int32_t value = (n / 10) * info[1];
  // The server's count of today's exchanges.
  const int32_t total = RegisterCounter;
  // The minimum is tested before the daily total, so too small a stack gets its own notice even
  // when the day's limit is already used up.
  if (n < info[0]) {
    ProcessNotice(1140380, kProcessWhite);
    SetExchangeState(1);
    return endEmpty();
  }
  if (total < 500) {
    ProcessPutInto(1, id);
    ProcessDropHeld();
    // The amount is cut to what is left of the day's 500. With a total of 450, a stack of 120
    // registers 50 and a stack of 30 registers 30.
    SetExchangeAmount(n < 500 - total ? n : 500 - total);
    SetExchangeValue(value);
    SetExchangeState(2);
    return;
  }
  if (total == 500) {
    ProcessNotice(1140379, kProcessWhite);
    SetExchangeState(1);
  } else {
    SetExchangeState(0);
  }
  endEmpty();
}

// Like Mode500069 this feeds the exchange registration, but it accepts a list of ids from pockets
// 3 and 4 and limits a single request to 100 instead of counting a daily total.
void Mode500002() {
  const int32_t id = HeldItemRef.itemId;
  const bool listed =
      InIdList(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022,
                    8820032, 8820042, 8820052, 8820062, 8920011, 8920021, 8920111, 8920121,
                    8920211, 8920221, 8920311, 8920321, 8920411, 8920421, 8920511, 8920521,
                    8920611, 8920621, 8920711, 8920721, 8920811, 8920821, 8920911, 8920921}) ||
      InBand(id, 8970001, 8970012);
  if (!listed) {
    if (!Held()) return;
    SetExchangeState(3);
    ProcessDropHeld();
    return ProcessEmptyCell(1);
  }
  const int32_t pocket = GetItemPocket(id, ProcessHeldPocket());
  if (pocket != 3 && pocket != 4) return;
  int32_t info[3] = {0, 0, 0};
  GetItemGradeInfo(info, id);
  const int32_t count = ProcessHeldRecord().Count;
  const int32_t n = count < 100 ? count : 100;
  // The capped count is what must reach the minimum info[0]. Too few sets state 1 without a
  // notice.
  if (n < info[0]) {
    SetExchangeState(1);
    ProcessDropHeld();
    return ProcessEmptyCell(1);
  }
  ProcessPutInto(1, id);
  ProcessDropHeld();
  SetExchangeAmount(n);
  // Integer division pays for whole tens only: a stack of 95 gives 9 times info[1], and a stack of
  // 137 is first cut to 100 and gives 10 times.
  SetExchangeValue((n / 10) * info[1]);
  SetExchangeState(2);
}

// The class byte and the level byte of the item's section-0 (`section` 0) or section-1
// record; false without it.
bool SectionBytes(int section, int32_t id, int32_t& classByte, int32_t& level) {
  const ItemDatabase& items = GetItemDatabase();
  const uint8_t* bytes = nullptr;
  if (section == 0) {
    if (const auto* r = items.FindSection0(id)) bytes = r->bytes;
  } else if (const auto* r = items.FindSection1(id)) {
    bytes = r->bytes;
  }
  if (bytes == nullptr) return false;
  classByte = static_cast<int32_t>(ReadItemRole(section, bytes, ItemRole::kClass));
  level = static_cast<int32_t>(ReadItemRole(section, bytes, ItemRole::kByte5));
  return true;
}

// Shows a notice that contains the item's own name from its record. With no record or no name
// nothing is shown, and the item stays in hand either way.
void NamedRefusal(int section, int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  const char16_t* name = nullptr;
  if (section == 0) {
    if (const auto* r = items.FindSection0(id)) name = r->name;
  } else if (const auto* r = items.FindSection1(id)) {
    name = r->name;
  }
  if (name == nullptr) return;
  ProcessNoticeText(Formatted(1074033, std::u16string(name)), kProcessRedShort);
}

// Whether the source's class c and the held item's h may trade grades, by record kind.
bool ClassesRefused(int section, int32_t c, int32_t h) {
  if (c > 5 && h <= 5 && c != 11) return true;
  if (section == 1 && c == 11 && h > 5 && h != 11) return true;
  return c > 5 && c != 11 && h == 11;
}

// Checks the held item by itself first, then against the source item in cell 3 if there is one.
// With an empty cell 3 the item can still be placed, and the pair texts are left alone.
void Mode500015() {
  const int32_t id = HeldItemRef.itemId;
  const int32_t k = InProcessBandsW(id) ? 1 : InProcessBandsA(id) ? 2 : 0;
  const bool high = ProcessHighGrade(id);
  if (InBand(id, 8849004, 8849007)) return ProcessNotice(1080128, kProcessRedShort);
  if (InBand(id, 7991011, 7992255)) return;
  if (GetItemPocket(id, ProcessHeldPocket()) != 1 || high) return;
  if (!InAnyBand(id, {{8010001, 8099998},
                      {8110001, 8209998},
                      {18110000, 18209999},
                      {7930001, 7939998},
                      {7940001, 7949998},
                      {18010000, 18089999},
                      {17930000, 17949999},
                      {7910000, 7929999},
                      {17950000, 17959999}}))
    return;
  if (!IsItemNotExcepted(id)) {
    if (InBand(id, 7920000, 7929999)) ProcessNotice(1074331, kProcessRedShort);
    return;
  }
  if (InProcessExceptIds(id) || InProcessNamedIds0(id)) return NamedRefusal(0, id);
  if (InProcessNamedIds1(id)) return NamedRefusal(1, id);
  const CGUISlot* source = ItemProcessCell(3);
  const bool sourceHeld = source != nullptr && source->SourceIndex > -1;
  // Keeps the item that already serves as the source from being placed as its own partner.
  if (source != nullptr && source->SourceIndex == ProcessHeldIndex())
    return ProcessNotice(1074258, kProcessRedShort);
  const ItemData r = ProcessHeldRecord();
  if (r.OptionBytes[8] == 0) return ProcessNotice(1074363, kProcessRedShort);
  const ItemData src =
      source != nullptr ? BagRecord(source->SourceList, source->SourceIndex) : ItemData{};
  // A section counts only when both items have a record in it; otherwise the class rule is skipped
  // for that section and the later checks decide.
  for (int section : {1, 0}) {
    int32_t c = 0, h = 0, level = 0;
    if (!SectionBytes(section, src.itemId, c, level) || !SectionBytes(section, id, h, level))
      continue;
    if (ClassesRefused(section, c, h)) {
      ProcessNotice(1074439, kProcessRedShort);
      return ProcessDropHeld();
    }
  }
  if (GetItemDatabase().GetItemClassCode(id) == 5) {
    ProcessNotice(1074440, kProcessRedShort);
    return ProcessDropHeld();
  }
  if (sourceHeld) {
    // Source and held item must have the same grade, and further down the same level. These
    // refusals empty cell 4 but leave the held item in hand.
    if (src.OptionBytes[8] != r.OptionBytes[8]) {
      ProcessNotice(1074442, kProcessMagenta);
      return ProcessEmptyCell(4);
    }
    const int32_t g = GetItemDatabase().GetItemByteField(id);
    int32_t c = 0, level = 0;
    // The section follows the held item: a weapon looks for the source in section 0 and armour
    // looks in section 1. A source of the other kind has no record there and is refused.
    if (!SectionBytes(k == 1 ? 0 : 1, src.itemId, c, level)) {
      ProcessNotice(1074208, kProcessRedShort);
      return ProcessEmptyCell(4);
    }
    if (level != g) {
      ProcessNotice(1074441, kProcessRedShort);
      return ProcessEmptyCell(4);
    }
  }
  ProcessPutInto(1, id);
  if (sourceHeld) {
    constexpr int32_t kWeaponTexts[] = {1074443, 1074445, 1074445, 1074444, 1074444};
    constexpr int32_t kArmourTexts[] = {1074448, 1074447, 1074447, 1074446, 1074446};
    constexpr int32_t kX[] = {103, 115, 115, 96, 96};
    // The stored grade counts from 1 and the tables from 0. A source grade of 3 gives index 2:
    // text 1074445 for a weapon or 1074447 for armour, with the line moved to x 115.
    const int32_t grade = src.OptionBytes[8] - 1;
    // A grade outside 1 to 5 names no text: the line is left blank.
    const bool known = grade >= 0 && grade <= 4 && k != 0;
    ProcessSetText(
        kCaptionsText2,
        known ? StringText(k == 1 ? kWeaponTexts[grade] : kArmourTexts[grade]) : std::u16string());
    if (known)
      if (CGUIStatic* s = ItemProcessWindow().GetStatic(kCaptionsText2))
        s->SetLocation(kX[grade], 130);
  }
  ProcessZeroHeld();
  ProcessEmptyCell(4);
}

}  // namespace

int32_t GetLevelGradeFee(int32_t grade, int32_t level) {
  if (grade < 0 || grade > 4) return 0;
  // Starts at 0, so a lookup that writes nothing yields a fee of 0.
  int32_t fee = 0;
  GetGradeAmountByLevel(grade, level, fee);
  return fee;
}

int32_t GetGradeFee(int32_t grade) {
  int32_t fee = 0;
  GetGradeAmountLarge(grade, 0, fee);
  return fee;
}

// The result tells whether the mode belongs to these rules, not whether the item was accepted: a
// refused or ignored click also returns true. The passed cell is used only by the modes that call
// ProcessTakeHeld; the others address cell 1 by number.
bool ItemProcessFirstCellRule(CGUISlot& cell, int32_t mode) {
  const int32_t id = HeldItemRef.itemId;
  switch (mode) {
    case 500001:
      Mode500001(cell);
      return true;
    case 500002:
      // While a registration is pending the click is consumed without effect, so the amount, value
      // and state already set are not overwritten. Mode 500069 is guarded in the same way.
      if (!RegisterPendingB()) Mode500002();
      return true;
    case 500003:
      // Any other item is ignored here and stays in hand without a notice.
      if (id == 8990097) {
        ProcessPutInto(1, 8990097);
        ProcessDropHeld();
      }
      return true;
    case 500019:
      if (InProcessBandsA(id) && ListedPocket()) {
        ProcessTakeHeld(cell);
      } else if (Held()) {
        ProcessNotice(1074303, kProcessPaleRed);
        ProcessDropHeld();
      }
      return true;
    case 500030:
      Mode500030(cell);
      return true;
    case 500064:
      Mode500064();
      return true;
    case 500065:
      Mode500065(cell);
      return true;
    case 500070:
      Mode500070();
      return true;
    case 500043:
      Mode500043();
      return true;
    case 500021:
      Mode500021();
      return true;
    case 500014:
      Mode500014();
      return true;
    case 500016:
      Mode500016();
      return true;
    case 500022:
      Mode500022();
      return true;
    case 500023:
      Mode500023();
      return true;
    case 500018:
      Mode500018();
      return true;
    case 500052:
    case 500053:
    case 500054:
    case 500055:
    case 500056:
      GradeStage(mode);
      return true;
    case 500040:
      Mode500040();
      return true;
    case 500015:
      Mode500015();
      return true;
    case 500069:
      if (!RegisterPendingB()) Mode500069();
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
