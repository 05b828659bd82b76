/*
 * Builds the tooltip of a section-1 item and holds the row helpers that the other section builders
 * share. Name colour and comparison flag come from the id's last digit, the gender and the job;
 * the main value is then summed from the record, a percentage and the weighted total. Items with a
 * grade above 0 gain option rows and a fixed sale price. The id's last digit matters twice, for
 * the red name at the top and for the warning line at the bottom.
 */
#include <string>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/tooltips/item_element_lines_port.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Fields of the section-1 record by their number in the item file.
constexpr int kS1Gender = 3;
constexpr int kS1Job = 4;
constexpr int kS1Level = 5;
constexpr int kS1Main = 7;
constexpr int kS1FirstValue = 8;  // values 1-4
constexpr int kS1Price = 15;
constexpr int kS1Slots = 22;

int64_t S1Field(const ItemRecord<1>& record, int field) {
  return ReadItemField(1, record.bytes, field);
}

}  // namespace

// The level is appended as inline markup, so its colour is part of the string and survives
// whatever colour the name is drawn in. Level 7 yields the name followed by {0xFF0000FF}+7{END};
// zero or less yields the bare name.
std::u16string EnhancedItemName(const char16_t* name, int32_t level) {
  if (level <= 0) return TooltipFormat(u"%s", name);
  const char16_t* band = u"0xFFFFFFFF";
  // Each later test overwrites the one before, so the highest threshold reached wins and the tests
  // must stay in rising order. Level 9 passes 4, 6 and 8 and ends with the colour of 8.
  if (level >= 4) band = u"0xFF008000";
  if (level >= 6) band = u"0xFF0000FF";
  if (level >= 8) band = u"0xFFFFFF00";
  if (level >= 10) band = u"0xFF800080";
  if (level >= 12) band = u"0xFFFF0000";
  return TooltipFormat(u"%s{%s}+%d{END}", name, band, level);
}

// Names up to 150 wide keep the box at its current width, as does a missing text renderer.
void WidenForName(ItemTooltipCall& call, const std::u16string& name) {
  if (CTextRenderer* r = GetGuiServices().textRenderer) {
    const int32_t width = r->GetTextWidth(name);
    if (width > 150) call.SetWidth(width);
  }
}

// Lays positive options out two to a row; LineAlt keeps the row open and Value ends it. Bytes 3,
// 0, 5, 2 put the first and third option on one row and the fourth on the next. Zero and negative
// bytes take no place, so pairs form among the options shown, not by index.
void AddOptionPairRows(ItemTooltipCall& call, const int8_t (&bytes)[4], const int32_t (&labels)[4],
                       const char16_t* format) {
  int32_t n = 0;
  bool pending = false;
  for (int i = 0; i < 4; ++i) {
    if (bytes[i] <= 0) continue;
    ++n;
    call.LineAlt(StringText(labels[i]), 0x10000, 1.0f, kTipYellow);
    // The last index never leaves its row open, because no partner can follow it.
    if (n % 2 == 1 && i != 3) {
      call.LineAlt(TooltipFormat(format, bytes[i]), 0x10000, 1.0f, kTipWhite);
      pending = true;
    } else {
      call.Value(TooltipFormat(format, bytes[i]));
      pending = false;
    }
  }
  // An odd option found before the last index is still waiting for a partner here. The blank line
  // ends its row, or the next text would run on beside it.
  if (pending) call.Line(u" ", 0x10000, 1.0f, kTipWhite, false);
}

