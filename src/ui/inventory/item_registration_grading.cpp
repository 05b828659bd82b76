// Where a right-clicked bag item goes in the grading and appraisal modes of the item
// registration dialog.
#include "ui/inventory/item_registration_grading.h"

#include <string>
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
#include "platform/format.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_placement.h"

namespace vaelmoor {
namespace {

std::u16string GradingText(int32_t id) {
  return StringText(id);
}

// A missing name becomes an empty string, so the notices that format it never get a null pointer.
std::u16string GradingItemName(int32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? std::u16string(name) : std::u16string();
}

// Takes two kinds of item: one from pocket 4 that sets the cost and goes to cell 1, and a marked
// piece from pocket 1 that goes to cell 2 with its grade text.
void Place500008(const RegisterItem& item) {
  static constexpr struct {
    int32_t id;
    int64_t cost;
  } kCosts[] = {{8921921, 200},     {8921821, 1500},   {8921721, 8800},   {8921621, 44000},
                {8921521, 175000},  {8921421, 450000}, {8921321, 825000}, {8921221, 1530000},
                {8921121, 2140000}, {8921021, 3000000}};
  // Done before any test, so even an item that is then refused empties cell 3.
  ClearRegisterSlot(kCaptionsCell3);
  if (item.pocket == 4) {
    // A pocket 4 item that the table does not name is dropped without a notice.
    for (const auto& c : kCosts)
      if (c.id == item.id) {
        ShowRegisterCost(1071009, c.cost);
        return FillRegisterSlot(kCaptionsCell1, item);
      }
    return;
  }
  // Marked pieces are wanted here, the opposite of the transfer mode, which turns them away.
  if (item.pocket != 1 || !IsMarkedId(item.id)) return;
  if (!InEquipmentRanges(item.id) && !InSection2Range(item.id)) return;
  const bool named =
      InProcessExceptIds(item.id) ||
      InIdList(item.id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006,
                         8081006, 7931006, 7941006, 8111006, 8111007, 8121006, 8121007,
                         8131006, 8131007, 8141006, 8141007, 8161006, 8161007});
  if (named)
    return ProcessNoticeText(FormatW(GradingText(1074032), GradingItemName(item.id)),
                             kProcessRedShort);
  // Below 100 the text follows the tens of the level by integer division: level 35 gives 1074459 +
  // 3 = 1074462 and level 99 gives 1074468. From 100 on, all levels share 1074469.
  int32_t level = 0;
  const bool found =
      IsArmourId(item.id) ? SectionByte(0, item.id, 68, level) : SectionByte(1, item.id, 68, level);
  // Below level 10, or without a record, the dialog shows no grade text of its own.
  if (found && level >= 100)
    SetRegisterText(kCaptionsText1, GradingText(1074469));
  else if (found && level >= 10)
    SetRegisterText(kCaptionsText1, GradingText(1074459 + level / 10));
  FillRegisterSlot(kCaptionsCell2, item);
}

void Place500014(const RegisterItem& item) {
  // While either lock is set the cell keeps what it holds.
  if (AppraiseLockA() || AppraiseLockB()) return;
  if (!InAnyBand(item.id, {{7991011, 7992255}, {17991011, 17992255}})) return;
  static constexpr int32_t kGradeTexts[] = {1130139, 1130142, 1130143, 1130141, 1130140};
  static constexpr int64_t kFactors[] = {50, 100, 150, 250, 500};
  // The last digit picks the grade: 7991013 gives d = 2, hence text 1130143 and factor 150. A last
  // digit of 0 gives -1.
  const int32_t d = item.id % 10 - 1;
  const int64_t v = GetItemDatabase().GetItemByteField(item.id);
  // Comes before the digit test, so an item without a grade text still takes the cell.
  FillRegisterSlot(kCaptionsCell1, item);
  // Other last digits have no grade text and cost nothing.
  if (d < 0 || d > 4) {
    ShowRegisterCost(1071008, 0);
    return;
  }
  const bool first = InAnyBand(item.id, {{7991011, 7991255}, {17991011, 17991255}});
  SetRegisterText(kCaptionsText1,
                  FormatW(GradingText(first ? 1074029 : 1074034), GradingText(kGradeTexts[d])));
  // The cost grows with the square of the byte field: d = 2 and v = 10 give 2 * 150 * 10 * 10 =
  // 30000.
  ShowRegisterCost(1071008, 2 * kFactors[d] * v * v);
}

constexpr RegisterNoticeColour kTransferMagenta{255, 0, 255, 1000};

// The class text of a piece kind and class byte 1-5; 0 for another byte.
int32_t TransferClassText(int32_t pieceId, int32_t classByte) {
  // Bytes 2 and 3 share a text, and so do 4 and 5. TransferStoneSlot groups the bytes in the same
  // way, so a change to the grouping belongs in both.
  const bool armour = IsArmourId(pieceId);
  if (classByte == 1) return armour ? 1074443 : 1074448;
  if (classByte == 2 || classByte == 3) return armour ? 1074445 : 1074447;
  if (classByte == 4 || classByte == 5) return armour ? 1074444 : 1074446;
  return 0;
}

void ShowTransferClass(int32_t pieceId, int32_t classByte, int32_t x, int32_t y) {
  const int32_t text = TransferClassText(pieceId, classByte);
  // A byte without a text leaves the old words standing, but the label is moved all the same.
  if (text != 0) SetRegisterText(kCaptionsText2, GradingText(text));
  if (CGUIControl* label = ItemProcessWindow().GetStatic(kCaptionsText2)) label->SetLocation(x, y);
}

// The excluded pieces: a notice with the name of the piece.
bool TransferExcluded(const RegisterItem& item) {
  // Shows its notice itself, so callers simply return when it is true.
  const bool named =
      InProcessExceptIds(item.id) ||
      InIdList(item.id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006, 8081006,
                         8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007});
  if (named)
    ProcessNoticeText(FormatW(GradingText(1074033), GradingItemName(item.id)), kProcessRedShort);
  return named;
}

