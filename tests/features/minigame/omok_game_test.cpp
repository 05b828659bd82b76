// The five-in-a-row game: its count-down, turn clock with time-outs, result phase and the
// messages it sends the opponent.
#include "features/minigame/omok_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../features_test_fixture.h"
#include "core/app_globals.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "support/loopback_server.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOpponent = 77;

class OmokGameTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    // Theme 1, stage 2 is a map on which the game may go on; the test for leaving moves to stage
    // 20 to break that.
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 2;
    jObject_MyPlayer* me =
        g_pProject->CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    ASSERT_NE(me, nullptr);
    me->name.Assign(u"Rowan");
    // Seat 0 plays side 1, which moves first; tests set this to 1 to look at the same game from
    // side 2.
    me->m_omokSeatB = 0;
    me->m_omokFlag = 1;
    // The opponent sits in players[3], the entry one test marks as unused to make the opponent
    // disappear.
    PlacePlayer(3, kOpponent, 50.0, 50.0, 1).name.Assign(u"Wren");
    GetStageState().OmokOpponentId = kOpponent;
    window_.id = kOmokDialogId;
    window_.visible = 1;
    window_.AddListBox(kOmokChatLines, 0, 0, 212, 190, nullptr, 0, 0, nullptr);
    // The manager's list holds a pointer to this fixture's window, so TearDown must remove it
    // before the window is destroyed.
    GUIManager.dialogList.Add(&window_);
    ClearRecentSystemMessages();
    sounds_ = std::make_unique<test::RecordingSoundPlayer>(std::initializer_list<std::string_view>{
        "sound/ETC/countdown.wav", "sound/ETC/countbegin.wav", "sound/ETC/omok_turn.wav"});
    CrtSrand(7);
    Game().ResetOmokGame();
    // The score is set by hand apart from the reset, since a value such as 20 makes a game open
    // with a popup that other tests expect not to see.
    Game().record.figure = 0;
  }
  void TearDown() override {
    // Walks from the end so that removing an entry does not shift those still to be checked.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &window_) GUIManager.dialogList.Remove(i);
    Game().ResetOmokGame();
    Game().record.figure = 0;
    ClearRecentSystemMessages();
    sounds_.reset();
    FeaturesTest::TearDown();
  }
  static OmokGame& Game() { return GetOmokGame(); }
  static void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Game().Update();
  }
  std::vector<std::u16string> Lines() {
    std::vector<std::u16string> out;
    // If the list box is missing the result is empty, so a comparison fails instead of reading
    // through a null pointer.
    auto* list = static_cast<CGUIListBox*>(window_.GetControl(kOmokChatLines, kGuiListBox));
    for (int32_t i = 0; list != nullptr && i < list->GetItemCount(); ++i)
      out.emplace_back(list->GetItem(i)->text);
    return out;
  }
  // The omok messages sent so far; waits for `count` of them.
  // The omok messages sent since the last call; waits for `count` new ones.
  std::vector<std::vector<uint8_t>> OmokSent(size_t count) {
    // Gathers the whole history again on each call, keeps only type 396 and returns the part after
    // the first seen_ messages. Each omok message has 256 bytes, so with one seen and three
    // awaited the wait is for 1024 bytes.
    std::vector<std::vector<uint8_t>> all;
    for (const auto& m : test::ClientMessages(server_, (seen_ + count) * 256))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == 396) all.push_back(m);
    std::vector<std::vector<uint8_t>> out(all.begin() + static_cast<std::ptrdiff_t>(seen_),
                                          all.end());
    seen_ = all.size();
    return out;
  }
  // The five firework effects in the effect pack of their id range.
  static void LoadFireworkEffects() {
    std::vector<test::PackRecord> sprites, motions;
    for (uint32_t id = 118; id <= 122; ++id) {
      sprites.push_back({0, 0, {id}, test::PlainSpriteRecord("spark", 1)});
      motions.push_back({0, 0, {id}, test::PlainMotionRecord("spark", 1)});
    }
    test::WriteFileBytes("data/OBJ/effect/other.csp", test::SpritePackBytes(sprites));
    test::WriteFileBytes("data/OBJ/effect/other.cmo", test::MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo",
                                 false));
  }
  static uint32_t Word(const std::vector<uint8_t>& m, size_t at) { return GetLe32(m.data() + at); }
  // Counts only what the present recorder has noted, so replacing sounds_ during a test starts the
  // count again at 0.
  int32_t SoundsOf(int32_t id) const {
    int32_t n = 0;
    for (const auto& s : sounds_->Started()) n += s.id == id ? 1 : 0;
    return n;
  }
  // Starts a game and runs the count-down and start display into play.
  static void StartPlaying() {
    ASSERT_TRUE(Game().Start(1));
    // 200 frames of count-down, 120 of start display and one more in which the mode changes to
    // playing.
    Frames(200 + 121);
    ASSERT_EQ(Game().record.timerMode, OmokGame::kPlaying);
  }

  test::LoopbackServer server_;
  // Number of omok messages already returned by OmokSent.
  size_t seen_ = 0;
  std::unique_ptr<test::RecordingSoundPlayer> sounds_;
  // A listed id without a text of its own reads as T and its number, such as T1030015. 1030003
  // gets a real format so that tests can see whose name is filled in.
  test::StringTableFixture omok_strings_{{1030003, 1030015, 1030019, 1030065, 1065123},
                                         {{1030003, "turn %s"}}};
  jSprite body_;
  jMotionSet motions_;
  CGUIDialog window_;
};

