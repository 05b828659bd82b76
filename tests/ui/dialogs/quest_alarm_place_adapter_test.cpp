// The quest alarm dialog shown again after the view flag dialogs were hidden: at the right edge,
// beneath the minimap's current background frame.
#include "ui/dialogs/quest_alarm_place_adapter.h"

#include <gtest/gtest.h>

#include <utility>

#include "dialog_build_fixture.h"
#include "gamedata/text_routines.h"
#include "gui/gui_manager.h"
#include "gui/quest_call_ids.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class QuestAlarmPlaceAdapterTest : public test::GameDialogBuildTest {
 protected:
  // The frames are replaced before Build so that the dialogs are built against known sizes. The
  // heights 120, 170 and 260 all differ, so a position taken from the wrong frame shows up.
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    jSprite& map = GlobalSpriteTable()[static_cast<size_t>(GuiSpriteSlot(u"dialog_minimap2.spr"))];
    auto made = test::FramesOfSize({{160, 120}, {232, 170}, {300, 260}});
    map.frames = std::move(made->frames);
    map.frameCount = made->frameCount;
    Build();
    InstallUi();
  }
};

TEST_F(QuestAlarmPlaceAdapterTest, TheAlarmComesBackBeneathTheMinimapsCurrentFrame) {
  CGUIDialog* alarm = FindDialog(kQuestCallDialogId);
  ASSERT_NE(alarm, nullptr);
  const struct {
    int32_t frame;
    int32_t y;
  } cases[] = {{0, 120}, {1, 170}, {2, 260}};
  for (const auto& c : cases) {
    GetMinimapDialogs().MinimapDialog.frameIndex = c.frame;
    // Hiding first makes the next call a real return to view, so the place checked is the one
    // given on showing. With frame 1 the top must be 170 and the left edge 1024 less the alarm's
    // width.
    ToggleViewFlagDialogs(true);
    EXPECT_FALSE(alarm->visible) << c.frame;
    ToggleViewFlagDialogs(false);
    EXPECT_TRUE(alarm->visible) << c.frame;
    EXPECT_EQ(std::pair(alarm->x, alarm->y), std::pair(1024 - alarm->width, c.y)) << c.frame;
  }
}

TEST_F(QuestAlarmPlaceAdapterTest, AFrameTheBackgroundLacksPlacesItAtTheTop) {
  QuestAlarmPlaceAdapter place;
  // The background has frames 0 to 2, so 3 is the first index past the end and -1 lies before the
  // start. Both must give height 0.
  GetMinimapDialogs().MinimapDialog.frameIndex = 3;
  EXPECT_EQ(place.HudFrameHeight(), 0);
  GetMinimapDialogs().MinimapDialog.frameIndex = -1;
  EXPECT_EQ(place.HudFrameHeight(), 0);
  EXPECT_FALSE(place.ViewFlagHold());
}

}  // namespace
}  // namespace vaelmoor