// The flag tells a real level 0 from a failed read. Ids that are not weapons are read from section
// 0.
int32_t PieceLevel(int32_t id, bool& found) {
  int32_t level = 0;
  found = SectionByte(IsWeaponId(id) ? 1 : 0, id, 68, level);
  return level;
}

// Fills cell 1. Cell 3 may already hold a piece, when cell 1 was emptied later, so the new piece
// is then checked against that one.
void TransferFirstPiece(const RegisterItem& item) {
  // Asked first so that a stone gets its notice; the pocket and equipment tests below would drop
  // it silently.
  if (TransferStone(item.id)) return RegisterNotice(1080128, kRegisterRed);
  if (InBand(item.id, 7991011, 7992255)) return;
  if (item.pocket != 1 || IsMarkedId(item.id) || !InEquipmentRanges(item.id)) return;
  if (!IsItemNotExcepted(item.id) || TransferExcluded(item)) return;
  const int32_t placed = RegisterSlotItem(kCaptionsCell3);
  const ItemData placedRecord = RegisterSlotRecord(kCaptionsCell3);
  const CGUISlot* second = RegisterSlot(kCaptionsCell3);
  if (placed > 0 && second != nullptr && second->SourceIndex == item.index)
    return RegisterNotice(1074258, kRegisterRed);
  // OptionBytes[8] is the class byte the whole transfer turns on, and a piece with 0 cannot take
  // part.
  if (item.record.OptionBytes[8] == 0) return RegisterNotice(1074363, kRegisterRed);
  if (TransferClassConflict(placed, item.id)) return RegisterNotice(1074439, kRegisterRed);
  if (GetItemDatabase().GetItemClassCode(item.id) == 5)
    return RegisterNotice(1074440, kRegisterRed);
  // Beside a piece in cell 3, the class bytes and the levels must be equal. Each mismatch also
  // empties cell 4, and cell 1 stays empty.
  if (placed > 0) {
    if (placedRecord.OptionBytes[8] != item.record.OptionBytes[8]) {
      RegisterNotice(1074442, kTransferMagenta);
      return ClearRegisterSlot(kCaptionsCell4);
    }
    bool found = false;
    const int32_t level = PieceLevel(placed, found);
    if (!found) {
      RegisterNotice(1074208, kRegisterRed);
      return ClearRegisterSlot(kCaptionsCell4);
    }
    if (level != GetItemDatabase().GetItemByteField(item.id)) {
      RegisterNotice(1074441, kRegisterRed);
      return ClearRegisterSlot(kCaptionsCell4);
    }
  }
  FillRegisterSlot(kCaptionsCell1, item);
  if (placed > 0) {
    const int32_t classByte = placedRecord.OptionBytes[8];
    // Byte 0 cannot arrive here, since it was refused above and both bytes are equal, so the
    // middle case means 2 or 3.
    const int32_t x = classByte == 1 ? 103 : classByte <= 3 ? 115 : 96;
    ShowTransferClass(item.id, classByte, x, 130);
  }
  ClearRegisterSlot(kCaptionsCell4);
}

