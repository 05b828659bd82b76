// The omok field messages: seats and titles of the characters, and the game message's codes as
// the own character receives them (invitations, acceptance from another map, moves, leaving).
#include "features/field_handlers/omok_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/features_state.h"
#include "features/features_wiring.h"
#include "features/minigame/omok_game.h"
#include "features_test_fixture.h"
#include "field/field_feature_message_wiring.h"
#include "field/field_server.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/stage_state.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/mini_game_dialogs.h"

namespace vaelmoor {
namespace {

// Character id of the other player, whom SetUp places in slot 6 under the name Wren. Messages
// carry the id, while the tests read the object by its slot.
constexpr int32_t kOmokOther = 820;

// Puts the own character and one other player on a field, with a hidden omok window and a loopback
// server in place of the real one. The tests hand raw messages to the handlers and then check the
// characters' seat fields, the system messages shown and the answers that reached the server.
class OmokMessagesTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // A fatal assertion inside a helper leaves only that helper, so the wrapper is what stops
    // SetUp when linking fails.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    own_ = g_pProject->GetMyPlayer();
    ASSERT_NE(own_, nullptr);
    own_->inUse = 1;
    PlacePlayer(6, kOmokOther, 40.0, 40.0, 1).name.Assign(u"Wren");
    window_.id = kOmokDialogId;
    // Hidden by default because an open window makes the handler drop invitations; tests that need
    // it open set this themselves.
    window_.visible = 0;
    window_.AddListBox(kOmokChatLines, 0, 0, 212, 190, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&window_);
    ClearRecentSystemMessages();
    GetOmokGame().ResetOmokGame();
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 5;
  }
  void TearDown() override {
    // The global list points to window_, a member of this fixture, so it is emptied before the
    // fixture is destroyed.
    GUIManager.dialogList.RemoveAll();
    GetOmokGame().ResetOmokGame();
    // An invitation stores its sender here, in global state, where it would carry over into the
    // next test.
    GetStageState().OmokPartnerId = -1;
    ClearRecentSystemMessages();
    FeaturesTest::TearDown();
  }
  // Builds the 256-byte message 396 with the sender at 12, the receiver at 16, the code at 20 and
  // two arguments at 24 and 28, which are -1 unless given. The remaining bytes are zero, so the
  // chat test can add its kind and text to the result.
  static std::vector<uint8_t> Game(int32_t sender, int32_t receiver, int32_t code, int32_t a = -1,
                                   int32_t b = -1) {
    std::vector<uint8_t> m(256, 0);
    WriteFieldMsgHeader(m.data(), 396, 256, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(sender));
    PutLe32(m.data() + 16, static_cast<uint32_t>(receiver));
    PutLe32(m.data() + 20, static_cast<uint32_t>(code));
    PutLe32(m.data() + 24, static_cast<uint32_t>(a));
    PutLe32(m.data() + 28, static_cast<uint32_t>(b));
    return m;
  }
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type, size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    // The length check comes first so that the type at bytes 2 and 3 is read only from messages
    // that hold it.
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  // Writes the seat fields directly, so that tests of the game message do not depend on the seat
  // handlers.
  void SeatOwn() {
    own_->m_omokSeatA = 2;
    own_->m_omokSeatB = 1;
    own_->m_omokFlag = 1;
  }

  test::LoopbackServer server_;
  jObject_MyPlayer* own_ = nullptr;
  CGUIDialog window_;
  // An id listed alone reads as T and its number, such as T1010093. The invitation text has a real
  // format because a test checks the name put into it.
  test::StringTableFixture strings_{{1010093, 1010096, 1030064}, {{1030004, "%s asks"}}};
};

TEST_F(OmokMessagesTest, SeatCodesSeatOrResetTheCharacter) {
  // The cases run in this order on the same two characters with no reset between them. Code 112
  // therefore has to bring the side from 2 back to 1 as well as clear the flag, and 113 has to set
  // the side to -1.
  const struct {
    int32_t code;
    int8_t side;
    uint8_t seated;
  } cases[] = {{110, 1, 1}, {111, 2, 1}, {112, 1, 0}, {113, -1, 0}};
  for (const auto& c : cases) {
    // Both are tried because the own character is an object of its own, apart from the players
    // array that holds the other one.
    for (int32_t id : {kOwnId, kOmokOther}) {
      std::vector<uint8_t> m(20, 0);
      PutLe32(m.data() + 12, static_cast<uint32_t>(id));
      PutLe32(m.data() + 16, static_cast<uint32_t>(c.code));
      OnOmokSeatState(m.data());
    }
    jObject_Player& other = g_pProject->players[6];
    EXPECT_EQ(own_->m_omokSeatB, c.side) << c.code;
    EXPECT_EQ(own_->m_omokFlag, c.seated) << c.code;
    EXPECT_EQ(other.m_omokSeatB, c.side) << c.code;
    EXPECT_EQ(other.m_omokFlag, c.seated) << c.code;
  }
}

