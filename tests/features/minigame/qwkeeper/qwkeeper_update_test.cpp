// The QWKeeper game's per-frame update: the windows' opening, the countdowns, the 1P board steps,
// the 2P watchdog, the pre-start and the result.
#include <gtest/gtest.h>

#include <memory>

#include "core/screen_size.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "gui/gui_list_box.h"
#include "qwkeeper_test_fixture.h"
#include "stage/stage_state.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Steps the game frame by frame through Update and checks on which exact frame a state, timer,
// sound or message changes. Tests often write GameState, BoardState and timers directly to enter a
// phase without playing up to it. Sent() and SentCodes() empty the queue, so a check covers just
// what went out since the previous read, and a bare Sent() discards the messages of the set-up.
class QWKeeperUpdateTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    sounds_ = std::make_unique<RecordingSoundPlayer>(std::initializer_list<std::string_view>{
        "sound/ETC/countbegin.wav", "sound/ETC/countdown.wav", "sound/QWKeeper/B_Move.wav",
        "sound/QWKeeper/B_Del.wav", "sound/QWKeeper/B_Lose.wav",
        "sound/Skill_Effect/Skill_2J_7.wav"});
    game_->CreateWindows();
  }
  void TearDown() override {
    sounds_.reset();
    // The flag is global and the pre-start test leaves it at 1, so it is cleared here for the
    // tests that follow.
    GetStageState().QWKeeperFlag = 0;
    QWKeeperTest::TearDown();
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) game_->Update();
  }
  int32_t SoundsOf(int32_t id) const {
    int32_t n = 0;
    for (const auto& s : sounds_->Started()) n += s.id == id ? 1 : 0;
    return n;
  }
  // A 1P game in play on an empty board.
  void Playing1P() {
    game_->StartGame(true, 1, -1);
    Frames(1);
    game_->GameState = 5;
    Sent();
  }

  std::unique_ptr<RecordingSoundPlayer> sounds_;
  StringTableFixture strings_{{1030079, 1030080, 1030081, 1030082, 1030083, 1030091}};
};

TEST_F(QWKeeperUpdateTest, TheOnePlayerCountdownPostsFiveToOneThenWaitsForTheServer) {
  game_->StartGame(true, 1, -1);
  Frames(1);
  EXPECT_EQ(game_->GameState, 2);
  EXPECT_EQ(game_->OnePlayerWindow.visible, 1);
  game_->GameState = 3;
  game_->PrepareRound();
  Frames(1);
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{548, 2}}));
  EXPECT_EQ(game_->Players[0].TimeValue, 118u);
  // With the frame above this makes 401, the same length as the two-player countdown.
  Frames(400);
  EXPECT_EQ(game_->GameState, 4);
  EXPECT_EQ(Lines(game_->OnePlayerWindow, kKeeperList1),
            (std::vector<std::u16string>{u"T1030091", u"5", u"4", u"3", u"2", u"1", u"T1030081"}));
  EXPECT_EQ(SoundsOf(494), 0) << "the 1P digits are silent";
  EXPECT_EQ(SoundsOf(495), 1);
  // State 4 has no way on by itself in these frames: it holds until StartAck becomes 1, and the
  // step that takes the acknowledgement sets it back to -1.
  Frames(3);
  EXPECT_EQ(game_->GameState, 4);
  game_->StartAck = 1;
  Frames(1);
  EXPECT_EQ(game_->GameState, 5);
  EXPECT_EQ(game_->StartAck, -1);
  // This read covers everything since the {548, 2} message, so it also proves that the countdown
  // sent nothing.
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{548, 4}}));
}

TEST_F(QWKeeperUpdateTest, TheTwoPlayerCountdownSoundsEachDigitAndSendsNothing) {
  game_->StartGame(false, 1, kOpponent);
  // The serial is read before the frame because the message must carry the value that was current
  // when it was sent.
  const uint32_t serial = SendSerial.load();
  Frames(1);
  EXPECT_EQ(game_->GameState, 9);
  // The room's opening is game notice 0, then three 0xFF bytes, with the send serial.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 564);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), serial);
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{0, 0xFF, 0xFF, 0xFF}));
  game_->BeginNextRound();
  Frames(401);
  EXPECT_EQ(game_->GameState, 11);
  EXPECT_EQ(SoundsOf(494), 5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(game_->Players[1].TimeValue, 118u);
}

TEST_F(QWKeeperUpdateTest, TheCountdownMovesItsPicture) {
  game_->StartGame(true, 1, -1);
  game_->GameState = 3;
  game_->PrepareRound();
  Frames(1);
  EXPECT_EQ(game_->CountAlpha, 8);
  // The frames add up: 1 + 123 = 124 at this check, and 124 + 177 = 301 at the next one.
  Frames(399 - 276);  // t 276 was the last frame
  EXPECT_EQ(game_->CountDigit, 0);
  EXPECT_EQ(game_->CountX, GetScreenWidth() / 2);
  Frames(177);  // down to t 100
  EXPECT_EQ(game_->CountDigit, 9);
  EXPECT_EQ(game_->CountY, 0);
}

