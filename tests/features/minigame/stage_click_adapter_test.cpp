#include "features/minigame/stage_click_adapter.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../features_test_fixture.h"
#include "features/features_state.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gui/gui_dialog.h"
#include "platform/window_messages.h"
#include "stage/four_choice_dialog.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage_windows_data.h"
#include "support/gui_dispatch_port_fake.h"
#include "support/map_location_port_fake.h"

namespace vaelmoor {
namespace {

using SkillPopupTest = test::FeaturesTest;

// The skill's pop-up is the choice dialog a skill attaches to the stage: shown while that
// dialog is, and it takes the stage's left release.
TEST_F(SkillPopupTest, TheAttachedChoiceDialogIsThePopupThatTakesTheRelease) {
  StageClickAdapter clicks;
  EXPECT_FALSE(clicks.SkillPopupShown()) << "no panel";
  auto& panel = stage_->WindowsData().AttachedPanel;
  panel = std::make_unique<FourChoiceDialog>();
  panel->Init();
  ASSERT_EQ(panel->dialog.visible, 1);
  EXPECT_TRUE(clicks.SkillPopupShown());

  // A release reaches the dialog: it ends a drag that was under way.
  GUIDialogDragging = 1;
  clicks.SkillPopupMouseUp(WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(GUIDialogDragging, 0);

  panel->dialog.SetVisible(0);
  EXPECT_FALSE(clicks.SkillPopupShown());
  GUIDialogDragging = 1;
  clicks.SkillPopupMouseUp(WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(GUIDialogDragging, 1) << "a hidden pop-up takes nothing";
  GUIDialogDragging = 0;
  panel.reset();
}

// A left press goes to the album's topmost window: the mix window, else the help window, else
// the album itself.
TEST(SeanceAlbumPressTest, ThePressGoesToTheTopmostAlbumWindow) {
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  const std::array<CGUIDialog*, 3> windows = {&album.mixWindow, &album.helpWindow,
                                              &album.albumWindow};
  std::array<std::array<int32_t, 3>, 3> kept{};
  for (size_t i = 0; i < 3; ++i)
    kept[i] = {windows[i]->x, windows[i]->width, windows[i]->captionHeight};
  StageClickAdapter clicks;
  struct Case {
    bool mix, help;
    size_t target;
  };
  for (const Case& c : {Case{true, true, 0}, Case{false, true, 1}, Case{false, false, 2}}) {
    album.mixWindow.visible = c.mix ? 1 : 0;
    album.helpWindow.visible = c.help ? 1 : 0;
    // Only the expected window's caption lies under the press, whose caption starts a drag.
    for (size_t i = 0; i < 3; ++i) {
      windows[i]->x = i == c.target ? 0 : 500;
      windows[i]->y = 0;
      windows[i]->width = 100;
      windows[i]->captionHeight = 20;
    }
    GUIDialogDragging = 0;
    clicks.SeanceAlbumMouseDown(WM_LBUTTONDOWN, 0, static_cast<uint32_t>(MakeLParam(10, 10)));
    EXPECT_EQ(GUIDialogDragging, 1) << c.mix << c.help;
  }
  GUIDialogDragging = 0;
  for (size_t i = 0; i < 3; ++i) {
    windows[i]->x = kept[i][0];
    windows[i]->width = kept[i][1];
    windows[i]->captionHeight = static_cast<int16_t>(kept[i][2]);
  }
  album.mixWindow.visible = album.helpWindow.visible = 0;
}

// Clicks stop on the event's battle maps (themes 10 and 15, stages 21 to 28) while its state
// is 2, and only there.
TEST(FactionZoneClicksTest, TheEventsBattleMapsInStateTwoBlockClicks) {
  ResetFeaturesState();
  test::MapLocationPortFake map;
  StageClickAdapter clicks;
  const struct {
    int32_t theme, stage, state;
    bool blocks;
  } cases[] = {{10, 21, 2, true},  {15, 28, 2, true},  {10, 21, 1, false}, {10, 21, 3, false},
               {10, 20, 2, false}, {15, 29, 2, false}, {11, 25, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " state " << c.state);
    map.theme = c.theme;
    map.stage = c.stage;
    GetFeaturesState().FactionZone.State = c.state;
    EXPECT_EQ(clicks.FactionZoneBlocksClicks(), c.blocks);
  }
  ResetFeaturesState();
}

// The release's whisper preset reaches the chat window's one filter answer unchanged.
TEST(StageClickChatFilterTest, ThePresetGoesToTheStagesGuiDispatch) {
  test::GuiDispatchPortFake dispatch;
  StageClickAdapter().ApplyChatTabFilter(7, 7, -1);
  EXPECT_EQ(dispatch.calls, (std::vector<std::string>{"filter 77-1"}));
}

}  // namespace
}  // namespace vaelmoor
