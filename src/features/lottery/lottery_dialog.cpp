/*
 * Turns the server's lottery messages into the state and texts of two windows, and the player's
 * picks into requests. A state message sets the lottery up if it is not active, then fills in
 * tickets, draw marks and winner counts; ranks are worked out from the marks, and winnings from
 * the ranks, in that order. Picks are kept apart from that state, as an array with a running
 * count, until a purchase sends and clears them. A round result goes through fields of its own
 * into the second window, leaving the player's tickets and winnings alone.
 */
#include "features/lottery/lottery_dialog.h"

#include <cmath>
#include <limits>

#include "core/process_owned.h"
#include "field/field_server.h"
#include "gui/button_drawing.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The last bytes read are the four winner counts at 80 to 83, so a shorter message is dropped
// before any state changes.
constexpr size_t kLotteryStateSize = 84;
constexpr size_t kLotteryResultSize = 40;
constexpr uint32_t kFirstTicketStatic = 70865;

std::unique_ptr<LotteryDialog>& LotterySlot() {
  return ProcessOwned<std::unique_ptr<LotteryDialog>, struct LotteryDialogSlot>();
}

// Numbers count from 1 and the arrays from 0, so this test has to pass before number - 1 is used
// as an index. The 0 of an empty ticket slot fails it.
bool InLotteryGrid(int32_t number) {
  return number >= 1 && number <= LotteryDialog::kNumbers;
}

