/*
 * Checks lookups and rules keyed by item, skill, monster and map ids against a small item file
 * built in memory. The main fixture resets the global game data, parses that file and clears the
 * dragged item, so each expected value can be traced to a record written in its set-up. Map
 * location and inventory come from fakes that a test fills before the call. The table of built-in
 * skills is tested both without a skill file and with one written to disk, which must be loaded
 * before the table is filled. Many cases sit at the two sides of a range edge.
 */
#include "gamedata/item_id_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/gui_item_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gamedata_test_files.h"
#include "support/inventory_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"

namespace vaelmoor {
namespace {

class ItemIdRulesTest : public ::testing::Test {
 protected:
  // The reset comes first because the database is global and may still hold another test's
  // records.
  void SetUp() override {
    ResetGameDataState();
    test::ItemFileWriter file;
    // The writer takes the section and the id, with an optional name, and Field sets one numbered
    // value. Field 5 is what the value rules read, so 29 and 30 lie on both sides of the limit of
    // 30, and 200 would turn negative if read as a signed byte. Field 6 of 8800100 carries the
    // bits of the float 7.9. Field 5 of 8800300 has all bits set, which is -1 when signed.
    file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0)
        .Add(test::ItemRecordWriter(0, 7930000, u"Edge"), 0)
        .Add(test::ItemRecordWriter(0, 7930001, u"Inner"), 0)
        .Add(test::ItemRecordWriter(0, 8011004).Field(5, 30), 0)
        .Add(test::ItemRecordWriter(0, 8011005).Field(5, 40), 0)
        .Add(test::ItemRecordWriter(0, 8000005).Field(5, 3), 0)
        .Add(test::ItemRecordWriter(0, 8012000).Field(5, 200), 0)
        .Add(test::ItemRecordWriter(1, 8115000).Field(5, 29), 1)
        .Add(test::ItemRecordWriter(1, 8116000).Field(5, 30), 1)
        .Add(test::ItemRecordWriter(1, 8111006).Field(5, 50), 1)
        .Add(test::ItemRecordWriter(19, 6800000, u"Spirit"), 19)
        .Add(test::ItemRecordWriter(19, 6800001, u"Spirit1"), 19)
        .Add(test::ItemRecordWriter(2, 9510001, u"Ring").Field(19, 5).Field(6, 100), 2)
        .Add(test::ItemRecordWriter(6, 8800100)
                 .Field(4, 45)
                 .Field(5, 3)
                 .Field(6, std::bit_cast<uint32_t>(7.9f)),
             6)
        .Add(test::ItemRecordWriter(6, 8800200).Field(4, 44).Field(5, 3), 6)
        .Add(test::ItemRecordWriter(6, 8800300).Field(4, 45).Field(5, 0xFFFFFFFFu), 6)
        .Add(test::ItemRecordWriter(16, 7410001).Field(12, 10), 16)
        .Add(test::ItemRecordWriter(13, 9610005, u"Late"), 13);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // The item id rules depend on this global, so each test starts from 0 and sets its own value
    // where it matters.
    DraggedItemId = 0;
  }
  void TearDown() override { ResetGameDataState(); }
  void SetMap(int32_t theme, int32_t stage) {
    map_.theme = theme;
    map_.stage = stage;
  }
  test::MapLocationPortFake map_;
  test::InventoryPortFake inventory_;
};

// Turns the result into a string, so that comparisons look at the text and not at the pointer.
// Null becomes a readable marker, since a std::u16string must not be built from a null pointer.
std::u16string Name(const char16_t* name) {
  return name ? std::u16string(name) : u"(null)";
}

// A record in the database is not enough for a name: the free function first checks the id against
// its own bands. 7930000 and 9610005 both have records and still give null, while 7930001 is
// found. Ids without a record and negative ids give null too.
TEST_F(ItemIdRulesTest, ItemNameFollowsItsOwnBands) {
  EXPECT_EQ(Name(GetItemName(8010001)), u"Sword");
  EXPECT_EQ(Name(GetItemName(7930001)), u"Inner");
  // The section holds 7930000, but no band of this lookup reaches it.
  EXPECT_EQ(Name(GetItemDatabase().GetItemName(7930000)), u"Edge");
  EXPECT_EQ(GetItemName(7930000), nullptr);
  EXPECT_EQ(GetItemName(7939999), nullptr);
  EXPECT_EQ(Name(GetItemName(6800001)), u"Spirit1");
  EXPECT_EQ(Name(GetItemName(9510001)), u"Ring");
  EXPECT_EQ(GetItemName(9610005), nullptr);  // the second S13 band is not covered
  EXPECT_EQ(GetItemName(9000050), nullptr);
  EXPECT_EQ(GetItemName(-5), nullptr);
}

TEST_F(ItemIdRulesTest, BuiltinIdTableFillsTheBuiltInIcons) {
  BuiltinIdTable table;
  // A leftover that Fill has to remove. The later search for 77 proves that it did.
  table.entries[0].skillId = 77;  // the fill starts from empty entries
  table.Fill();
  // 540 frames make 539 the last index, which is the highest frame the cases below need.
  auto sprite = test::FramesOfSize(std::vector<std::pair<int, int>>(540, {32, 32}));
  table.iconSprite = sprite.get();
  struct Case {
    int32_t id;
    int32_t frame;
    int8_t raiseLimit;
  };
  for (const Case& c :
       {Case{1, 0, 5}, Case{2, 2, 5}, Case{3, 1, 6}, Case{4, 3, 6}, Case{5, 189, 20},
        Case{10105, 8, 20}, Case{10210, 23, 20}, Case{91008, 173, 1}, Case{3047, 459, 8},
        Case{63401, 476, 20}, Case{63402, 495, 20}, Case{63403, 539, 20}, Case{63404, 479, 20}}) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(table.GetLinkedEntry(c.id), nullptr);
    // Compares addresses: the table must hand out the sprite's own frame, not an equal copy.
    EXPECT_EQ(table.GetLinkedEntry(c.id), &sprite->frames[static_cast<size_t>(c.frame)]);
    EXPECT_EQ(table.GetRaiseLimit(c.id), c.raiseLimit);
    // No skill file is loaded in this test, so the maximum level is the default of 20 throughout.
    EXPECT_EQ(table.GetMaxLevel(c.id), 20);
  }
  EXPECT_EQ(table.FindName(77), nullptr);
  // Id 0 finds the first empty entry: no icon, an empty name, both caps 20.
  EXPECT_EQ(table.EntryIndex(0), 34);
  EXPECT_EQ(table.GetLinkedEntry(0), nullptr);
  ASSERT_NE(table.FindName(0), nullptr);
  EXPECT_EQ(table.FindName(0)[0], u'\0');
  EXPECT_EQ(table.GetMaxLevel(0), 20);
  EXPECT_EQ(table.GetRaiseLimit(0), 20);
  // Unlike id 0, an id that matches no entry gives null and caps of 0 instead of 20.
  for (int32_t id : {-1, 100000}) {
    EXPECT_EQ(table.GetLinkedEntry(id), nullptr);
    EXPECT_EQ(table.FindName(id), nullptr);
    EXPECT_EQ(table.GetMaxLevel(id), 0);
    EXPECT_EQ(table.GetRaiseLimit(id), 0);
  }
  // A second fill gives the same content.
  const auto first = table.entries;
  table.Fill();
  EXPECT_EQ(std::memcmp(first.data(), table.entries.data(), sizeof(first)), 0);
}

