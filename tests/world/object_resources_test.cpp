/*
 * Exercises the scene's loading of object, monster and spirit resources by name, its search
 * functions, its monster type records and its lists of known names. Tests write small resource
 * files, ask the scene for them and compare pointers and counters, so a second load would show up
 * as another pointer or a higher count. Refusals are read back from what the fixture gathers:
 * error codes with their texts, and centre and main notices. Fixtures that overwrite a global path
 * table copy it first and put it back when destroyed.
 */
#include "world/object_resources.h"

#include <gtest/gtest.h>

#include "gamedata/sprite_path_lists.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"

namespace vaelmoor {
namespace {

using ResourceListTest = test::SceneTest;

TEST_F(ResourceListTest, OneFileLoadsOnceWhateverItsSlashes) {
  test::WriteTestResources("/Data/OBJ/tree");
  jProject& s = scene();
  jSprite* first = s.GetObjectSprite(u"/Data/OBJ/tree.spr");
  ASSERT_NE(first, nullptr);
  // Slash direction and letter case are both folded before the lookup, so these spellings reach
  // the entry already loaded and the list still counts one.
  EXPECT_EQ(s.GetObjectSprite(u"\\Data\\OBJ\\tree.spr"), first);
  EXPECT_EQ(s.GetObjectSprite(u"/DATA/obj/TREE.spr"), first);
  EXPECT_EQ(s.objectSprites->count, 1);
  EXPECT_EQ(s.FindObjectSprite(u"\\data\\obj\\tree.spr"), first);
  // The name goes into the sprite name list once.
  EXPECT_EQ(s.spriteNameCount, 1);

  // Motion names are counted in a list of their own, so this load leaves spriteNameCount alone.
  jMotionSet* motions = s.GetObjectMotion(u"/Data/OBJ/tree.mot");
  ASSERT_NE(motions, nullptr);
  EXPECT_EQ(s.GetObjectMotion(u"\\Data\\OBJ\\tree.mot"), motions);
  EXPECT_EQ(s.motionNameCount, 1);
  EXPECT_TRUE(codes().empty());
}

TEST_F(ResourceListTest, TheThreeHundredFirstSpriteIsRefusedWithItsWarning) {
  // Level 1 is needed for the centre notice checked below; at level 0 or 3 the code would come
  // without it.
  SetLevel(1);
  jProject& s = scene();
  std::vector<jSprite*> loaded;
  // Writes 301 files, numbers 0 to 300, so the last one exists on disk and its refusal can come
  // from the full list but not from a missing file.
  for (int32_t i = 0; i <= 300; ++i) {
    test::WriteTestSprite("./Data/S/s" + std::to_string(i) + ".spr",
                          "/Data/S/s" + std::to_string(i) + ".spr");
  }
  for (int32_t i = 0; i < 300; ++i) {
    const std::u16string name = u"/Data/S/s" + test::Wide(std::to_string(i)) + u".spr";
    loaded.push_back(s.GetObjectSprite(name));
    ASSERT_NE(loaded.back(), nullptr) << i;
  }
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(s.GetObjectSprite(u"/Data/S/s300.spr"), nullptr);
  ASSERT_EQ(codes().size(), 1u);
  EXPECT_EQ(codes()[0], 17);
  // The reported text is the requested name with a dot put in front.
  EXPECT_EQ(code_texts()[0], u"./Data/S/s300.spr");
  ASSERT_EQ(centre_notices.size(), 1u);
  EXPECT_EQ(centre_notices[0],
            u"[GM]프로젝트상에 일반오브젝트 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다.");
  // The loaded ones stay usable.
  EXPECT_EQ(s.GetObjectSprite(u"/Data/S/s0.spr"), loaded[0]);
  EXPECT_EQ(s.GetObjectSprite(u"/Data/S/s299.spr"), loaded[299]);
  EXPECT_EQ(s.spriteNameCount, 300);
  // The finder still finds them in the full list.
  EXPECT_EQ(s.FindObjectSprite(u"/Data/S/s0.spr"), loaded[0]);
  EXPECT_EQ(s.FindObjectSprite(u"/Data/S/s299.spr"), loaded[299]);
  EXPECT_EQ(s.FindObjectSprite(u"/Data/S/s300.spr"), nullptr);
}

TEST_F(ResourceListTest, GmWarningsAreForLevelsOneAndTwoOnly) {
  jProject& s = scene();
  // Levels 0 and 3 sit just outside the range that gets the notice. The error code is raised at
  // all four levels.
  for (int32_t level : {0, 1, 2, 3}) {
    SetLevel(level);
    ClearCodes();
    centre_notices.clear();
    EXPECT_EQ(s.GetMonsterMotion(u"/Data/none.mot"), nullptr);
    ASSERT_EQ(codes().size(), 1u) << level;
    EXPECT_EQ(codes()[0], 23);
    EXPECT_EQ(code_texts().back(), u"./Data/none.mot");
    EXPECT_EQ(centre_notices.size(), level == 1 || level == 2 ? 1u : 0u) << level;
  }
  // Four failed loads leave no entry behind, so a bad name does not use up room in the list.
  EXPECT_EQ(s.monsterMotions->count, 0);
}

TEST_F(ResourceListTest, FailedLoadsReportByList) {
  jProject& s = scene();
  SetLevel(2);
  EXPECT_EQ(s.GetObjectSprite(u"/Data/none.spr"), nullptr);
  // Object sprites: the string-table line (no table here) on both notice lines, no code.
  EXPECT_TRUE(codes().empty());
  ASSERT_EQ(main_notices.size(), 1u);
  EXPECT_EQ(main_notices[0], u"NonData[./Data/none.spr]");
  ASSERT_EQ(centre_notices.size(), 1u);
  EXPECT_EQ(centre_notices[0], u"NonData[./Data/none.spr]");
  EXPECT_EQ(s.objectSprites->count, 0);

  EXPECT_EQ(s.GetObjectMotion(u"/Data/none.mot"), nullptr);
  // Codes pile up because nothing clears them here: 20 from the object motion, then 22 from the
  // monster sprite.
  EXPECT_EQ(codes(), std::vector<int32_t>{20});
  EXPECT_EQ(s.GetMonsterSprite(u"/Data/none.spr"), nullptr);
  EXPECT_EQ(codes(), (std::vector<int32_t>{20, 22}));
  EXPECT_EQ(centre_notices.back(),
            u"[GM]프로젝트상에 몬스터 spr 경로명이 의심됩니다. 코드에러 발생합니다.");
}

TEST_F(ResourceListTest, FindersDoNotLoad) {
  test::WriteTestResources("/Data/OBJ/rock");
  jProject& s = scene();
  EXPECT_EQ(s.FindObjectSprite(u"/Data/OBJ/rock.spr"), nullptr);
  // The search leaves the list unallocated, so the finder has to cope with a null list and a later
  // load has to create it.
  EXPECT_EQ(s.objectSprites, nullptr);
  jSprite* rock = s.GetMonsterSprite(u"/Data/OBJ/rock.spr");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(s.FindMonsterSprite(u"/Data/OBJ/rock.spr"), rock);
  EXPECT_EQ(s.FindObjectSprite(u"/Data/OBJ/rock.spr"), nullptr);  // another list
}

// Swaps the global look table for one with known ids: 6000100 to 6000105 in entries 0 to 5, so an
// id's last digit is its expected slot. The other entries keep their default values.
class UnitedListTest : public test::SceneTest {
 protected:
  UnitedListTest() : saved_(SeancePathList) {
    SeancePathList.assign(kSeancePathListSize, SpritePathEntry{});
    for (uint32_t i = 0; i < 6; ++i) SeancePathList[i].id = 6000100 + i;
  }
  ~UnitedListTest() override { SeancePathList = saved_; }
  std::vector<SpritePathEntry> saved_;
};

TEST_F(UnitedListTest, ASpiritLookLandsInTheSlotOfItsIdWhateverTheCount) {
  test::WriteTestResources("/Data/Seance/a");
  test::WriteTestResources("/Data/Seance/b");
  jProject& s = scene();
  // Id 6000104 stands at table index 4, so the sprite goes to entries[4] although the list is
  // still empty. The counter then says 1, which means it can't be used as the index of the last
  // entry.
  jSprite* fifth = s.GetUnitedSprite(u"/Data/Seance/a.spr", 2, 0, 6000104, 0);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth, &s.unitedSprites[2]->entries[4]);
  EXPECT_EQ(s.unitedSpriteCounts[2], 1);
  jMotionSet* second = s.GetUnitedMotion(u"/Data/Seance/b.mot", 2, 0, 6000101, 0);
  EXPECT_EQ(second, &s.unitedMotions[2]->entries[1]);
  // Asked again, found by name without a new load.
  EXPECT_EQ(s.GetUnitedSprite(u"/Data/Seance/a.spr", 2, 0, 6000101, 0), fifth);
  EXPECT_EQ(s.unitedSpriteCounts[2], 1);
  EXPECT_EQ(s.FindUnitedSprite(u"/Data/Seance/a.spr", 2), fifth);
  // An id the look table does not hold gets no slot.
  EXPECT_EQ(s.GetUnitedSprite(u"/Data/Seance/b.spr", 2, 0, 6000999, 0), nullptr);
  // The same id that is valid for list 2 gets no slot in list 3, although the file exists.
  EXPECT_EQ(s.GetUnitedSprite(u"/Data/Seance/b.spr", 3, 0, 6000101, 0), nullptr);
}

TEST_F(UnitedListTest, AFullListStillFindsWhatItHolds) {
  jProject& s = scene();
  // Thirty loads into the slot of one look fill the spirit list (it counts loads).
  jSprite* last = nullptr;
  for (int32_t i = 0; i < kUnitedCapacity[2]; ++i) {
    const std::string stem = "/Data/Seance/f" + std::to_string(i);
    test::WriteTestSprite("." + stem + ".spr", stem + ".spr");
    // The id stays 6000100, so the loads share slot 0 while the counter climbs to the capacity.
    // The name in that slot at the end is f29.
    last = s.GetUnitedSprite(test::Wide(stem + ".spr"), 2, 0, 6000100, 0);
    ASSERT_NE(last, nullptr) << i;
  }
  ASSERT_EQ(s.unitedSpriteCounts[2], kUnitedCapacity[2]);
  EXPECT_EQ(s.FindUnitedSprite(u"/Data/Seance/f29.spr", 2), last);
  // The name search has to come before the capacity check, or a full list would refuse a sprite it
  // already holds.
  EXPECT_EQ(s.GetUnitedSprite(u"/Data/Seance/f29.spr", 2, 0, 6000100, 0), last);
  EXPECT_EQ(s.FindUnitedSprite(u"/Data/Seance/none.spr", 2), nullptr);
}

// Empties the monster path table except for one id at index 3, so a lookup has to go by id and not
// by position.
class MonsterTypeTest : public test::SceneTest {
 protected:
  MonsterTypeTest() : saved_(MonsterSpriteFolders) {
    MonsterSpriteFolders = {};
    MonsterSpriteFolders[3] = {1000101, u"./Data/OBJ/Monster/M000101"};
  }
  ~MonsterTypeTest() override { MonsterSpriteFolders = saved_; }
  std::array<MonsterSpriteEntry, kMonsterSpriteEntryCount> saved_;
};

TEST_F(MonsterTypeTest, AMissingTypeIsMadeFromTheMonsterPathTable) {
  jProject& s = scene();
  MonsterTypeRecord* type = s.FindMonsterType(1000101);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->typeId, 1000101);
  // The record's names come from the table path: the leading dot is dropped and the extension
  // added, so "./Data/OBJ/Monster/M000101" gives "/Data/OBJ/Monster/M000101.spr".
  EXPECT_EQ(type->spriteFile.view(), u"/Data/OBJ/Monster/M000101.spr");
  EXPECT_EQ(type->motionFile.view(), u"/Data/OBJ/Monster/M000101.mot");
  EXPECT_EQ(type->movementFlag, 1);
  EXPECT_EQ(type->sprite, nullptr);  // resolved by the monster creation
  EXPECT_EQ(s.monsterTypeCount, 1);
  EXPECT_EQ(s.FindMonsterType(1000101), type);
  EXPECT_EQ(s.monsterTypeCount, 1);
  // An id without a table row makes no record. The same id succeeds below once its row is filled
  // in.
  EXPECT_EQ(s.FindMonsterType(1000102), nullptr);

