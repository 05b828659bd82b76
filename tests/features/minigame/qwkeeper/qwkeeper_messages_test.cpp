// The QWKeeper relay exchange and field confirmations: who is heard, what each code does to the
// records and boards, and what the game sends.
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "features/minigame/qwkeeper/qwkeeper_wiring.h"
#include "field/relay_message_registry.h"
#include "field/udp_client.h"
#include "gui/qwkeeper_ids.h"
#include "qwkeeper_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Feeds hand-built messages to the game's handlers and checks the records, the boards and what the
// game sends in return. Relay messages pass between the two clients and are heard only from this
// player or the opponent, while field messages bring board results, trick effects, notices and
// confirmations. The match is two-player with this client on side A, so record 0 and board A are
// its own. Tests that install the relay handlers change global registries and clear them at the
// end.
class QWKeeperMessagesTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    game_->StartGame(false, 1, kOpponent);
    Sent();
  }
  void OnState(int32_t sender, uint8_t code) {
    const auto m = State(sender, code);
    game_->OnRelayState(m.data(), m.size());
  }
};

TEST_F(QWKeeperMessagesTest, OnlyTheOwnAndTheOpponentsRelayMessagesAreHeard) {
  struct Case {
    int32_t opponent;
    int32_t sender;
    bool heard;
  } cases[] = {
      {kOpponent, kOpponent, true},
      {kOpponent, kOwn, true},
      {kOpponent, 300, false},
      {-1, kOwn, false},
      {-1, -1, false},
  };
  // With no opponent set (-1) even the own message is dropped, and a sender of -1 must not pass as
  // equal to that unset opponent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender);
    game_->OpponentIndex = c.opponent;
    // The flag is cleared for each case, so one heard message cannot make the next case look
    // heard.
    game_->Players[0]._bWait = 0;
    OnState(c.sender, 1);
    EXPECT_EQ(game_->Players[0]._bWait, c.heard ? 1 : 0);
  }
}

TEST_F(QWKeeperMessagesTest, TheInstalledRelayHandlersTakeTheOwnBroadcast) {
  // The registry is shared by the process, so it is emptied before and after, leaving just this
  // game's handlers during the test.
  GetRelayMessageRegistry().Clear();
  InstallQWKeeper();
  game_->Players[1]._bDieOK = 0;
  // A client hears its own broadcast, so the sender's records change through the same handler as
  // the receiver's. No packet from outside is needed here.
  game_->SendRelay(18);  // side B's "deletion shown"
  EXPECT_EQ(game_->Players[1]._bDieOK, 1);
  // A third client's message through the relay dispatcher is dropped.
  auto m = State(300, 20);
  // The same code goes in twice with only the sender changed, so the flag shows that the sender
  // decides.
  GetUdpClient().OnPacket(m.data(), m.size(), Ipv4SocketAddress{}, "peer");
  EXPECT_EQ(game_->Players[1]._bDownOK, 0);
  m = State(kOpponent, 20);
  GetUdpClient().OnPacket(m.data(), m.size(), Ipv4SocketAddress{}, "peer");
  EXPECT_EQ(game_->Players[1]._bDownOK, 1);
  GetRelayMessageRegistry().Clear();
  SetKeeperGamePort(nullptr);
}

// The field messages the game sends carry their values at their places, byte for byte.
TEST_F(QWKeeperMessagesTest, TheMoveTrickAndConfirmationCarryTheirBytes) {
  game_->SendMove(1, 2, 3, 4);
  game_->SendTrickMessage(0x01020304u, 5, 6, 7, 8);
  game_->SendConfirm(9);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // Skips the 12-byte header in front of the values.
  const auto body = [](const std::vector<uint8_t>& m) {
    return std::vector<uint8_t>(m.begin() + 12, m.end());
  };
  EXPECT_EQ(Type(sent[0]), 551);
  EXPECT_EQ(body(sent[0]), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Type(sent[1]), 554);
  // The 32-bit value goes out lowest byte first, so 0x01020304 becomes 4, 3, 2, 1.
  EXPECT_EQ(body(sent[1]), (std::vector<uint8_t>{4, 3, 2, 1, 5, 6, 7, 8}));
  EXPECT_EQ(Type(sent[2]), 565);
  // The code takes one byte, and the three after it are filled with 0xFF.
  EXPECT_EQ(body(sent[2]), (std::vector<uint8_t>{9, 0xFF, 0xFF, 0xFF}));
}

