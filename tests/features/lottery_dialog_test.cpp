// The lottery: picking and buying tickets, the round state with its ranks and prizes, the round
// results with their combo of earlier rounds, the pick grid and the two windows' buttons.
#include "features/lottery/lottery_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/feature_windows/feature_replies_adapter.h"
#include "features/features_state.h"
#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "platform/crt_random.h"
#include "support/string_table_fixture.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/item_use_reply_wiring.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {
namespace {

// Drives the one shared lottery object from both sides: server messages are built as bytes and
// delivered through the event-window adapter, while player input goes in as dialog events, mouse
// messages or direct calls. The results are read from the lottery's fields, the texts of its two
// dialogs, the packets that were sent and the message boxes that were opened. Each test starts
// from a connected field, reset feature state and a fresh Init, because picks, round and results
// would otherwise carry over from the test before.
class LotteryDialogTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ResetFeaturesState();
    L().Init();
  }
  // Init puts the lottery's dialogs into the GUI manager's list, so the list is emptied here
  // before the base fixture shuts down.
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  static LotteryDialog& L() { return TheLotteryDialog(); }
  // Returns a marker for a missing control, so a static that was never built cannot pass for one
  // with empty text.
  static std::u16string Text(CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s == nullptr ? u"<none>" : s->text;
  }
  static std::u16string MainText(uint32_t id) { return Text(L().mainDialog, id); }
  static std::u16string ResultText(uint32_t id) { return Text(L().resultDialog, id); }
  // Hands the event straight to the lottery, bypassing hit testing and visibility. A failed
  // assertion here leaves only this helper, not the calling test.
  static void Press(CGUIDialog& d, uint32_t id, uint32_t code = 0x0101) {
    CGUIControl* c = d.GetControlById(id);
    ASSERT_NE(c, nullptr) << id;
    L().OnDialogEvent(code, id, c);
  }
  static void PickAll(std::initializer_list<int32_t> numbers) {
    for (int32_t n : numbers) L().TogglePick(n);
  }
  // The defaults describe a round before its draw: six zeros for the drawn numbers and no winners.
  // Each ticket needs five numbers, and at most ten tickets fit before the draw at offset 74.
  struct State {
    uint32_t round = 7;
    int64_t pool = 0;
    std::vector<std::vector<int8_t>> tickets;
    std::vector<int8_t> draw = {0, 0, 0, 0, 0, 0};
    std::vector<int8_t> winners = {0, 0, 0, 0};
  };
  // Lays out the 84 bytes: round at 12, pool at 16, tickets from 24 in groups of five, the six
  // drawn numbers at 74 and the winner counts of the four ranks at 80.
  static std::vector<uint8_t> StateMessage(const State& s) {
    std::vector<uint8_t> m(84);
    WriteFieldMsgHeader(m.data(), 913, 84, 0);
    PutLe32(m.data() + 12, s.round);
    // The pool goes out as two 32-bit halves, low half first. Converting to unsigned before the
    // shift keeps the bit pattern of a negative pool.
    PutLe32(m.data() + 16, static_cast<uint32_t>(static_cast<uint64_t>(s.pool)));
    PutLe32(m.data() + 20, static_cast<uint32_t>(static_cast<uint64_t>(s.pool) >> 32));
    for (size_t k = 0; k < s.tickets.size(); ++k)
      for (size_t j = 0; j < 5; ++j) m[24 + k * 5 + j] = static_cast<uint8_t>(s.tickets[k][j]);
    for (size_t j = 0; j < 6; ++j) m[74 + j] = static_cast<uint8_t>(s.draw[j]);
    for (size_t r = 0; r < 4; ++r) m[80 + r] = static_cast<uint8_t>(s.winners[r]);
    return m;
  }
  // Takes the message type from bytes 2 and 3 of the header, so one helper serves both the state
  // and the round result.
  void Deliver(const std::vector<uint8_t>& m) {
    adapter_.OnEventWindowMessage(GetLe16(m.data() + 2), m.data(), m.size());
  }
  // Lays out the 40 bytes: drawn numbers at 16, winner counts at 22, the 64-bit amount at 28 and
  // the time at 36.
  static std::vector<uint8_t> ResultMessage(std::vector<int8_t> draw, std::vector<int8_t> winners,
                                            int64_t amount) {
    std::vector<uint8_t> m(40);
    WriteFieldMsgHeader(m.data(), 916, 40, 0);
    for (size_t j = 0; j < 6; ++j) m[16 + j] = static_cast<uint8_t>(draw[j]);
    for (size_t r = 0; r < 4; ++r) m[22 + r] = static_cast<uint8_t>(winners[r]);
    PutLe32(m.data() + 28, static_cast<uint32_t>(static_cast<uint64_t>(amount)));
    PutLe32(m.data() + 32, static_cast<uint32_t>(static_cast<uint64_t>(amount) >> 32));
    PutLe32(m.data() + 36, 1700000000u);
    return m;
  }
  // A left-button release at a screen point, as the window's mouse handling gets it.
  static void ClickAt(int32_t x, int32_t y) {
    // Packs y into the upper and x into the lower 16 bits; the mask keeps the sign bits of a
    // negative x out of y.
    const auto lparam = static_cast<int64_t>((static_cast<uint32_t>(y) << 16) |
                                             (static_cast<uint32_t>(x) & 0xFFFF));
    EXPECT_TRUE(L().OnMouse(0, 0x0202, 0, lparam));
  }
  // The top-left corner of number n's grid cell.
  static std::pair<int32_t, int32_t> Cell(int32_t n) {
    // Numbers run row by row, six to a row: number 8 has index 7, so it lies in column 1 and row
    // 1, counted from 0.
    const int32_t i = n - 1;
    return {L().mainDialog.x + L().columnX[static_cast<size_t>(i % 6)] + 54,
            L().mainDialog.y + L().rowY[static_cast<size_t>(i / 6)] + 293};
  }
  // Picks the round out of each request of type 915. The tests rely on Sent() giving only what was
  // sent since its last call, so an empty result means nothing new was asked.
  std::vector<uint32_t> RequestedRounds() {
    std::vector<uint32_t> rounds;
    for (const auto& m : Sent())
      if (Type(m) == 915) rounds.push_back(GetLe32(m.data() + 12));
    return rounds;
  }

  EventWindowsAdapter adapter_;
  // Each listed id gets the text "T" plus the id, so a test can tell from the text which string
  // was chosen.
  test::StringTableFixture strings_{
      {1120131, 1120132, 1120133, 1120134, 1120135, 1120136, 1120137, 1120138, 1120140}};
};

