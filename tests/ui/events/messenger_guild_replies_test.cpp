// The answers to the guild requests' questions and the messenger's target question.
#include "ui/events/messenger_guild_replies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_war.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/mini_game_dialogs.h"

namespace vaelmoor {
namespace {

// Clicks the guild and messenger replies of the system message box and checks the request each one
// sends over the messenger link. ClickReply shows the box and presses the button, and Requests
// returns what was sent. The names that go into the requests come from the messenger window state
// and the messenger server, so a test fills those before it clicks. The derived fixture adds a
// player and the ways of being busy that turn a war challenge away or change its answer.
class MessengerGuildRepliesTest : public test::MessengerCaseTest {
 protected:
  static void ClickReply(uint32_t id) {
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, id);
  }
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    // Reads up to the first zero byte, so the name must be zero-terminated inside the message.
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }
};

TEST_F(MessengerGuildRepliesTest, EachReplyClosesItsBoxAndSendsItsRequestWithTheKeptName) {
  struct Case {
    uint32_t reply;
    uint16_t request;
    size_t size;
    size_t name_at;    // 0: no name
    size_t answer_at;  // 0: no answer word
    uint32_t answer;
  };
  // Offset 0 can stand for "none" because bytes 0 and 1 always hold the request id. For example,
  // 37593 sends 28 bytes of request 3401, with answer word 1 at byte 4 and the name at byte 8.
  const Case cases[] = {{37586, 3160, 22, 2, 0, 0}, {37590, 3402, 2, 0, 0, 0},
                        {37593, 3401, 28, 8, 4, 1}, {37595, 3403, 8, 0, 4, 0},
                        {37596, 3403, 8, 0, 4, 1},  {37638, 3130, 24, 2, 0, 0},
                        {37685, 3516, 2, 0, 0, 0},  {37688, 3518, 2, 0, 0, 0}};
  for (const Case& c : cases) {
    // Guild name and messenger target differ on purpose, so a reply that takes its name from the
    // wrong place fails: only 37638 may send Ada.
    GetMessengerWindowState().PendingGuildRequestName = u"Ravens";
    GetMessengerServer().warRequesterName = u"Ravens";  // the challenger 3401 answers
    GetMessengerWindowState().KeptMessengerTarget = u"Ada";
    ClickReply(c.reply);
    EXPECT_EQ(SystemMessageDialog.visible, 0) << c.reply;
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << c.reply;
    EXPECT_EQ(GetLe16(sent[0].data()), c.request) << c.reply;
    ASSERT_EQ(sent[0].size(), c.size) << c.reply;
    if (c.name_at != 0) {
      EXPECT_EQ(NameAt(sent[0], c.name_at), c.reply == 37638 ? "Ada" : "Ravens") << c.reply;
    }
    if (c.answer_at != 0) {
      EXPECT_EQ(GetLe32(sent[0].data() + c.answer_at), c.answer) << c.reply;
    }
    if (c.reply == 37638) {
      EXPECT_EQ(sent[0][22], 1) << "the target question's confirm flag";
    }
  }
  // The replies above leave this flag set on the shared server object, so it is cleared here
  // together with the requester's name.
  EXPECT_EQ(GetMessengerServer().warQuestionPending, 1);
  GetMessengerServer().warQuestionPending = 0;
  GetMessengerServer().warRequesterName.clear();
}

// The guild war's challenge (37588) and its answer (37592), with the player busy in each way.
class GuildWarRequestRepliesTest : public MessengerGuildRepliesTest {
 protected:
  // The make member is a plain function pointer, so the lambdas in the table cannot capture
  // anything and get the stage as an argument instead.
  struct Busy {
    const char* what;
    void (*make)(MyStage&);
    int32_t challenge;  // its notice; nothing leaves
    int32_t answer;     // its notice; the answer is then no
  };
  void TearDown() override {
    ResetStageState();
    HeldItemRef.Clear();
    GetMiniGameDialogs().MiniGameRoomDialog.visible = 0;
    // The stage borrows the fixture's own player_, so the pointer is dropped before the fixture is
    // destroyed, and while stage_ can still be used.
    stage_->LocalPlayer = nullptr;
    GetMessengerServer().guildWarRequestPending = 0;
    GetMessengerServer().warRequesterName.clear();
    MessengerGuildRepliesTest::TearDown();
  }
  static void BusyIn(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  test::StringTableFixture strings_{{1120008, 1120039, 1040007, 1065074, 1061007, 1060046, 1061005,
                                     1061009, 1120009, 1120040, 1065075, 1061008, 1061006, 1061019},
                                    {}};
  jObject_MyPlayer player_;
};

TEST_F(GuildWarRequestRepliesTest, AFreePlayerSendsTheChallengeAndAnswersYes) {
  GetMessengerWindowState().PendingGuildRequestName = u"Ravens";
  GetMessengerServer().warRequesterName = u"Ravens";
  // The challenge carries a flag in byte 22 that depends on the place: 1 in theme 10, stage 6, and
  // 0 one stage further on.
  BusyIn(10, 6);
  ClickReply(37588);
  BusyIn(10, 7);
  ClickReply(37588);
  ClickReply(37592);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(GetMessengerServer().guildWarRequestPending, 1);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(GetLe16(sent[k].data()), 3400);
    ASSERT_EQ(sent[k].size(), 24u);
    EXPECT_EQ(NameAt(sent[k], 2), "Ravens");
  }
  EXPECT_EQ(sent[0][22], 1);  // theme 10, stage 6
  EXPECT_EQ(sent[1][22], 0);
  EXPECT_EQ(GetLe16(sent[2].data()), 3401);
  // In request 3401 the answer word 0 means yes; the refusal by reply 37593 sends 1.
  EXPECT_EQ(GetLe32(sent[2].data() + 4), 0u);
  EXPECT_EQ(NameAt(sent[2], 8), "Ravens");
}