// The two pieces slide for ten frames at 4 pixels a frame, which gives the offset of 40, one short
// of the 41-pixel cell (328 / 8). The eleventh frame exchanges the cells in BoardA, sends the move
// and leaves the board waiting in state 1.
TEST_F(QWKeeperUpdateTest, AOnePlayerSwapTakesElevenFramesAndSendsTheMoveAtOnce) {
  Playing1P();
  QWKeeperPlayerRecord& p = game_->Players[0];
  p.X1 = 3;
  p.Y1 = 5;
  p.X2 = 4;
  p.Y2 = 5;
  p.UnitA = 1;
  p.UnitB = 2;
  p.BoardState = 0;
  Frames(10);
  EXPECT_EQ(p.BoardState, 0);
  EXPECT_EQ(p.OffsetX, 40);
  Frames(1);
  EXPECT_EQ(p.BoardState, 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 551);
  // The body holds both columns first and then both rows: X1, X2, Y1, Y2, with the values from
  // before the exchange.
  EXPECT_EQ((std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end())),
            (std::vector<uint8_t>{3, 4, 5, 5}));
  EXPECT_EQ(CellOf(game_->BoardA, 4, 5), 1);
  EXPECT_EQ(CellOf(game_->BoardA, 3, 5), 2);
  EXPECT_EQ(p.X1, 4) << "the first cell names the cell that holds UnitA";
  EXPECT_EQ(SoundsOf(515), 1);
}

TEST_F(QWKeeperUpdateTest, AOnePlayerFallOfTwoCellsLandsOnTheTwelfthFrame) {
  Playing1P();
  QWKeeperPlayerRecord& p = game_->Players[0];
  // Storage row 6 lies above the visible board, which starts at row 8. The piece therefore falls
  // two cells, 2 * 41 = 82 pixels, and lands in visible row 0.
  game_->BoardA[6 * 8 + 2] = 7;
  game_->FallA[6 * 8 + 2] = {82, 82};
  p.BoardState = 9;
  Frames(11);
  EXPECT_EQ(game_->BoardA[6 * 8 + 2], 7);
  EXPECT_EQ(p.BoardState, 9);
  EXPECT_TRUE(Sent().empty());
  Frames(1);
  EXPECT_EQ(CellOf(game_->BoardA, 2, 0), 7);
  EXPECT_EQ(game_->BoardA[6 * 8 + 2], QWKeeperGame::kEmpty);
  EXPECT_EQ(p.BoardState, -1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u) << "the settled board";
}

TEST_F(QWKeeperUpdateTest, AOnePlayerDeletePauseTurnsIntoTheFallOnItsTwentyFirstFrame) {
  Playing1P();
  QWKeeperPlayerRecord& p = game_->Players[0];
  // A timer of 20 lasts 21 frames, because the frame that finds it at 0 is the one that moves on.
  p.DeleteTimer = 20;
  p.BoardState = 7;
  Frames(1);
  EXPECT_EQ(SoundsOf(516), 1);
  Frames(19);
  EXPECT_EQ(p.BoardState, 7);
  Frames(1);
  EXPECT_EQ(p.BoardState, 9);
}

// Without an answer from the server the board would stay in state 1, so the 120th frame, three
// seconds at 40 a second, releases it to -1.
TEST_F(QWKeeperUpdateTest, AOnePlayerBoardStuckWaitingReturnsToIdle) {
  Playing1P();
  QWKeeperPlayerRecord& p = game_->Players[0];
  p.BoardState = 1;
  Frames(119);
  EXPECT_EQ(p.BoardState, 1);
  Frames(1);
  EXPECT_EQ(p.BoardState, -1);
}

TEST_F(QWKeeperUpdateTest, TheTwoPlayerWatchdogTakesAMissingConfirmationOnTheThirtyFirstFrame) {
  game_->StartGame(false, 1, kOpponent);
  // State 12 is the two-player game in play, forced here so that the board steps run without a
  // countdown.
  game_->GameState = 12;
  QWKeeperPlayerRecord& own = game_->Players[0];
  own.X1 = 1;
  own.Y1 = 2;
  own.X2 = 2;
  own.Y2 = 2;
  own.BoardState = 1;
  Sent();
  Frames(30);
  EXPECT_TRUE(Sent().empty());
  Frames(1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 551) << "the move goes out as if the swap had been confirmed";
  EXPECT_EQ(game_->Players[1]._bWait, 0);
}

