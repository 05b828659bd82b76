/*
 * Builds the tooltips of section-0 items from the name downwards. AddRankedItemLines makes a short
 * tooltip of name and rank, while AddSection0Lines makes the full one: sell price, name, job,
 * level, then the stat and detail rows, then closing notices. Both read the record through
 * Section0Field and queue rows into the call. The own character's sex, job and level only decide
 * colours and the comparison flag, and count as 0 when there is no own state.
 */
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/tooltips/item_element_lines_port.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// The record's price x 0.2 in single precision, truncated.
int32_t Section0SellPrice(const ItemRecord<0>& record) {
  // The float 0.2 widened to double lies slightly above 0.2, so truncation does not lose a unit on
  // exact fifths: 1000 gives 200 and 99 gives 19. A fifth of the largest 32-bit price still fits
  // the signed result.
  const uint32_t price = static_cast<uint32_t>(Section0Field(record, s0::kPrice));
  return static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
}

// The name row: with an element (option bytes 15 and 16), its title comes before the name.
void Section0NameRow(ItemTooltipCall& call, const std::u16string& name, uint32_t colour) {
  // The plain name is queued below unless both bytes are set and the port reports that it queued
  // the titled name itself.
  if (call.item.OptionBytes[15] != 0 && call.item.OptionBytes[16] != 0 &&
      GetItemElementLinesPort().AddElementTitledName(call, colour, name))
    return;
  call.Paragraph(name, 0x11000, 0.8f, colour);
}

const MyInfoState* OwnStateForTooltip() {
  return g_pMyInfoState;
}

}  // namespace

// Fields come back as 64-bit numbers, and callers narrow them to the width they need, such as 8
// bits for gender, job and level.
int64_t Section0Field(const ItemRecord<0>& record, int field) {
  return ReadItemField(0, record.bytes, field);
}

// This test steers the stat, detail and closing steps alike, so an id added here changes all
// three.
bool IsAmountItem(int32_t id) {
  if (InBand(id, 8090011, 8090020) || InBand(id, 8090111, 8090141) ||
      InBand(id, 8090171, 8090173) || InBand(id, 8090181, 8090183))
    return true;
  return id == 8090151 || id == 8090161 || id == 8090191 || id == 8090192;
}

void AddRankedItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  if (const ItemRecord<0>* record = GetItemDatabase().FindSection0(id)) {
    call.sellPrice = Section0SellPrice(*record);
    // The last digit is the rank. Id 7991013 gives 3, so it takes the third colour and the third
    // rank text, and lies in the low band that uses sentence 1074036.
    const int32_t r = id % 10;
    static constexpr uint32_t kRankColours[5] = {0xFF8BC44D, 0xFF1346DB, 0xFF8333BF, 0xFFE85E12,
                                                 0xFFE91F1F};
    static constexpr int32_t kRankTexts[5] = {1130139, 1130142, 1130143, 1130141, 1130140};
    if (r >= 1 && r <= 5) call.nameColour = kRankColours[r - 1];
    call.SelectFont(5);
    Section0NameRow(call, TooltipFormat(u"%s", record->name), call.nameColour);
    call.SelectFont(6);
    // Only the digits 1-5 have a rank text: other ranked ids get no rank row.
    if (r >= 1 && r <= 5) {
      const bool low = InBand(id, 7991011, 7991255) || InBand(id, 17991011, 17991255);
      call.Value(TooltipFormat(StringText(low ? 1074036 : 1074037),
                               static_cast<int32_t>(Section0Field(*record, s0::kLevel)),
                               StringText(kRankTexts[r - 1])),
                 0xFF64FF64);
    }
  }
  SetNoComparison(tooltip, call, 1);
}

void AddSection0Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<0>* found = GetItemDatabase().FindSection0(id);
  if (found == nullptr) return;
  const ItemRecord<0>& record = *found;
  const ItemData& item = call.item;
  const int8_t grade = item.OptionBytes[8];
  // A positive grade replaces the price from the record with a flat 100.
  call.sellPrice = grade > 0 ? 100 : Section0SellPrice(record);

  call.SelectFont(5);
  const std::u16string name = EnhancedItemName(record.name, item.OptionWords[3]);
  WidenForName(call, name);
  // Stone 8100006 ends in 6 but is no red-name item, which is why the stone ids are excluded.
  const bool redName = (id % 10 == 6 || id % 10 == 8) && !InBand(id, 8100001, 8100006);
  const MyInfoState* own = OwnStateForTooltip();
  if (redName) {
    call.Paragraph(name, 0x11000, 0.8f, kTipRed);
  } else {
    // Gender 0 fits everyone. Any other gender must equal the own one, or the name takes the fail
    // colour.
    const uint8_t gender = static_cast<uint8_t>(Section0Field(record, s0::kGender));
    const uint8_t ownGender = own != nullptr ? own->Character().sex : 0;
    Section0NameRow(call, name,
                    gender != 0 && gender != ownGender ? call.failColour : call.nameColour);
  }
  call.SelectFont(6);

  const uint8_t job = static_cast<uint8_t>(Section0Field(record, s0::kJob));
  if (InBand(id, 8000001, 8009999)) {
    call.Value(TooltipFormat(StringText(1015270)), 0xFFFFF200);
    SetNoComparison(tooltip, call, 0);
  } else {
    call.Label(TooltipFormat(u"%s ", StringText(1015071)));
    const char16_t* jobName = g_pJobBaseTbl != nullptr ? g_pJobBaseTbl->GetName(job) : u"NonData";
    // Job 0 is open to all. Without an own state every other job counts as wrong.
    const bool wrongJob = job != 0 && job != (own != nullptr ? own->Character().job1 : 0);
    call.Value(TooltipFormat(u"%s", jobName), wrongJob ? kTipRed : kTipWhite);
    SetNoComparison(tooltip, call, wrongJob ? 1 : 0);
  }
  const uint8_t level = static_cast<uint8_t>(Section0Field(record, s0::kLevel));
  call.Label(TooltipFormat(u"%s ", StringText(220006)));
  call.Value(TooltipFormat(u"%d", level),
             level > (own != nullptr ? own->Character().level : 0) ? kTipRed : kTipWhite);

  AddSection0StatRows(call, record);
  AddSection0DetailRows(tooltip, call, record);

  // The box highlight is set only together with one of the two notices below, and the red-name
  // notice takes precedence over the other.
  const bool highlight = item.OptionWords[2] > 100;
  if (redName) {
    call.Line(TooltipFormat(StringText(1073094)), 0x11000, 1.0f, 0xFFFF3C3C);
    if (highlight) call.boxHighlight = 1;
    tooltip.noComparison = 1;
  } else if ((!IsItemNotExcepted(id) || InBand(id, 7920000, 7929999)) && level < 180) {
    call.Line(TooltipFormat(StringText(1080030)), 0x11000, 1.0f, 0xFFFF3C3C);
    if (highlight) call.boxHighlight = 1;
  }
  // This comes last so that it follows the comparison setting made at the job row.
  if (IsAmountItem(id)) SetNoComparison(tooltip, call, 1);
}

}  // namespace vaelmoor
