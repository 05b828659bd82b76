/*
 * Checks the built-in sprite path lists: how many entries the loaders fill, which entry the
 * finders pick for an id, stage and kind, and that start-up builds the same lists along with the
 * monster folders. Each list has a fixed size, with used entries at the front and free ones, id 0,
 * behind them. The grown form of a doll or pet is the entry right after its first form under the
 * same id, so the order of entries matters as much as their content.
 */
#include "gamedata/sprite_path_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/startup_data.h"

namespace vaelmoor {
namespace {

// Counts the entries before the first id 0 and requires everything after it to be empty. Ids 5, 0,
// 7 would return 1 and also report the 7, so a gap cannot hide. The checks use EXPECT because
// ASSERT needs a function that returns void.
size_t Assigned(const std::vector<SpritePathEntry>& list) {
  size_t n = 0;
  while (n < list.size() && list[n].id != 0) ++n;
  for (size_t i = n; i < list.size(); ++i) {
    EXPECT_EQ(list[i].id, 0u) << i;
    EXPECT_TRUE(list[i].stem.empty()) << i;
  }
  return n;
}

class SpritePathListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test left in the lists before the loaders fill them.
    ResetGameDataState();
    LoadSeanceSprites();
    LoadJdollSprites();
    LoadPetSprites();
    LoadShopNpcSprites();
  }
};

TEST_F(SpritePathListsTest, ListsHaveTheirSizesAndAssignedEntries) {
  // These are capacities, the Assigned values below are the used parts: the doll list has 250
  // entries, of which 206 are used and 44 free.
  EXPECT_EQ(SeancePathList.size(), 30u);
  EXPECT_EQ(DollPathList.size(), 250u);
  EXPECT_EQ(PetPathList.size(), 200u);
  EXPECT_EQ(ShopNpcPathList.size(), 30u);
  EXPECT_EQ(Assigned(SeancePathList), 18u);
  EXPECT_EQ(Assigned(DollPathList), 206u);
  EXPECT_EQ(Assigned(PetPathList), 154u);
  EXPECT_EQ(Assigned(ShopNpcPathList), 29u);
}

TEST_F(SpritePathListsTest, DollAndPetFindersPickTheGrownEntryFromStageSix) {
  struct Case {
    uint32_t id;
    int32_t stage;
    const char16_t* stem;
  };
  // The stems are spelled out because they cannot be worked out from the id: 9232071 leads to 071,
  // but 9232031 to 041. The comparison is exact, so the mix of "Ydoll" and "ydoll" matters too.
  const Case dolls[] = {
      {9232071, 6, u"\\Data\\OBJ\\PET\\Ydoll_071_2"},
      {9232071, 5, u"\\Data\\OBJ\\PET\\Ydoll_071_1"},
      {9231011, 0, u"\\Data\\OBJ\\PET\\jdoll_011_1"},
      {9232031, 7, u"\\Data\\OBJ\\PET\\Ydoll_041_2"},  // ids and stems cross over here
      {9232044, 6, u"\\Data\\OBJ\\PET\\Ydoll_034_1"},  // one stem in both entries
      {9232132, 9, u"\\Data\\OBJ\\PET\\Ydoll_EVENT3_1"},
      {9232111, 6, u"\\Data\\OBJ\\PET\\Ydoll_EVENT1_2"},
      {9232164, 6, u"\\Data\\OBJ\\PET\\ydoll_event9_2"},
      {9231126, 6, u"\\Data\\OBJ\\PET\\jdoll_096_2"},
  };
  for (const Case& c : dolls) {
    const SpritePathEntry* entry = FindRecord32ById(c.id, c.stage);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(entry->stem, c.stem) << c.id << " stage " << c.stage;
  }
  // Both forms of the first doll sit side by side, at 0 for stage 0 and 1 for stage 6. Index 205
  // below is the last of the 206 used entries.
  EXPECT_EQ(FindDollPathIndex(9231011, 0), 0);
  EXPECT_EQ(FindDollPathIndex(9231011, 6), 1);
  EXPECT_EQ(FindDollPathIndex(9231126, 6), 205);

  // At stage 6 kind 1 moves on to the grown entry, while kind 2 stays with the first.
  EXPECT_EQ(FindRecord32ByIdKind(9210136, 6, 1)->stem, u"\\Data\\OBJ\\PET\\pet_071_2");
  EXPECT_EQ(FindRecord32ByIdKind(9210136, 6, 2)->stem, u"\\Data\\OBJ\\PET\\pet_071_1");
  EXPECT_EQ(FindRecord32ByIdKind(9210101, 0, 0)->stem, u"\\Data\\OBJ\\PET\\pet_036_1");
  EXPECT_EQ(FindPetPathIndex(9210912, 6, 1), 153);
}