void AddSection1Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<1>* found = GetItemDatabase().FindSection1(id);
  if (found == nullptr) return;
  const ItemRecord<1>& record = *found;
  const ItemData& item = call.item;
  const int8_t grade = item.OptionBytes[8];
  const uint32_t price = static_cast<uint32_t>(S1Field(record, kS1Price));
  // A grade above 0 fixes the price at 100. Otherwise it is a fifth of the record's price with the
  // fraction cut: 5000 gives 1000 and 5004 also gives 1000.
  call.sellPrice =
      grade > 0 ? 100
                : static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));

  call.SelectFont(5);
  const std::u16string name = EnhancedItemName(record.name, item.OptionWords[3]);
  WidenForName(call, name);
  const int32_t digit = id % 10;
  // Ids ending in 6 to 9 are drawn red, skip the element title and gender colour, and receive the
  // warning line at the end.
  const bool redName = digit >= 6;
  const MyInfoState* own = g_pMyInfoState;
  const uint8_t ownGender = own != nullptr ? own->Character().sex : 0;
  const uint8_t gender = static_cast<uint8_t>(S1Field(record, kS1Gender));
  const bool genderFails = gender != 0 && gender != ownGender;
  if (redName) {
    call.Paragraph(name, 0x11000, 0.8f, kTipRed);
  } else {
    const uint32_t colour = genderFails ? call.failColour : call.nameColour;
    // The port is asked only when both bytes are set. If it answers true it has supplied the name,
    // and the plain paragraph must not add it again.
    const bool titled = item.OptionBytes[15] != 0 && item.OptionBytes[16] != 0 &&
                        GetItemElementLinesPort().AddElementTitledName(call, colour, name);
    if (!titled) call.Paragraph(name, 0x11000, 0.8f, colour);
    SetNoComparison(tooltip, call, genderFails ? 1 : 0);
  }
  call.SelectFont(6);

  const uint8_t job = static_cast<uint8_t>(S1Field(record, kS1Job));
  const bool wrongJob = job != 0 && job != (own != nullptr ? own->Character().job1 : 0);
  call.Label(StringText(1015071));
  const char16_t* jobName = g_pJobBaseTbl != nullptr ? g_pJobBaseTbl->GetName(job) : u"NonData";
  call.Value(TooltipFormat(u" %s", jobName), wrongJob ? kTipRed : kTipWhite);
  // A wrong job sets the flag, but a right one clears it only when the gender fits too; otherwise
  // this step would undo the gender failure found above.
  if (wrongJob)
    SetNoComparison(tooltip, call, 1);
  else if (!genderFails)
    SetNoComparison(tooltip, call, 0);

  const uint8_t level = static_cast<uint8_t>(S1Field(record, kS1Level));
  call.Label(StringText(220006));
  call.Value(TooltipFormat(u" %d", level),
             level > (own != nullptr ? own->Character().level : 0) ? kTipRed : kTipWhite);

  const int32_t main = static_cast<int32_t>(S1Field(record, kS1Main));
  const int32_t u = static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(item));
  const int32_t p = item.OptionWords[2];
  // Only the part above 100 counts, in whole numbers: a main value of 250 with p at 120 adds 250 *
  // 20 / 100 = 50, and p at 100 or below adds nothing.
  const int32_t percent = p > 100 ? main * (p - 100) / 100 : 0;
  call.Label(StringText(220035));
  const std::u16string total = TooltipFormat(u"%d", main + percent + u);
  if (u <= 0 && percent <= 0) {
    call.Value(total);
  } else {
    call.LineAlt(total, 0x10000, 1.0f, kTipWhite);
    if (u > 0) {
      // The piece that comes last has to end the row. The weighted total therefore stays open with
      // LineAlt when the percentage follows and closes with Value when it does not.
      if (percent > 0)
        call.LineAlt(TooltipFormat(u" +%d", u), 0x10000, 1.0f, kTipRed);
      else
        call.Value(TooltipFormat(u" +%d", u), kTipRed);
    }
    if (percent > 0) call.Value(TooltipFormat(u"+%d", percent), kTipOrange);
  }

  call.Label(StringText(1015088));
  call.Value(TooltipFormat(
      u" %d", static_cast<int32_t>(S1Field(record, kS1Slots)) - item.HeadValue + grade));

  if (IsItemValueAtLeast30(id)) {
    // Levels up to 160 give 10, 161 to 180 give 11 and higher ones 12. A positive OptionWords[4]
    // replaces this with what is left of it: 12 with OptionWords[3] at 5 prints 7.
    int32_t limit = level <= 160 ? 10 : level <= 180 ? 11 : 12;
    if (item.OptionWords[4] > 0) limit = item.OptionWords[4] - item.OptionWords[3];
    call.Value(TooltipFormat(StringText(1015044), limit), kTipOrange);
  }

  if (grade > 0) {
    const int8_t options[4] = {item.OptionBytes[0], item.OptionBytes[1], item.OptionBytes[2],
                               item.OptionBytes[3]};
    static constexpr int32_t kLabels[4] = {1015096, 1015013, 1015094, 1015070};
    AddOptionPairRows(call, options, kLabels, u" %d  ");
    if (item.OptionBytes[4] > 0) {
      call.LineAlt(StringText(151020), 0x10000, 1.0f, kTipYellow);
      call.Value(TooltipFormat(u" %d ", item.OptionBytes[4]));
    }
    if (item.OptionBytes[5] > 0) {
      call.LineAlt(StringText(1015005), 0x10000, 1.0f, kTipYellow);
      call.Value(TooltipFormat(u" %d ", item.OptionBytes[5]));
    }
    if (item.OptionBytes[14] > 0) {
      call.LineAlt(StringText(1015294), 0x10000, 1.0f, kTipYellow);
      call.Value(TooltipFormat(u"%d", item.OptionBytes[14]), kTipRed);
    }
  }

  static constexpr int32_t kValueLabels[4] = {1015096, 1015094, 1015013, 1015070};
  for (int i = 0; i < 4; ++i) {
    const int32_t value = static_cast<int32_t>(S1Field(record, kS1FirstValue + i));
    if (value == 0) continue;
    call.Label(StringText(kValueLabels[i]));
    call.Value(TooltipFormat(i == 0 ? u" +%d" : u"+%d", value));
  }
  GetItemElementLinesPort().AddElementLines(call, 2);

  const bool highlight = p > 100;
  if (redName) {
    call.Line(TooltipFormat(StringText(1073094)), 0x11000, 1.0f, 0xFFFF3C3C);
    if (highlight) call.boxHighlight = 1;
    // The job check may have passed 0 for this same item, so the flag is written once more after
    // it.
    tooltip.noComparison = 1;
  } else if (!IsItemNotExcepted(id)) {
    call.Line(TooltipFormat(StringText(1080030)), 0x11000, 1.0f, 0xFFFF3C3C);
    if (highlight) call.boxHighlight = 1;
  }
}

}  // namespace vaelmoor