// Picks are kept as one flag per number, so the order of picking is lost and the ticket goes out
// ascending: 2, 5, 9, 17, 30. Three zero bytes fill the packet up to 12 + 5 + 3 = 20 bytes.
TEST_F(LotteryDialogTest, APurchaseSendsTheFivePicksAscendingAndClearsThem) {
  PickAll({30, 2, 17, 5, 9});
  L().Purchase();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 914);
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{0x02, 0x05, 0x09, 0x11, 0x1E, 0, 0, 0}));
  EXPECT_EQ(L().pickCount, 0);
  for (uint8_t p : L().picks) EXPECT_EQ(p, 0);
}

// A fixed seed makes the picks repeatable, so this pins both the random sequence and the way it is
// turned into numbers.
TEST_F(LotteryDialogTest, SeedOneRandomPicksBuyTheKnownTicket) {
  CrtSrand(1);
  L().RandomPick();
  for (int32_t n : {12, 18, 5, 11, 30}) EXPECT_EQ(L().picks[static_cast<size_t>(n - 1)], 1) << n;
  L().Purchase();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Type 914 is 0x0392 and stands low byte first in bytes 2 and 3; the picks 5, 11, 12, 18 and 30
  // begin at byte 12.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0x92, 0x03, 0x14, 0x00, 0xAB, 0x04, 0, 0,
                                           0,    0,    0x05, 0x0B, 0x0C, 0x12, 0x1E, 0,    0, 0}));
}