// The stone's own limit on the first piece; 0 when it may carry it, else the refusal text.
int32_t TransferStoneRefusal(int32_t stone, int32_t firstId, const ItemData& first,
                             RegisterNoticeColour& colour) {
  // Set before the tests, so the colour has a value even when the stone fits and 0 is returned.
  colour = kRegisterRed;
  const int32_t classByte = first.OptionBytes[8];
  if (InBand(stone, 8849004, 8849007) && classByte == 1) {
    // One limit per stone in id order, the limit itself included: 8849005 takes a first piece up
    // to level 100 and refuses level 101 with 1080125.
    static constexpr int32_t kLimits[] = {60, 100, 132, 150};
    bool found = false;
    const int32_t level = PieceLevel(firstId, found);
    return level <= kLimits[stone - 8849004] ? 0 : 1080125;
  }
  // Each of these stones fits a single class byte: 8849045 - 8849043 = 2, so it goes only with
  // class byte 2.
  if (InBand(stone, 8849044, 8849047) && classByte > 0)
    return classByte == stone - 8849043 ? 0 : 1074480;
  // Reached by any other pairing, such as 8849005 with a first piece of class byte 3.
  colour = kTransferMagenta;
  return 1074480;
}

// Fills cell 3 with a piece or a stone, measured against the piece in cell 1. A piece must match
// it in class byte and level, while a stone is judged by TransferStoneRefusal.
void TransferSecondPiece(const RegisterItem& item) {
  const int32_t firstId = RegisterSlotItem(kCaptionsCell1);
  const ItemData first = RegisterSlotRecord(kCaptionsCell1);
  const bool stone = TransferStone(item.id);
  // A stone takes its kind from the first piece, and is marked by its own last digit as a piece
  // of that kind would be.
  bool marked = IsMarkedId(item.id);
  if (stone) {
    const int32_t digit = item.id % 10;
    if (IsArmourId(firstId))
      marked = digit == 8;
    else if (IsWeaponId(firstId))
      marked = digit == 8 || digit == 9;
    else
      return RegisterNotice(110024, kRegisterRed);
  }
  if (InBand(item.id, 7991011, 7992255)) return RegisterNotice(1074148, kRegisterRed);
  // Pocket 3 is allowed beside pocket 1, and a stone passes without lying in the equipment ranges.
  // A marked item is dropped here without a notice.
  const bool piece =
      (item.pocket == 1 || item.pocket == 3) && !marked && (InEquipmentRanges(item.id) || stone);
  if (!piece) return;
  if (!IsItemNotExcepted(item.id)) return RegisterNotice(1074344, kRegisterRed);
  if (GetItemDatabase().GetItemClassCode(item.id) == 5)
    return RegisterNotice(1074440, kRegisterRed);
  if (TransferExcluded(item)) return;
  // A stone skips these tests, since its own record does not have to carry a class byte.
  if (!stone) {
    const CGUISlot* firstSlot = RegisterSlot(kCaptionsCell1);
    if (firstSlot != nullptr && firstSlot->SourceIndex == item.index)
      return RegisterNotice(1074258, kRegisterRed);
    if (item.record.OptionBytes[8] == 0) return RegisterNotice(1074363, kRegisterRed);
    if (TransferClassConflict(firstId, item.id)) return RegisterNotice(1074439, kRegisterRed);
    if (item.record.OptionBytes[8] == first.OptionBytes[8]) {
      bool found = false;
      const int32_t level = PieceLevel(firstId, found);
      if (!found) {
        RegisterNotice(1074208, kRegisterRed);
        return ClearRegisterSlot(kCaptionsCell4);
      }
      if (level != GetItemDatabase().GetItemByteField(item.id))
        return RegisterNotice(1080125, kRegisterRed);
    } else {
      // A piece of another grade than the first carries nothing over.
      return RegisterNotice(1074480, kTransferMagenta);
    }
  } else {
    RegisterNoticeColour colour = kRegisterRed;
    const int32_t refusal = TransferStoneRefusal(item.id, firstId, first, colour);
    if (refusal != 0) return RegisterNotice(refusal, colour);
  }
  // Cell 2 stays free for the item that TransferStoneSlot takes next.
  FillRegisterSlot(kCaptionsCell3, item);
  ShowTransferClass(firstId, first.OptionBytes[8], ItemProcessWindow().width / 2, 130);
  ClearRegisterSlot(kCaptionsCell4);
}

