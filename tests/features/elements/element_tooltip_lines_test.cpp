/*
 * Checks the element texts of item tooltips, which are built from option bytes of the item.
 * PropertyInventory queues a block of labels and values, while the adapter queues a single title
 * line that puts the element-level name before the item name. Both append to the call's list, so
 * tests that reuse a call find later lines at higher indexes. The string table fixture answers
 * with T and the id, which shows the string each line used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/elements/item_element_lines_adapter.h"
#include "features/elements/property_inventory.h"
#include "gamedata/item_data.h"
#include "support/string_table_fixture.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor::test {
namespace {

struct Queued {
  TooltipText::Kind kind;
  std::u16string text;
  uint32_t colour;
  bool operator==(const Queued&) const = default;
};

// Flags and scale are left out here; the title test checks them directly.
std::vector<Queued> Lines(const ItemTooltipCall& call) {
  std::vector<Queued> lines;
  for (const TooltipText& t : call.texts) lines.push_back({t.kind, t.text, t.colour});
  return lines;
}

ItemData Item(int32_t id, int8_t element, int8_t level, uint8_t count) {
  ItemData item{};
  item.itemId = id;
  item.OptionBytes[15] = element;
  item.OptionBytes[16] = level;
  item.OptionBytes[17] = static_cast<int8_t>(count);
  return item;
}

class ElementTooltipLinesTest : public ::testing::Test {
 protected:
  StringTableFixture strings_{
      {220005, 1015022, 1170003, 1170004, 1170007, 1170008, 101021, 1170016, 1170049}};
};

using Kind = TooltipText::Kind;

// Level 3's bonus of kind 1 is the table's 9.
TEST_F(ElementTooltipLinesTest, TheBlockNamesElementLevelBonusAndCount) {
  ItemTooltipCall call;
  PropertyInventory::AddElementTooltipLines(call, Item(8050000, 2, 3, 7), 1);
  // Labels are kLineAlt texts and numbers are kLine texts with a leading space. The element name,
  // string 101021 for element 2, is also kLineAlt and has a space on both sides.
  EXPECT_EQ(Lines(call), (std::vector<Queued>{{Kind::kLineAlt, u"T220005", 0xFF64FF64},
                                              {Kind::kLineAlt, u" T101021 ", 0xFF00FFFF},
                                              {Kind::kLineAlt, u"T1015022", 0xFF64FF64},
                                              {Kind::kLine, u" 3", 0xFFFFFFFF},
                                              {Kind::kLineAlt, u"T1170003", 0xFF64FF64},
                                              {Kind::kLine, u" 9", 0xFFFF0000},
                                              {Kind::kLineAlt, u"T1170008", 0xFF64FF64},
                                              {Kind::kLine, u" 7", 0xFFFFFFFF}}));
}

TEST_F(ElementTooltipLinesTest, TheBonusLineFollowsTheKindAndTheItemBand) {
  const struct {
    int32_t id, level, kind;
    const char16_t* label;
    const char16_t* value;
  } cases[] = {
      {8050000, 3, 2, u"T1170007", u" 30"},   {18059999, 2, 1, u"T1170003", u" 6"},
      {8060000, 10, 1, u"T1170004", u" 100"}, {8060000, 10, 2, u"T1170007", u" 300"},
      {8060000, 11, 1, u"T1170004", u" 0"},   {8060000, 0, 2, u"T1170007", u" 0"},
  };
  for (const auto& c : cases) {
    ItemTooltipCall call;
    PropertyInventory::AddElementTooltipLines(call, Item(c.id, 2, static_cast<int8_t>(c.level), 1),
                                              c.kind);
    ASSERT_EQ(call.texts.size(), 8u) << c.id;
    // Texts 4 and 5 are the bonus label and its value. For kind 1 the label depends on the item
    // band, and 18059999 counts with 8050000; kind 2 uses 1170007 in both bands. Levels 0 and 11
    // give a bonus of 0.
    EXPECT_EQ(call.texts[4].text, c.label) << c.id << " " << c.kind;
    EXPECT_EQ(call.texts[5].text, c.value) << c.id << " " << c.kind;
  }
  // Another kind has no bonus line; no element has no block.
  ItemTooltipCall other;
  PropertyInventory::AddElementTooltipLines(other, Item(8050000, 2, 3, 1), 3);
  // Without the bonus label and value, 8 texts become 6.
  EXPECT_EQ(other.texts.size(), 6u);
  ItemTooltipCall none;
  PropertyInventory::AddElementTooltipLines(none, Item(8050000, 0, 3, 1), 1);
  PropertyInventory::AddElementTooltipLines(none, Item(8050000, -2, 3, 1), 1);
  EXPECT_TRUE(none.texts.empty());
}

TEST_F(ElementTooltipLinesTest, TheTitleLineStartsWithTheElementLevelName) {
  ItemTooltipCall call;
  ItemElementLinesAdapter port;
  call.item = Item(8050000, 1, 1, 0);
  EXPECT_TRUE(port.AddElementTitledName(call, 0xFF123456u, u"Sword"));
  call.item = Item(8050000, 5, 10, 0);
  EXPECT_TRUE(port.AddElementTitledName(call, 0xFF654321u, u""));
  ASSERT_EQ(call.texts.size(), 2u);
  EXPECT_EQ(call.texts[0].kind, Kind::kParagraph);
  EXPECT_EQ(call.texts[0].text, u"T1170016 Sword");
  EXPECT_EQ(call.texts[0].flags, 0x11000u);
  EXPECT_FLOAT_EQ(call.texts[0].scale, 0.7f);
  EXPECT_EQ(call.texts[0].colour, 0xFF123456u);
  // An empty item name still leaves the space after the element-level name.
  EXPECT_EQ(call.texts[1].text, u"T1170049 ");
  // The line holds 127 characters.
  call.item = Item(8050000, 1, 1, 0);
  EXPECT_TRUE(port.AddElementTitledName(call, 0, std::u16string(300, u'n')));
  // T1170016 and the space take 9 characters, so 118 of the 300 letters are kept.
  EXPECT_EQ(call.texts[2].text.size(), 127u);
  // Elements and levels without a name queue nothing, and the caller keeps its bare name.
  for (const auto& [element, level] : {std::pair{6, 1}, {1, 11}, {0, 3}, {3, 0}}) {
    // Each pair lies one step outside elements 1 to 5 or levels 1 to 10.
    call.item = Item(1, static_cast<int8_t>(element), static_cast<int8_t>(level), 0);
    EXPECT_FALSE(port.AddElementTitledName(call, 0, u"x")) << element << " " << level;
  }
  EXPECT_EQ(call.texts.size(), 3u);
}

}  // namespace
}  // namespace vaelmoor::test