// The own relay messages come back through the installed handlers with every value in place.
TEST_F(QWKeeperMessagesTest, TheOwnChangeChoiceAndUnifiedMessagesReadBackAsSent) {
  GetRelayMessageRegistry().Clear();
  InstallQWKeeper();
  game_->SendRelayChange(1, 2, 3, 3, 3, 5, 6);  // side A starts a swap
  const QWKeeperPlayerRecord& a = game_->Players[0];
  EXPECT_EQ((std::array<int32_t, 6>{a.X1, a.Y1, a.X2, a.Y2, a.UnitA, a.UnitB}),
            (std::array<int32_t, 6>{2, 3, 3, 3, 5, 6}));
  EXPECT_EQ(a.BoardState, 0);
  // The leading 1 means side B in a choice, so record 1 gets the cell, while in a board result 1
  // means board A.
  game_->SendRelayChoice(1, 4, 6);
  EXPECT_EQ(game_->Players[1].X1, 4);
  EXPECT_EQ(game_->Players[1].Y1, 6);
  game_->SendRelayUnified(31, 1, 7, -1, -1, 2, 3);  // side B's first cell (code 5 + 26)
  EXPECT_EQ(game_->Players[1].X1, 1);
  EXPECT_EQ(game_->Players[1].Y1, 7);
  GetRelayMessageRegistry().Clear();
  SetKeeperGamePort(nullptr);
}

TEST_F(QWKeeperMessagesTest, TheOwnInfoStartsTheSuctionOfTheShownWindowsBoard) {
  game_->CreateWindows();
  GetRelayMessageRegistry().Clear();
  InstallQWKeeper();
  // 2P: side A's relay code 10 comes back through the own broadcast to board A's record.
  game_->OnOwnStateApplied(false, true);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 80);
  EXPECT_EQ(game_->Players[1].SuctionTimer, 0);
  // 1P: record 0 at once; no window shown: nothing.
  game_->Players[0].SuctionTimer = 0;
  game_->OnOwnStateApplied(true, false);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 80);
  game_->Players[0].SuctionTimer = 0;
  game_->OnOwnStateApplied(false, false);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 0);
  GetRelayMessageRegistry().Clear();
  SetKeeperGamePort(nullptr);
}