// The last step of the transfer: with both pieces placed, cell 2 takes the one pocket 4 item that
// fits their class and kind.
void TransferStoneSlot(const RegisterItem& item) {
  const int32_t second = RegisterSlotItem(kCaptionsCell3);
  if (RegisterSlotEmpty(kCaptionsCell1) || second <= 0) return;
  if (item.pocket != 4 ||
      !InIdList(item.id, {8921011, 8921021, 8921111, 8921121, 8921211, 8921221}))
    return;
  const CGUISlot* a = RegisterSlot(kCaptionsCell1);
  const CGUISlot* b = RegisterSlot(kCaptionsCell3);
  if (a->SourceIndex < 0 || b->SourceIndex < 0) return RegisterNotice(1074154, kRegisterRed);
  const int32_t classByte = RegisterSlotRecord(kCaptionsCell1).OptionBytes[8];
  const bool armour = IsArmourId(second);
  // The class byte comes from cell 1, armour or weapon from cell 3: class byte 3 with a weapon
  // wants 8921111. Any other class byte leaves 0, which no listed item matches, so each is
  // refused.
  int32_t wanted = 0;
  if (classByte == 1) wanted = armour ? 8921221 : 8921211;
  if (classByte == 2 || classByte == 3) wanted = armour ? 8921121 : 8921111;
  if (classByte == 4 || classByte == 5) wanted = armour ? 8921021 : 8921011;
  if (item.id != wanted) {
    RegisterNotice(1080060, kRegisterRed);
    return ClearRegisterSlot(kCaptionsCell4);
  }
  SetRegisterText(kCaptionsText2, GradingText(300001));
  if (CGUIControl* label = ItemProcessWindow().GetStatic(kCaptionsText2))
    label->SetLocation(107, 130);
  FillRegisterSlot(kCaptionsCell2, item);
  ClearRegisterSlot(kCaptionsCell4);
}

// The empty cells decide the step. Cell 1 is filled first, then cell 3 while cells 2 and 3 are
// both empty, and after that only the cell 2 item is considered.
void Place500015(const RegisterItem& item) {
  if (RegisterSlotEmpty(kCaptionsCell1)) return TransferFirstPiece(item);
  if (RegisterSlotEmpty(kCaptionsCell2) && RegisterSlotEmpty(kCaptionsCell3))
    return TransferSecondPiece(item);
  TransferStoneSlot(item);
}

void Place500021(const RegisterItem& item) {
  if (!IsListedClassCode(item.pocketArg)) return RegisterNotice(1065019, kRegisterRed);
  if (!InBand(item.id, 8863001, 8863004)) return;
  static constexpr int32_t kTexts[] = {1074435, 1074438, 1074437, 1074436};
  static constexpr int64_t kPrices[] = {50000, 100000, 200000, 500000};
  // The band allows only the last digits 1 to 4, which keeps k within the four entries: 8863003
  // gives k = 2, text 1074437 and a price of 200000.
  const size_t k = static_cast<size_t>(item.id % 10 - 1);
  FillRegisterSlot(kCaptionsCell1, item);
  SetRegisterText(kCaptionsText1, FormatW(GradingText(1074030), GradingText(kTexts[k])));
  ShowRegisterCost(1071008, kPrices[k]);
}

// The tests read the id of the bag record, not the id handed over with the item.
void Place500022(const RegisterItem& item) {
  if (!InBand(item.record.itemId, 8100001, 8100006)) return;
  if (item.record.HeadValue == 0) return RegisterNotice(1080054, kRegisterSalmon);
  if (!ApplicablePlace(item)) return;
  FillRegisterSlotKeepingPocket(item);
  static constexpr int64_t kAmounts[] = {5000, 20000, 40000, 70000, 150000, 300000};
  // The band test above keeps the index within the six amounts: 8100004 gives 70000.
  const int64_t amount = kAmounts[item.record.itemId - 8100001];
  const MyInfoState* state = RegisterOwnState();
  // With this item applied, a fixed line takes the place of the amount, and the money is not
  // looked at.
  if (AppliedItemId(70569) == 8849014)
    return SetRegisterText(kCaptionsHelpLine, GradingText(1072038));
  // Only chooses the text; the item stays placed either way. Without an own state the amount
  // counts as not affordable.
  const bool affordable = state != nullptr && state->Pockets().money >= amount;
  SetRegisterText(kCaptionsHelpLine, FormatW(GradingText(affordable ? 1072037 : 1072036),
                                             FormatNumberWithCommas(amount)));
}

