/*
 * Builds the element parts of an item tooltip from three option bytes of the item: 15 is the
 * element, 16 its level and 17 the count. One entry point queues the title line, the other the
 * block of label and value lines. The tables are indexed by element and level less one, so the
 * range checks before each lookup must stay.
 */
#include <algorithm>
#include <string>

#include "features/elements/property_inventory.h"
#include "gamedata/item_data.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

namespace {

// Text ids by element (row) and level (column), both less one. The ids follow no order and cannot
// be computed: element 2 at level 3 is row 1, column 2, 1170019.
constexpr int32_t kLevelNames[5][10] = {
    {1170016, 1170018, 1170009, 1170012, 1170015, 1170013, 1170017, 1170011, 1170010, 1170014},
    {1170024, 1170028, 1170019, 1170022, 1170027, 1170025, 1170026, 1170021, 1170023, 1170020},
    {1170035, 1170038, 1170030, 1170031, 1170037, 1170032, 1170029, 1170034, 1170033, 1170036},
    {1170045, 1170048, 1170047, 1170046, 1170042, 1170043, 1170039, 1170041, 1170040, 1170044},
    {1170054, 1170058, 1170053, 1170057, 1170050, 1170056, 1170055, 1170052, 1170051, 1170049}};
constexpr uint32_t kElementColours[5] = {0xFFFF0000u, 0xFF00FFFFu, 0xFF00FF40u, 0xFF800080u,
                                         0xFF804000u};
constexpr int32_t kBonus[2][10] = {{3, 6, 9, 20, 25, 30, 70, 80, 90, 100},
                                   {10, 20, 30, 60, 75, 90, 210, 240, 270, 300}};
constexpr uint32_t kLabelGreen = 0xFF64FF64u;
constexpr size_t kTitleUnits = 127;

std::u16string Text(int32_t id) {
  // A null text must not reach the std::u16string constructor, so it becomes an empty string.
  const char16_t* text = StringText(id);
  return text != nullptr ? text : u"";
}

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

// Level 4 of kind 2 reads kBonus[1][3], which is 60. A level or kind outside the table gives 0
// instead of a read past its end.
int32_t ElementBonus(int32_t level, int32_t kind) {
  if (!InRange(level, 1, 10) || !InRange(kind, 1, 2)) return 0;
  return kBonus[kind - 1][level - 1];
}

bool PropertyInventory::AddElementNameLine(ItemTooltipCall& call, const ItemData& item,
                                           uint32_t colour, std::u16string_view text) {
  const int32_t element = item.OptionBytes[15];
  const int32_t level = item.OptionBytes[16];
  if (!InRange(element, 1, 5) || !InRange(level, 1, 10)) return false;
  std::u16string line = Text(kLevelNames[element - 1][level - 1]) + u" ";
  line.append(text);
  // The limit covers name, space and text together, so a long text loses its end.
  if (line.size() > kTitleUnits) line.resize(kTitleUnits);
  call.Paragraph(line, 0x11000, 0.7f, colour);
  return true;
}

void PropertyInventory::AddElementTooltipLines(ItemTooltipCall& call, const ItemData& item,
                                               int32_t kind) {
  const int32_t element = item.OptionBytes[15];
  const int32_t level = item.OptionBytes[16];
  if (element <= 0) return;
  // Elements above 5 still get a block, with a blank name in white; the flag keeps them from
  // indexing kElementColours.
  const bool named = element <= 5;
  call.LineAlt(Text(220005), 0x10000, 1.0f, kLabelGreen);
  call.LineAlt(FormatW(u" %s ", named ? Text(101019 + element) : std::u16string()), 0x10000, 1.0f,
               named ? kElementColours[element - 1] : 0xFFFFFFFFu);
  call.LineAlt(Text(1015022), 0x10000, 1.0f, kLabelGreen);
  call.Line(FormatW(u" %d", level), 0x10000, 1.0f, 0xFFFFFFFFu);
  if (kind == 1 || kind == 2) {
    const int32_t id = item.itemId;
    const bool band = InRange(id, 8050000, 8059999) || InRange(id, 18050000, 18059999);
    const int32_t label = kind == 2 ? 1170007 : band ? 1170003 : 1170004;
    call.LineAlt(Text(label), 0x10000, 1.0f, kLabelGreen);
    call.Line(FormatW(u" %d", ElementBonus(level, kind)), 0x10000, 1.0f, 0xFFFF0000u);
  }
  call.LineAlt(Text(1170008), 0x10000, 1.0f, kLabelGreen);
  // Read as unsigned: a byte of 0xFF shows 255, not -1.
  call.Line(FormatW(u" %d", static_cast<int32_t>(static_cast<uint8_t>(item.OptionBytes[17]))),
            0x10000, 1.0f, 0xFFFFFFFFu);
}

}  // namespace vaelmoor
