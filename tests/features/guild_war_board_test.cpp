// The messenger's war messages reach the guild war board, except on theme 103.
#include "features/guild_war/guild_war_board.h"

#include <gtest/gtest.h>

#include "features/features_test_fixture.h"
#include "features/guild_war/guild_war_ui.h"
#include "features/guild_war/guild_war_wiring.h"
#include "net/guild_war_port.h"
#include "stage/stage_state.h"

namespace vaelmoor::test {
namespace {

using GuildWarBoardTest = FeaturesTest;

TEST_F(GuildWarBoardTest, NamesAndScoresReachTheBoard) {
  GuildWarBoard board;
  board.SetNames(u"Ravens", u"Owls");
  board.SetScores(3, 120000);
  const GuildWarUI& ui = GetGuildWarUI();
  EXPECT_EQ(std::u16string(ui.Name1.data()), u"Ravens");
  EXPECT_EQ(std::u16string(ui.Name2.data()), u"Owls");
  EXPECT_EQ(ui.Score1, 3);
  EXPECT_EQ(ui.Score2, 120000);  // the draw holds it to the board's five places
  EXPECT_EQ(ui.Flash1, 40);
}

TEST_F(GuildWarBoardTest, OnlyTheme103IgnoresTheWarMessages) {
  GuildWarBoard board;
  for (const int32_t theme : {0, 102, 103, 104}) {
    GetStageState().CurrentTheme = theme;
    EXPECT_EQ(board.WarMessagesIgnoredHere(), theme == 103) << theme;
  }
}

// The messenger link's close reaches the board through the installed display port.
TEST_F(GuildWarBoardTest, TheInstalledDisplayResetsTheBoard) {
  InstallGuildWar();
  GuildWarBoard board;
  board.SetNames(u"Ravens", u"Owls");
  board.SetScores(3, 7);
  board.AnnounceEnd(u"Owls");
  GetGuildWarUI().SetShown(1);
  ASSERT_FALSE(GetGuildWarUI().Queue.empty());
  GetGuildWarPort().ResetGuildWarDisplay();
  SetGuildWarPort(nullptr);
  const GuildWarUI& ui = GetGuildWarUI();
  EXPECT_EQ(ui.Shown, 0);
  EXPECT_TRUE(ui.Queue.empty());
  EXPECT_EQ(ui.Score1, 0);
  EXPECT_EQ(ui.Score2, 0);
  EXPECT_EQ(std::u16string(ui.Name1.data()), u"");
}

}  // namespace
}  // namespace vaelmoor::test