TEST_F(SpritePathListsTest, SingleEntryIdsNeverAnswerWithTheirNeighbour) {
  // 9212011 is followed by 9212012's entry.
  for (int32_t kind : {0, 1, 2}) {
    // Stage 9 asks for the grown form, but the next entry carries another id, so the finder has to
    // compare ids before moving on and keep the first entry for each kind.
    const SpritePathEntry* entry = FindRecord32ByIdKind(9212011, 9, kind);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, 9212011u);
    EXPECT_EQ(entry->stem, u"\\Data\\OBJ\\PET\\pet_201_1");
  }
  // The last pet entry is followed by a free one.
  EXPECT_EQ(FindPetPathIndex(9212061, 6, 1), FindPetPathIndex(9212061, 0, 1));
}

TEST_F(SpritePathListsTest, SpiritAndShopNpcEntriesAndUnknownIds) {
  EXPECT_EQ(FindSeancePath(6830002)->stem, u"\\Data\\OBJ\\Seance\\mg_002");
  EXPECT_EQ(FindSeancePathIndex(6810001), 0);
  EXPECT_EQ(FindSeancePathIndex(6830002), 17);
  // Shop stems use forward slashes where the other three lists use backslashes, and they are
  // compared as stored.
  EXPECT_EQ(FindRecord32ById2(8996310)->stem, u"/Data/OBJ/SHOPNPC/shopnpc_m011");
  EXPECT_EQ(FindRecord32ById2(8996299)->stem, u"/Data/OBJ/SHOPNPC/shopnpc_a009");
  // Ids close to listed ones still miss; the finders match exactly and never fall back to a
  // neighbour.
  EXPECT_EQ(FindSeancePath(6810009), nullptr);
  EXPECT_EQ(FindRecord32ById(9231015, 0), nullptr);
  EXPECT_EQ(FindRecord32ByIdKind(9210014, 0, 0), nullptr);
  EXPECT_EQ(FindRecord32ById2(8996100), nullptr);
  // Free entries carry id 0 but are no entry.
  EXPECT_EQ(FindSeancePath(0), nullptr);
  // Doll entry 206 is free and has id 0, so matching on the id alone would answer 206 here.
  EXPECT_EQ(FindDollPathIndex(0, 0), -1);
}

// Leaves the lists empty before the test, so whatever it finds was put there by
// BuildSpritePathLists.
class SpritePathListsStartupTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
};

TEST_F(SpritePathListsStartupTest, StartupFillsTheMonsterFoldersAndTheFourLists) {
  BuildSpritePathLists();
  EXPECT_EQ(Assigned(ShopNpcPathList), 29u);
  EXPECT_EQ(Assigned(DollPathList), 206u);
  size_t filled = 0;
  for (size_t slot = 0; slot < MonsterSpriteFolders.size(); ++slot) {
    const MonsterSpriteEntry& entry = MonsterSpriteFolders[slot];
    if (entry.id != 0) ++filled;
    // The two runs of free slots and everything after slot 419 stay empty.
    if ((slot >= 26 && slot <= 34) || (slot >= 169 && slot <= 173) || slot >= 420) {
      EXPECT_EQ(entry.id, 0u) << slot;
      EXPECT_TRUE(entry.folder.empty()) << slot;
    }
  }
  // Slots 0 to 419 are 420, less the 9 free slots from 26 to 34 and the 5 from 169 to 173: 406.
  EXPECT_EQ(filled, 406u);
  // The rule, the listed exceptions, and an id listed twice resolving to its first slot.
  const struct {
    size_t slot;
    uint32_t id;
    const char16_t* folder;
  } rows[] = {{0, 1000101, u"./Data/OBJ/Monster/M000101"},
              {1, 1000201, u"./Data/OBJ/Monster/M000201"},
              {83, 1000201, u"./Data/OBJ/Monster/M000202"},
              {228, 1015201, u"./Data/OBJ/Monster/m015201"},
              {236, 1005801, u"./Data/OBJ/Monster/M005801_1"},
              {419, 1099402, u"./Data/OBJ/Monster/m099402"}};
  // By the rule a folder is "M" and the last six digits of the id, as 1000101 gives M000101. Slot
  // 83 departs from it with another number, 228 and 419 with a lower-case "m", and 236 with a
  // suffix.
  for (const auto& row : rows) {
    EXPECT_EQ(MonsterSpriteFolders[row.slot].id, row.id) << row.slot;
    EXPECT_EQ(MonsterSpriteFolders[row.slot].folder, row.folder) << row.slot;
  }
  // Stops the test on a miss, since the next line dereferences the result.
  ASSERT_NE(FindMonsterSpriteEntry(1000201), nullptr);
  EXPECT_EQ(FindMonsterSpriteEntry(1000201)->folder, u"./Data/OBJ/Monster/M000201");
  ASSERT_NE(FindMonsterSpriteEntry(1000702), nullptr);
  EXPECT_EQ(FindMonsterSpriteEntry(1000702), &MonsterSpriteFolders[139]);
  EXPECT_EQ(FindMonsterSpriteEntry(1000022), nullptr);
  // Free slots such as 26 hold id 0, yet asking for 0 must not return one of them.
  EXPECT_EQ(FindMonsterSpriteEntry(0), nullptr);
}

}  // namespace
}  // namespace vaelmoor
