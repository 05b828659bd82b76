#pragma once

#include "field/timed_events_port.h"

namespace vaelmoor {

// The timed-event messages with the stage's result handler: 217 goes to MyStage::OnActionResult.
// The mini-game calls go to the pet-holding game (its reset also clears the party window's
// record) and the raid rows to the boss raids; the board-game and dictionary objects are not
// built, so their calls change nothing, as without this adapter.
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
  // The raid rows go to the boss raids.
  void SetRaidActive(uint8_t a) override;
  void SetRaidTimerDuration(int32_t ms) override;
  void MarkRaidTime() override;
  void SetRaidEntryValue(int32_t v) override;
  // The raid's time word is the stage's raid counter.
  void SetRaidTimeWord(int32_t v) override;
  void SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
  void SetRaidPhase(int32_t p) override;
  void SetRaidResult(int32_t r) override;
  void SetRaidStagePhase(int32_t p) override;
  void SetRaidStage(int32_t s) override;

 private:
  NullTimedEventsPort rest_;
};

}  // namespace vaelmoor