  // Records keep their place while the list grows.
  MonsterSpriteFolders[4] = {1000102, u"./Data/OBJ/Monster/M000102"};
  ASSERT_NE(s.FindMonsterType(1000102), nullptr);
  EXPECT_EQ(s.FindMonsterType(1000101), type);
  EXPECT_EQ(s.monsterTypeCount, 2);

  // The reset leaves one counted record with type id 0 at the front of 100 places, so pointers
  // taken earlier can't be expected to describe their monster any more.
  s.ResetMonsterTypesKeepOne();
  EXPECT_EQ(s.monsterTypeCount, 1);
  EXPECT_EQ(s.monsterTypes.size(), 100u);
  EXPECT_EQ(s.monsterTypes[0]->typeId, 0);
}

TEST_F(ResourceListTest, ResolvingTypesWarnsWhenALoadedNameDiffers) {
  SetLevel(1);
  // The second argument is the name stored inside the file. The monster motion stores a different
  // one, while the npc sprite differs in its slashes alone and must not warn.
  test::WriteTestSprite("./Data/M/good.spr", "/Data/M/good.spr");
  test::WriteTestMotion("./Data/M/good.mot", "/Data/M/other.mot");
  test::WriteTestSprite("./Data/N/npc.spr", "\\Data\\N\\npc.spr");
  test::WriteTestMotion("./Data/N/npc.mot", "/Data/N/npc.mot");
  test::TestProject project;
  test::TestType monster;
  monster.typeId = 1000200;
  monster.stem = "/Data/M/good";
  project.monsterTypes = {monster};
  test::TestType npc;
  npc.typeId = 4000001;
  npc.stem = "/Data/N/npc";
  project.npcTypes = {npc};
  project.Save("./Data/Project/r.prj");
  jProject& s = scene();
  ASSERT_TRUE(s.LoadProject(u"./Data/Project/r.prj"));
  ASSERT_NE(s.monsterTypes[0]->sprite, nullptr);
  ASSERT_NE(s.monsterTypes[0]->motions, nullptr);
  // Only the monster motion table's own name differs from its type's.
  ASSERT_EQ(codes(), std::vector<int32_t>{14});
  // The text joins the stored name and the expected name with nothing between them.
  EXPECT_EQ(code_texts()[0], u"/Data/M/other.mot/Data/M/good.mot");
  EXPECT_EQ(centre_notices.back(), u"[GM]몹 mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다.");
  EXPECT_NE(s.npcTypes[0].sprite, nullptr);
}

TEST(ResourceNames, NormalisedComparisonIgnoresSlashKindAndCase) {
  EXPECT_TRUE(SameResourceName(u"\\Data\\OBJ\\A.spr", u"/data/obj/a.SPR"));
  EXPECT_FALSE(SameResourceName(u"/Data/OBJ/a.spr", u"/Data/OBJ/a.mot"));
  EXPECT_EQ(NormalizeResourceName(u"A\\B"), u"a/b");
}

TEST_F(ResourceListTest, NameListsTakeEachNameOnce) {
  jProject& s = scene();
  EXPECT_TRUE(s.AddSpriteName(u"/Data/a.spr"));
  // A repeated name is answered with false and leaves the counter as it was.
  EXPECT_FALSE(s.AddSpriteName(u"/DATA/A.SPR"));
  EXPECT_TRUE(s.AddMotionName(u"/Data/a.mot"));
  EXPECT_EQ(s.spriteNameCount, 1);
  EXPECT_EQ(s.motionNameCount, 1);
}

}  // namespace
}  // namespace vaelmoor