TEST_F(QWKeeperMessagesTest, EachConfirmationSetsItsFlagInTheConfirmingSidesRecord) {
  struct Case {
    uint8_t code;
    int32_t record;
    // A pointer to member lets one loop check a different flag for each code. Side B's codes lie
    // five above side A's: 2 and 7 both set _bWait.
    uint8_t QWKeeperPlayerRecord::*flag;
  } cases[] = {
      {2, 0, &QWKeeperPlayerRecord::_bWait},
      {3, 0, &QWKeeperPlayerRecord::_bDieOK},
      {4, 0, &QWKeeperPlayerRecord::_bDownOK},
      {5, 0, &QWKeeperPlayerRecord::_bChangeOK},
      {6, 0, &QWKeeperPlayerRecord::_bChangeCancelOK},
      {7, 1, &QWKeeperPlayerRecord::_bWait},
      {9, 1, &QWKeeperPlayerRecord::_bDownOK},
      {11, 1, &QWKeeperPlayerRecord::_bChangeCancelOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Fresh records for each code, so a flag left by the case before cannot satisfy or spoil the
    // check.
    game_->Players[0] = QWKeeperPlayerRecord{};
    game_->Players[1] = QWKeeperPlayerRecord{};
    const auto m = Confirm(c.code);
    game_->OnConfirm(m.data(), m.size());
    EXPECT_EQ(game_->Players[static_cast<size_t>(c.record)].*c.flag, 1);
    EXPECT_EQ(game_->Players[static_cast<size_t>(1 - c.record)].*c.flag, 0);
  }
  // Code 1 reports a blocked trick. It marks side B's record and starts the 120 frames that the
  // blocked picture counts down.
  const auto blocked = Confirm(1);
  game_->OnConfirm(blocked.data(), blocked.size());
  EXPECT_EQ(game_->Players[1]._bGuardHit, 1);
  EXPECT_EQ(game_->Players[1].GuardHitTimer, 120);
}

TEST_F(QWKeeperMessagesTest, StateCodesActOnSideAsRecordBelowTwelveAndOnSideBsAbove) {
  QWKeeperGame& g = *game_;
  g.Players[0].X1 = 2;
  g.Players[0].BoardState = 3;
  // A state change uses up the confirmation it waited for, which is in the opposite record. The
  // flag is set first so that its clearing can be seen; the fall below does the same with _bDieOK.
  g.Players[1]._bChangeCancelOK = 1;
  OnState(kOpponent, 4);
  EXPECT_EQ(g.Players[0].BoardState, -1);
  EXPECT_EQ(g.Players[0].X1, -1);
  EXPECT_EQ(g.Players[1]._bChangeCancelOK, 0);

  g.Players[0]._bDieOK = 1;
  OnState(kOpponent, 19);  // side B falls
  EXPECT_EQ(g.Players[1].BoardState, 9);
  EXPECT_EQ(g.Players[0]._bDieOK, 0);

  // The live board is empty here, so a 4 in its last cell can only come from the saved copy.
  std::fill(std::begin(g.SavedB), std::end(g.SavedB), 4);
  g.Players[1].BoardState = 2;
  OnState(kOpponent, 23);
  EXPECT_EQ(g.Players[1].BoardState, -1);
  EXPECT_EQ(CellOf(g.BoardB, 7, 7), 4) << "the board comes back from its saved copy";

  // Code 9 on the own record: this client reports the settled board.
  OnState(kOwn, 9);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 551);
  // A move of four zeros reports the settled board, not a swap of cells.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{0, 0, 0, 0}));
  OnState(kOpponent, 21);  // side B's record is not this client's: nothing sent
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QWKeeperMessagesTest, AChangeMessageStartsTheSwapAndItsShownCodeWritesTheCells) {
  QWKeeperGame& g = *game_;
  CellOf(g.BoardA, 1, 2) = 5;
  CellOf(g.BoardA, 2, 2) = 6;
  // Code 1 starts side A's swap. The units leave their cells and are held in UnitA and UnitB while
  // they slide, so the board shows no second copy of them.
  auto m = Change(kOwn, 1, {1, 2, 2, 2}, 5, 6);
  g.OnRelayChange(m.data(), m.size());
  QWKeeperPlayerRecord& p = g.Players[0];
  EXPECT_EQ(p.BoardState, 0);
  EXPECT_EQ(p.UnitA, 5);
  EXPECT_EQ(CellOf(g.BoardA, 1, 2), QWKeeperGame::kEmpty);
  EXPECT_EQ(g.Selection.X2, 2) << "the own side's cells are mirrored";

  // The swap shown while already swapping back keeps state 2 but writes the cells.
  p.BoardState = 2;
  m = Change(kOpponent, 0, {1, 2, 2, 2}, 5, 6);
  g.OnRelayChange(m.data(), m.size());
  EXPECT_EQ(p.BoardState, 2);
  EXPECT_EQ(CellOf(g.BoardA, 2, 2), 5);
  EXPECT_EQ(CellOf(g.BoardA, 1, 2), 6);
}

// Game-master levels 1 and 2 see a line in list 2 for each relay message heard (a change with
// a code that does nothing and a cancel of no side included); other levels and strangers none.
TEST_F(QWKeeperMessagesTest, GameMastersSeeATraceLineForEachRelayMessageHeard) {
  QWKeeperGame& g = *game_;
  g.CreateWindows();
  // The account level is global, so the old value is kept and stored back at the end.
  const int32_t before = AccountLevel.load();
  const auto heard = [&](int32_t level, int32_t sender) {
    AccountLevel.store(level);
    auto list = static_cast<CGUIListBox*>(g.TwoPlayerWindow.GetControl(kKeeperList2, kGuiListBox));
    // Emptying the list first makes the returned lines those of this one round.
    if (list != nullptr) list->RemoveAllItems();
    auto state = State(sender, 1);
    g.OnRelayState(state.data(), state.size());
    auto choice = Relay(561, 20, sender);
    choice[16] = 0, choice[17] = 1, choice[18] = 2;
    g.OnRelayChoice(choice.data(), choice.size());
    // Code 4 with unset cells and units of 255 changes no record, yet it still has to leave a
    // trace line.
    auto change = Change(sender, 4, {-1, -1, -1, -1}, 255, 255);
    g.OnRelayChange(change.data(), change.size());
    auto cancel = Relay(563, 24, sender);
    cancel[16] = 2;
    g.OnRelayCancel(cancel.data(), cancel.size());
    return Lines(g.TwoPlayerWindow, kKeeperList2);
  };
  // The lines come in the order of the four calls in the lambda.
  const std::vector<std::u16string> all{u"Recv_2State", u"Recv_2Choice", u"Recv_2Change",
                                        u"Recv_2CCancel"};
  EXPECT_EQ(heard(1, kOpponent), all);
  EXPECT_EQ(heard(2, kOwn), all);
  EXPECT_TRUE(heard(0, kOpponent).empty());
  EXPECT_TRUE(heard(3, kOpponent).empty());
  EXPECT_TRUE(heard(1, 999).empty()) << "a stranger is dropped without a trace";

  // A swap shown while the record swaps back keeps its state and says so.
  AccountLevel.store(1);
  g.Players[0].BoardState = 2;
  auto shown = Change(kOpponent, 0, {1, 2, 2, 2}, 5, 6);
  g.OnRelayChange(shown.data(), shown.size());
  const auto lines = Lines(g.TwoPlayerWindow, kKeeperList2);
  ASSERT_GE(lines.size(), 2u);
  // The note about the kept state is written while the message is handled, and the trace line
  // follows it, so the note is second to last.
  EXPECT_EQ(lines[lines.size() - 2], u"[GM]상태를 회복합니다.");
  EXPECT_EQ(lines.back(), u"Recv_2Change");
  AccountLevel.store(before);
}