TEST_F(OmokMessagesTest, TitlesAreReadInsideTheirField) {
  std::vector<uint8_t> m(84, 0);
  PutLe32(m.data() + 20, static_cast<uint32_t>(kOmokOther));
  m[16] = 4;
  // The field covers bytes 32 to 81 and the filling runs to 83, so a reader that went on looking
  // for a terminator would return more than 50 characters.
  std::memset(m.data() + 32, 'b', 52);  // no terminator inside the 50-byte field
  OnOmokSeatTitle(m.data());
  const jObject_Player& other = g_pProject->players[6];
  EXPECT_EQ(other.m_omokSeatA, 4);
  // The title message alone marks the character as seated; no seat code was sent before it.
  EXPECT_EQ(other.m_omokFlag, 1);
  EXPECT_EQ(std::u16string(other.m_omokName.view()), std::u16string(50, u'b'));
}

TEST_F(OmokMessagesTest, AcceptanceFromAnotherMapAnswersUnavailable) {
  GetStageState().OmokPartnerId = kOmokOther;
  // The arguments 7 and 9 match neither the theme 1 nor the stage 5 that SetUp chose.
  OnOmokMessage(Game(kOmokOther, kOwnId, 2, 7, 9).data());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010093");
  EXPECT_EQ(GetStageState().OmokPartnerId, -1);
  const auto sent = SentOf(396, 256);
  ASSERT_EQ(sent.size(), 1u);
  // The answer goes back with sender and receiver exchanged and code 7, and the stored partner has
  // been forgotten.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), kOwnId);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 16)), kOmokOther);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 7u);
  EXPECT_FALSE(window_.visible);
}

TEST_F(OmokMessagesTest, MessagesOutsideTheirRulesAreDropped) {
  // Seated with the window hidden, the own character could be invited, so the two cases with code
  // 1 fail only by their receiver or by the unknown sender 999.
  SeatOwn();
  const struct {
    int32_t sender, receiver, code;
  } cases[] = {{kOmokOther, kOwnId, 1000},  {kOmokOther, kOwnId, 1001}, {kOmokOther, kOwnId, 0},
               {kOmokOther, kOmokOther, 1}, {999, kOwnId, 1},           {kOmokOther, kOwnId, 8}};
  for (const auto& c : cases) OnOmokMessage(Game(c.sender, c.receiver, c.code).data());
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(GetStageState().OmokPartnerId, -1);
  EXPECT_TRUE(SentOf(396, 0).empty());
  // Code 1001 taken as 1 would have asked: the same invitation as code 1 does ask.
  OnOmokMessage(Game(kOmokOther, kOwnId, 1).data());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Wren asks");
  EXPECT_EQ(RecentSystemMessages()[0].kind, 29220);
  EXPECT_EQ(GetStageState().OmokPartnerId, kOmokOther);
  // Accepting the invitation for display also starts its countdown and stores the sender as
  // partner; the dropped messages above did neither.
  EXPECT_EQ(GetFeaturesState().OmokInviteCountdown, 2400);
}

TEST_F(OmokMessagesTest, AnInvitationNeedsAFreeSeatedPlayer) {
  // Each half breaks one condition only: first the window is hidden but the character has no seat,
  // then it is seated but the window is open.
  OnOmokMessage(Game(kOmokOther, kOwnId, 1).data());
  EXPECT_TRUE(RecentSystemMessages().empty()) << "not seated";
  SeatOwn();
  window_.visible = 1;
  OnOmokMessage(Game(kOmokOther, kOwnId, 1).data());
  EXPECT_TRUE(RecentSystemMessages().empty()) << "the window is open";
}

TEST_F(OmokMessagesTest, MovesOffTheBoardAreRefused) {
  GetOmokGame().Start(1);
  ASSERT_NE(GetOmokGame().Board(), nullptr);
  // Columns and rows run from 0 to 18, and the pairs leave that range on each of the four sides. A
  // last column of -1 means that no move has been recorded.
  for (const auto& [x, y] : {std::pair{-1, 3}, {19, 3}, {3, 19}, {3, -5}}) {
    OnOmokMessage(Game(kOmokOther, kOwnId, 10, x, y).data());
    EXPECT_EQ(GetOmokGame().record.lastMoveColumn, -1) << x << "," << y;
  }
  // A corner of the board, the largest column with the smallest row; as the two differ, exchanging
  // them would show in the checks below.
  OnOmokMessage(Game(kOmokOther, kOwnId, 10, 18, 0).data());
  EXPECT_EQ(GetOmokGame().record.lastMoveColumn, 18);
  EXPECT_EQ(GetOmokGame().record.lastMoveRow, 0);
  EXPECT_NE(GetOmokGame().GetCell(18, 0), 0u);
  EXPECT_EQ(GetOmokGame().record.moveTimer, 1200u);
}

