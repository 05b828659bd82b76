#pragma once

#include "field/timed_events_port.h"

namespace vaelmoor {

// The timed-event messages with the stage's result handler: 217 goes to MyStage::OnActionResult.
// The mini-game calls go to the pet-holding game (its reset also clears the party window's
// record); the raid objects are not built, so their calls change nothing, as without this
// adapter.
class StageEventRewards final : public TimedEventsPort {
 public:
  void OnEventReward(const uint8_t* record) override;
  void StartMinigameHud(int32_t a, int32_t b, int32_t c) override;
  void SetMinigameRemainingTime(int32_t v) override;
  void SetMinigameState(int32_t s) override;
  void ResetMinigameHud() override;
  void ClearMinigameSlot(int32_t s) override;
  void ResetMinigameHudIfLastPlayer() override;
  void ShowMinigameResults(const uint8_t* r) override;
  void LoadMonsterDictionaryPage(const std::u16string& p, const uint8_t* r) override;
  void SetMonsterDictionaryPieces(const uint8_t* r) override;
  void OnBoardGameSeat(const uint8_t* r) override;
  void OnBoardGameJoin(const uint8_t* r) override;
  void OnBoardGameMessage(const uint8_t* r) override;
  void SetRaidActive(uint8_t a) override { rest_.SetRaidActive(a); }
  void SetRaidTimerDuration(int32_t ms) override { rest_.SetRaidTimerDuration(ms); }
  void MarkRaidTime() override { rest_.MarkRaidTime(); }
  void SetRaidEntryValue(int32_t v) override { rest_.SetRaidEntryValue(v); }
  void SetRaidTimeWord(int32_t v) override { rest_.SetRaidTimeWord(v); }
  void SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override {
    rest_.SetRaidValues(a, b, c, d);
  }
  void SetRaidPhase(int32_t p) override { rest_.SetRaidPhase(p); }
  void SetRaidResult(int32_t r) override { rest_.SetRaidResult(r); }
  void SetRaidStagePhase(int32_t p) override { rest_.SetRaidStagePhase(p); }
  void SetRaidStage(int32_t s) override { rest_.SetRaidStage(s); }

 private:
  NullTimedEventsPort rest_;
};

}  // namespace vaelmoor