TEST_F(OmokGameTest, StartOpensTheCountDownOnAFreshBoard) {
  ASSERT_TRUE(Game().Start(1));
  EXPECT_EQ(Game().record.running, 1);
  EXPECT_EQ(Game().record.timerMode, OmokGame::kCountDown);
  // At 40 frames a second this is five seconds of digits, followed by startTicks, three seconds of
  // start display.
  EXPECT_EQ(Game().phaseTicks, 200u);
  EXPECT_EQ(Game().startTicks, 120u);
  EXPECT_EQ(Game().fadeAlpha, 127);
  EXPECT_EQ(Game().record.lastMoveColumn, -1);
  ASSERT_NE(Game().Board(), nullptr);
  EXPECT_EQ(Game().GetSideToMove(), 1u);
  ASSERT_NE(Game().Particles(), nullptr);
  EXPECT_EQ(Game().Particles()->IsEnabled(), 1);
  // The rules of every game: side 1 refuses a double three.
  for (const auto& [x, y] : {std::pair{7u, 9u},
                             {0u, 0u},
                             {8u, 9u},
                             {0u, 18u},
                             {9u, 7u},
                             {18u, 0u},
                             {9u, 8u},
                             {18u, 18u}})
    ASSERT_EQ(Game().PlaceStone(x, y), 0);
  // The stones above prepare two open threes at (9, 9); the answer 1 shows that Start gave side 1
  // the rule against them.
  EXPECT_EQ(Game().PlaceStone(9, 9), 1);
  // Without a board the game still opens, and has nothing to place on.
  ASSERT_TRUE(Game().Start(0));
  EXPECT_EQ(Game().Board(), nullptr);
  EXPECT_EQ(Game().PlaceStone(9, 9), 4);
}

TEST_F(OmokGameTest, TheCountDownPostsEachSecondWithItsSoundThenPlayBegins) {
  ASSERT_TRUE(Game().Start(1));
  Frames(200);
  // One line and one sound 494 for each 40 of the 200 frames.
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"5", u"4", u"3", u"2", u"1"}));
  EXPECT_EQ(SoundsOf(494), 5);
  EXPECT_EQ(SoundsOf(495), 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
  Frames(120);
  // The start display still belongs to the count-down mode, so the mode changes only in frame 321.
  EXPECT_EQ(Game().record.timerMode, OmokGame::kCountDown);
  Frames(1);
  EXPECT_EQ(Game().record.timerMode, OmokGame::kPlaying);
  // 1200 frames give 30 seconds for a move, and 12000 give five minutes for the phase.
  EXPECT_EQ(Game().record.moveTimer, 1200u);
  EXPECT_EQ(Game().phaseTicks, 12000u);
  EXPECT_EQ(Lines().back(), u"T1030015");
  EXPECT_GT(SoundsOf(495), 0);
}

TEST_F(OmokGameTest, AHighWinnerScoreOpensWithThePopup) {
  Game().record.figure = 20;
  ASSERT_TRUE(Game().Start(1));
  Frames(1);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T1065123");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
}

