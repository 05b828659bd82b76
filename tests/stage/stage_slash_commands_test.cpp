#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_routes_data.h"
#include "stage/slash_command_port.h"
#include "stage/stage_wiring.h"
#include "stage_link_fixture.h"
#include "state/my_info_state.h"
#include "state/slash_stage_port.h"
#include "state/state_sends.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"
#include "support/system_report_port_fake.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// The stage's answers to the chat commands, through the ports its installer sets.
class StageSlashCommandsTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    InstallStage();
  }
  void TearDown() override {
    SetSlashCommandPort(nullptr);
    SetSlashStagePort(nullptr);
    StageLinkTest::TearDown();
  }
};

TEST_F(StageSlashCommandsTest, SlashLinesReachTheOwnStateAndChangeTheStage) {
  StringTableFixture texts({1015459}, {{1015907, "/p"}, {1015912, "/w"}});
  GetSlashCommandPort().ProcessSlashCommand(u"/xc");
  EXPECT_EQ(stage_->Frame().EscapeWaitActive, 1) << "the escape starts";
  EXPECT_EQ(stage_->Frame().EscapeWaitTimer, 200);
  GetSlashCommandPort().ProcessSlashCommand(u"/w Bob");
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Bob");
  GetSlashStagePort().SetChatSendChannel(2);
  EXPECT_EQ(stage_->Chat().ChatTab, 2);
}

// A game master's lines: the client's own commands end there, every other "//" line goes to the
// field server as text command 16, cut so its NUL stays in the field.
TEST_F(StageSlashCommandsTest, GameMasterLinesRunOrAreForwarded) {
  GetSlashCommandPort().ProcessGmCommand(u"//effecthide");
  EXPECT_EQ(stage_->Combat().EffectsHidden, 1);
  GetSlashCommandPort().ProcessGmCommand(u"//EFFECTHIDE");
  EXPECT_EQ(stage_->Combat().EffectsHidden, 1) << "the toggles are case-sensitive";
  GetSlashCommandPort().ProcessGmCommand(u"//apr");
  GetSlashCommandPort().ProcessGmCommand(u"//warp " + std::u16string(80, u'x'));
  const auto sent = Sent();
  std::vector<uint16_t> ids;
  for (const auto& m : sent) ids.push_back(GetLe16(m.data() + 2));
  ASSERT_EQ(ids, (std::vector<uint16_t>{16, 470, 16}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "//EFFECTHIDE");
  ASSERT_EQ(sent[2].size(), 72u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[2].data() + 12)).size(), 59u);
}

// The room chat's "/" lines are the war commands: the invitation goes to the messenger with its
// name, another word sends nothing.
TEST_F(StageSlashCommandsTest, RoomLinesAreTheWarCommands) {
  StringTableFixture texts({}, {{1015916, "/war"}, {1015917, "/truce"}, {1015920, "/end"}});
  std::vector<std::vector<uint8_t>> sent;
  SetStateSendLog(&sent);
  GetSlashCommandPort().ProcessRoomSlashCommand(u"/war Fenmoor");
  GetSlashCommandPort().ProcessRoomSlashCommand(u"/wars Fenmoor");
  SetStateSendLog(nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3206);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), "Fenmoor");
}

std::vector<std::u16string> TopLines() {
  std::vector<std::u16string> out;
  for (const NoticeRecord& n : NoticeRecords(TopNoticeLines)) out.push_back(n.text);
  return out;
}

