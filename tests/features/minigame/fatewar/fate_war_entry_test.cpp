#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "features/features_wiring.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

class FateWarEntryTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    GetMyCharSelect().SetChannelIndex(5);
    CGUIDialog& d = Dialog();
    d.width = 300;
    d.height = 200;
    for (const uint32_t id : {70636u, 70637u, 70638u})
      ASSERT_TRUE(d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr));
    for (const uint32_t id : {70639u, 70640u, 70641u})
      ASSERT_TRUE(d.AddButton(id, 0, 0, nullptr, 0, 1, nullptr));
    ASSERT_NE(g_pProject->GetMyPlayer(), nullptr);
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    Dialog().RemoveAllControls();
    Dialog().visible = 0;
    GetMyCharSelect().SetChannelIndex(-1);
    SetRealmWarPort(nullptr);
    SetStageFrameEventPort(nullptr);
    FeaturesTest::TearDown();
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();

  static CGUIDialog& Dialog() { return GetWarResultPanicDialogs().FactionWarJoinDialog; }
  static uint32_t PictureOf(uint32_t id) { return Dialog().GetStatic(id)->frameIndex; }
  static bool ShownOf(uint32_t id) { return Dialog().GetControlById(id)->visible != 0; }
  static FateWarStatus& War() { return GetFateWarStatus(); }
  static void Player(uint8_t faction, int8_t side) {
    g_pProject->GetMyPlayer()->m_nFaction = faction;
    g_pProject->GetMyPlayer()->m_sideByte = side;
  }
};

TEST_F(FateWarEntryTest, TheFactionAndSidePickThePictureAndTheChannelTheButton) {
  struct Case {
    uint8_t faction;
    int8_t side;
    int32_t channel;
    uint32_t picture;
  };
  const Case cases[] = {{0, 1, 5, 0}, {1, 0, 5, 2}, {2, 0, 3, 4}, {2, 1, 5, 5}};
  War().SetState(3);
  for (const Case& c : cases) {
    Player(c.faction, c.side);
    GetMyCharSelect().SetChannelIndex(c.channel);
    War().OpenEntryDialog();
    EXPECT_EQ(PictureOf(70636), c.picture) << int{c.faction};
    EXPECT_EQ(PictureOf(70637), 0u);
    EXPECT_EQ(ShownOf(70640), c.channel == 5);
    EXPECT_EQ(ShownOf(70639), c.channel != 5);
    EXPECT_TRUE(ShownOf(70638));
    EXPECT_EQ(Dialog().visible, 1);
  }
  // Faction 2 with another side byte keeps the picture it had.
  Player(2, -1);
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(70636), 5u);
}

TEST_F(FateWarEntryTest, ABandFullOfEntrantsShowsTheClosedPicturesAndOnlyTheCloseButton) {
  Player(1, 0);
  War().SetState(3);
  War().bandFull = true;
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(70636), 3u);
  EXPECT_EQ(PictureOf(70637), 1u);
  EXPECT_FALSE(ShownOf(70638));
  EXPECT_FALSE(ShownOf(70639));
  EXPECT_FALSE(ShownOf(70640));
  EXPECT_TRUE(ShownOf(70641));
  EXPECT_EQ(Dialog().GetControlById(70641)->y, 200 - 35);

  // The running war on the war channel closes it too, keeping the buttons.
  War().bandFull = false;
  War().SetState(1);
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(70637), 1u);
  EXPECT_FALSE(ShownOf(70638));
  EXPECT_TRUE(ShownOf(70640));
}

TEST_F(FateWarEntryTest, AnnouncementsRefreshOnlyAShownDialog) {
  Player(0, 0);
  War().SetState(12);
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 13);
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().GetAnnouncementNumber(), 3);
  EXPECT_EQ(Dialog().visible, 0);  // a hidden dialog stays hidden

  War().OpenEntryDialog();
  EXPECT_EQ(std::u16string(Dialog().GetStatic(70638)->text), u"3");
  PutLe32(m.data() + 12, 14);
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(std::u16string(Dialog().GetStatic(70638)->text), u"4");
  EXPECT_EQ(Dialog().visible, 1);
}

TEST_F(FateWarEntryTest, TheNoticesEndOpensTheDialogOnlyOnTheWarChannelInTheRunningWar) {
  Player(0, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().SetState(1);
  War().noticePhase = 3;
  GetMyCharSelect().SetChannelIndex(15);
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 0);
  GetMyCharSelect().SetChannelIndex(5);
  War().directionActive = true;
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 0);
  War().directionActive = false;
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 1);
}

TEST_F(FateWarEntryTest, TheWarsStartOpensTheDialogAfterTheDelayUnlessTheBandIsFull) {
  ASSERT_NE(g_pMyInfoState, nullptr);
  g_pMyInfoState->Character().level = 105;  // band 2
  Player(2, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 1);
  m[16] = 1;  // faction 2 fights for side 1
  struct Case {
    int32_t sideOneEntrants;
    bool opens;
  };
  for (const Case& c : {Case{24, true}, Case{25, false}}) {
    Dialog().visible = 0;
    War().bandCounts[1][2] = c.sideOneEntrants;
    OnFateWarState(m.data(), m.size());
    ASSERT_EQ(War().delayedEntryPending, 1);
    EXPECT_EQ(War().delayedEntryTimer, 120);
    for (int32_t i = 0; i < 119; ++i) GetStageFrameEventPort().UpdateFateWarStatus();
    EXPECT_EQ(Dialog().visible, 0);
    GetStageFrameEventPort().UpdateFateWarStatus();
    EXPECT_EQ(War().delayedEntryPending, 0);
    EXPECT_EQ(Dialog().visible, c.opens ? 1 : 0) << c.sideOneEntrants;
    if (c.opens) {
      EXPECT_EQ(PictureOf(70636), 5u);
      EXPECT_EQ(PictureOf(70637), 1u);  // the running war's closed form
    }
  }
  g_pMyInfoState->Character().level = 0;
}

TEST_F(FateWarEntryTest, TheEntryIconShowsTheFactionsOpenOrFullPictureOffTheWarMaps) {
  ASSERT_NE(g_pMyInfoState, nullptr);
  g_pMyInfoState->Character().level = 80;  // band 1
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().SetState(3);
  struct Case {
    uint8_t faction;
    int8_t side;
    int32_t sideZero, sideOne;
    int8_t frame;
    bool full;
  };
  const Case cases[] = {{0, 1, 24, 30, 0, false},  {0, 1, 25, 0, 2, true}, {1, 0, 30, 24, 1, false},
                        {1, 0, 0, 25, 3, true},    {2, 0, 25, 0, 5, true}, {2, 1, 25, 0, 4, false},
                        {2, -1, 25, 25, -1, false}};
  for (const Case& c : cases) {
    Player(c.faction, c.side);
    War().bandCounts[0][1] = c.sideZero;
    War().bandCounts[1][1] = c.sideOne;
    War().DrawOverlay();
    EXPECT_EQ(War().entryIconFrame, c.frame) << int{c.faction} << " " << int{c.side};
    EXPECT_EQ(War().bandFull, c.full) << int{c.faction} << " " << int{c.side};
  }
  g_pMyInfoState->Character().level = 30;  // no band
  Player(0, 0);
  War().DrawOverlay();
  EXPECT_EQ(War().entryIconFrame, -1);
  g_pMyInfoState->Character().level = 0;
}

}  // namespace
}  // namespace vaelmoor