// A plain skill file entry with the two caps last.
void AddSkillEntry(std::vector<uint8_t>& out, const std::u16string& id, const std::u16string& name,
                   const std::u16string& raise, const std::u16string& max) {
  using test::AddSkillField;
  // Fields are read back by position, so their number and order matter: four values, id, name, six
  // values, a raw block, five values, then raise limit and maximum level. One field too few would
  // shift both caps.
  for (const char16_t* v : {u"1", u"0", u"0", u"0"}) AddSkillField(out, v);
  AddSkillField(out, id);
  AddSkillField(out, name);
  for (const char16_t* v : {u"0", u"0", u"1.5", u"0", u"0", u"0"}) AddSkillField(out, v);
  // A fixed block of 256 zero bytes, appended raw and not through AddSkillField.
  out.insert(out.end(), 256, 0);
  for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0"}) AddSkillField(out, v);
  AddSkillField(out, raise);
  AddSkillField(out, max);
}

class BuiltinIdTableSkillFileTest : public test::ScratchDirTest {
 protected:
  // The skill table and the shared built-in table are global, so they are reset before and after
  // each test.
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
};

// The skill file's record gives the name and both caps; an id it does not list keeps the
// built-in raise limit, an empty name and 20; a long name is cut to 49 units.
TEST_F(BuiltinIdTableSkillFileTest, NamesAndCapsComeFromTheSkillFile) {
  std::vector<uint8_t> file;
  // The leading field is the number of entries that follow, so it has to change with them.
  test::AddSkillField(file, u"3");
  AddSkillEntry(file, u"1", u"Slash", u"3", u"12");
  AddSkillEntry(file, u"10105", u"Guard", u"0", u"30");
  AddSkillEntry(file, u"777", u"No icon", u"2", u"2");
  test::WriteBytes("M000011.spr", file);
  // The file must be loaded before Fill, which takes names and caps from the skill table at that
  // moment.
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  BuiltinIdTable table;
  table.Fill();
  EXPECT_EQ(std::u16string(table.FindName(1)), u"Slash");
  EXPECT_EQ(table.GetRaiseLimit(1), 3) << "the record's limit replaces the built-in 5";
  EXPECT_EQ(table.GetMaxLevel(1), 12);
  EXPECT_EQ(std::u16string(table.FindName(10105)), u"Guard");
  // A raise limit of 0 in the record is taken as it stands: it replaces the built-in 20 and does
  // not mean "not given".
  EXPECT_EQ(table.GetRaiseLimit(10105), 0);
  EXPECT_EQ(table.GetMaxLevel(10105), 30);
  EXPECT_EQ(std::u16string(table.FindName(3)), u"");
  EXPECT_EQ(table.GetRaiseLimit(3), 6);
  EXPECT_EQ(table.GetMaxLevel(3), 20);
  EXPECT_EQ(table.FindName(777), nullptr) << "no icon, no entry";
  // The skill rows of the windows read the same through the toolkit's rules.
  GetBuiltinIdTable().Fill();
  // These rules read the shared table and not the local one above, which is why the shared one had
  // to be filled as well.
  GuiItemRules rules;
  std::u16string name;
  uint8_t max_level = 0, reference = 0;
  ASSERT_TRUE(rules.FindBuiltinSkill(1, &name, &max_level, &reference));
  EXPECT_EQ(name, u"Slash");
  EXPECT_EQ(max_level, 12);
  // The value returned as reference is the raise limit, 3 for this skill, while 12 is its maximum
  // level.
  EXPECT_EQ(reference, 3);
  EXPECT_FALSE(rules.FindBuiltinSkill(777, &name, &max_level, &reference));
  // The skill rows draw the table's icon frame of the skill.
  auto sprite = test::FramesOfSize(std::vector<std::pair<int, int>>(540, {32, 32}));
  GetBuiltinIdTable().iconSprite = sprite.get();
  EXPECT_EQ(rules.BuiltinIconFrame(1), &sprite->frames[0]);
  EXPECT_EQ(rules.BuiltinIconFrame(777), nullptr);
  // The sprite is a local variable and the table is global, so the pointer is cleared before the
  // sprite is destroyed.
  GetBuiltinIdTable().iconSprite = nullptr;
}

