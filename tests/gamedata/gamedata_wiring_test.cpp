/*
 * Installs the game data behind the toolkit's ports and asks questions through those ports,
 * checking that the answers come from the word filter, the item database, the help texts and the
 * pocket rules. Tests feed the global database or filter with generated files first and then query
 * the port. The buff gate is driven through fakes for the inventory, the stage and the notices. As
 * the ports and the data are global, the fixture sets them up before a test and takes them down
 * after it.
 */
#include "gamedata/gamedata_wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/gate_item_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"
#include "gamedata_test_files.h"
#include "gui/item_rules_port.h"
#include "gui/text_check_port.h"
#include "platform/code_page.h"
#include "support/gate_notice_port_fake.h"
#include "support/gate_stage_port_fake.h"
#include "support/inventory_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// The toolkit's text checks and item rules, as the game data answers them once installed.
class GamedataWiringTest : public test::ScratchDirTest {
 protected:
  // The code page is set before InstallGamedata, so the services are installed with 949 already in
  // force.
  void SetUp() override {
    ResetGameDataState();
    SetServiceCodePage(949);
    InstallGamedata();
  }
  // Detaches the ports before the data is reset, so nothing installed here carries over into other
  // tests.
  void TearDown() override {
    SetTextCheckPort(nullptr);
    SetItemRulesPort(nullptr);
    SetGateItemPort(nullptr);
    ResetGameDataState();
  }
};

TEST_F(GamedataWiringTest, NameCharactersAndFilteredWordsFollowTheValidatorAndTheFilter) {
  TextCheckPort& checks = GetTextCheckPort();
  EXPECT_TRUE(checks.IsNameCharacter(u'\uAC00'));  // a Hangul syllable
  EXPECT_TRUE(checks.IsNameCharacter(u'z'));
  EXPECT_FALSE(checks.IsNameCharacter(u'#'));
  EXPECT_FALSE(checks.IsNameCharacter(u'\u4E00'));  // Hanja has no place in names
  EXPECT_FALSE(checks.IsNameCharacter(u'\0'));
  BuildChatFilterListFrom({"bad"});
  EXPECT_TRUE(checks.ContainsFilteredWord(u"so bad"));
  EXPECT_FALSE(checks.ContainsFilteredWord(u"fine"));
}

TEST_F(GamedataWiringTest, ItemRulesReadTheItemDatabaseAndThePocketRanges) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ItemRulesPort& rules = GetItemRulesPort();
  EXPECT_EQ(rules.GetItemName(8010001), u"Sword");
  EXPECT_EQ(rules.GetItemName(8010002), u"");
  EXPECT_EQ(rules.GetItemPocket(8010001), 1);
  // Ids without a pocket answer 0 through the port, while the free function GetItemPocket answers
  // -1 for an id such as -1.
  EXPECT_EQ(rules.GetItemPocket(5), 0);
  EXPECT_EQ(rules.GetItemPocket(-3), 0);
  // No record with this id is loaded, so this compares the two answers and does not fix a value.
  EXPECT_EQ(rules.IsItemKind7(9350000), GetItemDatabase().IsItemKind7(9350000));

  HelpSayTable[3].text[0] = u'h';
  EXPECT_EQ(rules.HelpSayText(3), u"h");
  // Valid indexes run from 0 to kHelpSayEntries - 1; the first index past each end gives an empty
  // text instead of reading outside the table.
  EXPECT_EQ(rules.HelpSayText(kHelpSayEntries), u"");
  EXPECT_EQ(rules.HelpSayText(-1), u"");
}

// The toolkit's section-6 question reads the record's kind and second kind; an item without a
// section-6 record has none.
TEST_F(GamedataWiringTest, TheToolkitsSectionSixAnswerIsTheRecordsKindPair) {
  const ItemSectionLayout& layout = GetItemSectionLayout(6);
  // Asks the layout for the field numbers by role, so the test follows the layout and does not
  // repeat its numbers.
  const int kind = layout.roleField[static_cast<size_t>(ItemRole::kKind)];
  const int second = layout.roleField[static_cast<size_t>(ItemRole::kKind2)];
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8841016).Field(kind, 21).Field(second, 4), 6);
  file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ItemRulesPort& rules = GetItemRulesPort();
  // -1 differs from both expected values, so an output the lookup fails to write is noticed.
  int32_t k = -1;
  int32_t s = -1;
  ASSERT_TRUE(rules.FindSection6(8841016, &k, &s));
  EXPECT_EQ(k, 21);
  EXPECT_EQ(s, 4);
  // This item exists, but in section 0; the id in the next check exists in no section. Both must
  // fail.
  EXPECT_FALSE(rules.FindSection6(8010001, &k, &s));
  EXPECT_FALSE(rules.FindSection6(8841017, &k, &s));
}

