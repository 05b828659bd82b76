// Message 790: the return to character selection, its refusals, the web-window detour and the
// success reply with the cancel message of a busy stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/client_log.h"
#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "field/trade_port.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "support/client_log_lines.h"
#include "support/return_to_select_port_fake.h"
#include "support/trade_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Delivers message 790 through the stage messages port and reads the result from a port fake that
// records the calls in order and keeps the replies. The handler first ends running feature states,
// then checks for reasons to refuse, then closes an open web window; when none of these stops it,
// it hands on the reply and resets further state. The tests take these steps one by one. The guild
// and castle war records and the letter bell pointer are global, so tests that change them have to
// restore what the next one relies on.
class ReturnToSelectTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ClearRecentSystemMessages();
  }
  // The message is a bare 12-byte head with its type at offset 2 and its length at offset 4; there
  // is no payload. The type is also passed as an argument, which is how the port is told which
  // message it gets.
  void Deliver790() {
    std::vector<uint8_t> m(12, 0);
    PutLe16(m.data(), 0x0105);
    PutLe16(m.data() + 2, 790);
    PutLe16(m.data() + 4, 12);
    GetStageMessagesPort().OnStageMessage(790, m.data(), m.size());
  }
  // How often the client log holds `line` (a test resets the log first).
  static size_t LogCount(const std::u16string& line) {
    size_t n = 0;
    for (const std::u16string& l : ClientLogMessages()) n += l == line ? 1 : 0;
    return n;
  }
  StringTableFixture texts_{{1032016, 1030034, 1064024, 1061010}};
  ReturnToSelectPortFake port_;
};

TEST_F(ReturnToSelectTest, EachRefusalShowsItsBoxAndHandsNothingOn) {
  struct Case {
    const char* what;
    int32_t count;
    bool pair;
    int32_t theme, grade, mode;
    const char16_t* text;
    int32_t kind;
  } cases[] = {
      {"timed quest", 1, false, 1, -1, 0, u"T1032016", 16020},
      {"pair record", 0, true, 1, -1, 0, u"T1030034", kPlainNoticeKind},
      {"instance map", 0, false, 1500, -1, 0, u"T1064024", kPlainNoticeKind},
      {"guild leader in a special mode", 0, false, 1, 10, 2, u"T1061010", 37602},
      {"guild grade 9 in mode 1", 0, false, 1, 9, 1, u"T1061010", 37602},
  };
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    port_.calls.clear();
    // The case's five inputs are written on each turn, so a refusal cannot be left over from the
    // row before.
    port_.timed_quest_count = c.count;
    port_.pair_set = c.pair;
    GetStageState().CurrentTheme = c.theme;
    MyGuildInfo.grade = c.grade;
    GetStageState().PlayerMode = c.mode;
    Deliver790();
    const auto shown = RecentSystemMessages();
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0].text, c.text) << c.what;
    EXPECT_EQ(shown[0].kind, c.kind) << c.what;
    EXPECT_TRUE(port_.replies.empty()) << c.what;
    EXPECT_EQ(stage_->WindowsData().ReturningToSelect, 0) << c.what;
    // "boss raid" belongs to the resets that follow the reply, so its absence shows that a refusal
    // ends before them.
    EXPECT_EQ(std::count(port_.calls.begin(), port_.calls.end(), "boss raid"), 0) << c.what;
  }
  // The guild record is global and goes back to its default, or the last row's grade would reach
  // later tests.
  MyGuildInfo = MyGuildInfoRecord{};
}

// A grade or a mode alone does not refuse: the return goes on.
TEST_F(ReturnToSelectTest, TheGuildCheckNeedsBothTheGradeAndTheMode) {
  // Together with the refused row of grade 9 in mode 1, these pairs mark the limits: grade 10
  // passes in mode 0, and grade 8 passes in mode 2.
  for (auto [grade, mode] : {std::pair{10, 0}, std::pair{8, 2}, std::pair{-1, 1}}) {
    MyGuildInfo.grade = grade;
    GetStageState().PlayerMode = mode;
    port_.replies.clear();
    Deliver790();
    EXPECT_EQ(port_.replies.size(), 1u) << grade << " " << mode;
  }
  MyGuildInfo = MyGuildInfoRecord{};
}

// The events end before the refusals are read; the resets follow the handed-on reply.
TEST_F(ReturnToSelectTest, TheFeatureStatesEndBeforeTheChecksAndResetAfterTheReply) {
  port_.fate_war_state = 3;
  Deliver790();
  // The order matters: the entries before "reply" are ended first, and the three after it are
  // reset once the reply has been handed on.
  const std::vector<std::string> done = {"fate war", "whisper",   "capture", "faction zone",
                                         "reply",    "boss raid", "couple",  "runtime quest"};
  EXPECT_EQ(port_.calls, done);

  port_.calls.clear();
  // The first return left the fate war at 0, so the second run doesn't end it again. "faction
  // zone" is missing too, which places it after the refusal checks.
  port_.timed_quest_count = 1;
  MessengerWarState.state = 4;
  Deliver790();
  const std::vector<std::string> refused = {"whisper", "capture"};
  EXPECT_EQ(port_.calls, refused) << "a fate war at 0 is left alone; a refusal resets nothing";
  EXPECT_EQ(MessengerWarState.state, 4) << "a refused return keeps the castle war's phase";
  port_.timed_quest_count = 0;
  Deliver790();
  EXPECT_EQ(MessengerWarState.state, 0) << "the next character waits for the server's phase";
}

