/*
 * Checks the lookup helpers that read the process-wide game tables: sprite paths, sockets, names,
 * quest titles, warp points and monster drops. Each test writes the globals directly, calls the
 * helpers and compares their answers, so what one test leaves behind is visible to the next.
 * SharedLookupsTest empties the socket and name tables after each test, while the tests that fill
 * the sprite lists or the quest table put those back themselves. MonsterDropListTest resets the
 * whole game data state instead.
 */
#include "gamedata/shared_lookups.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_gates.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/shared_records.h"
#include "net/net_services.h"
#include "support/string_table_fixture.h"
#include "support/warp_point_port_fake.h"

namespace vaelmoor {
namespace {

// String-table texts read back as "#<id>".
class SharedLookupsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SocketTable().clear();
    NameTable.clear();
    NameTableCount = 0;
    SocketStatCounters.fill(0);
  }
  test::StringTableFixture strings_{
      {101002, 1016098, 1050901, 1050948, 1050949, 1050950, 1050951, 1074371, 1074491, 1074493,
       1074520, 1074521, 1130152, 1074495, 1074629, 1074513, 1074515},
      {},
      "#"};
};

TEST_F(SharedLookupsTest, PetAndDollPairsPickTheGrownRecordFromGradeSix) {
  // Fills the list to its full size with unused entries, so only the pair written below can match.
  PetPathList.assign(kPetPathListSize, SpritePathEntry{});
  PetPathList[4] = {77, u"\\Data\\OBJ\\PET\\pet_077_1"};
  PetPathList[5] = {77, u"\\Data\\OBJ\\PET\\pet_077_2"};
  // Grade 7 would allow the second record of the pair, but kind 2 keeps the first. Kinds 0 and 1
  // move on to the second record from grade 6.
  EXPECT_EQ(FindPetSpriteRecord(77, 7, 2), &PetPathList[4]);
  EXPECT_EQ(FindPetSpriteRecord(77, 7, 0), &PetPathList[5]);
  EXPECT_EQ(FindPetSpriteRecord(77, 5, 0), &PetPathList[4]);
  EXPECT_EQ(FindPetSpriteIndex(77, 6, 1), 5);
  EXPECT_EQ(FindPetSpriteRecord(78, 7, 0), nullptr);
  // The index variant reports a miss as -1, where the record variant gives a null pointer.
  EXPECT_EQ(FindPetSpriteIndex(78, 7, 0), -1);
  DollPathList.assign(kDollPathListSize, SpritePathEntry{});
  DollPathList[0] = {11, u"\\Data\\OBJ\\PET\\jdoll_011_1"};
  DollPathList[1] = {11, u"\\Data\\OBJ\\PET\\jdoll_011_2"};
  EXPECT_EQ(FindDollSpriteRecord(11, 6), &DollPathList[1]);
  EXPECT_EQ(FindJdollSpriteIndex(11, 5), 0);
  PetPathList.clear();
  DollPathList.clear();
}

TEST_F(SharedLookupsTest, SocketTableLookups) {
  // The fields are id, kind, option, value and fit flags. Several rows may share an id, and the
  // bonus helpers go through all rows of that id.
  SocketRecord fire{1230001, 3, 2, 15, {}};
  fire.flags[0] = fire.flags[3] = fire.flags[10] = true;
  SocketRecord fire2{1230001, 3, 13, 4, {}};
  SocketRecord fireOdd{1230001, 3, 14, 9, {}};  // no such option: nothing added
  SocketRecord ice{1240001, 1, 9, 5, {}};
  SocketRecord ice2{1240001, 2, 10, 6, {}};
  SocketRecord ice3{1240001, 4, 9, 6, {}};  // kind 4 is not summed
  SocketTable() = {fire, fire2, fireOdd, ice, ice2, ice3};

  EXPECT_EQ(GetSocketKindText(1230001), u"#1074491");
  EXPECT_EQ(GetSocketKindText(1240001), u"#1074493");
  EXPECT_EQ(GetSocketKindText(999), u"");
  // The first row of the id answers: 15, not the 4 or 9 of the later rows.
  EXPECT_EQ(GetSocketValue(1230001), 15);
  EXPECT_EQ(GetSocketValue(999), 0);
  EXPECT_EQ(GetSocketFitFlag(1230001, 3), 1);
  // A flag left clear and the indexes 11 and -1 all answer 0.
  EXPECT_EQ(GetSocketFitFlag(1230001, 4), 0);
  EXPECT_EQ(GetSocketFitFlag(1230001, 11), 0);
  EXPECT_EQ(GetSocketFitFlag(1230001, -1), 0);

  // Kind 3 rows feed the counters, with option n landing at index n - 1: options 2 and 13 raise
  // indexes 1 and 12. The amount added is the argument 10, not the row's value, and the rows of
  // kinds 1, 2 and 4 add nothing here.
  AddSocketBonuses(1230001, 10);
  AddSocketBonuses(1240001, 10);
  std::array<int32_t, 13> expected{};
  expected[1] = 10;
  expected[12] = 10;
  EXPECT_EQ(SocketStatCounters, expected);

  int32_t first = 1, second = 2;
  // The sums are added onto what the variables already hold: 1 + 7 = 8 and 2 + 7 = 9. The kind 3
  // rows of the second call leave them alone.
  SumSocketBonuses(1240001, 7, first, second);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(second, 9);
  SumSocketBonuses(1230001, 7, first, second);
  EXPECT_EQ(first, 8);

  // Three set flags give three names in the long text but only two in the short one.
  EXPECT_EQ(FormatSocketFitText(1230001), u"#1074521, #1074520, #1016098");
  EXPECT_EQ(FormatSocketFitTextShort(1230001), u"#101002, #1074371");
  EXPECT_EQ(FormatSocketFitText(999), u"");
}

