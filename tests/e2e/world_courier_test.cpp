// The storage courier in the sample world: the doll's files and the storage icon as the client's
// own loaders read them, and the delivery on the client's own stage against the field role, up
// to the click on the icon that opens the cash storage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/config_files.h"
#include "core/chapter_machine.h"
#include "features/courier/storage_courier_adapter.h"
#include "field/field_message_registry.h"
#include "field/shop_parcel_messages.h"
#include "field/storage_courier_port.h"
#include "field_role_fixture.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/gui_dialog.h"
#include "gui/item_processing_ids.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "scripting/npc_script_registry.h"
#include "scripting/scripting_state.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialogs.h"
#include "world/map_view.h"
#include "world/scene_project.h"
#include "world/world_courier.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_packs.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kCourierAsk = 0x01CB;
constexpr uint32_t kCashStorageDialog = kCashStorageDialogId;
constexpr uint32_t kGiftList = kCashStorageGiftList;
// The consumables' icon group of the loading chapter, which holds the courier's icon.
constexpr int32_t kSpendIconGroup = 16;

bool LoadSpendIcons() {
  return LoadItemIconGroup(kSpendIconGroup, u"./data/OBJ/Item/DP_spend.csp",
                           u"./data/OBJ/Item/itemicon.cmo");
}

class WorldCourierDataTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    ReleaseEffectResources();
    ResetResourcesState();
    DollPathList.clear();
    test::ScratchDirTest::TearDown();
  }
};

// The doll path list's entry for the courier's doll names files the world wrote, read by the
// same expressions the courier loads them with: two figures (walking, throwing) and a motion
// for each routine of a pet object, motion 1 showing the throw. The icon pack holds item 8890121.
TEST_F(WorldCourierDataTest, TheDollsFilesAndTheStorageIconLoadThroughTheClientsLoaders) {
  std::string error;
  GenerateWorld(".", LaunchForm::kArea, error);
  ASSERT_TRUE(error.empty()) << error;
  ClearPathCache();
  LoadJdollSprites();
  const SpritePathEntry* path = FindRecord32ById(kWorldCourierDollId, 0);
  ASSERT_NE(path, nullptr);
  jSprite sprite;
  ASSERT_TRUE(sprite.Load(u"." + path->stem + u".spr"));
  EXPECT_EQ(sprite.frameCount, 2);
  jMotionSet motions;
  ASSERT_TRUE(motions.Load(u"." + path->stem + u".mot"));
  ASSERT_GE(motions.motionCount, kWorldCourierDollMotions);
  ASSERT_GE(motions.motions[1].frameCount, 1);
  EXPECT_EQ(motions.motions[0].frames[0].frame0, 0) << "the doll walks in its standing figure";
  EXPECT_EQ(motions.motions[1].frames[0].frame0, 1) << "motion 1 shows the throwing figure";

  CreateEffectResources();
  ASSERT_TRUE(LoadSpendIcons());
  jSprite* icon = GetItemIconSprite(kWorldCourierItemId);
  ASSERT_NE(icon, nullptr) << "no icon for the courier's item";
  EXPECT_EQ(icon->frameCount, 1);
  // The potions of the same pack keep their icons beside it.
  EXPECT_NE(GetItemIconSprite(GetWorldSettings().field_potion), nullptr);
}

class FieldRoleCourierTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage());
    // The loading chapter has every icon group in place before the stage is made; the fixture
    // loads the weapons' alone, so the stage's creation runs again once the consumables' are in.
    ASSERT_TRUE(LoadSpendIcons());
    LoadJdollSprites();
    // The field's own handler of the storage list, which the fixture leaves out.
    RegisterFieldFunction<&OnCashShopEntryList>(460);
    g_pMyStage->Create();
    auto* adapter = dynamic_cast<StorageCourierAdapter*>(&GetStorageCourierPort());
    ASSERT_NE(adapter, nullptr) << "the features' courier is not installed";
    courier_ = adapter->Courier();
    ASSERT_NE(courier_, nullptr);
  }
  void TearDown() override {
    LeaveWorldStage();
    DollPathList.clear();
    FieldRoleStageTest::TearDown();
  }
  static bool Shown(uint32_t id) {
    const CGUIDialog* d = FindDialog(id);
    return d != nullptr && d->visible != 0;
  }
  StorageCourier* courier_ = nullptr;
};

