#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_frame.h"
#include "stage/slash_command_port.h"
#include "stage/stage_wiring.h"
#include "stage_link_fixture.h"
#include "state/slash_stage_port.h"
#include "support/string_table_fixture.h"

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

}  // namespace
}  // namespace vaelmoor::test