// The switches are found inside the first word and say their new state on the top lines; a
// switch ends the line there, so nothing is forwarded.
TEST_F(StageSlashCommandsTest, GameMasterSwitchesFlipAndSayTheirState) {
  TopNoticeLines.count = 0;
  MyStageCombat& c = stage_->Combat();
  SlashCommandPort& gm = GetSlashCommandPort();
  gm.ProcessGmCommand(u"//wpsuc");
  EXPECT_EQ(TopLines(), std::vector<std::u16string>{u"WeaponPropertySuccess - On"});
  TopNoticeLines.count = 0;
  gm.ProcessGmCommand(u"//psucall");
  EXPECT_EQ(c.WeaponPropertySuccess, 1);
  EXPECT_EQ(c.ArmorPropertySuccess, 1);
  gm.ProcessGmCommand(u"//psucall");
  EXPECT_EQ(c.WeaponPropertySuccess, 0);
  gm.ProcessGmCommand(u"//udpsendtcpx");
  EXPECT_EQ(ArenaRelayMode, 1);
  gm.ProcessGmCommand(u"//udpcheck");
  EXPECT_EQ(ArenaRelayMode, 1) << "the check only says";
  PvpRelayMode = 0;
  gm.ProcessGmCommand(u"//syncon");
  gm.ProcessGmCommand(u"//syncoff");
  gm.ProcessGmCommand(u"//effecthide");
  EXPECT_EQ(TopLines(), (std::vector<std::u16string>{
                            u"PropertySuccessAll - On", u"PropertySuccessAll - Off",
                            u"UDP Packet Send TCP -  On", u"UDP Packet Send TCP -  On",
                            u"//syncoff", u"\uC774\uD399\uD2B8\uB97C \uAC00\uB9AC\uAE30 On"}));
  EXPECT_TRUE(Sent().empty());
  ArenaRelayMode = 0;
}

// The route command sets the target map and NPC and goes on to the server, as do the skill-use
// switch and the report; theme -1 drops the target.
TEST_F(StageSlashCommandsTest, TheGoOnCommandsAlsoReachTheServer) {
  SystemReportPortFake report;
  MyStageRoutesData& routes = stage_->RoutesData();
  SlashCommandPort& gm = GetSlashCommandPort();
  gm.ProcessGmCommand(u"//\uC5B4\uB514 5 3 9 Merchant");
  EXPECT_EQ(routes.NpcTargetTheme, 5);
  EXPECT_EQ(routes.NpcTargetStage, 3);
  EXPECT_EQ(routes.NpcTargetName, u"Merchant");
  EXPECT_EQ(routes.NpcTargetActive, 1);
  gm.ProcessGmCommand(u"//\uC5B4\uB514 7");
  EXPECT_EQ(routes.NpcTargetTheme, 7);
  EXPECT_EQ(routes.NpcTargetStage, 3) << "what the line lacks stays";
  gm.ProcessGmCommand(u"//\uC5B4\uB514 -1");
  EXPECT_EQ(routes.NpcTargetActive, 0);
  gm.ProcessGmCommand(u"//dmpsend");
  EXPECT_EQ(report.reports, 1);
  const int saved = TestServerMode;
  TestServerMode = 0;
  gm.ProcessGmCommand(u"//\uC2A4\uD0AC\uC720\uC988");
  EXPECT_EQ(stage_->Combat().SkillUseSend, 1) << "only on the test server";
  TestServerMode = 1;
  gm.ProcessGmCommand(u"//\uC2A4\uD0AC\uC720\uC988");
  EXPECT_EQ(stage_->Combat().SkillUseSend, 0);
  TestServerMode = saved;
  EXPECT_EQ(Sent().size(), 6u) << "every one of them is forwarded";
}

// A line whose third character is "1" names the world map's selected entry instead.
TEST_F(StageSlashCommandsTest, AOneLineGoesToTheSelectedWorldMapEntry) {
  WorldMapPortFake maps;
  maps.records.push_back(MapRecord(u"Port", 12, 4));
  SlashCommandPort& gm = GetSlashCommandPort();
  gm.ProcessGmCommand(u"//1go");
  maps.selected = &maps.records[0];
  gm.ProcessGmCommand(u"//1go");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  auto text = [&sent](size_t i) {
    return std::string(reinterpret_cast<const char*>(sent[i].data() + 12));
  };
  EXPECT_EQ(text(0), "//1go");
  EXPECT_EQ(text(1), "//gogo 12 4");
}

}  // namespace
}  // namespace vaelmoor::test
