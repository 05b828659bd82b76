// The dialog layer's side of the messenger link: a failed connect and the server's close.
#include "ui/events/messenger_dispatch_adapter.h"

#include <gtest/gtest.h>

#include <string>

#include "field/field_state.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "stage/stage_state.h"
#include "support/guild_war_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class MessengerLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    ResetStageState();
    MainNoticeLines = CNoticeLines{};
    InstallUi();
    SetGuildWarPort(&display_);
  }
  void TearDown() override {
    SetGuildWarPort(nullptr);
    SetMessengerPort(nullptr);
    GetMessengerServer().guildWarRequestPending = 0;
    MainNoticeLines = CNoticeLines{};
    ResetStageState();
    ResetUiState();
    ResetGuiState();
  }

  test::GuildWarPortFake display_;
  test::StringTableFixture strings_{{1061077}, {}};
};

// The notice only while a war runs (phase 2); the flags and the display are reset whatever the
// phase was.
TEST_F(MessengerLinkTest, TheServersCloseEndsTheGuildWarAndSaysSoOnlyDuringOne) {
  const struct {
    int32_t phase;
    bool notice;
  } cases[] = {{2, true}, {0, false}, {1, false}, {3, false}};
  int resets = 0;
  for (const auto& c : cases) {
    MainNoticeLines = CNoticeLines{};
    GetStageState().GuildWarPhase = c.phase;
    GetMessengerServer().guildWarRequestPending = 1;
    GetMessengerPort().LinkClosed();
    EXPECT_EQ(GetStageState().GuildWarPhase, 0) << c.phase;
    EXPECT_EQ(GetMessengerServer().guildWarRequestPending, 0) << c.phase;
    EXPECT_EQ(display_.display_resets, ++resets) << c.phase;
    ASSERT_EQ(MainNoticeLines.count, c.notice ? 1 : 0) << c.phase;
    if (c.notice) {
      EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1061077");
      EXPECT_EQ(MainNoticeLines.red[0], 255);
      EXPECT_EQ(MainNoticeLines.green[0], 0);
      EXPECT_EQ(MainNoticeLines.blue[0], 0);
      EXPECT_EQ(MainNoticeLines.life[0], 5000);
    }
  }
  // The own guild's war, which the war board's start set, ends with the link too.
  for (int32_t war : {2, 1}) {
    MainNoticeLines = CNoticeLines{};
    GuildWarState = war;
    GetMessengerPort().LinkClosed();
    EXPECT_EQ(GuildWarState, 0) << war;
    EXPECT_EQ(MainNoticeLines.count, war == 2 ? 1 : 0) << war;
  }
}

TEST_F(MessengerLinkTest, AFailedConnectHidesTheGuildMessengerWindow) {
  CGUIDialog& window = GetGuildDialogs().GuildMessengerDialog;
  window.visible = 1;
  GetMessengerPort().ConnectFailed();
  EXPECT_EQ(window.visible, 0);
  GetMessengerPort().ConnectFailed();  // already hidden: stays so
  EXPECT_EQ(window.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
