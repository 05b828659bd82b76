// The stage's answers to a shout (its avatar preview, panel item object and theme-77 rule) and
// to the sound front ends' cut-scene question, through the stage's installer.
#include "stage/stage_shout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "../resources/resource_test_files.h"
#include "device/cut_scene_port.h"
#include "field/field_state.h"
#include "field/shout_messages.h"
#include "field/shout_stage_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

// Builds a 440-byte shout with the name from 13, the text from 33 and the kind at 234. Everything
// else stays zero, which also ends both strings.
std::vector<uint8_t> Shout(std::string_view name, int16_t kind) {
  std::vector<uint8_t> m(440, 0);
  WriteFieldMsgHeader(m.data(), 251, 440, 0);
  m[12] = 0xFF;  // channel -1
  // At most 19 bytes are copied, so the name ends by byte 31 and byte 32 stays zero before the
  // text starts.
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 19), m.begin() + 13);
  std::memcpy(m.data() + 33, "hear me", 7);
  PutLe16(m.data() + 234, static_cast<uint16_t>(kind));
  PutLe32(m.data() + 284, 1);
  return m;
}

// Hands the bytes to the field's message handler, which reaches the stage's part through the port,
// so the tests cover that link as well.
void Dispatch(const std::vector<uint8_t>& m) {
  OnMobKingNotice(m.data(), m.size());
}

// Fixture for the stage's answers through its two ports. The panel objects and the ports outlive a
// test, so TearDown resets them before the base class takes the stage down.
class StageShoutTest : public StageTest {
 protected:
  void TearDown() override {
    ResetShoutPanelObjects();
    SetShoutStagePort(nullptr);
    SetCutScenePort(nullptr);
    StageTest::TearDown();
  }
  ShoutPanelObjects& panel_ = GetShoutPanelObjects();
};

TEST_F(StageShoutTest, EachShoutReplacesTheAvatarPreview) {
  GetStageState().CurrentTheme = 1;
  Dispatch(Shout("Mira", 1));
  ASSERT_NE(panel_.ShoutAvatar, nullptr);
  // A reference into the object the panel owns. The next shout replaces that object, so it must
  // not be used after the second Dispatch.
  const jObject_Player& first = *panel_.ShoutAvatar;
  EXPECT_EQ(first.name.view(), u"Mira");
  EXPECT_EQ(first.GetTypeId(), 1003);
  EXPECT_EQ(first.GetDirection(), -1);
  // The preview is neither visible nor in use, yet it is active.
  EXPECT_EQ(first.IsVisible(), 0);
  EXPECT_EQ(first.inUse, 0);
  EXPECT_EQ(first.active, 1);
  EXPECT_EQ(first.GetX(), 100.0);
  Dispatch(Shout("Orin", 1));
  ASSERT_NE(panel_.ShoutAvatar, nullptr);
  EXPECT_EQ(panel_.ShoutAvatar->name.view(), u"Orin");
}

TEST_F(StageShoutTest, NoPanelOnATheme77Map) {
  GetStageState().CurrentTheme = 77;
  Dispatch(Shout("Mira", 1));
  // The panel stays closed on theme 77. The same shout on theme 1 below opens it, so the map alone
  // makes the difference.
  EXPECT_EQ(g_ShoutRecord.shown, 0);
  EXPECT_NE(panel_.ShoutAvatar, nullptr) << "the avatar preview is made on every map";
  GetStageState().CurrentTheme = 1;
  Dispatch(Shout("Mira", 1));
  EXPECT_EQ(g_ShoutRecord.shown, 1);
}

TEST_F(StageShoutTest, ThePanelItemObjectNeedsBothPicturesAndShowsTheItemOfKinds2And3) {
  // Lists the two picture names under Dlg, so that the loader looks for them where the test writes
  // them further down.
  ScopedResourcePathTable paths({"ShoutItem.spr", "ShoutItem.mot"}, "Dlg");
  GetStageState().CurrentTheme = 1;
  // Without the pictures: no object, the record is filled all the same.
  Dispatch(Shout("Mira", 2));
  EXPECT_EQ(panel_.ShoutItemObject, nullptr);
  EXPECT_EQ(g_ShoutRecord.shown, 1);

  // Both files are needed, so both are written before the second shout, which then finds them
  // without any reset.
  WriteTestSprite("zKorea/Ui/Dlg/ShoutItem.spr", "ShoutItem");
  WriteTestMotion("zKorea/Ui/Dlg/ShoutItem.mot", "ShoutItem", 1);
  Dispatch(Shout("Mira", 2));
  ASSERT_NE(panel_.ShoutItemObject, nullptr);
  const jObject& item = *panel_.ShoutItemObject;
  EXPECT_EQ(item.GetSprite(), panel_.ShoutItemSprite.get());
  EXPECT_EQ(item.GetTypeId(), 0);
  EXPECT_EQ(item.inUse, 1);
  EXPECT_EQ(item.IsVisible(), 1);
  EXPECT_EQ(item.active, 1) << "kind 2 shows the attached item";
  Dispatch(Shout("Mira", 1));
  ASSERT_NE(panel_.ShoutItemObject, nullptr);
  // Kind 1 still has the object but switches it off, as there is no item to show.
  EXPECT_EQ(panel_.ShoutItemObject->active, 0);

  // A failed load keeps the last object and the pictures it shows.
  std::filesystem::remove("zKorea/Ui/Dlg/ShoutItem.mot");
  const jObject* kept = panel_.ShoutItemObject.get();
  Dispatch(Shout("Mira", 3));
  // Stops the test if the object was replaced, because kept would then point at a destroyed one.
  ASSERT_EQ(panel_.ShoutItemObject.get(), kept);
  EXPECT_EQ(kept->GetSprite(), panel_.ShoutItemSprite.get());
  // The kind is applied even though the load failed: the kept object was off after kind 1 and is
  // on again for kind 3.
  EXPECT_EQ(kept->active, 1);
}

TEST_F(StageShoutTest, TheFlashModeIsTheStagesByte) {
  CutScenePort& cut_scene = GetCutScenePort();
  EXPECT_EQ(cut_scene.FlashMode(), 0);
  // The port reads the stage's byte at each call, so a change shows at once without a new
  // installation.
  g_pMyStage->Map().FlashPlaying = 5;
  EXPECT_EQ(cut_scene.FlashMode(), 5);
  // The stage pointer is only set aside and put back before the teardown runs; the stage itself
  // stays alive.
  MyStage* stage = g_pMyStage;
  g_pMyStage = nullptr;
  EXPECT_EQ(cut_scene.FlashMode(), 0) << "without a stage";
  g_pMyStage = stage;
}

}  // namespace
}  // namespace vaelmoor::test