// Every timer loses one per frame. The guard runs one step past zero: at 0 the hit mark is still
// kept, and the step to -1 clears it.
TEST_F(QWKeeperUpdateTest, TwoPlayerTimersCountDownAndTheGuardEndsItsHit) {
  game_->StartGame(false, 1, kOpponent);
  game_->GameState = 12;
  QWKeeperPlayerRecord& b = game_->Players[1];
  b.GuardTimer = 1;
  b._bGuardHit = 1;
  b.DisruptTimer = 400;
  b.TrickShownTimer = 80;
  game_->Tricks[3].CooldownLeft = 5;
  Frames(1);
  EXPECT_EQ(b.GuardTimer, 0);
  EXPECT_EQ(b._bGuardHit, 1);
  Frames(1);
  EXPECT_EQ(b.GuardTimer, -1);
  EXPECT_EQ(b._bGuardHit, 0);
  EXPECT_EQ(b.DisruptTimer, 398);
  EXPECT_EQ(b.TrickShownTimer, 78);
  EXPECT_EQ(game_->Tricks[3].CooldownLeft, 3);
}

TEST_F(QWKeeperUpdateTest, ThePreStartEndsInASideAGameAgainstTheSameOpponent) {
  game_->GameState = 7;
  game_->OpponentIndex = kOpponent;
  // StateTimer 120 gives 121 frames in the state: the sound comes on the first and the change to
  // state 8 on the last.
  game_->StateTimer = 120;
  Frames(1);
  EXPECT_EQ(SoundsOf(624), 1);
  Frames(120);
  EXPECT_EQ(game_->GameState, 8);
  EXPECT_EQ(game_->_isSideA, 1);
  EXPECT_EQ(game_->OpponentIndex, kOpponent);
  EXPECT_EQ(GetStageState().QWKeeperFlag, 1);
}

TEST_F(QWKeeperUpdateTest, SideBWaitsForTheRoomAndShowsItsReadyButtonOnce) {
  game_->StartGame(false, 0, kOpponent);
  Frames(1);
  EXPECT_EQ(game_->GameState, 9);
  EXPECT_EQ(game_->TwoPlayerWindow.GetControlById(kKeeperTwoPlayerReady)->visible, 0);
  EXPECT_TRUE(Sent().empty()) << "only side A opens the room";
  game_->_bOpponentReady = 1;
  // Three frames instead of one show that the notice line is posted once and not again on each
  // frame.
  Frames(3);
  EXPECT_EQ(game_->TwoPlayerWindow.GetControlById(kKeeperTwoPlayerReady)->visible, 1);
  EXPECT_EQ(Lines(game_->TwoPlayerWindow, kKeeperList2), std::vector<std::u16string>{u"T1030080"});
}

TEST_F(QWKeeperUpdateTest, AWonResultReturnsToTheRoomAfterItsTime) {
  game_->StartGame(false, 1, kOpponent);
  Frames(1);
  // Drops the message that opened the room on the first frame, so the {564, 0} found at the end
  // must be the reopening after the result.
  Sent();
  game_->Players[0]._bStarted = game_->Players[1]._bStarted = 1;
  game_->GameState = 13;
  game_->StateTimer = 160;
  Frames(160);
  EXPECT_EQ(game_->GameState, 13);
  Frames(1);
  EXPECT_EQ(game_->GameState, 9);
  EXPECT_EQ(SoundsOf(513), 1);
  EXPECT_EQ(game_->Players[0]._bStarted, 0);
  EXPECT_EQ(game_->Players[1]._bStarted, 0);
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{564, 0}}));
  const auto lines = Lines(game_->TwoPlayerWindow, kKeeperList2);
  // Stops the test before size() - 2, which would wrap around on a shorter list.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], u"T1030082");
  EXPECT_EQ(lines.back(), u"T1030079");
}

// The ranking request goes out a single time in the 121 frames, and it starts the 400-frame gate,
// ten seconds, that holds back further requests.
TEST_F(QWKeeperUpdateTest, TheOnePlayerTimeOverAsksForTheRankingOnceAndReturnsToIdle) {
  Playing1P();
  game_->Players[0]._bStarted = 1;
  game_->GameState = 6;
  game_->StateTimer = 120;
  Frames(121);
  EXPECT_EQ(game_->GameState, 2);
  EXPECT_EQ(game_->Players[0]._bStarted, 0);
  // The request's body is the kind byte (255: the one-player game over) and three 0xFF bytes,
  // serial 0.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 557);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(game_->RequestCooldown, 400);
}

// StartGame is never called, so the state stays at -1 and Update must leave the built windows
// hidden.
TEST_F(QWKeeperUpdateTest, NoGameDoesNothing) {
  Frames(5);
  EXPECT_EQ(game_->GameState, -1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(game_->OnePlayerWindow.visible, 0);
}

}  // namespace
}  // namespace vaelmoor::test