TEST_F(ItemIdRulesTest, BuiltinIdTableGivesNoIconPastTheSpritesFrames) {
  BuiltinIdTable table;
  table.Fill();
  EXPECT_EQ(table.GetLinkedEntry(1), nullptr) << "no icon sprite yet";
  // With 190 frames the last index is 189. Skill 5 uses exactly that frame, while 3047 and 63403
  // need 459 and 539, so they get null instead of a read past the end.
  auto shorter = test::FramesOfSize(std::vector<std::pair<int, int>>(190, {32, 32}));
  table.iconSprite = shorter.get();
  EXPECT_NE(table.GetLinkedEntry(5), nullptr);  // frame 189, the last
  EXPECT_EQ(table.GetLinkedEntry(3047), nullptr);
  EXPECT_EQ(table.GetLinkedEntry(63403), nullptr);
}

// The two answers are independent of each other. Map 35/9 is listed but does not allow the action,
// and 107/1 is the reverse. On theme 10 the stage decides: 30 is allowed, 31 is not.
TEST_F(ItemIdRulesTest, CurrentMapTests) {
  struct Case {
    int32_t theme, stage;
    bool listed, allowed;
  };
  const Case cases[] = {
      {101, 77, true, true},   {107, 1, false, true},  {10, 30, false, true},
      {10, 31, false, false},  {10, 5, true, true},    {10, 21, false, false},  // faction map
      {15, 21, false, false},  // the event's maps are on both themes
      {35, 9, true, false},    {100, 41, true, false}, {1, 4, true, true},
      {1, 52, false, false},   {27, 0, true, true},    {37, 1, false, true},
      {110, 61, false, false}, {23, 17, false, false}, {66, 6, false, false},
      {66, 7, false, true},    {0, 0, false, true},    {26, 12, true, true},
      {50, 4, false, true},
  };
  for (const Case& c : cases) {
    SetMap(c.theme, c.stage);
    EXPECT_EQ(IsListedMapPair(), c.listed) << c.theme << "/" << c.stage;
    EXPECT_EQ(IsActionAllowedOnMap(), c.allowed) << c.theme << "/" << c.stage;
  }
  // The special ranges depend on the theme, so the stage stays 0. 1101 and 1110 are inside while
  // their neighbours 1100 and 1111 are outside, and 2010 is the last theme before 2011 falls out.
  for (auto [theme, special] : std::map<int32_t, bool>{{1100, false},
                                                       {1101, true},
                                                       {1110, true},
                                                       {1111, false},
                                                       {1131, true},
                                                       {2010, true},
                                                       {2011, false}}) {
    SetMap(theme, 0);
    EXPECT_EQ(IsMapInSpecialRanges(), special) << theme;
  }
}