TEST_F(GuildWarRequestRepliesTest, ABusyPlayerIsToldWhyTheChallengeStaysAndTheAnswerIsNo) {
  // Each row makes the player busy in one way and gives the notice for the challenge, then the one
  // for the answer. An answer notice of 0 means that this state does not stand in the way of a
  // yes.
  const Busy cases[] = {
      {"counter A", [](MyStage&) { GetStageState().FishingStateA = 1; }, 1120008, 1120009},
      {"counter B", [](MyStage&) { GetStageState().FishingStateB = 2; }, 1120039, 1120040},
      {"held item", [](MyStage&) { HeldItemRef.Set(1100001, 3, 0); }, 1040007, 1040007},
      {"second state",
       [](MyStage&) {
         GetStageState().SecondStateWord = 1;
         GetStageState().SecondStateId = 4;
       },
       1065074, 1065075},
      {"mini game room", [](MyStage&) { GetMiniGameDialogs().MiniGameRoomDialog.visible = 1; },
       1061007, 1061008},
      {"special mode", [](MyStage& s) { s.LocalPlayer->m_nModeCode = 2; }, 1061007, 1061008},
      {"war guild is the party",
       [](MyStage& s) {
         // Party id and war guild B are both 9, and that match blocks a challenge but not the
         // answer.
         s.LocalPlayer->m_partyId = 9;
         GetStageState().GuildWarGuildB = 9;
       },
       1060046, 0},
      {"theme 21", [](MyStage&) { BusyIn(21, 72); }, 1061005, 1061006},
      {"theme 3", [](MyStage&) { BusyIn(3, 74); }, 1061009, 1061009},
  };
  for (const Busy& c : cases) {
    // Undoes the previous row's state first, so that each notice can only come from the row being
    // tested.
    ResetStageState();
    HeldItemRef.Clear();
    GetMiniGameDialogs().MiniGameRoomDialog.visible = 0;
    player_.m_partyId = -1;
    player_.m_nModeCode = 0;
    stage_->LocalPlayer = &player_;
    c.make(*stage_);
    ClickReply(37588);
    EXPECT_EQ(std::get<0>(NewestNotice()), FormatW(u"T%d", c.challenge)) << c.what;
    EXPECT_EQ(std::get<1>(NewestNotice()), 255) << c.what;
    EXPECT_EQ(std::get<4>(NewestNotice()), 1000) << c.what;
    EXPECT_TRUE(Requests().empty()) << c.what;
    // The player is still busy here. The answer goes out all the same, but as a no, whereas the
    // challenge above sent nothing.
    ClickReply(37592);
    if (c.answer != 0) {
      EXPECT_EQ(std::get<0>(NewestNotice()), FormatW(u"T%d", c.answer)) << c.what;
    }
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(GetLe16(sent[0].data()), 3401) << c.what;
    EXPECT_EQ(GetLe32(sent[0].data() + 4), c.answer != 0 ? 1u : 0u) << c.what;
  }
}

TEST_F(GuildWarRequestRepliesTest, TheAnswerDuringAStartedWarOnlyShowsItsBox) {
  OwnWar& war = g_pMyInfoState->War();
  // Of the three clicks only state 3 with value 1 holds the answer back and shows the box. State 3
  // with value 0 and state 2 with value 1 both send a yes, which gives the two requests counted
  // below.
  war.warState = 3;
  war.warValue = 0;
  ClickReply(37592);
  war.warValue = 1;
  ClickReply(37592);
  EXPECT_EQ(LastBox(), u"T1061019");
  war.warState = 2;
  ClickReply(37592);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  // The held-back answer is explained in a box only, so no notice line has been added.
  EXPECT_EQ(std::get<0>(NewestNotice()), u"");
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 0u);
  EXPECT_EQ(GetLe32(sent[1].data() + 4), 0u);
}

TEST_F(MessengerGuildRepliesTest, TheCastleWarRepliesSendTheirIdAndDismissTheBox) {
  for (uint32_t id : {37664u, 37667u}) {
    // Starts from a nonzero mode, so the 0 checked afterwards shows a dismissal and not just a
    // hidden box.
    SystemMessageDialog.gameValues[0] = 5;
    ClickReply(id);
    EXPECT_EQ(SystemMessageDialog.visible, 0) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << id;
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << id;
    // The whole request is its little-endian id: 0x0DB4 or 3508 for 37664, and 0x0DB6 or 3510 for
    // 37667.
    EXPECT_EQ(sent[0],
              (std::vector<uint8_t>{static_cast<uint8_t>(id == 37664 ? 0xB4 : 0xB6), 0x0D}))
        << id;
  }
}

TEST_F(MessengerGuildRepliesTest, TheTargetReplySendsNothingWithoutAKeptTarget) {
  // No target name is set in this test, so the reply finds an empty one: the box still closes, but
  // no request leaves.
  ClickReply(37638);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace vaelmoor
