#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/loading_chapter.h"
#include "app/preloaded_quest_marks.h"
#include "app/preloaded_stall_boards.h"
#include "app/process_objects.h"
#include "app/resource_preloader.h"
#include "app/subsystem_wiring.h"
#include "app/system_dialogs.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/npc_object.h"
#include "objects/quest_mark_port.h"
#include "objects/seance_object.h"
#include "objects/stall_board_port.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "support/global_sprite_slots.h"
#include "support/pack_file_builder.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Kind = PreloadEntry::Kind;

class PreloadedObjectSpritesTest : public test::ScratchDirTest {
 protected:
  void TearDown() override { GetResourcePreloader().Release(); }
  // Preloads one mark's sprite and motion set as the loading chapter's list names them.
  static void PreloadMark(const std::string& name) {
    const std::string stem = "./Data/Obj/Other/" + name;
    test::WriteBytes(stem + ".spr", test::PlainSpriteRecord(name, 1));
    test::WriteBytes(stem + ".mot", test::PlainMotionRecord(name, 1));
    ASSERT_TRUE(GetResourcePreloader().RunStep({Kind::kHeld, stem + ".spr", stem + ".mot"}));
  }
};

TEST_F(PreloadedObjectSpritesTest, QuestMarksStandOnThePreloadedMarkSetsAboveTheirHolders) {
  PreloadMark("Progress");
  PreloadedQuestMarks marks;
  jObject_NPC npc;
  npc.SetPos(300.0, 400.0);
  marks.AttachEffectToNpcA(npc, 1);
  ASSERT_NE(npc.questMark, nullptr);
  const std::string progress = "./Data/Obj/Other/Progress.spr";
  EXPECT_EQ(npc.questMark->sprite, GetResourcePreloader().Sprite(progress));
  EXPECT_EQ(npc.questMark->motionSet, GetResourcePreloader().Motion(progress));
  EXPECT_EQ(npc.questMark->typeId, 1);
  EXPECT_EQ(npc.questMark->inUse, 1);
  EXPECT_EQ(npc.questMark->layer, 1);
  EXPECT_DOUBLE_EQ(npc.questMark->GetX(), 300.0);
  EXPECT_DOUBLE_EQ(npc.questMark->GetY(), 310.0);

  // The exclamation set did not load: no mark, for the equipment NPC either; kind 3 is none.
  jObject_NPC other;
  marks.AttachEffectToNpcA(other, 0);
  marks.AttachEffectToNpcA(other, 3);
  EXPECT_EQ(other.questMark, nullptr);
  jObject_EquipNPC dressed;
  marks.AttachEffectToNpcB(dressed);
  EXPECT_EQ(dressed.questMark, nullptr);
  PreloadMark("Exclamation");
  dressed.SetPos(50.0, 60.0);
  marks.AttachEffectToNpcB(dressed);
  ASSERT_NE(dressed.questMark, nullptr);
  EXPECT_DOUBLE_EQ(dressed.questMark->GetY(), 60.0);

  jObject_Seance spirit;
  spirit.drawMode = 2;
  spirit.SetPos(10.0, 200.0);
  marks.AttachEffectToSeanceB(spirit, 1);
  ASSERT_NE(spirit.questMark, nullptr);
  EXPECT_DOUBLE_EQ(spirit.questMark->GetY(), 110.0);
  EXPECT_EQ(spirit.questMark->drawMode, 2) << "the spirit's draw mode";
}

TEST_F(PreloadedObjectSpritesTest, StallsTakeTheirBoardByKind) {
  PreloadedStallBoards boards;
  EXPECT_EQ(boards.StallBoardSprite(true), nullptr);
  test::WriteBytes("pshop.spr", test::PlainSpriteRecord("pshop", 1));
  ASSERT_TRUE(GetResourcePreloader().RunStep({Kind::kByPath, "pshop.spr", {}}));
  ASSERT_NE(boards.StallBoardSprite(true), nullptr);
  EXPECT_EQ(boards.StallBoardSprite(true), GetResourcePreloader().Sprite("pshop.spr"));
  EXPECT_EQ(boards.StallBoardSprite(false), nullptr) << "cpshop.spr is not loaded";
}

// The installed client reaches the preloaded sets: an NPC's mark and the stall boards come from
// what the loading chapter holds, not from the null twins.
TEST_F(PreloadedObjectSpritesTest, TheInstalledClientDrawsMarksAndBoardsFromThePreloader) {
  InstallSubsystems();
  PreloadMark("Progress");
  test::WriteBytes("cpshop.spr", test::PlainSpriteRecord("cpshop", 1));
  ASSERT_TRUE(GetResourcePreloader().RunStep({Kind::kByPath, "cpshop.spr", {}}));
  jObject_NPC npc;
  GetQuestMarkPort().AttachEffectToNpcA(npc, 1);
  ASSERT_NE(npc.questMark, nullptr);
  EXPECT_EQ(npc.questMark->sprite, GetResourcePreloader().Sprite("./Data/Obj/Other/Progress.spr"));
  EXPECT_EQ(GetStallBoardPort().StallBoardSprite(false),
            GetResourcePreloader().Sprite("cpshop.spr"));
  EXPECT_NE(GetStallBoardPort().StallBoardSprite(false), nullptr);
}