// The buff-item gate reads the kind and grade of the loaded item file's section-6 records.
TEST_F(GamedataWiringTest, TheBuffItemGateReadsTheItemFilesKindAndGrade) {
  // The use kind and its value, as the bag's right click reads them; the two short fields
  // further on hold something else and must not count.
  test::ItemFileWriter file;
  // Kind 47 is shared, and field 5 gives the grades 3, 2 and 3. Were field 15 taken as the grade,
  // 8800200 would have 9 against the held item's 0 and the first check would fail.
  file.Add(test::ItemRecordWriter(6, 8800100).Field(4, 47).Field(5, 3).Field(14, 1), 6);
  file.Add(test::ItemRecordWriter(6, 8800200).Field(4, 47).Field(5, 2).Field(15, 9), 6);
  file.Add(test::ItemRecordWriter(6, 8800300).Field(4, 47).Field(5, 3), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());

  ItemData held;
  held.itemId = 8800100;
  test::InventoryPortFake inventory;
  // Hands out the item for pocket 3, index 2 alone. It captures held by reference, so the id
  // assigned further down is seen without setting the fake again.
  inventory.item_source = [&held](int32_t pocket, int32_t index) -> const ItemData* {
    return pocket == 3 && index == 2 ? &held : nullptr;
  };
  test::GateStagePortFake stage;
  test::GateNoticePortFake notices;
  stage.buff_icons = {8800200};
  EXPECT_TRUE(CanApplyBuffItem(2)) << "a weaker buff runs";
  // Grade 2 is below the held item's 3 and does not block, but 8800300 has 3 as well, and an equal
  // grade is enough to refuse.
  stage.buff_icons = {8800200, 8800300};
  EXPECT_FALSE(CanApplyBuffItem(2)) << "a buff of the same grade runs";
  // One box after two calls: the refused call raised it and the allowed one stayed silent.
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].kind, kPlainNoticeKind);
  // The same buffs still run, but an id without a record has no kind or grade to compare, so the
  // gate lets it through.
  held.itemId = 8800999;
  EXPECT_TRUE(CanApplyBuffItem(2)) << "an item without a record";
  EXPECT_EQ(GetGateItemPort().CheckItemUse(8800100), GetItemDatabase().CheckItemUse(8800100));
}

// The emoticon cells read the word filter's four lists by category and index; the pet sale reads
// the pet record's state byte (column D).
TEST_F(GamedataWiringTest, EmoticonIdsAreTheWordListsAndThePetStateIsColumnD) {
  std::vector<uint8_t> lists;
  const std::vector<std::vector<std::pair<std::u16string, std::u16string>>> words = {
      {{u"7", u"Smile"}}, {}, {{u"31", u"Wave"}, {u"45", u"Nod"}}, {}};
  for (const auto& list : words) {
    // Each list starts with its count as a single digit, which holds for up to nine entries. An
    // empty list is just the field "0". An entry is four fields: id, text and two zeros.
    test::AddWordField(lists, std::u16string(1, static_cast<char16_t>(u'0' + list.size())));
    for (const auto& [id, text] : list) {
      test::AddWordField(lists, id);
      test::AddWordField(lists, text);
      test::AddWordField(lists, u"0");
      test::AddWordField(lists, u"0");
    }
  }
  test::WriteBytes("M000012.spr", lists);
  ASSERT_EQ(GetWordFilter().Load(u"M000012.spr"), 1);
  ItemRulesPort& rules = GetItemRulesPort();
  // Categories run from 0 to 3. The misses are one index past the end of list 2, an empty list, a
  // category past each end and a negative index.
  const struct {
    int32_t category, index;
    bool found;
    int32_t id;
  } cases[] = {{0, 0, true, 7},  {2, 1, true, 45},  {2, 2, false, 0}, {1, 0, false, 0},
               {4, 0, false, 0}, {-1, 0, false, 0}, {0, -1, false, 0}};
  for (const auto& c : cases) {
    int32_t id = 0;
    EXPECT_EQ(rules.EmoticonIdAt(c.category, c.index, &id), c.found)
        << c.category << "/" << c.index;
    // On a miss the output keeps the 0 it was given.
    EXPECT_EQ(id, c.id) << c.category << "/" << c.index;
  }

  // One pet with ten sub-rows; its id and state are set in sub-row 0 and the remaining cells are
  // left at their defaults.
  test::EtbWriter pets(1, 10);
  for (const char16_t* c : {u"A", u"D"}) pets.IntColumn(c);
  pets.TextColumn(u"B");
  pets.Set(0, 0, u"A", 9210035).Set(0, 0, u"D", 2);
  pets.Save("Pet.etb");
  ASSERT_EQ(GetItemDatabase().LoadPetFile(u"Pet.etb"), 1);
  uint8_t state = 0;
  EXPECT_TRUE(rules.FindPetState(9210035, &state));
  EXPECT_EQ(state, 2);
  EXPECT_FALSE(rules.FindPetState(9210045, &state));
}

}  // namespace
}  // namespace vaelmoor