// No seed is set, so only what holds for every sequence is checked: three picks stay and two are
// added. Summing the flags shows that they agree with pickCount.
TEST_F(LotteryDialogTest, RandomPickKeepsEarlierPicksAndAddsOnlyWhatIsMissing) {
  PickAll({1, 2, 3});
  L().RandomPick();
  EXPECT_EQ(L().pickCount, 5);
  int32_t picked = 0;
  for (uint8_t p : L().picks) picked += p;
  EXPECT_EQ(picked, 5);
  for (int32_t n : {1, 2, 3}) EXPECT_EQ(L().picks[static_cast<size_t>(n - 1)], 1);
}

// The four picks stay after the refusal, so the player only has to add the missing one.
TEST_F(LotteryDialogTest, BuyingWithFewerThanFivePicksOnlyTellsTheRule) {
  PickAll({4, 8, 15, 16});
  L().Purchase();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1120138"});
  EXPECT_EQ(L().pickCount, 4);
}

// Picking 3 twice leaves nothing picked. In the second list 1 to 5 fill the ticket, 6 is one too
// many, and 0, 31 and -1 have no flag to set.
TEST_F(LotteryDialogTest, PickingTogglesAndRefusesASixthOrANumberOutsideTheGrid) {
  PickAll({3, 3});
  EXPECT_EQ(L().pickCount, 0);
  PickAll({1, 2, 3, 4, 5, 6, 0, 31, -1});
  EXPECT_EQ(L().pickCount, 5);
  EXPECT_EQ(L().picks[5], 0);
}

// Ranks come from matches with the first five drawn numbers: five give rank 1, four rank 2 with
// the sixth number or rank 3 without it, and three rank 4. The sixth number does not count as a
// match itself: 1, 2, 3, 6, 9 stays at rank 4. A ticket of zeros is an empty place and shows no
// text.
TEST_F(LotteryDialogTest, TheStateRanksEachTicketAndShowsItsText) {
  State s;
  s.draw = {1, 2, 3, 4, 5, 6};
  s.tickets = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 9},     {1, 2, 3, 6, 9},
               {1, 2, 7, 8, 9}, {0, 0, 0, 0, 0}, {10, 11, 12, 13, 14}};
  Deliver(StateMessage(s));
  struct Row {
    uint32_t ticket;
    int8_t rank;
    std::u16string text;
  };
  const Row rows[] = {{0, 1, u"T1120133"}, {1, 2, u"T1120134"}, {2, 3, u"T1120135"},
                      {3, 4, u"T1120136"}, {4, 0, u"T1120137"}, {5, 0, u""},
                      {6, 0, u"T1120137"}};
  for (const Row& r : rows) {
    EXPECT_EQ(L().ticketRanks[r.ticket], r.rank) << r.ticket;
    EXPECT_EQ(MainText(70865 + r.ticket), r.text) << r.ticket;
  }
  EXPECT_TRUE(L().mainDialog.visible);
  // The sixth drawn number has its own mark, 2; the first five have 1 and all others 0.
  EXPECT_EQ(L().GetNumberMark(6), 2);
  EXPECT_EQ(L().GetNumberMark(1), 1);
  EXPECT_EQ(L().GetNumberMark(7), 0);
  for (uint32_t id : {70861u, 70862u}) EXPECT_TRUE(L().mainDialog.GetControlById(id)->visible);
}

// Six zeros as the draw mean no result yet, so the ticket gets the waiting text instead of a rank.
TEST_F(LotteryDialogTest, BeforeTheDrawTicketsWaitAndTheReceiveButtonsHide) {
  State s;
  s.round = 12;
  s.tickets = {{1, 2, 3, 4, 5}};
  Deliver(StateMessage(s));
  EXPECT_FALSE(L().HasDrawResult());
  EXPECT_EQ(MainText(70865), u"T1120132");
  EXPECT_EQ(MainText(70854), u"12");
  EXPECT_EQ(MainText(70857), u"100,000");
  for (uint32_t id : {70861u, 70862u}) EXPECT_FALSE(L().mainDialog.GetControlById(id)->visible);
}