TEST_F(SharedLookupsTest, TheEffectTextFollowsKindAndOptionWithItsUnitSign) {
  struct Case {
    int32_t kind;
    int32_t option;
    const char16_t* plain;
    const char16_t* signed_text;
  };
  // The sign follows the kind alone: "+" for kinds 1 to 4, "%" for 5 and 6, none for 7. Kind 1
  // with option 11 therefore has no text but still gets its "+".
  const Case cases[] = {
      {1, 1, u"#1130152", u"#1130152+"},
      {2, 10, u"#1074495", u"#1074495+"},
      {3, 13, u"#1074629", u"#1074629+"},
      {4, 1, u"#1074513", u"#1074513+"},
      {4, 10, u"#1074515", u"#1074515+"},
      {5, 3, u"", u"%"},
      {6, 6, u"", u"%"},
      {1, 11, u"", u"+"},
      {7, 1, u"", u""},
  };
  for (const Case& c : cases) {
    // Kind 2 with option 10 is traced as 210, which tells the cases apart in a failure report.
    SCOPED_TRACE(c.kind * 100 + c.option);
    SocketTable() = {SocketRecord{1250001, c.kind, c.option, 3, {}}};
    EXPECT_EQ(FormatItemText(1250001, false), c.plain);
    EXPECT_EQ(FormatItemText(1250001, true), c.signed_text);
  }
  // An unknown id gives a fixed word instead of an empty text, and no sign is added to it.
  EXPECT_EQ(FormatItemText(999, true), u"NonData");
}

