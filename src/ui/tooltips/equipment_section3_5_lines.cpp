/*
 * Adds the tooltip rows for equipment of item sections 3, 4 and 5. AddPocketTwoEquipmentLines
 * finds the record, sets the selling price, and writes title, description and level; the section's
 * own function then adds the value rows, followed by option pairs, remaining slots and closing
 * texts. The sections store some fields in different places, so those positions come from a small
 * table per section. Everything goes into one ItemTooltipCall, so the order of the calls is the
 * order of the rows.
 */
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Where the fields of the three sections sit, by their number in the item file.
struct PocketTwoFields {
  int section;
  int price;
  int slots;        // 0: none
  int description;  // 0: none
};
constexpr int kP2Gender = 3;
constexpr int kP2Level = 4;
constexpr int kP2FirstValue = 5;  // the u16 values start at field 5 (+0x44) in all three sections
// The numbers are section, price, slots and description. A 0 in the last two switches that part of
// the tooltip off, as section 5 does with both.
constexpr PocketTwoFields kSection3{3, 15, 24, 28};
constexpr PocketTwoFields kSection4{4, 12, 21, 25};
constexpr PocketTwoFields kSection5{5, 14, 0, 0};

// On a hit this sets the name and returns the record's bytes, both pointing into the item
// database. On a miss it returns null and leaves the name as the caller set it.
const uint8_t* FindPocketTwoRecord(int section, int32_t id, const char16_t** name) {
  const ItemDatabase& db = GetItemDatabase();
  switch (section) {
    case 3:
      if (const ItemRecord<3>* r = db.FindSection<3>(id)) return *name = r->name, r->bytes;
      break;
    case 4:
      if (const ItemRecord<4>* r = db.FindSection<4>(id)) return *name = r->name, r->bytes;
      break;
    case 5:
      if (const ItemRecord<5>* r = db.FindSection5(id)) return *name = r->name, r->bytes;
      break;
    default:
      break;
  }
  return nullptr;
}

// The u16 value at record offset +0x44 + 2 * n.
int32_t PocketTwoValue(int section, const uint8_t* bytes, int n) {
  // n counts from the first value, not from the start of the record: n 7 is field 12 at offset
  // 0x52.
  return static_cast<int32_t>(ReadItemField(section, bytes, kP2FirstValue + n));
}

void PocketTwoPlainRow(ItemTooltipCall& call, int32_t label, int32_t value,
                       const char16_t* format = u" %d") {
  call.Label(StringText(label));
  call.Value(TooltipFormat(format, value));
}

// A record value with a bonus in red after it, or the bonus alone when the value is 0.
void PocketTwoBonusRow(ItemTooltipCall& call, int32_t label, int32_t value, int32_t bonus) {
  // Value 12 with bonus 3 gives " 12" in white and " +3" in red. Value 0 with bonus 3 gives " 3"
  // in red without a plus sign, and with both at 0 there is no row at all, not even the label.
  if (value != 0) {
    call.Label(StringText(label));
    const std::u16string text = TooltipFormat(u" %d", value);
    if (bonus > 0) {
      call.LineAlt(text, 0x10000, 1.0f, kTipWhite);
      call.Value(TooltipFormat(u" +%d", bonus), kTipRed);
    } else {
      call.Value(text);
    }
  } else if (bonus > 0) {
    call.Label(StringText(label));
    call.Value(TooltipFormat(u" %d", bonus), kTipRed);
  }
}

bool IsPocketTwoId(int32_t id, std::initializer_list<int32_t> ids) {
  for (int32_t one : ids)
    if (id == one) return true;
  return false;
}

