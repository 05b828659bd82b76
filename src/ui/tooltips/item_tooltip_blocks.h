#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;
template <int S>
struct ItemRecord;

// The blocks of lines of the dispatch chain; each ends at the common join (the closing lines).
// Ranked items (chain row 1) and the section-0 block (row 2).
void AddRankedItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSection0Lines(CItemTooltip& tooltip, ItemTooltipCall& call);

// Section 1 (row 5) and section 2 (row 6).
void AddSection1Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSection2Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
// Section-20 socket stones (row 11).
void AddSocketStoneLines(CItemTooltip& tooltip, ItemTooltipCall& call);
// Sections 3, 4 and 5 (rows 7-9), pocket-two equipment.
void AddPocketTwoEquipmentLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section);
// Section-7 gauge items (row 10).
void AddGaugeItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
// The gauge's fill: 100 / (maximum / counter) in double, truncated; 0 for an empty counter.
int32_t GaugeFillPercent(uint32_t maximum, int32_t counter);

// Section-6 usable items (row 12).
void AddUsableItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
// Section-17 cards (row 13), section-15 pet-pocket items (row 15) and section-13 special items
// (row 16).
void AddCardItemLines(ItemTooltipCall& call);
void AddPetPocketItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSpecialPocketItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);

// Sections 19 and 8 (rows 3, 4), section 14 pet items (row 14), section-11 stat items (row 17),
// section 12 (row 18), the two pet places (rows 19, 20) and section 18 (row 21).
void AddSection19Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSection8Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddPetItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddStatItemLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSection12Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddFirstPetPlaceLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSecondPetPlaceLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddSection18Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
// Look items of sections 10, 9 and 24 (rows 22-24) and the one line of item 9800006 (row 29).
void AddLookItemLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section);
void AddItem9800006Lines(CItemTooltip& tooltip, ItemTooltipCall& call);
// Level-bound equipment of sections 21, 22, 23 and 25 (rows 25, 26, 30, 31).
void AddLevelEquipmentLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section);
// Section-16 weapon accessories (row 27) and packages (row 28).
void AddWeaponAccessoryLines(CItemTooltip& tooltip, ItemTooltipCall& call);
void AddPackageLines(ItemTooltipCall& call);
// A packed item's duration as days, hours and minutes (each piece only when above 0).
std::u16string PackageDurationText(int32_t seconds);

// A record's shop price as it sells: the price (unsigned) times the single-precision 0.2 in
// double, truncated.
int32_t ItemSellPrice(uint32_t price);
// The field of a section record that starts at `offset` of the item file's record, 0 when no
// field starts there; and the text of a text field there.
int64_t RecordValueAt(int section, const uint8_t* bytes, size_t offset, bool signedValue = false);
std::u16string RecordTextAt(int section, const uint8_t* bytes, size_t offset);
// The record's description: its long text field, wherever the section keeps it.
std::u16string RecordDescription(int section, const uint8_t* bytes);
// The kinds of the item's restriction record, their names joined by ","; empty without one.
std::u16string BuildUsableKindList(int32_t itemId);

// The wide text of a record's text field, up to its NUL or the field's end.
std::u16string ItemRecordText(int section, const uint8_t* bytes, int field);

// The name with its enhancement mark ("%s{colour}+%d{END}"), the bare name at 0 or below.
std::u16string EnhancedItemName(const char16_t* name, int32_t level);
// Widens the tooltip to a name wider than 150 pixels.
void WidenForName(ItemTooltipCall& call, const std::u16string& name);
// Four option bytes two to a line: each above 0 gives its label and value in `format`.
void AddOptionPairRows(ItemTooltipCall& call, const int8_t (&bytes)[4], const int32_t (&labels)[4],
                       const char16_t* format);

// The rows of the section-0 block after the level row: the stat rows, then the element,
// description, stone and amount rows.
void AddSection0StatRows(ItemTooltipCall& call, const ItemRecord<0>& record);
void AddSection0DetailRows(CItemTooltip& tooltip, ItemTooltipCall& call,
                           const ItemRecord<0>& record);

// Fields of the section-0 record by their number in the item file.
namespace s0 {
inline constexpr int kGender = 3;
inline constexpr int kJob = 4;
inline constexpr int kLevel = 5;
inline constexpr int kBase1 = 7;
inline constexpr int kBase2 = 8;
inline constexpr int kFirstValue = 12;  // value 1; values 2-7 follow
inline constexpr int kPrice = 19;
inline constexpr int kSlots = 26;
}  // namespace s0

// The amount items of section 0.
bool IsAmountItem(int32_t itemId);
// A field of a section-0 record by its number in the item file.
int64_t Section0Field(const ItemRecord<0>& record, int field);

}  // namespace vaelmoor