TEST_F(ItemIdRulesTest, FixedIdListsAtTheirEdges) {
  // A plain function pointer lets one table drive all the predicates, provided each takes one
  // int32_t and returns bool.
  struct Case {
    bool (*test)(int32_t);
    int32_t id;
    bool expected;
  };
  const Case cases[] = {
      {IsId3330003Band, 3330002, false},
      {IsId3330003Band, 3330036, true},
      {IsMonsterListA, 1006012, true},
      {IsMonsterListA, 1006013, false},
      {IsMonsterListA, 1018521, true},
      {IsMonsterListB, 1018523, true},
      {IsMonsterListB, 1018506, false},
      {IsMonsterListC, 1060055, true},
      {IsMonsterListC, 1000025, false},
      {IsId3417Group, 3421, true},
      {IsId3417Group, 3418, false},
      {IsId401, 401, true},
      {IsId8000Band, 9000, false},
      {IsListedClassCode, 12, true},
      {IsListedClassCode, 6, false},
      {IsItemInGuiList8880, 8880202, false},
      {IsItemInGuiList8880, 8980060, true},
      {IsItemIn7300141Band, 7300163, true},
      {IsListedId, 2109, false},
      {IsListedId, 2913, true},
      {IsSpecialItemA, 7519013, false},
      {IsSpecialItemA, 8390016, true},
      {IsSpecialItemB, 7519008, false},
      {IsSpecialItemB, 8390015, true},
      {IsSpecialItemC, 8219040, true},
      {IsSpecialItemC, 8219041, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.id), c.expected) << c.id;

  EXPECT_EQ(GetItem8899Group(8899100), 0);
  // Group 0 ends with 8899130. The next id belongs to no group and gives -1, which keeps it
  // distinct from the valid group 0.
  EXPECT_EQ(GetItem8899Group(8899130), 0);
  EXPECT_EQ(GetItem8899Group(8899131), -1);
  EXPECT_EQ(GetItem8899Group(8899510), 1);

  int32_t out = -7;
  MapItemIdToOther(4391031, out);
  EXPECT_EQ(out, 8991011);
  MapItemIdToOther(4391061, out);
  EXPECT_EQ(out, 8520061);
  // 4391062 has no mapping, so out keeps the value of the previous call. A caller must set it
  // beforehand to recognise this case.
  MapItemIdToOther(4391062, out);
  EXPECT_EQ(out, 8520061);
}