// No winner of rank 3 or 4 takes anything out of the pool, so the single winner gets 1,000,000 x
// 3/4 = 750,000.
TEST_F(LotteryDialogTest, OneFirstRankWinnerTakesThreeQuartersOfThePool) {
  State s;
  s.pool = 1000000;
  s.draw = {3, 9, 14, 20, 27, 30};
  s.tickets = {{3, 9, 14, 20, 27}};
  s.winners = {1, 0, 0, 0};
  Deliver(StateMessage(s));
  EXPECT_EQ(L().myWinnings, 750000);
  EXPECT_EQ(MainText(70856), u"750,000");
  EXPECT_EQ(MainText(70855), u"1,000,000");
}

TEST_F(LotteryDialogTest, WinningsTakeTheFixedPrizesOutOfThePoolFirst) {
  // Pool 100,000,000 less (10 x 2 + 4) x 500,000 = 88,000,000; rank 2 shares a quarter by 2.
  State s;
  s.pool = 100000000;
  s.draw = {1, 2, 3, 4, 5, 6};
  s.tickets = {{1, 2, 3, 4, 6}, {1, 2, 3, 4, 9}, {1, 2, 3, 8, 9}};
  s.winners = {0, 2, 2, 4};
  Deliver(StateMessage(s));
  // Rank 2 gives 88,000,000 / 4 / 2 = 11,000,000, rank 3 a fixed 5,000,000 and rank 4 a fixed
  // 500,000; the winnings add up over the player's tickets.
  EXPECT_EQ(L().myWinnings, 11000000 + 5000000 + 500000);
}

// Pools and amounts near the 64-bit limits: each step that would pass a limit stops at it, so
// the window shows the limit (or the share of it) instead of a wrapped sign.
TEST_F(LotteryDialogTest, WinningsNearThe64BitLimitsStopAtTheLimit) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Three quarters of 2^63 is 3 x 2^61, exact in single precision.
  constexpr int64_t kThreeQuarters = 6917529027641081856;
  struct Row {
    const char* what;
    int64_t pool;
    std::vector<int8_t> winners;
    size_t first_rank_tickets;
    int64_t winnings;
    std::u16string shown;
  };
  // Winner counts are signed bytes, so -1 turns the deduction for rank 3 into an addition. In the
  // last two rows each share is already 3 x 2^61 in size, so the second of the ten tickets passes
  // the limit and the sum has to stay there.
  const Row rows[] = {
      {"the fixed prizes taken from the lowest pool",
       kMin + 1,
       {1, 0, 1, 0},
       1,
       -kThreeQuarters,
       u"-6,917,529,027,641,081,856"},
      {"negative fixed prizes added to the highest pool",
       kMax,
       {1, 0, -1, 0},
       1,
       kThreeQuarters,
       u"6,917,529,027,641,081,856"},
      {"ten shares of the highest pool",
       kMax,
       {1, 0, 0, 0},
       10,
       kMax,
       u"9,223,372,036,854,775,807"},
      {"ten shares of the lowest pool",
       kMin,
       {1, 0, 0, 0},
       10,
       kMin,
       u"-9,223,372,036,854,775,808"},
  };
  for (const Row& r : rows) {
    State s;
    s.pool = r.pool;
    s.draw = {3, 9, 14, 20, 27, 30};
    s.tickets.assign(r.first_rank_tickets, {3, 9, 14, 20, 27});
    s.winners = r.winners;
    Deliver(StateMessage(s));
    EXPECT_EQ(L().myWinnings, r.winnings) << r.what;
    EXPECT_EQ(MainText(70856), r.shown) << r.what;
  }
}