// The installed loading steps point the scene's draws at the preloaded sets as they arrive; a
// set that did not load leaves its draw empty. The frame render's blackout reaches the scene.
TEST_F(PreloadedObjectSpritesTest, TheInstalledLoadingStepsBindTheSceneSprites) {
  InstallSubsystems();
  const bool had_scene = g_pProject != nullptr;
  CreateWorldScene();
  jProject& scene = *g_pProject;
  const auto run_step = &RunPreloadStep;
  test::WriteBytes("miniicon.spr", test::PlainSpriteRecord("miniicon", 2));
  test::WriteBytes("nameboard5.spr", test::PlainSpriteRecord("nameboard5", 1));
  ASSERT_TRUE(run_step({Kind::kByPath, "miniicon.spr", {}}));
  ASSERT_TRUE(run_step({Kind::kByPath, "nameboard5.spr", {}}));
  EXPECT_FALSE(run_step({Kind::kByPath, "eballoon.spr", {}}));

  EXPECT_EQ(scene.nameBoxSprite, &BaseWhiteSprite());
  ASSERT_NE(scene.miniIconSprite, nullptr);
  EXPECT_EQ(scene.miniIconSprite, GetResourcePreloader().Sprite("miniicon.spr"));
  EXPECT_EQ(scene.emblemSprites[1], GetResourcePreloader().Sprite("nameboard5.spr"));
  EXPECT_NE(scene.emblemSprites[1], nullptr);
  EXPECT_EQ(scene.emblemSprites[0], nullptr);
  EXPECT_EQ(scene.effectBalloonSprite, nullptr) << "eballoon.spr did not load";
  EXPECT_EQ(scene.shopSignSprite, nullptr);

  // Without a map the frame render's blackout draws nothing and does not fail.
  scene.DrawBlackout();
  if (!had_scene) ReleaseWorldScene();
}

// The gauges and the speech balloons come from the interface folder: the balloons into their
// shared slot with the system dialogs, the gauges loaded once when the scene's sprites are bound
// and held by the preloader.
TEST_F(PreloadedObjectSpritesTest, TheGaugesAndBalloonsAreBoundFromTheInterfaceFolder) {
  InstallSubsystems();
  const bool had_scene = g_pProject != nullptr;
  CreateWorldScene();
  jProject& scene = *g_pProject;
  test::ScopedResourcePathTable paths({kGaugeSpriteFile, "chatBalloon_Renewal.spr"}, "Main");
  // Where the interface loader looks, in whichever service area's folder.
  const std::string gauge_path = Utf16ToUtf8(ResourceUiPath(Utf8ToUtf16(kGaugeSpriteFile)));
  test::WriteBytes(gauge_path, test::PlainSpriteRecord("gauge", 2));
  test::WriteBytes(Utf16ToUtf8(ResourceUiPath(u"chatBalloon_Renewal.spr")),
                   test::PlainSpriteRecord("chatBalloon_Renewal", 35));
  SystemMessageDialog.visible = 0;
  BuildMessagePopup();
  jSprite& balloons = GlobalSpriteTable()[kChatBalloonSlot];
  EXPECT_EQ(balloons.frameCount, 35);

  test::WriteBytes("pshop.spr", test::PlainSpriteRecord("pshop", 1));
  ASSERT_TRUE(RunPreloadStep({Kind::kByPath, "pshop.spr", {}}));
  ASSERT_NE(scene.gaugeSprite, nullptr);
  EXPECT_EQ(scene.gaugeSprite, GetResourcePreloader().Sprite(kGaugeSpriteFile));
  EXPECT_EQ(scene.gaugeSprite->frameCount, 2);
  EXPECT_EQ(scene.interfaceSprite, &balloons);
  // Later steps keep the one loaded gauge sprite.
  jSprite* const gauges = scene.gaugeSprite;
  std::filesystem::remove(gauge_path);
  ClearPathCache();
  ASSERT_TRUE(RunPreloadStep({Kind::kByPath, "pshop.spr", {}}));
  EXPECT_EQ(scene.gaugeSprite, gauges);
  EXPECT_EQ(scene.gaugeSprite->frameCount, 2);

  SystemMessageDialog.RemoveAllControls();
  SystemMessageDialog.sprite = nullptr;
  test::ClearGlobalSprites();
  if (!had_scene) ReleaseWorldScene();
}

}  // namespace
}  // namespace vaelmoor