void Place500023(const RegisterItem& item) {
  if (InBand(item.id, 8100000, 8109999)) {
    // The item is taken only after 8844107 has been applied, so the order of the player's steps
    // matters.
    if (AppliedItemId(70571) != 8844107) return RegisterNotice(1072006, kRegisterSalmon);
    if (ApplicablePlace(item)) FillRegisterSlotKeepingPocket(item);
    return;
  }
  if (item.id > 0) RegisterNotice(1073099, kRegisterSalmon);
}

template <int S>
void ShowSetMembers(int32_t id) {
  std::vector<ItemRecord<S>> members;
  const ItemDatabase& db = GetItemDatabase();
  // Each collector fills a vector of its own record type, so the branches of the other sections
  // must be discarded at compile time.
  if constexpr (S == 2) db.CollectSameSetItems(id, members);
  if constexpr (S == 8) db.CollectSameSetItems8(id, members);
  if constexpr (S == 5) db.CollectSameSetItems5(id, members);
  // Emptied first, so a smaller set does not leave members of the previous one in the cells.
  for (int32_t slot = kCaptionsCell2; slot <= kCaptionsCell6; ++slot) ClearRegisterSlot(slot);
  for (size_t k = 0; k < members.size(); ++k) {
    CGUISlot* slot = RegisterSlot(kCaptionsCell2 + static_cast<int32_t>(k));
    if (slot == nullptr) break;
    // The source is -1 because these cells only show the members and point at no bag item.
    slot->SetContent(static_cast<int32_t>(ReadItemField(S, members[k].bytes, 1)), -1, -1);
  }
}

// The pet fusion: cell 800001 while it is empty, else 800002; a pet that sits in the other cell
// moves over. Cell 800003 is cleared after every fill.
void Place500044(const RegisterItem& item) {
  const bool firstEmpty = RegisterSlotEmpty(kCaptionsCell1);
  if (InBand(item.id, 9210000, 9210999)) {
    const ProcessPetValues pet = ProcessPetDatabaseValues(item.id);
    // The first cell needs a positive value1, the second a positive value2, so a pet may fit one
    // cell and not the other.
    if (!pet.found || (firstEmpty ? pet.value1 : pet.value2) <= 0) return RegisterBox(1074332);
  } else if (InBand(item.id, 9211000, 9211999)) {
    if (!firstEmpty) {
      // The same test stands further down for every item; asked here as well, its message comes
      // before the value and lock refusals.
      if (item.pocketArg == 0 && item.index == 10) return RegisterBox(1113049);
      if (PetSideValue(item) <= 0) return RegisterBox(1074332);
    }
  } else if (firstEmpty) {
    return RegisterBox(1074332);
  } else if (InBand(item.id, 7850000, 7859999)) {
    // Items of this band can only go to the second cell, and only with a section 14 record.
    if (GetItemDatabase().FindSection14(item.id) == nullptr) return RegisterBox(1074332);
  } else {
    return;
  }
  const ItemData own = PetEntry(item);
  if (own.Locked != 0) return RegisterBox(1074184);
  if (item.pocketArg == 0 && item.index == 10) return RegisterBox(1113049);
  // Only informs the player; the pet is still placed.
  if (own.TextA[0] != 0) RegisterBox(1113059);
  const int32_t into = firstEmpty ? kCaptionsCell1 : kCaptionsCell2;
  const int32_t other = firstEmpty ? kCaptionsCell2 : kCaptionsCell1;
  // Keeps one pet from sitting in both cells: choosing the pet of cell 1 again moves it to cell 2
  // and leaves cell 1 empty.
  if (RegisterSlotHolds(other, item)) ClearRegisterSlot(other);
  FillRegisterSlot(into, item);
  ClearRegisterSlot(kCaptionsCell3);
}

