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