// The amount parameter is both input and output. For grades 0 and 4 the amount by level is a rate
// times the level, 300 x 3 = 900 and 10000 x 10 = 100000. Grades 5, 6 and -1 double the value
// already there, 7 to 14 and 9 to 18. The two other functions leave it untouched for grades 6 and
// -1.
TEST_F(ItemIdRulesTest, GradeAmountsAndAmountColours) {
  struct Case {
    int32_t grade, level, before, amount, large, byLevel;
  };
  const Case cases[] = {
      {0, 3, 1, 5000, 50000, 900},
      {4, 10, 1, 150000, 1000000, 100000},
      {5, 10, 7, 300000, 2000000, 14},  // by level: doubles what is there
      {6, 10, 7, 7, 7, 14},
      {-1, 2, 9, 9, 9, 18},
  };
  for (const Case& c : cases) {
    // Three separate copies, because each function writes into its argument.
    int32_t a = c.before, b = c.before, d = c.before;
    GetGradeAmount(c.grade, c.level, a);
    GetGradeAmountLarge(c.grade, c.level, b);
    GetGradeAmountByLevel(c.grade, c.level, d);
    EXPECT_EQ(a, c.amount) << c.grade;
    EXPECT_EQ(b, c.large) << c.grade;
    EXPECT_EQ(d, c.byLevel) << c.grade;
  }
  // A threshold belongs to the higher band: 9999 is still white and 10000 has the next colour. The
  // amounts are 64-bit because 9999999999 and 10000000000, the two sides of the last step, do not
  // fit into 32 bits.
  const std::pair<int64_t, uint32_t> colours[] = {
      {-5, 0xFFFFFFFFu},        {9999, 0xFFFFFFFFu},       {10000, 0xFF1EF6FFu},
      {999999, 0xFFFFEA1Eu},    {1000000, 0xFF30FF1Eu},    {99999999, 0xFFFF8686u},
      {100000000, 0xFFFA3232u}, {9999999999, 0xFFFA3232u}, {10000000000, 0xFFFF00FFu},
  };
  for (auto [amount, colour] : colours) EXPECT_EQ(CodeByAmountThreshold(amount), colour) << amount;
}

TEST_F(ItemIdRulesTest, ItemIdRulesFollowTheDraggedItemsLastDigit) {
  EXPECT_TRUE(IsItemValueAtLeast30(8011004));
  EXPECT_FALSE(IsItemValueAtLeast30(8115000));
  EXPECT_TRUE(IsItemValueAtLeast30(8116000));
  EXPECT_FALSE(IsItemValueAtLeast30(8019999));  // no record
  EXPECT_EQ(GetItemByte5(8012000), 200);        // unsigned
  EXPECT_EQ(GetItemByte5(8115000), 29);
  EXPECT_EQ(GetItemByte5(0), 0);

  // The rule combines the item's record with the last digit of the dragged id. For 8011004 the
  // digits 1 and 7 pass and 6 and 8 do not. The digit is the signed remainder, so -16 gives -6,
  // which is not refused as 6 is.
  struct Case {
    int32_t dragged, id;
    bool passes;
    int32_t kind;
  };
  const Case cases[] = {
      {0, 8011005, false, -1},  // refused list
      {1, 8011004, true, 1},   {6, 8011004, false, -1},
      {8, 8011004, false, -1}, {7, 8011004, true, 1},
      {-16, 8011004, true, 1},  // signed remainder -6
      {5, 8115000, true, 1},   {7, 8115000, false, -1},
      {9, 8115000, false, -1}, {0, 8111006, false, -1},  // refused S1 list
      {0, 8000005, true, 2},   {6, 8000005, false, 2},
      {0, 7415000, false, -1}, {0, 8090015, false, -1},
      {0, 9510001, false, -1}, {0, 17940005, true, -1},  // passes, but has no kind of its own
  };
  for (const Case& c : cases) {
    DraggedItemId = c.dragged;
    // Passing and kind are checked side by side because neither follows from the other: 8000005
    // keeps kind 2 even when digit 6 refuses it, and 17940005 passes with kind -1.
    EXPECT_EQ(PassesItemIdRule(c.id), c.passes) << c.id << " dragged " << c.dragged;
    EXPECT_EQ(GetItemIdRuleKind(c.id), c.kind) << c.id << " dragged " << c.dragged;
  }
}

TEST_F(ItemIdRulesTest, SlotItemFactorReadsTheFirstPocketRecord) {
  auto& items = inventory_.items;
  items[{0, 3}] = ItemData{};
  items[{0, 3}].itemId = 8011004;
  items[{0, 3}].OptionWords[3] = 1;
  items[{0, 4}] = ItemData{};
  items[{0, 4}].itemId = 8000005;
  items[{0, 4}].OptionWords[3] = 1;
  // The factor is 0 for an item that fails the id rule, so the dragged id must end in a digit that
  // both items accept. Changing it to 6 below refuses 8011004.
  DraggedItemId = 1;
  EXPECT_EQ(GetSlotItemFactor(8011004, 1, 3), 6930);   // 10 x trunc(30 x 10 x 1.05 x 2 x 1.1)
  // Shows where the rounding happens: the product is 138.6, cut to 138 before the multiplication
  // by 10. Rounding at the end would give 1386.
  EXPECT_EQ(GetSlotItemFactor(8000005, 12, 4), 1380);  // 10 x trunc(3 x 20 x 1.05 x 2 x 1.1)
  EXPECT_EQ(GetSlotItemFactor(8011004, 6, 3), 0);      // class code not listed
  EXPECT_EQ(GetSlotItemFactor(8011004, 1, 4), 0);      // another item in the slot
  EXPECT_EQ(GetSlotItemFactor(8011004, 1, 72), 0);     // past the pocket
  EXPECT_EQ(GetSlotItemFactor(8011004, -1, 3), 0);
  DraggedItemId = 6;
  EXPECT_EQ(GetSlotItemFactor(8011004, 1, 3), 0);
}