void Place500040(const RegisterItem& item) {
  const int32_t key = SetCollectorKey();
  int section = 0;
  size_t offset = 0;
  int32_t full = 0;
  int32_t fullText = 0;
  // The collector key picks the one section allowed, along with the offset of its value and the
  // value that counts as full. Only section 2 also asks for the class code of the pocket.
  if (key == 8849019 && InBand(item.id, 9510000, 9609999) && IsListedClassCode(item.pocketArg)) {
    section = 2, offset = 124, full = 10000, fullText = 1131030;
  } else if (key == 8849020 && InBand(item.id, 8610000, 8689999)) {
    section = 8, offset = 112, full = 20000, fullText = 1131029;
  } else if (key == 8849021 && InBand(item.id, 8410000, 8509999)) {
    section = 5, offset = 116, full = 30000, fullText = 1131028;
  } else {
    if (item.id > 0) RegisterNotice(1074091, kRegisterSalmon);
    return;
  }
  // Runs before the test for a full value, so a piece refused as full still drops the earlier
  // pick.
  ClearSetCollectorPick();
  int32_t value = 0;
  // With key 8849020, a stored value of 20000 is refused with text 1131029. A failed read does not
  // refuse the piece.
  if (SectionInt(section, item.id, offset, value) && value == full)
    return RegisterNotice(fullText, kRegisterRedLong);
  FillRegisterSlot(kCaptionsCell1, item);
  SetRegisterText(kCaptionsText1, GradingItemName(item.id));
  if (section == 2) ShowSetMembers<2>(item.id);
  if (section == 8) ShowSetMembers<8>(item.id);
  if (section == 5) ShowSetMembers<5>(item.id);
}

void Place500043(const RegisterItem& item) {
  // The piece goes to cell 1. Other items are sorted by id band into cells 2, 3 and 4, replacing
  // what is there, and the rest get the notice.
  if (IsListedClassCode(item.pocketArg) && PassesItemIdRule(item.id)) {
    if (!IsItemValueAtLeast30(item.id)) return RegisterNotice(1074330, kRegisterRedLong);
    FillRegisterSlot(kCaptionsCell1, item);
    const int32_t factor = GetSlotItemFactor(item.id, item.pocketArg, item.index);
    // Without a positive factor the help line keeps its earlier text.
    if (factor > 0) SetRegisterText(kCaptionsHelpLine, FormatW(GradingText(1083031), factor));
    return;
  }
  if (InBand(item.id, 8844901, 8844902)) return FillRegisterSlot(kCaptionsCell2, item);
  if (InBand(item.id, 8844903, 8844905)) return FillRegisterSlot(kCaptionsCell3, item);
  if (InBand(item.id, 8844051, 8844054)) return FillRegisterSlot(kCaptionsCell4, item);
  RegisterNotice(1074330, kRegisterRedLong);
}

void Place500057(const RegisterItem& item) {
  if (item.id <= 0) return;
  // Emptied before the tests, so a refused item clears cell 3 too.
  ClearRegisterSlot(kCaptionsCell3);
  // Leaves 7410000 to 7418999 without the listed ids: 7418999 passes, 7419000 is refused.
  const bool refused = InIdList(item.id, {7410015, 7410019, 7410020, 7410024, 7410052, 7410053,
                                          7410071, 7410142, 7410232}) ||
                       InBand(item.id, 7419000, 7419999) || !InBand(item.id, 7410000, 7419999);
  if (refused) return RegisterNotice(1080130, kRegisterRedPink);
  // The cell that must not already hold this same bag item: cell 1 once it is filled, otherwise
  // cell 2.
  const int32_t other = RegisterSlotEmpty(kCaptionsCell1) ? kCaptionsCell2 : kCaptionsCell1;
  if (RegisterSlotHolds(other, item)) return RegisterBox(1074457);
  if (GetItemDatabase().CheckItemUse2(item.id)) return RegisterBox(1080130);
  if (item.pocket == 1 && item.record.Locked != 0) return RegisterBox(1074184);
  if (item.pocketArg == 0 && item.index == 20) return RegisterBox(1074458);
  // Cell 1 is filled only while both are empty; in all other cases cell 2 takes the item and loses
  // what it held.
  FillRegisterSlot(RegisterSlotEmpty(kCaptionsCell1) && RegisterSlotEmpty(kCaptionsCell2)
                       ? kCaptionsCell1
                       : kCaptionsCell2,
                   item);
}

// The placing functions are reached only through these rows, so a new mode needs its row as well
// as its function.
constexpr ModePlaceRow kGradingRows[] = {
    {500008, &Place500008}, {500014, &Place500014}, {500015, &Place500015}, {500021, &Place500021},
    {500022, &Place500022}, {500023, &Place500023}, {500040, &Place500040}, {500043, &Place500043},
    {500044, &Place500044}, {500057, &Place500057},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const ModePlaceRow> GradingPlaceRows() {
  return kGradingRows;
}

}  // namespace vaelmoor