TEST_F(OmokGameTest, AnOpponentGoneAtTheStartCancelsTheGame) {
  g_pProject->players[3].inUse = 0;
  ASSERT_TRUE(Game().Start(1));
  // The missing opponent does not stop the digits; the game is cancelled in the first frame after
  // them.
  Frames(201);
  EXPECT_EQ(Game().record.running, 0);
  EXPECT_EQ(Game().record.timerMode, OmokGame::kClosed);
  EXPECT_EQ(Game().Board(), nullptr);
  EXPECT_FALSE(window_.visible);
  EXPECT_EQ(g_pProject->GetMyPlayer()->m_omokFlag, 0);
  EXPECT_EQ(GetStageState().OmokOpponentId, -1);
  const auto sent = OmokSent(1);
  ASSERT_EQ(sent.size(), 1u);
  // The receiver is -1 because the opponent could not be found, unlike a give-up, which still
  // carries the opponent's id. Code 444 marks this leave, 445 a give-up.
  EXPECT_EQ(Word(sent[0], 16), 0xFFFFFFFFu);
  EXPECT_EQ(Word(sent[0], 20), 444u);
}

TEST_F(OmokGameTest, TwoTimeOutsPassTheTurnAndTheThirdGivesTheGameUp) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  // A fresh player: the count-down's sounds hold every channel of the recording output.
  sounds_.reset();
  // Starting with an empty record, the later count of sound 501 covers only the turns played
  // below.
  sounds_ = std::make_unique<test::RecordingSoundPlayer>(
      std::initializer_list<std::string_view>{"sound/ETC/omok_turn.wav"});
  for (int32_t time_out = 1; time_out <= 2; ++time_out) {
    ASSERT_TRUE(Game().IsMyTurn());
    // These frames use up the move clock but the turn is still the player's; the time-out comes in
    // the following frame.
    Frames(1200);
    EXPECT_EQ(Lines().back(), u"turn Rowan");
    EXPECT_EQ(Game().GetSideToMove(), 1u);
    Frames(1);
    EXPECT_EQ(Game().timeouts, time_out);
    EXPECT_EQ(Game().GetSideToMove(), 2u);
    EXPECT_FALSE(Game().IsMyTurn());
    // The opponent's clock runs without a pass of its own; its client passes back.
    Frames(1);
    EXPECT_EQ(Lines().back(), u"turn Wren");
    // The test plays the opponent's pass itself and refills the clock by hand, so that the next
    // own turn again lasts exactly 1200 frames.
    Game().PassTurn();
    Game().record.moveTimer = 1200;
  }
  // Two own turns and two of the opponent's have begun, yet the sound started only twice.
  EXPECT_EQ(SoundsOf(501), 2);
  Frames(1201);
  EXPECT_EQ(Game().record.running, 0);
  EXPECT_EQ(GetStageState().OmokOpponentId, -1);
  const auto notices = Notices(250, 0, 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(std::get<0>(notices[0]), u"T1030019");
  EXPECT_EQ(std::get<4>(notices[0]), 3000);
  // Each of the first two time-outs sends a pass, code 11. The third sends only the give-up, with
  // no pass before it.
  const auto sent = OmokSent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Word(sent[0], 20), 11u);
  EXPECT_EQ(Word(sent[1], 20), 11u);
  const auto& give_up = sent[2];
  ASSERT_EQ(give_up.size(), 256u);
  EXPECT_EQ(GetLe16(give_up.data() + 4), 256u);
  EXPECT_EQ(GetLe16(give_up.data() + 6), 0x0391u);
  EXPECT_EQ(Word(give_up, 12), static_cast<uint32_t>(kOwnId));
  EXPECT_EQ(Word(give_up, 16), static_cast<uint32_t>(kOpponent));
  EXPECT_EQ(Word(give_up, 20), 445u);
  for (size_t at : {24u, 28u, 32u}) EXPECT_EQ(Word(give_up, at), 0xFFFFFFFFu) << at;
  // The rest of the fixed 256 bytes must be zero, so leftover memory in the message would show up
  // here.
  for (size_t at = 36; at < 256; ++at) EXPECT_EQ(give_up[at], 0) << at;
}

TEST_F(OmokGameTest, LeavingTheListedMapsGivesUpInAnyPhase) {
  for (int32_t mode : {OmokGame::kCountDown, OmokGame::kPlaying, OmokGame::kResult}) {
    // Giving up sets the opponent id to -1 and the test itself leaves the listed map, so both must
    // be put back before the next mode.
    GetStageState().OmokOpponentId = kOpponent;
    GetStageState().CurrentStage = 2;
    ASSERT_TRUE(Game().Start(1));
    Game().SetTimerMode(static_cast<uint32_t>(mode));
    // Three frames on a listed map keep the game running in each mode, which shows that the later
    // end comes from the change of stage.
    Frames(3);
    ASSERT_EQ(Game().record.running, 1) << mode;
    GetStageState().CurrentStage = 20;
    Frames(1);
    EXPECT_EQ(Game().record.running, 0) << mode;
    const auto sent = OmokSent(1);
    ASSERT_EQ(sent.size(), 1u) << mode;
    EXPECT_EQ(Word(sent[0], 16), static_cast<uint32_t>(kOpponent)) << mode;
    EXPECT_EQ(Word(sent[0], 20), 445u) << mode;
  }
}