void Section3ValueRows(ItemTooltipCall& call, const uint8_t* bytes, int32_t upgrade) {
  const int32_t id = call.itemId;
  const int8_t* u = call.item.HeadValues;
  // W weighs the first five upgrade bytes: 1, 1, 0, 0, 2 give 5 + 4 + 0 + 0 + 2 = 11.
  const int32_t weighted = 5 * u[0] + 4 * u[1] + 3 * u[2] + 2 * u[3] + u[4];
  struct ZeroRule {
    int32_t label;
    bool shown;     // a zero value keeps its row for this id
    bool weighted;  // and shows W instead of U
  };
  // The entries stand in the order of values 0 to 3, since the loop uses one index for both. The
  // flags depend on the item id, so the table is built on each call.
  const ZeroRule rules[4] = {
      {1015096,
       InBand(id, 8211011, 8211015) || IsPocketTwoId(id, {8211051, 8211061, 8211071, 8211081}),
       id == 8211051},
      {1015094,
       InBand(id, 8211021, 8211025) || InBand(id, 8211101, 8211112) ||
           IsPocketTwoId(id, {8211052, 8211062, 8211072, 8211082}),
       id == 8211052 || InBand(id, 8211101, 8211112)},
      {1015013,
       InBand(id, 8211031, 8211035) || IsPocketTwoId(id, {8211053, 8211063, 8211073, 8211083}),
       id == 8211053},
      {1015070,
       InBand(id, 8211041, 8211045) || IsPocketTwoId(id, {8211054, 8211064, 8211074, 8211084}),
       id == 8211054},
  };
  // For a filled value the upgrade is the bonus. For a zero value, with upgrade 4 and W 11, id
  // 8211051 shows " 11" in its first row and id 8211061 shows " 4"; an id the rules do not list
  // shows no row.
  for (int i = 0; i < 4; ++i) {
    const int32_t value = PocketTwoValue(3, bytes, i);
    if (value != 0) {
      PocketTwoBonusRow(call, rules[i].label, value, upgrade);
    } else if (rules[i].shown && upgrade > 0) {
      // The W form still needs U above 0 to appear.
      PocketTwoBonusRow(call, rules[i].label, 0, rules[i].weighted ? weighted : upgrade);
    }
  }
  // +0x50, +0x4c: two more bonus rows from upgrade bytes 8 and 7.
  PocketTwoBonusRow(call, 1015031, PocketTwoValue(3, bytes, 6), u[8] > 0 ? 14 * u[8] : 0);
  // Each point of the upgrade byte counts 14, so 3 gives a bonus of 42. A negative byte counts as
  // no bonus.
  PocketTwoBonusRow(call, 1015026, PocketTwoValue(3, bytes, 4), u[7] > 0 ? 14 * u[7] : 0);
  // +0x52: the total leads, without a blank.
  const int32_t attack = PocketTwoValue(3, bytes, 7);
  // Here the leading number already contains the bonus, unlike in PocketTwoBonusRow: attack 100
  // with byte 2 gives extra 56 and shows "156" followed by " +56" in red.
  const int32_t extra = u[9] > 0 ? 28 * u[9] : 0;
  if (attack != 0) {
    call.Label(StringText(220035));
    const std::u16string text = TooltipFormat(u"%d", attack + extra);
    if (extra > 0) {
      call.LineAlt(text, 0x10000, 1.0f, kTipWhite);
      call.Value(TooltipFormat(u" +%d", extra), kTipRed);
    } else {
      call.Value(text);
    }
  } else if (extra > 0) {
    call.Label(StringText(220035));
    call.Value(TooltipFormat(u"%d", extra), kTipRed);
  }
  PocketTwoBonusRow(call, 1015095, PocketTwoValue(3, bytes, 5), u[6] > 0 ? 4 * u[6] : 0);
  for (const auto& [label, n] : {std::pair{1015077, 8}, std::pair{1015008, 9}}) {
    const int32_t value = PocketTwoValue(3, bytes, n);
    if (value > 0) PocketTwoPlainRow(call, label, value);
  }
}

// The first four values show without the upgrade, which goes only into the last two rows: upgrade
// 3 adds 120 to one and 75 to the other. Those two rows appear on the bonus alone when the record
// value is 0.
void Section4ValueRows(ItemTooltipCall& call, const uint8_t* bytes, int32_t upgrade) {
  static constexpr int32_t kLabels[4] = {1015096, 1015094, 1015013, 1015070};
  for (int i = 0; i < 4; ++i) {
    const int32_t value = PocketTwoValue(4, bytes, i);
    if (value > 0) PocketTwoPlainRow(call, kLabels[i], value);
  }
  // +0x4e and +0x50 scale the upgrade bonus.
  PocketTwoBonusRow(call, 1015077, PocketTwoValue(4, bytes, 5), 40 * upgrade);
  PocketTwoBonusRow(call, 1015008, PocketTwoValue(4, bytes, 6), 25 * upgrade);
}