// A double share rounded to single precision, then truncated; a value beyond 64 bits is held at
// the limit instead of overflowing the conversion.
int64_t LotterySingleRounded(double value) {
  // A float keeps 24 significant bits, so large amounts move to a nearby step: 75000001 becomes
  // 75000000.
  const float f = static_cast<float>(value);
  if (std::isnan(f)) return 0;
  // The limit is 2^63, one past the largest int64_t, hence >= here. Converting it, or a NaN, would
  // be undefined behaviour.
  if (f >= 9.2233720368547758e18f) return std::numeric_limits<int64_t>::max();
  if (f <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

// The amounts come from the server as full 64-bit values, so the prize arithmetic holds each
// result at the nearest 64-bit limit instead of wrapping: an amount the window cannot show
// exactly shows the limit, and the rest of the message still counts.
int64_t LotteryClampedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // was passed.
  return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t LotteryClampedDifference(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // A difference overflows only when the signs differ, so subtracting a positive b can only run
  // off the low end.
  return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t LotteryClampedProduct(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither operand of an overflowing product is zero, so unlike signs mean the low limit.
  return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min()
                            : std::numeric_limits<int64_t>::max();
}

std::u16string LotteryDecimal(int64_t value) {
  return FormatW(u"%I64d", value);
}

}  // namespace

void LotteryDialog::ClearPicks() {
  buyNumbers = {};
  picks = {};
  pickCount = 0;
}

void LotteryDialog::TogglePick(int32_t number) {
  if (!InLotteryGrid(number)) return;
  uint8_t& pick = picks[static_cast<size_t>(number - 1)];
  if (pick != 0) {
    pick = 0;
    // pickCount must stay equal to the number of set entries in picks: RandomPick and Purchase
    // rely on it and do not recount.
    --pickCount;
  } else if (pickCount < kTicketNumbers) {
    pick = 1;
    ++pickCount;
  }
}

// Keeps the numbers already picked and fills up to five, drawing again when a number is taken. The
// loop can end because fewer than five picks leave free numbers among the 30.
void LotteryDialog::RandomPick() {
  while (pickCount < kTicketNumbers) {
    const int32_t r = CrtRand() % kNumbers;
    if (picks[static_cast<size_t>(r)] != 0) continue;
    picks[static_cast<size_t>(r)] = 1;
    ++pickCount;
  }
}

void LotteryDialog::Purchase() {
  if (pickCount != kTicketNumbers) {
    ShowTextBox(1120138);
    return;
  }
  // Scanning the grid upwards gives the ascending order without a sort: picks of 30, 2, 17, 9 and
  // 5 go out as 2, 5, 9, 17, 30 in bytes 12 to 16.
  size_t n = 0;
  for (int32_t i = 0; i < kNumbers && n < buyNumbers.size(); ++i)
    if (picks[static_cast<size_t>(i)] != 0) buyNumbers[n++] = static_cast<int8_t>(i + 1);
  auto m = NewUnnumberedFieldMessage<20>(914);
  for (size_t j = 0; j < buyNumbers.size(); ++j) m[12 + j] = static_cast<uint8_t>(buyNumbers[j]);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // With the count back at 0, a second press brings up the notice instead of buying the same
  // ticket again.
  ClearPicks();
}

void LotteryDialog::SendAction(uint32_t action) {
  auto m = NewUnnumberedFieldMessage<16>(912);
  PutLe32(m.data() + 12, action);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// Set selectedRound before calling, since it is read here and not passed in.
void LotteryDialog::RequestRoundResult() {
  auto m = NewUnnumberedFieldMessage<16>(915);
  PutLe32(m.data() + 12, selectedRound);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

bool LotteryDialog::HasDrawResult() const {
  for (uint8_t mark : numberMarks)
    if (mark > 0) return true;
  return false;
}

// Gives 1 for a drawn number, 2 for the bonus number and 0 for the rest, including numbers off the
// grid, so raw ticket bytes can be passed in.
int32_t LotteryDialog::GetNumberMark(int32_t number) const {
  if (!InLotteryGrid(number)) return 0;
  return numberMarks[static_cast<size_t>(number - 1)];
}

// Expects five numbers. With 3, 8, 12, 20, 27 drawn and 15 as bonus, the ticket 3, 8, 12, 15, 20
// has four matches and the bonus, rank 2; without the 15 it would be rank 3. The bonus counts only
// beside four matches.
int32_t LotteryDialog::RankTicket(const int8_t* numbers) const {
  if (numbers == nullptr) return 0;
  int32_t matches = 0;
  int32_t bonus = 0;
  for (int32_t j = 0; j < kTicketNumbers; ++j) {
    const int32_t mark = GetNumberMark(numbers[j]);
    if (mark == 1) ++matches;
    if (mark == 2) ++bonus;
  }
  if (matches == 5) return 1;
  if (matches == 4) return bonus > 0 ? 2 : 3;
  if (matches == 3) return 4;
  return 0;
}

// resultWinners must already be filled, because the prize table is computed from it at once.
void LotteryDialog::SetResultTotal(int64_t total) {
  resultTotal = total;
  if (total != 0) ComputePrizes(1);
}

void LotteryDialog::ComputePrizes(int32_t mode) {
  if (mode == 0) {
    myRankCounts = {};
    for (int8_t rank : ticketRanks)
      if (rank >= 1 && rank <= 4) ++myRankCounts[static_cast<size_t>(rank - 1)];
    // The third prize is ten times the fourth, hence the factor 10. A pool of 100000000 with two
    // third and ten fourth winners loses 30 * 500000 and leaves 85000000, of which 63750000 goes
    // to first rank and 21250000 to second.
    const int64_t pool = LotteryClampedDifference(
        prizePool, (10 * static_cast<int64_t>(roundWinners[2]) + roundWinners[3]) * kFourthPrize);
    const int64_t share2 =
        roundWinners[1] != 0
            ? LotterySingleRounded(static_cast<double>(pool) * 0.25 / roundWinners[1])
            : 0;
    const int64_t share1 =
        roundWinners[0] != 0
            ? LotterySingleRounded(static_cast<double>(pool) * 0.75 / roundWinners[0])
            : 0;
    // The fixed prizes need no clamping: ten tickets bring at most 50000000. The shares derive
    // from a server amount, so their products and sums are clamped.
    myWinnings =
        LotteryClampedSum(LotteryClampedSum(LotteryClampedProduct(share2, myRankCounts[1]),
                                            LotteryClampedProduct(share1, myRankCounts[0])),
                          myRankCounts[2] * kThirdPrize + myRankCounts[3] * kFourthPrize);
    return;
  }
  const int64_t c1 = resultWinners[0];
  const int64_t c2 = resultWinners[1];
  const int64_t c3 = resultWinners[2];
  const int64_t c4 = resultWinners[3];
  // Replaces the stored total with what is left after the fixed prizes, so a second run without a
  // fresh total would deduct them twice.
  resultTotal = LotteryClampedDifference(resultTotal, (10 * c3 + c4) * kFourthPrize);
  const int64_t p1 = LotterySingleRounded(static_cast<double>(resultTotal) * 0.75);
  const int64_t p2 = LotterySingleRounded(static_cast<double>(resultTotal) * 0.25);
  resultTotalTexts[0] = LotteryDecimal(p1);
  resultTotalTexts[1] = LotteryDecimal(p2);
  // Without winners this column still shows the prize for one, while the share column below shows
  // 0.
  resultTotalTexts[2] = LotteryDecimal(c3 > 0 ? c3 * kThirdPrize : kThirdPrize);
  resultTotalTexts[3] = LotteryDecimal(c4 > 0 ? c4 * kFourthPrize : kFourthPrize);
  resultShareTexts[0] = LotteryDecimal(c1 != 0 ? p1 / c1 : 0);
  resultShareTexts[1] = LotteryDecimal(c2 != 0 ? p2 / c2 : 0);
  resultShareTexts[2] = c3 > 0 ? LotteryDecimal(kThirdPrize) : u"0";
  resultShareTexts[3] = c4 > 0 ? LotteryDecimal(kFourthPrize) : u"0";
}

void LotteryDialog::OnLotteryState(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kLotteryStateSize) return;
  // The server's state is what opens the lottery: its windows exist from then on.
  if (active == 0) Init();
  for (size_t k = 0; k < tickets.size(); ++k)
    for (size_t j = 0; j < tickets[k].size(); ++j)
      tickets[k][j] = static_cast<int8_t>(message[24 + k * kTicketNumbers + j]);
  currentRound = MsgU32(message, 12);
  prizePool = MsgI64(message, 16);
  numberMarks = {};
  ticketRanks = {};
  // A first number of 0 or less means no draw yet; the marks then stay clear and HasDrawResult
  // returns false.
  const auto first = static_cast<int8_t>(message[74]);
  if (first > 0) {
    for (size_t j = 0; j < 5; ++j) {
      const auto n = static_cast<int8_t>(message[74 + j]);
      if (InLotteryGrid(n)) numberMarks[static_cast<size_t>(n - 1)] = 1;
    }
    const auto bonus = static_cast<int8_t>(message[79]);
    if (InLotteryGrid(bonus)) numberMarks[static_cast<size_t>(bonus - 1)] = 2;
  }
  for (size_t r = 0; r < roundWinners.size(); ++r)
    roundWinners[r] = static_cast<int8_t>(message[80 + r]);
  if (mainDialog.visible == 0) {
    mainDialog.SetVisible(1);
    mainDialog.OnFocusIn();
    mainDialog.Refresh();
  }
  for (uint32_t id : {70861u, 70862u})
    if (CGUIControl* c = mainDialog.GetControlById(id)) c->visible = first > 0 ? 1 : 0;
  for (int32_t k = 0; k < kTickets; ++k) {
    const uint32_t id = kFirstTicketStatic + static_cast<uint32_t>(k);
    const auto& ticket = tickets[static_cast<size_t>(k)];
    if (ticket[0] == 0) {
      SetStaticText(mainDialog, id, u"");
      continue;
    }
    const int32_t rank = RankTicket(ticket.data());
    ticketRanks[static_cast<size_t>(k)] = static_cast<int8_t>(rank);
    // Ranks 1 to 4 select texts 1120133 to 1120136. An unranked ticket gets 1120137 once there is
    // a draw and 1120132 before it.
    const int32_t text = rank != 0 ? 1120132 + rank : HasDrawResult() ? 1120137 : 1120132;
    SetStaticText(mainDialog, id, StringText(text));
  }
  SetStaticText(mainDialog, 70854, FormatW(u"%d", static_cast<int32_t>(currentRound)));
  SetStaticText(mainDialog, 70857, FormatNumberWithCommas(kTicketPrice));
  SetStaticText(mainDialog, 70855, FormatNumberWithCommas(prizePool));
  // Runs after the ticket loop because it counts the ranks stored there.
  ComputePrizes(0);
  SetStaticText(mainDialog, 70856, FormatNumberWithCommas(myWinnings));
}

void LotteryDialog::OnRoundResult(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kLotteryResultSize || active == 0) return;
  for (size_t j = 0; j < resultDraw.size(); ++j)
    resultDraw[j] = static_cast<int8_t>(message[16 + j]);
  for (size_t r = 0; r < resultWinners.size(); ++r)
    resultWinners[r] = static_cast<int8_t>(message[22 + r]);
  SetResultTotal(MsgI64(message, 28));
  resultTime = MsgI32(message, 36);
  resultDialog.SetVisible(1);
  resultDialog.OnFocusIn();
  resultDialog.Refresh();
  for (uint32_t k = 0; k < 4; ++k) {
    SetStaticText(resultDialog, 70839 + k, resultTotalTexts[k]);
    SetStaticText(resultDialog, 70843 + k, FormatW(u"%d", static_cast<int32_t>(resultWinners[k])));
    SetStaticText(resultDialog, 70847 + k, resultShareTexts[k]);
  }
}

void LotteryDialog::SetStaticText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// Leaves the picks and grid offsets alone; Init and Reset handle those themselves.
void LotteryDialog::ClearRoundState() {
  buyNumbers = {};
  tickets = {};
  numberMarks = {};
  selectedRound = 0;
  currentRound = 0;
  roundWinners = {};
  resultWinners = {};
  myRankCounts = {};
  resultShareTexts = {};
  ticketRanks = {};
  myWinnings = 0;
  prizePool = 0;
  resultTotal = 0;
  resultTotalTexts = {};
}

void LotteryDialog::Reset() {
  ClearRoundState();
  // Makes the next state message run Init again. The built flag is kept, so the windows and
  // sprites are reused.
  active = 0;
  columnX = {};
  rowY = {};
  picks = {};
  pickCount = 0;
  for (int32_t k = 0; k < kTickets; ++k)
    SetStaticText(mainDialog, kFirstTicketStatic + static_cast<uint32_t>(k), u"");
  for (uint32_t id : {70854u, 70857u, 70855u, 70856u}) SetStaticText(mainDialog, id, u"");
}

LotteryDialog& TheLotteryDialog() {
  auto& slot = LotterySlot();
  if (!slot) slot = std::make_unique<LotteryDialog>();
  return *slot;
}

void ReleaseLotteryDialog() {
  auto& slot = LotterySlot();
  if (!slot) return;
  // The dialog list refers to windows that are members of this object, so they must leave it
  // before the object is destroyed. A window that was not added has a negative index and is
  // skipped.
  for (CGUIDialog* d : {&slot->mainDialog, &slot->resultDialog})
    if (const int32_t at = GUIManager.dialogList.IndexOf(d); at >= 0)
      GUIManager.dialogList.Remove(at);
  slot.reset();
}

}  // namespace vaelmoor