TEST_F(QWKeeperMessagesTest, RelayCellsOffTheBoardAndUnknownUnitsAreDropped) {
  QWKeeperGame& g = *game_;
  // Coordinates run from 0 to 7, so 8 is one too far and -1 is an unset cell. In the last two
  // messages the cells are fine and the units, 15 and 0, are refused. Codes 1 and 5 would
  // otherwise start a swap on side A and side B.
  const std::vector<uint8_t> bad[] = {
      Change(kOpponent, 1, {8, 0, 7, 0}, 5, 6),
      Change(kOpponent, 1, {-1, 0, 0, 0}, 5, 6),
      Change(kOpponent, 5, {0, 0, 0, 1}, 15, 6),
      Change(kOpponent, 5, {0, 0, 0, 1}, 0, 6),
  };
  for (const auto& m : bad) {
    g.OnRelayChange(m.data(), m.size());
    EXPECT_EQ(g.Players[0].BoardState, -1);
    EXPECT_EQ(g.Players[1].BoardState, -1);
  }
  auto choice = Relay(561, 20, kOpponent);
  choice[16] = 1;
  // Column 9 is refused and record 1 keeps its -1. The same message with column 7, the last one,
  // is accepted.
  choice[17] = 9;
  choice[18] = 0;
  g.OnRelayChoice(choice.data(), choice.size());
  EXPECT_EQ(g.Players[1].X1, -1);
  choice[17] = 7;
  g.OnRelayChoice(choice.data(), choice.size());
  EXPECT_EQ(g.Players[1].X1, 7);
  EXPECT_EQ(g.Selection.X1, -1) << "side B's choice is not this side A client's";
  // Units 255 (empty) pass.
  const auto empty_unit = Change(kOpponent, 5, {0, 0, 0, 1}, 255, 6);
  g.OnRelayChange(empty_unit.data(), empty_unit.size());
  EXPECT_EQ(g.Players[1].BoardState, 0);
}

TEST_F(QWKeeperMessagesTest, ACancelWithAnUnsetCellKeepsTheBoardButStillSwapsBack) {
  QWKeeperGame& g = *game_;
  QWKeeperPlayerRecord& p = g.Players[1];
  p.X1 = 0, p.Y1 = 0, p.X2 = 1, p.Y2 = 0;
  CellOf(g.BoardB, 0, 0) = 3;
  auto m = Relay(563, 24, kOpponent);
  m[16] = 1;
  // The cells are signed bytes in the order x1, y1, x2, y2, so here only the second x is unset.
  // Without both cells the board cannot be cleared, but the state still goes to 2, or this side
  // would not follow the other's swap back.
  const int8_t cells[4] = {0, 0, -1, 0};
  std::memcpy(m.data() + 17, cells, 4);
  g.OnRelayCancel(m.data(), m.size());
  EXPECT_EQ(p.BoardState, 2);
  EXPECT_EQ(CellOf(g.BoardB, 0, 0), 3);
  // With both cells set, they are emptied, as the units are then drawn sliding back.
  const int8_t all[4] = {0, 0, 1, 0};
  std::memcpy(m.data() + 17, all, 4);
  g.OnRelayCancel(m.data(), m.size());
  EXPECT_EQ(CellOf(g.BoardB, 0, 0), QWKeeperGame::kEmpty);
}