void Section5ValueRows(ItemTooltipCall& call, const uint8_t* bytes) {
  struct Row {
    int32_t label;
    int n;
    const char16_t* format;
  };
  // n is the value number that PocketTwoValue expects, and it skips 4 and 6, so a row's place in
  // this table is not its value number. Only the 1015095 row carries a percent sign.
  static constexpr Row kRows[] = {
      {1015096, 0, u" %d"},    {1015094, 1, u" %d"}, {1015013, 2, u" %d"}, {1015070, 3, u" %d"},
      {1015095, 5, u" %d %%"}, {1015077, 7, u" %d"}, {1015008, 8, u" %d"}};
  for (const Row& row : kRows) {
    const int32_t value = PocketTwoValue(5, bytes, row.n);
    if (value != 0) PocketTwoPlainRow(call, row.label, value, row.format);
  }
}

void PocketTwoEndRows(ItemTooltipCall& call, int section) {
  const int32_t id = call.itemId;
  if (section == 4 && id == 8390001) {
    for (int32_t text : {1010023, 1010025, 1010027})
      call.Value(TooltipFormat(StringText(text)), kTipGreen);
  } else if (section == 5 && InBand(id, 8497001, 8497176)) {
    const std::u16string text = TooltipFormat(StringText(1015289));
    if (!text.empty()) call.Value(text, kTipGreen);
  }
}

}  // namespace

// A section other than 3, 4 or 5 falls to section 5's table here, but FindPocketTwoRecord finds
// nothing for it, so the function returns before that table is used.
void AddPocketTwoEquipmentLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section) {
  const PocketTwoFields& fields = section == 3 ? kSection3 : section == 4 ? kSection4 : kSection5;
  const char16_t* name = u"";
  const uint8_t* bytes = FindPocketTwoRecord(section, call.itemId, &name);
  if (bytes == nullptr) return;
  SetNoComparison(tooltip, call, 0);
  const uint32_t price = static_cast<uint32_t>(ReadItemField(section, bytes, fields.price));
  // A fifth of the price, with the fraction dropped: 99 gives 19.
  call.sellPrice = static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));

  const MyInfoState* own = g_pMyInfoState;
  // Without player state, gender and level are 0, so an item bound to a gender gets a red title
  // and a level above 0 shows red.
  const uint8_t ownGender = own != nullptr ? own->Character().sex : 0;
  const int32_t ownLevel = own != nullptr ? own->Character().level : 0;
  const uint8_t gender = static_cast<uint8_t>(ReadItemField(section, bytes, kP2Gender));
  // Gender 0 fits everyone. The section 5 test below comes second on purpose of precedence: its
  // yellow replaces the red of a wrong gender.
  uint32_t colour = gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF;
  if (section == 5 && static_cast<uint8_t>(call.item.OptionBytes[19]) != 0) colour = kTipYellow;
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", name), 0x11000, 0.8f, colour);
  call.SelectFont(6);

  if (fields.description != 0)
    call.Value(TooltipFormat(u"%s", ItemRecordText(section, bytes, fields.description)), kTipGreen);
  const int32_t level = static_cast<int32_t>(ReadItemField(section, bytes, kP2Level));
  call.Label(StringText(220006));
  call.Value(TooltipFormat(u" %d", level), level > ownLevel ? kTipRed : kTipWhite);

  const int32_t upgrade =
      section == 5 ? 0 : static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(call.item));
  if (section == 3) Section3ValueRows(call, bytes, upgrade);
  if (section == 4) Section4ValueRows(call, bytes, upgrade);
  if (section == 5) Section5ValueRows(call, bytes);

  const int8_t options[4] = {call.item.OptionBytes[0], call.item.OptionBytes[1],
                             call.item.OptionBytes[2], call.item.OptionBytes[3]};
  if (options[0] > 0 || options[1] > 0 || options[2] > 0 || options[3] > 0) {
    // The option bytes have their own label order: the second is 1015013 and the third 1015094,
    // the reverse of the value rows. The two tables cannot be merged.
    static constexpr int32_t kLabels[4] = {1015096, 1015013, 1015094, 1015070};
    AddOptionPairRows(call, options, kLabels, u"%d");
  }
  if (fields.slots != 0) {
    const int32_t slots = static_cast<int32_t>(ReadItemField(section, bytes, fields.slots));
    // Shows what is left: 3 slots with a HeadValue of 1 give " 2". An item whose record has no
    // slots gets no row.
    if (slots > 0) PocketTwoPlainRow(call, 1080022, slots - call.item.HeadValue);
  }
  PocketTwoEndRows(call, section);
}

}  // namespace vaelmoor