TEST_F(SharedLookupsTest, NameTableLookups) {
  // The second field is the id the lookups match; the three texts follow it.
  NameTable = {{0, 5, {u"Ari", u"Bow", u"Cap"}}, {0, 9, {u"Dun", u"Elm", u"Fir"}}};
  // Lookups are bounded by NameTableCount, not by the vector's size, so both rows stay invisible
  // while the count is 0.
  EXPECT_EQ(GetItemNameById(5), u"");  // not loaded yet
  EXPECT_EQ(GetNameTableCount(), 0);
  NameTableCount = 2;
  EXPECT_EQ(GetNameTableCount(), 2);
  EXPECT_EQ(GetItemNameById(9), u"Dun");
  EXPECT_EQ(GetItemNameById2(9), u"Elm");
  EXPECT_EQ(GetNameTableText3(5), u"Cap");
  EXPECT_EQ(GetItemNameById(0), u"");
  EXPECT_EQ(GetItemNameById(6), u"");
  EXPECT_EQ(GetNameTableTextByIndex(1), u"Dun");
  EXPECT_EQ(GetNameTableTextByIndex(2), u"");
  EXPECT_EQ(GetNameTableTextByIndex(-1), u"");
  // The row's other texts are handed out only if its first text equals the argument. Row 0 starts
  // with "Ari", so "Dun" and an empty text get nothing.
  EXPECT_EQ(GetNameTableText2IfFirst(0, u"Ari"), u"Bow");
  EXPECT_EQ(GetNameTableText3IfFirst(1, u"Dun"), u"Fir");
  EXPECT_EQ(GetNameTableText2IfFirst(0, u"Dun"), u"");
  EXPECT_EQ(GetNameTableText2IfFirst(0, u""), u"");

  struct Case {
    std::u16string first, second;
    int32_t result;
  };
  // Certain pairs of string-table texts give small fixed codes. Otherwise both texts must come
  // from one name row, whose id is the result: "Dun" and "Elm" give 9, while "Dun" and "Bow" sit
  // in different rows and give 0.
  const Case cases[] = {
      {u"#1050948", u"#1050901", 1}, {u"#1050949", u"#1050901", 2}, {u"#1050951", u"#1050901", 4},
      {u"#1050948", u"", 0},         {u"", u"#1050901", 0},         {u"Dun", u"Elm", 9},
      {u"Dun", u"Bow", 0},           {u"#1050948", u"#1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchStringTblText(c.first, c.second), c.result)
        << std::string(c.first.begin(), c.first.end());
}

TEST_F(SharedLookupsTest, QuestTitleByNumberPlusOne) {
  InitQuestTable(QuestTable);
  QuestTable.count = 2;
  QuestTable.entries[0].questNumber = 10;
  std::u16string_view first = u"First";
  std::copy(first.begin(), first.end(), QuestTable.entries[0].title);
  QuestTable.entries[1].questNumber = 11;
  for (auto& c : QuestTable.entries[1].title) c = u'Z';  // fills its block, no terminator
  char16_t out[40] = u"unchanged";
  // Id 11 finds the entry numbered 10, since the id asked for is one above the stored number.
  GetQuestTitle(11, out, std::size(out));
  EXPECT_EQ(std::u16string(out), u"First");
  GetQuestTitle(12, out, std::size(out));
  // The title block holds 32 characters, so copying must end there even without a terminator.
  EXPECT_EQ(std::u16string(out), std::u16string(32, u'Z'));
  char16_t small[4];
  GetQuestTitle(12, small, std::size(small));
  // A buffer of 4 takes three characters and the terminator.
  EXPECT_EQ(std::u16string(small), u"ZZZ");
  char16_t kept[8] = u"kept";
  GetQuestTitle(10, kept, std::size(kept));  // number 10 answers to id 11 only
  // A miss leaves the buffer untouched, so a caller has to give it a starting text.
  EXPECT_EQ(std::u16string(kept), u"kept");
  // TearDown does not touch QuestTable, so it is emptied here.
  InitQuestTable(QuestTable);
}

TEST_F(SharedLookupsTest, GeometryAndStateHelpers) {
  EXPECT_EQ(GetWarpPoint(0), nullptr);  // no scene
  test::WarpPointPortFake scene;
  scene.warps = {{0, 0, 10, 10}, {5, 5, 20, 20}};
  EXPECT_EQ(GetWarpPoint(1), &scene.warps[1]);
  EXPECT_EQ(GetWarpPoint(2), nullptr);
  EXPECT_EQ(GetWarpPoint(-1), nullptr);

  // Armed needs a first value of 1 and a second that is not negative: {1, -1} fails on the second,
  // {2, 5} on the first.
  EXPECT_TRUE(IsStateArmed({1, 0}));
  EXPECT_FALSE(IsStateArmed({1, -1}));
  EXPECT_FALSE(IsStateArmed({2, 5}));

  // The edges belong to the rectangle: x = 30 is inside and 31 is out, y = 20 is inside and 19 is
  // out.
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(PointInRectInclusive(30, 40, r));
  EXPECT_TRUE(PointInRectInclusive(10, 20, r));
  EXPECT_FALSE(PointInRectInclusive(31, 25, r));
  EXPECT_FALSE(PointInRectInclusive(15, 19, r));

  SetItemRequestFlag(3);
  EXPECT_EQ(GetItemRequestFlag(), 3);
  SetItemRequestFlag(0);
  EXPECT_EQ(GetItemRequestFlag(), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

class MonsterDropListTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetGameDataState(); }
};

TEST_F(MonsterDropListTest, CopiesTheKeysDropsWithItemIdsAboveZeroInOrder) {
  MonsterDropRecords = {{7, 100, {1, 2, 3, 4}},
                        {8, 200, {9, 9, 9, 9}},
                        {7, 0, {5, 5, 5, 5}},
                        {7, -3, {6, 6, 6, 6}},
                        {7, 300, {10, 20, 30, 40}}};
  // A stale entry from an earlier fill must not survive.
  MonsterDropList[2].itemId = 555;
  // Of the four rows with key 7, those with item ids 0 and -3 are dropped, and 100 and 300 close
  // up into slots 0 and 1.
  EXPECT_EQ(FillMonsterDropList(7), 2);
  EXPECT_EQ(MonsterDropCount, 2);
  EXPECT_EQ(MonsterDropList[0].itemId, 100);
  EXPECT_EQ(MonsterDropList[0].ValuesB[3], 4);
  EXPECT_EQ(MonsterDropList[1].itemId, 300);
  EXPECT_EQ(MonsterDropList[1].ValuesB[0], 10);
  EXPECT_EQ(MonsterDropList[1].ValuesB[2], 30);
  EXPECT_EQ(MonsterDropList[2].itemId, 0);

  // A key without rows still clears the list, so the previous fill cannot be read by mistake.
  EXPECT_EQ(FillMonsterDropList(99), 0);
  EXPECT_EQ(MonsterDropList[0].itemId, 0);
}

TEST_F(MonsterDropListTest, StopsAtTwentyOneRecords) {
  // Item ids run from 1 to 30 in row order, so slot 20, the last one filled, must hold 21; the
  // other nine rows are dropped.
  for (int32_t i = 1; i <= 30; ++i) MonsterDropRecords.push_back({5, i, {}});
  EXPECT_EQ(FillMonsterDropList(5), 21);
  EXPECT_EQ(MonsterDropList[20].itemId, 21);
}

}  // namespace
}  // namespace vaelmoor
