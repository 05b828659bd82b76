// The minimap's map area draws the scene's minimap view round the local player.
#include "ui/static/minimap_view_case.h"

#include <memory>
#include <optional>

#include "device/jdib16.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "static_test_fixture.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Checks when the minimap's map area draws its view and how large that view is. The fixture builds
// a scene with a map, box and icon sprites and a 384 by 384 map image, publishes it through
// g_pProject, and puts the area into a minimap dialog showing frame 1. The test draws the area,
// then looks among the recorded box draws for the one in the background colour. A local player has
// to be created first, since without one no view appears.
class MinimapViewCaseTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(box_, {{1, 1}}, &calls_, &releases_);
    MakeSprite(icons_, {{4, 4}}, &calls_, &releases_);
    MakeSprite(body_, {{10, 10}}, &calls_, &releases_);
    project_.mapView = std::make_unique<jMapView>();
    project_.mapView->worldRect = {0, 0, 4096, 4096};
    project_.nameBoxSprite = &box_;
    project_.miniIconSprite = &icons_;
    project_.minimapImage = std::make_unique<jDib16>();
    project_.minimapImage->displayWidth = 384;
    project_.minimapImage->displayHeight = 384;
    g_pProject = &project_;
    CGUIDialog& minimap = Dialog(kMinimapDialogId, 600, 0, 240, 180);
    // Three faces: frame 0 is the small folded one, frame 1 the normal one and frame 2 the
    // enlarged one. The test switches between them through frameIndex.
    MakeSprite(faces_, {{40, 20}, {240, 180}, {540, 456}}, &calls_, &releases_);
    minimap.sprite = &faces_;
    minimap.frameIndex = 1;
    minimap_ = &minimap;
    area_ = &Static(minimap, kMinimapView, 7, 27, nullptr);
    area_->SetSize(218, 130);
    area_->UpdateRects();
  }
  void TearDown() override {
    // project_ is a member of the fixture, so the global pointer must be dropped before it is
    // destroyed.
    g_pProject = nullptr;
    StaticTest::TearDown();
  }
  // The view's background: the box stretched over the whole view.
  std::optional<ImageDrawCall> Background() const {
    // The box sprite can be drawn in other colours too, so only a draw in exactly this colour
    // counts as the background.
    for (const auto& [frame, call] : DrawsOf(box_))
      if (call.colour == 0xAA000000u) return call;
    return std::nullopt;
  }

  jProject project_;
  jSprite box_, icons_, body_, faces_;
  jMotionSet motions_;
  CGUIDialog* minimap_ = nullptr;
  CGUIStatic* area_ = nullptr;
};

TEST_F(MinimapViewCaseTest, TheViewFillsTheAreaLessItsEdgesOnceThereIsALocalPlayer) {
  Draw(*area_);
  EXPECT_FALSE(Background().has_value()) << "no local player, no view";

  // The player stands at 2048, 2048, the middle of the 4096 wide world, away from every map edge.
  project_.CreateMyPlayer(&body_, &motions_, 1, 0, 2048.0, 2048.0, 1, 1, 1.0f);
  ASSERT_NE(project_.GetMyPlayer(), nullptr);
  ClearDrawn();
  Draw(*area_);
  std::optional<ImageDrawCall> back = Background();
  ASSERT_TRUE(back.has_value()) << "static 28003 draws the minimap view";
  // The dialog's x of 600 plus the area's 7 gives 607; the view starts at the area's own corner.
  EXPECT_EQ(back->x, 607);
  EXPECT_EQ(back->y, 27);
  EXPECT_EQ(back->kind, "region");
  EXPECT_EQ(back->right, 218 - 20) << "the view's width";
  EXPECT_EQ(back->bottom, 130 - 19) << "the view's height";

  // The enlarged minimap's area gives the larger view.
  area_->SetSize(518, 406);
  area_->UpdateRects();
  ClearDrawn();
  Draw(*area_);
  back = Background();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->right, 498);
  EXPECT_EQ(back->bottom, 387);

  // The folded face (frame 0) and a minimap without its background show no map.
  minimap_->frameIndex = 0;
  ClearDrawn();
  Draw(*area_);
  EXPECT_FALSE(Background().has_value()) << "folded";
  // The frame moves off the folded one first, so that the missing sprite alone accounts for the
  // absent map.
  minimap_->frameIndex = 2;
  minimap_->sprite = nullptr;
  ClearDrawn();
  Draw(*area_);
  EXPECT_FALSE(Background().has_value()) << "no background sprite";
}

}  // namespace
}  // namespace vaelmoor::test