// Side 1 (the local seat 0) lines up five while side 2 only passes.
void WinAsSideOne() {
  // Places 2 to 6 in row 5 and passes for side 2 after the first four; the fifth stone ends the
  // game, so no pass follows it.
  for (uint32_t x = 2; x <= 6; ++x) {
    ASSERT_EQ(GetOmokGame().PlaceStone(x, 5), 0);
    if (x < 6) GetOmokGame().PassTurn();
  }
  ASSERT_EQ(GetOmokGame().GetWinner(), 1u);
}

TEST_F(OmokGameTest, AWonResultShowsFireworksAndALostOneDarkens) {
  ASSERT_NO_FATAL_FAILURE(LoadFireworkEffects());
  RenderFps = 60;  // a slow frame rate sheds the particles
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  ASSERT_NO_FATAL_FAILURE(WinAsSideOne());
  Game().SetTimerMode(3);
  EXPECT_EQ(Game().phaseTicks, 320u);
  // The first 120 of the 320 result frames show no effect for either side; the fireworks appear
  // within the next 80.
  Frames(120);
  EXPECT_EQ(Game().Particles()->Layer(0).GetCount(), 0);
  Frames(80);
  EXPECT_GT(Game().Particles()->Layer(0).GetCount(), 0);
  EXPECT_EQ(Game().fadeAlpha, 127);

  // The same game seen from the losing seat.
  g_pProject->GetMyPlayer()->m_omokSeatB = 1;
  // Starting again gives a fresh board, so the same five stones can be placed; with seat 1 the
  // local player is now the loser.
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  ASSERT_NO_FATAL_FAILURE(WinAsSideOne());
  Game().SetTimerMode(3);
  Frames(120);
  EXPECT_EQ(Game().fadeAlpha, 127);
  Frames(123);
  // After the first 120 frames the fade grows by one a frame: 127 + 123 = 250.
  EXPECT_EQ(Game().fadeAlpha, 250);
  EXPECT_EQ(Game().Particles()->Layer(0).GetCount(), 0);
}

TEST_F(OmokGameTest, TheResultEndsWithTheRematchQuestionOrTheAnnouncedLeave) {
  g_pProject->GetMyPlayer()->m_omokSeatB = 1;
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  Game().SetTimerMode(3);
  // The result lasts 320 frames and the question comes exactly in the last one. The game stays
  // open behind it, waiting for the answer.
  Frames(319);
  EXPECT_TRUE(RecentSystemMessages().empty());
  Frames(1);
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T1030065");
  EXPECT_EQ(shown[0].kind, 29236);
  EXPECT_EQ(Game().phaseTicks, 0u);
  EXPECT_EQ(Game().record.running, 1);
  // A rematch counts down again on the same board.
  Game().ResetTimer();
  EXPECT_EQ(Game().record.timerMode, OmokGame::kCountDown);
  EXPECT_EQ(Game().phaseTicks, 200u);

  Game().SetTimerMode(3);
  // With this set, the end of the result closes the game and tells the opponent with code 444
  // instead of asking. A single message in total also shows that the first result sent nothing.
  Game().leaveAfterGame = 1;
  Frames(320);
  EXPECT_EQ(Game().record.running, 0);
  const auto sent = OmokSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Word(sent[0], 16), static_cast<uint32_t>(kOpponent));
  EXPECT_EQ(Word(sent[0], 20), 444u);
}

TEST_F(OmokGameTest, TheTurnIsTheLocalSeatsSide) {
  EXPECT_FALSE(Game().IsMyTurn());  // no board: nobody moves
  ASSERT_TRUE(Game().Start(1));
  EXPECT_TRUE(Game().IsMyTurn());
  // Only the seat changes, not the board: side 1 is still to move, so seat 1 has to wait until the
  // pass gives side 2 the turn.
  g_pProject->GetMyPlayer()->m_omokSeatB = 1;
  EXPECT_FALSE(Game().IsMyTurn());
  Game().PassTurn();
  EXPECT_TRUE(Game().IsMyTurn());
}

}  // namespace
}  // namespace vaelmoor
