// The character window's two page tabs: choosing a page, opening and closing the side panel
// with a second click on the chosen tab, and the stage's slide that lays the page out.
#include "features/link_buff/link_buff_tabs_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "../features_test_fixture.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "gui/character_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage_buff_bars_data.h"
#include "support/musa_state_port_fake.h"
#include "support/sized_sprite.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBackground = 300;

class LinkBuffTabsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    g_CharSidePanel = CharSidePanel{};
    state_.player = &player_;
    jSprite& background = GlobalSpriteTable()[244];
    std::unique_ptr<jSprite> sized = test::FramesOfSize({{kBackground, 400}});
    background.frameCount = sized->frameCount;
    background.frames = std::move(sized->frames);
    background.imagesLoaded = 1;
    BuildCharacterDialog();
    ASSERT_EQ(FindDialog(kCharacterDialogId), &CharacterDialog());
    ASSERT_EQ(Window().width, kBackground);
    // The window as a new session leaves it: the panel closed, the basic page chosen.
    ResetSoulFormLayout();
  }
  void TearDown() override {
    CGUIDialog& d = Window();
    GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&d));
    d.RemoveAllControls();
    GlobalSpriteTable()[244].Clear();
    g_CharSidePanel = CharSidePanel{};
    FeaturesTest::TearDown();
  }
  static CGUIDialog& Window() { return CharacterDialog(); }
  static bool Shown(uint32_t id) {
    const CGUIControl* c = Window().GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  static bool Checked(uint32_t id) { return Window().GetRadioButton(id)->checked != 0; }
  // A press as the toolkit reports it: the radio checks itself, then its change event runs.
  static void Click(uint32_t id) {
    CGUIRadioButton* tab = Window().GetRadioButton(id);
    tab->SetChecked(1, 1, 0);
    OnGUIEvent(kGuiEventRadioChanged, id, tab);
  }
  // The stage's frames until the slide ends (at most 100).
  static int32_t Slide() {
    int32_t frames = 0;
    while (g_CharSidePanel.sliding != 0 && frames < 100) {
      SlideSoulPage();
      ++frames;
    }
    return frames;
  }

  test::MusaStatePortFake state_;
  jObject_MyPlayer player_;
};

