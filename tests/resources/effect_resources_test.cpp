#include "resources/effect_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/app_globals.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/scene_users_port.h"
#include "support/pack_file_builder.h"
#include "support/scene_users_port_fake.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

// A pack pair whose records each serve one id, in order.
void WritePackPair(const std::string& stem, const std::vector<uint32_t>& ids) {
  std::vector<test::PackRecord> sprites, motions;
  for (uint32_t id : ids) {
    sprites.push_back({0, 0, {id}, test::PlainSpriteRecord(std::to_string(id), 1)});
    motions.push_back({0, 0, {id}, test::PlainMotionRecord(std::to_string(id), 1)});
  }
  test::WriteBytes(stem + ".csp", test::SpritePackBytes(sprites));
  test::WriteBytes(stem + ".cmo", test::MotionPackBytes(motions));
}

class EffectResourcesTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetResourcesState();
    ReleaseEffectResources();
    AccountLevel = 0;
  }
  void TearDown() override {
    ReleaseEffectResources();
    ResetResourcesState();
    AccountLevel = 0;
  }
};

TEST_F(EffectResourcesTest, GroupsAreZeroTo82AndSetGroupTakesNothingElse) {
  CreateEffectResources();
  ASSERT_NE(g_pEffectResources, nullptr);
  CEffectResources* const first = g_pEffectResources;
  CreateEffectResources();
  EXPECT_EQ(g_pEffectResources, first) << "made only while the pointer is null";
  EXPECT_EQ(g_pEffectResources->GetGroup(-1), nullptr);
  EXPECT_EQ(g_pEffectResources->GetGroup(83), nullptr);
  ASSERT_NE(g_pEffectResources->GetGroup(62), nullptr);
  EXPECT_TRUE(g_pEffectResources->GetGroup(62)->spriteEntries.empty());
  for (int32_t index : {-1, 83, 1000}) {
    EffectGroup group;
    group.spriteEntries.push_back(std::make_unique<SpritePackEntry>());
    EXPECT_FALSE(g_pEffectResources->SetGroup(index, std::move(group))) << index;
  }
  EffectGroup group;
  group.spriteEntries.push_back(std::make_unique<SpritePackEntry>());
  EXPECT_TRUE(g_pEffectResources->SetGroup(82, std::move(group)));
  EXPECT_EQ(g_pEffectResources->GetGroup(82)->spriteEntries.size(), 1u);
  g_pEffectResources->Clear();
  EXPECT_EQ(g_pEffectResources->GetGroup(0), nullptr);
  ReleaseEffectResources();
  EXPECT_EQ(g_pEffectResources, nullptr);
}

// Failures are told only to game masters of levels 1 and 2, by pack path, once a file; nothing
// is stored.
TEST_F(EffectResourcesTest, LoadFailuresShowTheirPathToGameMastersOnly) {
  CreateEffectResources();
  WritePackPair("data/fx", {1});
  std::filesystem::remove("data/fx.cmo");
  ClearPathCache();
  for (int32_t level : {0, 1, 2, 3}) {
    AccountLevel = level;
    GetResourcesState().load_fail_shown.clear();  // a new run for each level
    RecordedMessageBoxes boxes;
    EXPECT_FALSE(LoadSpriteIntoEx(5, u"./data/fx.csp", u"./data/fx.cmo", false));
    EXPECT_FALSE(LoadSpriteIntoEx(5, u"./data/none.csp", u"./data/fx.cmo", false));
    EXPECT_FALSE(LoadSpritePackGroup(5, u"./data/none.csp", false));
    EXPECT_FALSE(LoadSpriteIntoExQuiet(5, u"./data/none.csp", u"./data/fx.cmo", false));
    if (level == 1 || level == 2) {
      ASSERT_EQ(boxes.size(), 2u) << level;
      EXPECT_EQ(boxes.boxes()[0].text, u"./data/fx.cmo");
      EXPECT_EQ(boxes.boxes()[0].caption, u"LoadFail");
      // The pack group's own load of the same missing file is only logged.
      EXPECT_EQ(boxes.boxes()[1].text, u"./data/none.csp");
    } else {
      EXPECT_EQ(boxes.size(), 0u) << level;
    }
  }
  EXPECT_TRUE(g_pEffectResources->GetGroup(5)->spriteEntries.empty());
  // Without the table nothing is stored and the sprite pack's path is reported.
  WritePackPair("data/fx", {1});
  ReleaseEffectResources();
  EXPECT_FALSE(LoadSpriteIntoEx(5, u"./data/fx.csp", u"./data/fx.cmo", false));
}

TEST_F(EffectResourcesTest, ReleasedGroupSpritesAreReadAgainFromThePack) {
  CreateEffectResources();
  WritePackPair("data/obj/effect/attack", {1001, 1002});
  ASSERT_TRUE(LoadSpriteIntoEx(37, u"./data/obj/effect/attack.csp", u"./data/obj/effect/attack.cmo",
                               false));
  jSprite* sprite = LoadEffectSprite(1002);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->frameCount, 1);
  g_pEffectResources->ReleaseGroupSprites(37);
  EXPECT_EQ(sprite->frameCount, 0);
  EXPECT_EQ(g_pEffectResources->GetGroup(37)->spriteEntries[1]->ids, std::vector<uint32_t>{1002});
  EXPECT_EQ(LoadEffectSprite(1002), sprite);
  EXPECT_EQ(sprite->frameCount, 1) << "read again from the pack";
  g_pEffectResources->ReleaseSkillGroups();
  EXPECT_EQ(sprite->frameCount, 0);
  ASSERT_EQ(g_pEffectResources->GetGroup(37)->motionEntries.size(), 2u) << "motions stay";
}