// A kite the own player still flies comes down before the web-window check.
TEST_F(ReturnToSelectTest, TheOwnKiteIsResetEvenWhenTheWebWindowDelaysTheReturn) {
  stage_->WindowsData().WebWindow = 3;
  stage_->LocalPlayer->m_effectRecord.shown = 1;
  // A second field is set besides the shown flag, to see that the record is reset and not merely
  // hidden.
  stage_->LocalPlayer->m_effectRecord.dragX = 40;
  Deliver790();
  EXPECT_TRUE(port_.replies.empty());
  EXPECT_EQ(stage_->LocalPlayer->m_effectRecord.shown, 0);
  EXPECT_EQ(stage_->LocalPlayer->m_effectRecord.dragX, 0);
}

TEST_F(ReturnToSelectTest, AnOpenWebWindowClosesFirstAndTheSecondMessageReturns) {
  // The nonzero web window uses up the first message: it is closed and no reply goes out. The
  // server's next 790 then finds it at 0 and completes the return.
  stage_->WindowsData().WebWindow = 5;
  stage_->WindowsData().RunTimeRequestCount = 2;
  stage_->WindowsData().RunTimeRequestId = 9;
  Deliver790();
  EXPECT_EQ(stage_->WindowsData().WebWindow, 0u);
  EXPECT_TRUE(port_.replies.empty());
  EXPECT_EQ(stage_->WindowsData().RunTimeRequestCount, 0) << "the run-time request is dropped";
  EXPECT_EQ(stage_->WindowsData().RunTimeRequestId, -1);

  // The log starts afresh after the first message, so the one line counted belongs to the second.
  // The count is taken before the log is disabled.
  ASSERT_TRUE(g_ClientLog.Reset());
  Deliver790();
  const size_t logged = LogCount(u"Go to Character Select");
  g_ClientLog.Disable();
  ASSERT_EQ(port_.replies.size(), 1u);
  // Little-endian words: 0x0105, type 201, length 16, then 0x01DE, which is the sum of the three
  // before it (261 + 201 + 16 = 478). Four zero bytes follow, and the payload is the value 1.
  const std::vector<uint8_t> reply = {0x05, 0x01, 0xC9, 0x00, 0x10, 0x00, 0xDE, 0x01,
                                      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  EXPECT_EQ(port_.replies[0], reply);
  EXPECT_EQ(logged, 1u);
  EXPECT_EQ(stage_->WindowsData().ReturningToSelect, 1);
  EXPECT_EQ(stage_->WindowsData().ReturnPendingA, 1);
  EXPECT_TRUE(Sent().empty()) << "a stage that is not busy sends nothing";
}

TEST_F(ReturnToSelectTest, ABusyStageCancelsWithMessage150BeforeReturning) {
  stage_->BusyCounter = 1;
  TradePortFake trade;
  trade.partner = 6;
  SetTradePort(&trade);
  // Read before the delivery, because the cancel message carries the serial as it stood before
  // sending.
  const uint32_t serial = SendSerial.load();
  Deliver790();
  // The fake is a local, so the port is detached before its scope ends.
  SetTradePort(nullptr);
  EXPECT_EQ(trade.partner, -1) << "the exchange window forgets its partner";
  EXPECT_EQ(trade.sprite_releases, 1) << "the exchange preview goes";
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 12u);
  // Just the first 8 bytes are compared as constants, since the last four hold the serial. The
  // fourth word again sums the first three: 261 + 150 + 12 = 423, or 0x01A7.
  const std::vector<uint8_t> head(sent[0].begin(), sent[0].begin() + 8);
  EXPECT_EQ(head, (std::vector<uint8_t>{0x05, 0x01, 0x96, 0x00, 0x0C, 0x00, 0xA7, 0x01}));
  EXPECT_EQ(GetLe32(sent[0].data() + 8), serial);
  EXPECT_EQ(port_.replies.size(), 1u);
}

// The return stops a waiting letter bell, so the next character does not find it.
TEST_F(ReturnToSelectTest, TheReturnStopsAndHidesTheLetterBell) {
  ASSERT_NE(g_pProject, nullptr);
  jObject bell;
  // The project holds a bare pointer to this local bell, so it is set back to null at the end of
  // the test. The bell is started first, so the zeros below come from the return.
  g_pProject->BellLetter = &bell;
  StartLetterBell(&bell);
  Deliver790();
  EXPECT_EQ(port_.replies.size(), 1u);
  EXPECT_EQ(bell.active, 0);
  EXPECT_EQ(bell.IsVisible(), 0);
  g_pProject->BellLetter = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
