#pragma once

#include "field/timed_events_port.h"

namespace vaelmoor {

// The timed-event messages with the stage's result handler: 217 goes to MyStage::OnActionResult.
// The mini-game HUD's reset clears its record and the raid rows go to the boss raids; the rest of
// the mini-game, the board-game and dictionary objects are not built, so their calls change
// nothing, as without this adapter.
class StageEventRewards final : public TimedEventsPort {
 public:
  void OnEventReward(const uint8_t* record) override;
  void StartMinigameHud(int32_t a, int32_t b, int32_t c) override {
    rest_.StartMinigameHud(a, b, c);
  }
  void SetMinigameRemainingTime(int32_t v) override { rest_.SetMinigameRemainingTime(v); }
  void SetMinigameState(int32_t s) override { rest_.SetMinigameState(s); }
  void ResetMinigameHud() override;
  void ClearMinigameSlot(int32_t s) override { rest_.ClearMinigameSlot(s); }
  void ResetMinigameHudIfLastPlayer() override { rest_.ResetMinigameHudIfLastPlayer(); }
  void ShowMinigameResults(const uint8_t* r) override { rest_.ShowMinigameResults(r); }
  void LoadMonsterDictionaryPage(const std::u16string& p, const uint8_t* r) override;
  void SetMonsterDictionaryPieces(const uint8_t* r) override;
  void OnBoardGameSeat(const uint8_t* r) override;
  void OnBoardGameJoin(const uint8_t* r) override;
  void OnBoardGameMessage(const uint8_t* r) override;
  // The raid rows go to the boss raids.
  void SetRaidActive(uint8_t a) override;
  void SetRaidTimerDuration(int32_t ms) override;
  void MarkRaidTime() override;
  void SetRaidEntryValue(int32_t v) override;
  void SetRaidTimeWord(int32_t v) override { rest_.SetRaidTimeWord(v); }
  void SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
  void SetRaidPhase(int32_t p) override;
  void SetRaidResult(int32_t r) override;
  void SetRaidStagePhase(int32_t p) override;
  void SetRaidStage(int32_t s) override;

 private:
  NullTimedEventsPort rest_;
};

}  // namespace vaelmoor