// Loaded images: group 80's numbers are read at once; pumping forms return the loader's result.
TEST_F(EffectResourcesTest, LoadedGroupsHoldTheirSpritesAtOnce) {
  CreateEffectResources();
  WritePackPair("data/OBJ/effect/number", {1, 2, 3});
  ASSERT_TRUE(LoadSpriteIntoExPumped(80, u"./data/OBJ/effect/number.csp",
                                     u"./data/OBJ/effect/number.cmo", true));
  EffectGroup& numbers = *g_pEffectResources->GetGroup(80);
  ASSERT_EQ(numbers.spriteEntries.size(), 3u);
  for (const auto& entry : numbers.spriteEntries) EXPECT_TRUE(entry->HasFrames());
  std::filesystem::remove("data/OBJ/effect/number.csp");
  ClearPathCache();
  EXPECT_EQ(GetEffectSpriteOfGroup80(2), &numbers.spriteEntries[2]->sprite);
  EXPECT_EQ(GetEffectSpriteOfGroup80(3), nullptr);
  EXPECT_EQ(GetEffectSpriteOfGroup80Fast(0), &numbers.motionEntries[0]->motions);
  EXPECT_FALSE(LoadSpritePackGroupPumped(82, u"./data/none.csp", true));
}

class ReleaseStepsTest : public EffectResourcesTest {
 protected:
  void SetUp() override {
    EffectResourcesTest::SetUp();
    CreateEffectResources();
    for (const auto& [group, stem] : {std::pair<int32_t, std::string>{48, "Avatar_weapon"},
                                      {66, "JQV/JQV_weapon"},
                                      {73, "JQV/JQV_VaelDress"},
                                      {75, "pet"}}) {
      WritePackPair("data/" + stem, {1, 2, 3});
      const std::string narrow = "./data/" + stem;
      const std::u16string path(narrow.begin(), narrow.end());
      ASSERT_TRUE(LoadSpriteIntoEx(group, path + u".csp", path + u".cmo", true)) << group;
    }
  }
  std::vector<bool> Loaded(int32_t group) {
    std::vector<bool> loaded;
    for (const auto& entry :
         g_pEffectResources->GetGroup(static_cast<int16_t>(group))->spriteEntries)
      loaded.push_back(entry->HasFrames());
    return loaded;
  }
  const jSpriteFrame* Frames(int32_t group, size_t entry) {
    return g_pEffectResources->GetGroup(static_cast<int16_t>(group))
        ->spriteEntries[entry]
        ->sprite.frames.get();
  }
};

TEST_F(ReleaseStepsTest, WornSpritesStayAndTheOthersAreCleared) {
  test::SceneUsersPortFake scene;
  scene.worn[48] = {Frames(48, 1)};
  scene.worn[66] = {};
  scene.worn[75] = {Frames(75, 0), Frames(75, 2)};
  // Group 73 is not answered: the own character has no part there, so it stays.
  RunResourceReleaseSteps();
  EXPECT_EQ(Loaded(48), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Loaded(66), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Loaded(73), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Loaded(75), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(scene.united_lists, 1);
  // Steps in order: avatar groups, second form, pet decorations, the two dress groups.
  ASSERT_FALSE(scene.asked.empty());
  EXPECT_EQ(scene.asked.front(), 48);
  EXPECT_EQ(scene.asked.back(), 74);
  // Cleared entries keep their ids: the next lookup reads them again.
  EXPECT_EQ(g_pEffectResources->GetGroup(48)->spriteEntries[0]->ids, std::vector<uint32_t>{1});
}

// Without the scene nothing is worn and there is no own character: only the pet decorations,
// which need none, are given back.
TEST_F(ReleaseStepsTest, WithoutTheSceneOnlyPetDecorationsAreGivenBack) {
  RunResourceReleaseSteps();
  EXPECT_EQ(Loaded(48), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Loaded(66), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Loaded(73), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Loaded(75), (std::vector<bool>{false, false, false}));
}

// The groups are drawn from without a lock: a release asked for from another thread changes
// nothing there and waits for the main thread, which runs it once between two frames.
TEST_F(ReleaseStepsTest, StepsRunOnlyOnTheMainThreadAndOncePerRequest) {
  test::SceneUsersPortFake scene;
  scene.worn[75] = {};
  std::thread worker([] {
    RunResourceReleaseSteps();
    ReleaseUnusedPetDecorations();
    ReleaseUnusedUnitedLists();
    EXPECT_FALSE(RunRequestedResourceRelease());
    RequestResourceRelease();
    EXPECT_FALSE(RunRequestedResourceRelease()) << "a worker ran the requested release";
  });
  worker.join();
  EXPECT_EQ(Loaded(75), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(scene.united_lists, 0);
  EXPECT_TRUE(scene.asked.empty()) << "the scene was asked off the main thread";
  EXPECT_TRUE(ResourceReleaseRequested());

  EXPECT_TRUE(RunRequestedResourceRelease());
  EXPECT_EQ(Loaded(75), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(scene.united_lists, 1);
  EXPECT_FALSE(ResourceReleaseRequested());
  EXPECT_FALSE(RunRequestedResourceRelease()) << "one request, one release";
  EXPECT_EQ(scene.united_lists, 1);
}

}  // namespace
}  // namespace vaelmoor