TEST_F(QWKeeperMessagesTest, UnifiedCodesReachSideBsRecordTwentySixOn) {
  QWKeeperGame& g = *game_;
  auto m = Relay(559, 28, kOpponent);
  // Side A's codes have their side B counterparts 26 higher: 18 + 26 = 44, and 18 itself sets the
  // same flag in record 0 below.
  PutLe32(m.data() + 16, 44);  // B's "fall settled" confirmation
  g.OnRelayUnified(m.data(), m.size());
  EXPECT_EQ(g.Players[1]._bDownOK, 1);
  PutLe32(m.data() + 16, 18);
  g.OnRelayUnified(m.data(), m.size());
  EXPECT_EQ(g.Players[0]._bDownOK, 1);
  PutLe32(m.data() + 16, 0);
  g.OnRelayUnified(m.data(), m.size());
  EXPECT_EQ(g._bOpponentReady, 1);
  PutLe32(m.data() + 16, 55);  // past the last code
  // The flag was set by code 18 above, so it is cleared to let a stray write by the unknown code
  // show.
  g.Players[0]._bDownOK = 0;
  g.OnRelayUnified(m.data(), m.size());
  EXPECT_EQ(g.Players[0]._bDownOK, 0);
}

TEST_F(QWKeeperMessagesTest, TrickEffectsGuardAndDisruptTheRightSideAndNothingIn1P) {
  QWKeeperGame& g = *game_;
  auto m = Field(555, 20);
  PutLe32(m.data() + 12, kOwn);
  PutLe32(m.data() + 16, 4);
  g.OnTrickEffect(m.data(), m.size());
  // A guard protects the side that used it, here this client's, for 600 frames, 15 seconds at 40 a
  // second.
  EXPECT_EQ(g.Players[0].GuardTimer, 600);
  EXPECT_EQ(g.Players[0].TrickShown, -1) << "a guard shows no trick picture";
  PutLe32(m.data() + 12, kOpponent);
  PutLe32(m.data() + 16, 5);
  g.OnTrickEffect(m.data(), m.size());
  // The opponent's trick 5 strikes the other side: the wall timer goes into record 0, while the
  // picture of the trick is shown in the user's own record 1 for 80 frames.
  EXPECT_EQ(g.Players[0].DisruptTimer, 400);
  EXPECT_EQ(g.Players[1].TrickShown, 5);
  EXPECT_EQ(g.Players[1].TrickShownTimer, 80);
  // A user who is neither player changes nothing, so record 0 still shows no trick.
  PutLe32(m.data() + 12, 300);
  PutLe32(m.data() + 16, 2);
  g.OnTrickEffect(m.data(), m.size());
  EXPECT_EQ(g.Players[0].TrickShown, -1);

  // Starting again puts the guard timer left from above back to -1, so the check at the end shows
  // that a trick does nothing in one-player mode.
  g.StartGame(true, 1, -1);
  PutLe32(m.data() + 12, kOwn);
  PutLe32(m.data() + 16, 4);
  g.OnTrickEffect(m.data(), m.size());
  EXPECT_EQ(g.Players[0].GuardTimer, -1);
}

// A board result 552 for board A (1) or B (0).
std::vector<uint8_t> Result(uint8_t boardA, bool deletes, const uint8_t* cells, const uint8_t* mask,
                            int32_t value2) {
  // After the header come a 32-bit value at 12, value2 at 24, the board flag at 28, the deletion
  // flag at 29, the 64 cells from 30 and the 64 mask bytes from 94 to 157. Without a mask those
  // bytes stay 0.
  std::vector<uint8_t> m(160, 0);
  WriteFieldMsgHeader(m.data(), 552, 160, 0);
  PutLe32(m.data() + 12, 1);
  PutLe32(m.data() + 24, static_cast<uint32_t>(value2));
  m[28] = boardA;
  m[29] = deletes ? 1 : 0;
  std::memcpy(m.data() + 30, cells, 64);
  if (mask != nullptr) std::memcpy(m.data() + 94, mask, 64);
  return m;
}