TEST_F(OmokMessagesTest, LeavingClearsTheSeatAndTellsThePartner) {
  SeatOwn();
  window_.visible = 1;
  // The receiver is -1 here, not the own character's id, and the message is still acted on.
  OnOmokMessage(Game(kOmokOther, -1, 333).data());
  EXPECT_FALSE(window_.visible);
  EXPECT_EQ(own_->m_omokSeatA, -1);
  EXPECT_EQ(own_->m_omokFlag, 0);
  const auto sent = SentOf(396, 256);
  ASSERT_EQ(sent.size(), 1u);
  // This test sets neither a partner nor an opponent, so the answer carries -1 and not the id of
  // the sender.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 16)), -1);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 444u);
}

// The partner's quit is answered with the reply 398 code 3 to the partner; the reply's last two
// bytes keep the initialiser's -1 as the board's own result does.
TEST_F(OmokMessagesTest, AQuitIsAnsweredWithCodeThreeOverTheInitialiser) {
  SeatOwn();
  GetStageState().OmokPartnerId = kOmokOther;
  OnOmokMessage(Game(kOmokOther, kOwnId, 445).data());
  const auto sent = SentOf(398, 20);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kOmokOther));
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 0xFFFF);
}

// The opponent's chat line of kind 1 says it leaves after this game (its resign sends one): the
// game then closes at the end of the result and tells the opponent, instead of asking about
// the next game. Other kinds are only chat.
TEST_F(OmokMessagesTest, AChatOfKindOneClosesTheGameAtTheEndOfItsResult) {
  // The board game's messages are the field folder's to route.
  InstallFieldFeatureMessages();
  InstallFeatures();
  GetStageState().CurrentStage = 3;  // a board-game map
  SeatOwn();
  window_.visible = 1;
  OmokGame& game = GetOmokGame();
  ASSERT_TRUE(game.Start(1));
  // Puts the game straight into its result without playing it; the loop at the end runs only while
  // that mode lasts.
  game.SetTimerMode(3);
  GetStageState().OmokOpponentId = kOmokOther;
  // Chat is code 6 with the kind at 32 and the text from 56. The text is copied without its
  // terminator, which the zeroed buffer supplies. It goes through the field server's OnPacket and
  // not straight to the handler, so the installed routing is covered too.
  const auto chat = [&](int32_t kind, const char* text) {
    std::vector<uint8_t> m = Game(kOmokOther, kOwnId, 6);
    PutLe32(m.data() + 32, static_cast<uint32_t>(kind));
    std::memcpy(m.data() + 56, text, std::strlen(text));
    GetFieldServer().OnPacket(396, m.data(), m.size());
  };
  const auto* list = static_cast<CGUIListBox*>(window_.GetControl(kOmokChatLines, kGuiListBox));
  ASSERT_NE(list, nullptr);
  const auto last = [&] { return std::u16string(list->GetItem(list->GetItemCount() - 1)->text); };
  chat(0, "hi");
  // Kind 0 puts the speaker's name before the text; kinds 1 and 2 show the text alone.
  EXPECT_EQ(last(), u"Wren : hi");
  chat(2, "notice");
  EXPECT_EQ(last(), u"notice");
  EXPECT_EQ(game.leaveAfterGame, 0) << "only kind 1 says it leaves";
  // With the window hidden the same line of kind 1 must not set the flag, so it is sent once
  // hidden and once shown.
  window_.visible = 0;
  chat(1, "Wren gives up");
  EXPECT_EQ(game.leaveAfterGame, 0) << "dropped while the window is hidden";
  window_.visible = 1;
  chat(1, "Wren gives up");
  EXPECT_EQ(last(), u"Wren gives up");
  EXPECT_EQ(game.leaveAfterGame, 1);

  // The bound of 400 updates ends the loop if the result never does; the check after it then fails
  // instead of the test hanging.
  for (int32_t frame = 0; frame < 400 && game.record.timerMode == OmokGame::kResult; ++frame)
    game.Update();
  EXPECT_EQ(game.record.timerMode, OmokGame::kClosed);
  const auto sent = SentOf(396, 256);
  // Exactly one message went out in the whole exchange: the chat lines received caused no answer,
  // and the closing game sent code 444 to the opponent set above.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 16)), kOmokOther);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 444u);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no question about the next game";
}

}  // namespace
}  // namespace vaelmoor
