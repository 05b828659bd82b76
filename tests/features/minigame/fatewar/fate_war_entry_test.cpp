#include <gtest/gtest.h>

#include <array>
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
#include "stage/stage_state.h"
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
  }
  void TearDown() override {
    Dialog().RemoveAllControls();
    Dialog().visible = 0;
    GetMyCharSelect().SetChannelIndex(-1);
    SetRealmWarPort(nullptr);
    FeaturesTest::TearDown();
  }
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

}  // namespace
}  // namespace vaelmoor