TEST_F(QWKeeperMessagesTest, BoardResultsStartTheBoardThenDeleteOrSwapBack) {
  QWKeeperGame& g = *game_;
  uint8_t cells[64];
  // Units 1 to 5 repeat over the board, so a misplaced copy shows up: the last cell, 63, holds 1 +
  // 63 % 5 = 4.
  for (int32_t i = 0; i < 64; ++i) cells[i] = static_cast<uint8_t>(1 + i % 5);
  auto m = Result(1, false, cells, nullptr, 10);
  g.OnBoardResult(m.data(), m.size());
  QWKeeperPlayerRecord& p = g.Players[0];
  EXPECT_EQ(p._bStarted, 1);
  EXPECT_EQ(p.TimeValue, 118u);
  EXPECT_EQ(g.StartAck, 1);
  EXPECT_EQ(CellOf(g.BoardA, 7, 7), cells[63]);
  EXPECT_EQ(g.SavedA[63], cells[63]);
  EXPECT_EQ(p.GainTimer, 0) << "the first result shows no gain";

  // No match: the two moved cells empty and the swap goes back.
  p.X1 = 0, p.Y1 = 0, p.X2 = 1, p.Y2 = 0;
  p.BoardState = 1;
  // The result answers a move the other client had already confirmed, so handling it clears that
  // confirmation as well.
  g.Players[1]._bWait = 1;
  m = Result(1, false, cells, nullptr, 14);
  g.OnBoardResult(m.data(), m.size());
  EXPECT_EQ(p.BoardState, 2);
  EXPECT_EQ(CellOf(g.BoardA, 0, 0), QWKeeperGame::kEmpty);
  EXPECT_EQ(g.Players[1]._bWait, 0);
  // value2 went from 10 to 14, so the gain is 4, shown for 40 frames. The first result has nothing
  // to compare with.
  EXPECT_EQ(p.Gain, 4);
  EXPECT_EQ(p.GainTimer, 40);

  // A deletion while the record still falls keeps the fall going but applies the deletion.
  uint8_t mask[64] = {};
  mask[0] = 1;
  // State 9 is a running fall. The result must not break it off, but the deletion itself cannot
  // wait, so the timer starts and the moved units are dropped at once.
  p.BoardState = 9;
  m = Result(1, true, cells, mask, 14);
  g.OnBoardResult(m.data(), m.size());
  EXPECT_EQ(p.BoardState, 9);
  EXPECT_EQ(p.DeleteTimer, 20);
  EXPECT_EQ(p.UnitA, -1);
  // The next result without deletions settles the board on the server's cells.
  m = Result(1, false, cells, nullptr, 14);
  g.OnBoardResult(m.data(), m.size());
  EXPECT_EQ(p.BoardState, -1);
  // Cell 0 was emptied by the deletion just above and now holds the sent unit again.
  EXPECT_EQ(CellOf(g.BoardA, 0, 0), cells[0]);
}

TEST_F(QWKeeperMessagesTest, ShortMessagesAreRefused) {
  QWKeeperGame& g = *game_;
  const auto m = State(kOpponent, 1);
  // The buffer is complete and just the stated size is short. 16 bytes end before the code, so the
  // handler has to go by the size and not read on.
  g.OnRelayState(m.data(), 16);
  EXPECT_EQ(g.Players[0]._bWait, 0);
  uint8_t cells[64] = {};
  const auto r = Result(1, false, cells, nullptr, 0);
  // 100 of the 160 bytes would hold all the cells but cut the mask, and even then nothing may be
  // applied.
  g.OnBoardResult(r.data(), 100);
  EXPECT_EQ(g.Players[0]._bStarted, 0);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(QWKeeperMessagesTest, TheFieldMessagesReachTheGameByIdOnlyWhileItExists) {
  const auto nine = Confirm(9);
  OnQWKeeperFieldMessage(565, nine.data(), nine.size());
  EXPECT_EQ(game_->Players[1]._bDownOK, 1);
  // A notice whose value is 0 says the opponent is ready, while the value 2 starts the next round.
  auto notice = Field(564, 16);
  OnQWKeeperFieldMessage(564, notice.data(), notice.size());
  EXPECT_EQ(game_->_bOpponentReady, 1);
  OnQWKeeperFieldMessage(553, nine.data(), nine.size());  // not the game's
  DestroyQWKeeperGame();
  // The game is gone, so the fixture's pointer is cleared too and nothing later reaches the
  // destroyed object through it. The confirmation sent next has to find no game and return.
  game_ = nullptr;
  OnQWKeeperFieldMessage(565, nine.data(), nine.size());
  EXPECT_EQ(GetQWKeeperGame(), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
