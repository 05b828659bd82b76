#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class jSprite;

// The number lottery: five different numbers of 1 to 30 per ticket, the round the server sends
// (913), the player's tickets with their ranks, the prize arithmetic, and the round results
// (916) asked for one at a time. Its two windows share OnDialogEvent; the numbers themselves are
// drawn by Draw, not held by controls. One object for the run (TheLotteryDialog); main thread.
class LotteryDialog {
 public:
  static constexpr uint32_t kMainDialogId = 70852;
  static constexpr uint32_t kResultDialogId = 70836;
  static constexpr int32_t kNumbers = 30;
  static constexpr int32_t kTickets = 10;
  static constexpr int32_t kTicketNumbers = 5;
  static constexpr int64_t kThirdPrize = 5000000;
  static constexpr int64_t kFourthPrize = 500000;
  static constexpr int64_t kTicketPrice = 100000;

  // The state rules and messages.
  void ClearPicks();
  void RandomPick();
  // The ticket of the five picks, ascending (914); notice 1120138 with fewer than five.
  void Purchase();
  void SendAction(uint32_t action);
  void RequestRoundResult();
  bool HasDrawResult() const;
  int32_t GetNumberMark(int32_t number) const;
  int32_t RankTicket(const int8_t* numbers) const;
  // A number's click by the picking rule: a picked one goes, a new one only below five picks.
  // Numbers outside 1..30 are ignored.
  void TogglePick(int32_t number);
  void SetCurrentRound(uint32_t round) { currentRound = round; }
  void SetSelectedRound(uint32_t round) { selectedRound = round; }
  void SetPrizePool(int64_t pool) { prizePool = pool; }
  void SetMyWinnings(int64_t winnings) { myWinnings = winnings; }
  void SetResultTotal(int64_t total);
  // 0 the player's winnings, 1 the result table.
  void ComputePrizes(int32_t mode);
  void OnLotteryState(const uint8_t* message, size_t size);
  void OnRoundResult(const uint8_t* message, size_t size);
  // The lottery never holds the stage's keys or clicks.
  static bool IsOpen() { return false; }

  // The windows.
  void LoadSprites();
  void Init();
  void BuildMainDialog();
  void BuildResultDialog();
  void Reset();
  void OnDialogEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control);
  void OnRoundComboChanged();
  void FillRoundCombo();
  bool OnMouse(uint32_t first, uint32_t message, uint64_t wParam, int64_t lParam);
  void Draw();

  uint8_t active = 0;
  std::array<int8_t, kTicketNumbers> buyNumbers{};
  std::array<std::array<int8_t, kTicketNumbers>, kTickets> tickets{};
  std::array<uint8_t, kNumbers> numberMarks{};
  std::array<int8_t, 6> resultDraw{};
  uint32_t selectedRound = 0;
  uint32_t currentRound = 0;
  std::array<int8_t, 4> roundWinners{};
  std::array<int8_t, 4> resultWinners{};
  std::array<int8_t, 4> myRankCounts{};
  std::array<std::u16string, 4> resultShareTexts;
  int32_t resultTime = 0;
  std::array<int32_t, 6> columnX{};
  std::array<int32_t, 5> rowY{};
  std::array<int8_t, kTickets> ticketRanks{};
  uint8_t built = 0;
  std::array<uint8_t, kNumbers> picks{};
  int64_t myWinnings = 0;
  int64_t prizePool = 0;
  int64_t resultTotal = 0;
  int32_t pickCount = 0;
  std::array<std::u16string, 4> resultTotalTexts;
  // Drop-down, result close, purchase, random, reset, receive, clear, result, the two
  // backgrounds and close, in loading order.
  std::array<std::unique_ptr<jSprite>, 11> sprites;
  CGUIDialog mainDialog;
  CGUIDialog resultDialog;

 private:
  void ClearRoundState();
  void SetStaticText(CGUIDialog& d, uint32_t id, const std::u16string& text);
};

// The one lottery object, made on first use and released with the game windows.
LotteryDialog& TheLotteryDialog();
void ReleaseLotteryDialog();

}  // namespace vaelmoor