TEST_F(LotteryDialogTest, ARoundResultNearThe64BitLimitsStopsAtTheLimit) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Row {
    const char* what;
    std::vector<int8_t> winners;
    int64_t amount;
    int64_t total;
    std::u16string texts[4];
    std::u16string shares[2];
  };
  // In the second row the fixed prizes are (10 x -2 - 3) x 500,000 = -11,500,000, and subtracting
  // them from an amount just under the maximum would overflow. The counts also divide the shares:
  // two winners halve the first one and -1 flips the sign of the second.
  const Row rows[] = {
      {"the fixed prizes taken from the lowest amount",
       {1, 1, 1, 0},
       kMin + 3,
       kMin,
       {u"-6917529027641081856", u"-2305843009213693952", u"5000000", u"500000"},
       {u"-6917529027641081856", u"-2305843009213693952"}},
      {"negative fixed prizes added to the highest amount",
       {2, -1, -2, -3},
       kMax - 7,
       kMax,
       {u"6917529027641081856", u"2305843009213693952", u"5000000", u"500000"},
       {u"3458764513820540928", u"-2305843009213693952"}},
  };
  for (const Row& r : rows) {
    Deliver(ResultMessage({1, 2, 3, 4, 5, 6}, r.winners, r.amount));
    EXPECT_EQ(L().resultTotal, r.total) << r.what;
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(ResultText(70839 + k), r.texts[k]) << r.what << k;
    for (uint32_t k = 0; k < 2; ++k) EXPECT_EQ(ResultText(70847 + k), r.shares[k]) << r.what << k;
  }
}

// Only 5 and 6 lie in the grid of 1 to 30, and both are among the first five drawn, so both get
// mark 1. If 31 and 127 counted as well, the ticket would have four matches and rank 3 instead of
// none.
TEST_F(LotteryDialogTest, DrawnNumbersOutsideTheGridAreIgnored) {
  State s;
  s.draw = {5, 31, 127, -3, 6, 40};
  s.tickets = {{5, 6, 31, 127, 0}};
  Deliver(StateMessage(s));
  EXPECT_EQ(L().GetNumberMark(5), 1);
  EXPECT_EQ(L().GetNumberMark(6), 1);
  int32_t marked = 0;
  for (uint8_t m : L().numberMarks) marked += m != 0;
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(L().ticketRanks[0], 0);
  L().Draw();  // draws the out-of-grid ticket numbers without reading past the marks
}

// Sixty of the 84 bytes end in the middle of the tickets. The message is dropped whole, so even
// the round, which did arrive, is not taken over.
TEST_F(LotteryDialogTest, AShortStateMessageIsRefused) {
  auto m = StateMessage(State{});
  m.resize(60);
  Deliver(m);
  EXPECT_EQ(L().currentRound, 0u);
  EXPECT_FALSE(L().mainDialog.visible);
}

// With round 45 running the list goes from 44 down to 15, newest first, so entry 3 is round 44 - 3
// = 41.
TEST_F(LotteryDialogTest, TheResultButtonListsThePastThirtyRoundsAndAsksOnce) {
  State s;
  s.round = 45;
  Deliver(StateMessage(s));
  Press(L().mainDialog, 70863);
  auto* combo = static_cast<CGUIComboBox*>(L().resultDialog.GetControlById(70875));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetItemCount(), 30);
  EXPECT_EQ(combo->GetItem(0)->data, 44u);
  EXPECT_EQ(combo->GetItem(29)->data, 15u);
  EXPECT_EQ(combo->selected, 0);
  // The button and this event together lead to a single request for round 44.
  L().OnDialogEvent(0x0201, 70875, combo);
  EXPECT_EQ(RequestedRounds(), std::vector<uint32_t>{44});
  // The same round again asks nothing; another round asks once.
  L().OnDialogEvent(0x0201, 70875, combo);
  EXPECT_TRUE(RequestedRounds().empty());
  combo->selected = 3;
  L().OnDialogEvent(0x0201, 70875, combo);
  EXPECT_EQ(RequestedRounds(), std::vector<uint32_t>{41});
}

// Round 1 has no earlier round to list, so the button asks for the current one instead.
TEST_F(LotteryDialogTest, TheFirstRoundAsksForItselfWithAnEmptyCombo) {
  State s;
  s.round = 1;
  Deliver(StateMessage(s));
  Press(L().mainDialog, 70863);
  auto* combo = static_cast<CGUIComboBox*>(L().resultDialog.GetControlById(70875));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetItemCount(), 0);
  EXPECT_EQ(RequestedRounds(), std::vector<uint32_t>{1});
}