TEST_F(ItemIdRulesTest, SectionValueReaders) {
  int32_t count = -1, value = -1;
  EXPECT_TRUE(GetSection6Pair45(8800100, count, value));
  EXPECT_EQ(count, 3);
  // Field 6 holds the float 7.9, and the conversion to an integer cuts off the fraction.
  EXPECT_EQ(value, 7);
  // Sentinels for the three failing calls. They must still be -1 afterwards, since a failed read
  // leaves both outputs alone.
  count = value = -1;
  EXPECT_FALSE(GetSection6Pair45(8800200, count, value));  // field 4 not 45
  EXPECT_FALSE(GetSection6Pair45(8800300, count, value));  // negative fill
  EXPECT_FALSE(GetSection6Pair45(8800400, count, value));  // no record
  EXPECT_EQ(count, -1);
  EXPECT_EQ(value, -1);

  ItemData item{};
  item.itemId = 7410001;
  item.OptionBytes[14] = -3;
  // The item's option byte minus field 12 of its record: -3 - 10 = -13. A null item, or an id
  // without a record, gives 0.
  EXPECT_EQ(GetS16ByteDiff(&item), -13);
  EXPECT_EQ(GetS16ByteDiff(nullptr), 0);
  item.itemId = 7410002;
  EXPECT_EQ(GetS16ByteDiff(&item), 0);

  inventory_.value_bytes[2] = -4;
  // The slot's value byte minus field 19 plus field 6 of the ring's record, which is 91. Without a
  // record the result is 0, although the value byte is still set.
  EXPECT_EQ(GetS2ValueSum(9510001, 2), -4 - 5 + 100);
  EXPECT_EQ(GetS2ValueSum(9510002, 2), 0);
}

TEST_F(ItemIdRulesTest, UnflaggedItem8699InPocketEquipmentOrItemTable) {
  auto& items = inventory_.items;
  int32_t& handled = inventory_.handled_slot;
  auto& side = inventory_.side_items;
  inventory_.slot_counts[2] = 24;
  // Replaces the whole slot with a fresh item, so no earlier id or flag remains. The flag goes
  // into Locked.
  auto put = [&](int32_t pocket, int32_t index, int32_t id, uint8_t flag) {
    ItemData item{};
    item.itemId = id;
    item.Locked = flag;
    items[{pocket, index}] = item;
  };
  EXPECT_FALSE(HasUnflaggedItem8699());
  put(1, 3, 8699010, 0);   // the first pocket does not count
  put(2, 5, 8699010, 1);   // flagged
  put(2, 24, 8699010, 0);  // past the pocket's slots
  // All three items are present at this point, and each is ruled out for a different reason: its
  // pocket, its flag, or an index beyond the 24 slots.
  EXPECT_FALSE(HasUnflaggedItem8699());
  put(2, 6, 8699010, 0);
  EXPECT_TRUE(HasUnflaggedItem8699());
  // From here on the item in slot 6 is masked, so the results below come from the equipment and
  // the side table alone.
  handled = 6;  // the slot being handled does not count
  EXPECT_FALSE(HasUnflaggedItem8699());
  put(0, 18, 8699999, 1);  // equipped: no flag test
  EXPECT_TRUE(HasUnflaggedItem8699());
  // The equipped item would satisfy the search by itself, so it is removed before the side table
  // is tested.
  items.erase({0, 18});
  // Side entries are pairs of id and flag, and unlike equipment they follow the flag: 1 hides the
  // item, 0 makes it count.
  side[79] = {8699001, 1};
  EXPECT_FALSE(HasUnflaggedItem8699());
  side[79] = {8699001, 0};
  EXPECT_TRUE(HasUnflaggedItem8699());
}

}  // namespace
}  // namespace vaelmoor