// The stage asks for the storage list once; the role's one entry arrives, yet for 200 frames
// nothing plays. Then the doll, drawn by the world's files, walks in, throws the world's
// storage icon and walks off, and the icon waits above the character; a click on it opens the
// cash storage on its storage tab.
TEST_F(FieldRoleCourierTest, TheDollDeliversTheStorageIconAndItsClickOpensTheStorage) {
  ASSERT_NE(courier_->Doll, nullptr);
  EXPECT_NE(courier_->Doll->sprite, nullptr) << "the doll's sprite did not load";
  EXPECT_NE(courier_->Doll->motionSet, nullptr) << "the doll's motions did not load";
  EXPECT_NE(courier_->Icon.sprite, nullptr) << "the storage icon has no art";
  ASSERT_NE(courier_->Icon.motionSet, nullptr);

  bool early = false;
  for (int32_t i = 0; i < StorageCourier::kStartDelay - 1; ++i) {
    Frame({});
    early = early || courier_->Phase != -1 || courier_->Doll->inUse != 0;
  }
  EXPECT_FALSE(early) << "the courier played within its first 200 frames";
  Settle();
  const auto asks = Recorded(kCourierAsk);
  ASSERT_EQ(asks.size(), 1u) << "the stage asks for the storage list once";
  EXPECT_EQ(asks[0].size(), 12u);
  ASSERT_TRUE(Frames([&] { return courier_->EntryCount == 1; }, 100)) << "no list arrived";
  EXPECT_EQ(GetLe32(courier_->EntryList.data() + 12), static_cast<uint32_t>(kFieldQuestRewardItem));

  bool doll_walked = false;
  bool thrown = false;
  const bool delivered = Frames(
      [&] {
        doll_walked = doll_walked || courier_->Doll->inUse != 0;
        thrown = thrown || courier_->Doll->GetMotion() == 1;
        return courier_->Phase == 5;
      },
      1200);
  ASSERT_TRUE(delivered) << "the delivery stopped in phase " << courier_->Phase;
  EXPECT_TRUE(doll_walked) << "the doll never showed";
  EXPECT_TRUE(thrown) << "the doll never threw";
  EXPECT_EQ(courier_->Doll->inUse, 0) << "the doll walked off";
  EXPECT_EQ(courier_->Icon.inUse, 1);
  // The icon is drawn fixed to the screen: it waits over the figure's place on the scrolled view.
  ASSERT_NE(g_pProject->GetMapView(), nullptr);
  const Rect view = *g_pProject->GetMapView()->GetViewRect();
  EXPECT_NEAR(courier_->Icon.x, player_->GetX() - view.left, 1.0)
      << "the icon waits above the character";
  EXPECT_LT(courier_->Icon.y, player_->GetY() - view.top);
  EXPECT_GT(courier_->Icon.y, player_->GetY() - view.top - 80.0);

  // Laid over the world's figure where the courier holds it (over the chest), the icon hides at
  // most a fifth of the figure: the figure reads whole behind it, and while the figure blinks
  // after a hit the icon left alone is not taken for its torso.
  const Canvas figure = CharacterFigure(kMaleBodyColour)[0];
  const Canvas icon = CourierIcon();
  // Both are drawn centred on their places; the figure's feet are its bottom row.
  const auto dx =
      static_cast<int32_t>(std::lround(courier_->Icon.x - (player_->GetX() - view.left)));
  const auto dy =
      static_cast<int32_t>(std::lround(courier_->Icon.y - (player_->GetY() - view.top)));
  const int32_t icon_left = figure.width() / 2 + dx - icon.width() / 2;
  const int32_t icon_top = figure.height() + dy - icon.height() / 2;
  int32_t figure_pixels = 0, hidden = 0;
  for (int32_t y = 0; y < figure.height(); ++y) {
    for (int32_t x = 0; x < figure.width(); ++x) {
      if (figure.At(x, y).a != 255) continue;
      ++figure_pixels;
      const int32_t ix = x - icon_left, iy = y - icon_top;
      if (ix >= 0 && iy >= 0 && ix < icon.width() && iy < icon.height() && icon.At(ix, iy).a == 255)
        ++hidden;
    }
  }
  ASSERT_GT(figure_pixels, 0);
  EXPECT_LE(hidden * 5, figure_pixels)
      << "the storage icon hides " << hidden << " of the figure's " << figure_pixels << " pixels";

  ASSERT_FALSE(Shown(kCashStorageDialog));
  const Rect& box = courier_->Icon.hitBox;
  ASSERT_GT(box.right, box.left) << "the icon has no place to click";
  const int32_t x = (box.left + box.right) / 2;
  const int32_t y = (box.top + box.bottom) / 2;
  g_pMyStage->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, static_cast<uint32_t>(MakeLParam(x, y)), x,
                            y);
  ASSERT_TRUE(Shown(kCashStorageDialog)) << "the click on the icon did not open the storage";
  const CGUIDialog* storage = FindDialog(kCashStorageDialog);
  EXPECT_NE(storage->GetControlById(kCashStorageList)->visible, 0);
  EXPECT_EQ(storage->GetControlById(kGiftList)->visible, 0);
}

}  // namespace
}  // namespace vaelmoor::world