TEST_F(LotteryDialogTest, TheRoundResultFillsThePrizeTable) {
  Deliver(ResultMessage({1, 2, 3, 4, 5, 6}, {2, 4, 3, 0}, 101500000));
  // 101,500,000 less 30 x 500,000 = 86,500,000: three quarters and a quarter of it.
  EXPECT_TRUE(L().resultDialog.visible);
  const std::u16string totals[] = {u"64875000", u"21625000", u"15000000", u"500000"};
  const std::u16string winners[] = {u"2", u"4", u"3", u"0"};
  // Each share is the rank's total divided by its winners: 64,875,000 / 2 and 21,625,000 / 4. Rank
  // 4 has no winner, so its total shows one prize of 500,000 while its share is 0.
  const std::u16string shares[] = {u"32437500", u"5406250", u"5000000", u"0"};
  for (uint32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(ResultText(70839 + k), totals[k]) << k;
    EXPECT_EQ(ResultText(70843 + k), winners[k]) << k;
    EXPECT_EQ(ResultText(70847 + k), shares[k]) << k;
  }
  EXPECT_EQ(L().resultTime, 1700000000);
  // An amount of 0 keeps the last table.
  Deliver(ResultMessage({1, 2, 3, 4, 5, 6}, {0, 0, 0, 0}, 0));
  EXPECT_EQ(ResultText(70839), u"64875000");
}

TEST_F(LotteryDialogTest, PrizeSharesAreRoundedToSinglePrecision) {
  // The winner counts have to be set before the total, because SetResultTotal divides by them when
  // it makes the share texts.
  L().resultWinners = {1, 0, 0, 0};
  L().SetResultTotal(123456789);
  // 92,592,591.75 as a float is 92,592,592; a quarter, 30,864,197.25, is 30,864,198.
  EXPECT_EQ(L().resultTotalTexts[0], u"92592592");
  EXPECT_EQ(L().resultTotalTexts[1], u"30864198");
  EXPECT_EQ(L().resultShareTexts[0], u"92592592");
  // Rank 2 has no winner here; its share is 0 instead of a division by zero.
  EXPECT_EQ(L().resultShareTexts[1], u"0");
}

// A cell covers offsets 0 to 21 in both directions. The first click picks number 8 and the second,
// in its far corner, takes the pick back.
TEST_F(LotteryDialogTest, TheGridTogglesACellInsideItsTwentyTwoPixels) {
  State s;
  Deliver(StateMessage(s));
  const auto [x, y] = Cell(8);
  ClickAt(x, y);
  EXPECT_EQ(L().picks[7], 1);
  ClickAt(x + 21, y + 21);
  EXPECT_EQ(L().picks[7], 0);
  ClickAt(x + 22, y);
  ClickAt(x, y + 22);
  EXPECT_EQ(L().picks[7], 0);
  // A total of 0 shows that the clicks at offset 22 did not pick a neighbouring cell either.
  EXPECT_EQ(L().pickCount, 0);
  // Another message than a left-button release does nothing.
  EXPECT_TRUE(L().OnMouse(0, 0x0201, 0, (static_cast<int64_t>(y) << 16) | x));
  EXPECT_EQ(L().pickCount, 0);
}

// While the result window is open the main window's buttons change no picks, send nothing and
// leave the window open. Closing the result window through its own button makes them work again.
TEST_F(LotteryDialogTest, TheButtonsActOnlyWhileTheResultWindowIsHidden) {
  State s;
  s.pool = 1000000;
  s.draw = {3, 9, 14, 20, 27, 30};
  s.tickets = {{3, 9, 14, 20, 27}};
  s.winners = {1, 0, 0, 0};
  Deliver(StateMessage(s));
  Deliver(ResultMessage({1, 2, 3, 4, 5, 6}, {1, 0, 0, 0}, 1000));
  ASSERT_TRUE(L().resultDialog.visible);
  Press(L().mainDialog, 70860);
  EXPECT_EQ(L().pickCount, 0);
  Press(L().mainDialog, 70862);
  Press(L().mainDialog, 70884);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(L().mainDialog.visible);
  EXPECT_EQ(L().active, 1);
  Press(L().resultDialog, 70838);
  EXPECT_FALSE(L().resultDialog.visible);
  // The receive question, then the clear action.
  Press(L().mainDialog, 70861);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1120140"});
  Press(L().mainDialog, 70862);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 912);
  // The action stands at byte 12: 2 for clear, where the receive action sends 1.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  // Closing now hides the window and resets the lottery.
  Press(L().mainDialog, 1);
  EXPECT_FALSE(L().mainDialog.visible);
  EXPECT_EQ(L().active, 0);
  // Closing also drops the round, the grid offsets and the texts, so a test that clicks on cells
  // must not do so after a close.
  EXPECT_EQ(L().currentRound, 0u);
  EXPECT_EQ(L().columnX[1], 0);
  EXPECT_EQ(MainText(70865), u"");
  EXPECT_EQ(MainText(70856), u"");
}