TEST_F(LinkBuffTabsTest, TheLinkPageIsChosenFirstAndASecondClickSlidesThePanelOpen) {
  Click(kCharacterRarodaLinkPageTab);
  EXPECT_EQ(g_CharSidePanel.linkPage, 1);
  EXPECT_TRUE(Checked(kCharacterRarodaLinkPageTab));
  EXPECT_FALSE(Checked(kCharacterInfoPageTab));
  EXPECT_EQ(g_CharSidePanel.sliding, 0) << "the first click only chooses the page";
  EXPECT_EQ(Window().width, kBackground);
  for (uint32_t id = kCharacterFirstLinkValueText; id <= kCharacterRarodaLinkBuffButton; ++id)
    EXPECT_FALSE(Shown(id)) << "panel closed: " << id;

  Click(kCharacterRarodaLinkPageTab);
  EXPECT_EQ(g_CharSidePanel.sliding, 1);
  EXPECT_EQ(Window().width, kBackground + 92);
  EXPECT_GT(Slide(), 1);
  EXPECT_EQ(g_CharSidePanel.open, 1);
  // From 90 to 20 pixels left of the edge, five at a time; the page tabs 90 to the tab's right.
  EXPECT_EQ(Window().GetControlById(kCharacterPanelTab)->x, kBackground - 20);
  EXPECT_EQ(Window().GetControlById(kCharacterInfoPageTab)->x, kBackground + 70);
  EXPECT_EQ(Window().GetControlById(kCharacterRarodaLinkPageTab)->x, kBackground + 70);
  for (uint32_t id : {10058u, 10059u, 10060u, 10061u, 10062u, 10063u})
    EXPECT_TRUE(Shown(id)) << "the open link page: " << id;
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterFifthSoulBonusText; ++id)
    EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(LinkBuffTabsTest, TheBasicTabLeavesTheLinkPageAndThenClosesThePanel) {
  Click(kCharacterRarodaLinkPageTab);
  Click(kCharacterRarodaLinkPageTab);
  Slide();
  ASSERT_EQ(g_CharSidePanel.open, 1);

  Click(kCharacterInfoPageTab);
  EXPECT_EQ(g_CharSidePanel.linkPage, 0);
  EXPECT_TRUE(Checked(kCharacterInfoPageTab));
  EXPECT_FALSE(Checked(kCharacterRarodaLinkPageTab));
  EXPECT_EQ(g_CharSidePanel.sliding, 0);
  for (uint32_t id = kCharacterFirstLinkValueText; id <= kCharacterRarodaLinkBuffButton; ++id)
    EXPECT_FALSE(Shown(id)) << id;
  for (uint32_t id : {10032u, 10033u, 10034u, 10035u, 10036u, 10038u, 10040u})
    EXPECT_TRUE(Shown(id)) << "the soul-warrior page: " << id;

  Click(kCharacterInfoPageTab);
  EXPECT_EQ(g_CharSidePanel.sliding, 1);
  EXPECT_EQ(Window().width, kBackground + 24);
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterFifthSoulBonusText; ++id)
    EXPECT_FALSE(Shown(id)) << "closing: " << id;
  EXPECT_FALSE(Shown(kCharacterSoulPageHoverArea));
  EXPECT_FALSE(Shown(kCharacterSoulPointBar)) << "no soul flag";
  Slide();
  EXPECT_EQ(g_CharSidePanel.open, 0);
  EXPECT_EQ(Window().GetControlById(kCharacterPanelTab)->x, kBackground - 90);
  EXPECT_EQ(Window().GetControlById(kCharacterInfoPageTab)->x, kBackground);
}

// In soul form the tabs still choose their page, but a second click leaves the layout alone.
TEST_F(LinkBuffTabsTest, SoulFormKeepsThePanelAsItIs) {
  g_pMyStage->BuffBarsData().OwnSoulFormActive = 1;
  for (uint32_t tab : {kCharacterRarodaLinkPageTab, kCharacterInfoPageTab}) {
    Click(tab);
    Click(tab);
    EXPECT_EQ(g_CharSidePanel.sliding, 0) << tab;
    EXPECT_EQ(Window().width, kBackground) << tab;
  }
  EXPECT_EQ(g_CharSidePanel.linkPage, 0);
  EXPECT_TRUE(Checked(kCharacterInfoPageTab));
}

// Closing from the basic page shows the soul-point bar while the player's soul flag is set,
// though the stage's soul form is not.
TEST_F(LinkBuffTabsTest, ClosingTheBasicPageShowsTheSoulBarForTheSoulFlag) {
  Click(kCharacterInfoPageTab);
  Slide();
  ASSERT_EQ(g_CharSidePanel.open, 1);
  player_.m_soulForm = 1;
  Click(kCharacterInfoPageTab);
  EXPECT_TRUE(Shown(kCharacterSoulPointBar));
  EXPECT_EQ(Window().width, kBackground + 24);
}

// A page chosen while the panel still slides open is laid out when the slide ends.
TEST_F(LinkBuffTabsTest, APageChosenDuringTheSlideIsLaidOutAtItsEnd) {
  Click(kCharacterInfoPageTab);
  ASSERT_EQ(g_CharSidePanel.sliding, 1);
  SlideSoulPage();
  Click(kCharacterRarodaLinkPageTab);
  EXPECT_FALSE(Shown(kCharacterFirstLinkValueText)) << "still closed";
  Slide();
  for (uint32_t id : {10058u, 10059u, 10060u, 10061u, 10062u, 10063u}) EXPECT_TRUE(Shown(id)) << id;
}

}  // namespace
}  // namespace vaelmoor