// The receive question's OK goes through the game's click handling to the lottery, which sends
// its receive action once.
TEST_F(LotteryDialogTest, ConfirmingTheReceiveQuestionSendsTheReceiveAction) {
  // The port keeps a pointer to this local adapter, so it is set back to null before the test
  // ends.
  FeatureRepliesAdapter replies;
  SetFeatureRepliesPort(&replies);
  InstallItemUseReplyCases();
  State s;
  s.pool = 1000000;
  s.draw = {3, 9, 14, 20, 27, 30};
  s.tickets = {{3, 9, 14, 20, 27}};
  s.winners = {1, 0, 0, 0};
  Deliver(StateMessage(s));
  Press(L().mainDialog, 70861);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1120140"});
  EXPECT_TRUE(Sent().empty()) << "the question alone sends nothing";
  // The box's OK as the question's layout gives it.
  SystemMessageDialog.id = kSystemMessageDialogId;
  SystemMessageDialog.visible = 1;
  // Removes a button that may already carry this id, so that GetButton finds the one added next.
  SystemMessageDialog.RemoveControl(70877);
  SystemMessageDialog.AddButton(70877, 168, 110, nullptr, 0, 0, nullptr);
  Click(SystemMessageDialog.GetButton(70877));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(Type(sent[0]), 912);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "sent without a serial";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
  EXPECT_FALSE(SystemMessageDialog.visible);
  SetFeatureRepliesPort(nullptr);
  SystemMessageDialog.RemoveAllControls();
  // The installed click handlers sit in a global table and would otherwise stay active for later
  // tests.
  GetGuiEventTable().Clear();
}

// Without a draw there are no winnings to receive and no finished round to clear, so neither
// button opens a question or sends a packet.
TEST_F(LotteryDialogTest, NoPrizeAndNoDrawLeaveReceiveAndClearSilent) {
  State s;
  s.tickets = {{1, 2, 3, 4, 5}};
  Deliver(StateMessage(s));
  Press(L().mainDialog, 70861);
  Press(L().mainDialog, 70862);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(Sent().empty());
}

// SetUp has already called Init, so the call below is the second one; it must not list the two
// dialogs again.
TEST_F(LotteryDialogTest, TheWindowsAreBuiltOnceWithTheirControls) {
  const CGUIDialog& m = L().mainDialog;
  EXPECT_EQ(m.id, 70852u);
  EXPECT_EQ(m.x, 50);
  EXPECT_EQ(m.y, 50);
  for (uint32_t id : {70858u, 70862u, 70860u, 70859u, 70861u, 70863u, 70884u, 1u, 70853u, 70854u,
                      70855u, 70856u, 70857u, 70865u, 70874u})
    EXPECT_NE(m.GetControlById(id), nullptr) << id;
  EXPECT_EQ(m.GetControlById(70860)->x, 90);
  // The ten ticket lines have the ids 70865 to 70874, and the last one sits 270 below 178, nine
  // steps of 30.
  EXPECT_EQ(m.GetControlById(70874)->y, 178 + 270);
  EXPECT_EQ(m.GetStatic(70853)->width, 255);
  EXPECT_EQ(L().resultDialog.id, 70836u);
  EXPECT_EQ(L().resultDialog.GetControlById(70850)->y, 147 + 90);
  const int32_t size = GUIManager.dialogList.GetSize();
  L().Init();
  EXPECT_EQ(GUIManager.dialogList.GetSize(), size);
  EXPECT_FALSE(m.visible);
}

}  // namespace
}  // namespace vaelmoor
