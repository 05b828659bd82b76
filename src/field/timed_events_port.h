#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the mini-game, board-game, raid and event messages (217 to 456) ask of their feature
// objects: the mini-game HUD, the board game, the monster dictionary, the boss raid's status and
// stage display, and the stage's event reward. Records are the messages' local copies. Main
// thread, inside a receive step.
// Implemented by: features/
class TimedEventsPort {
 public:
  virtual ~TimedEventsPort() = default;
  // MyStage::OnEventReward with 217's 24 bytes.
  virtual void OnEventReward(const uint8_t* record) = 0;
  // MinigameHud: Start, the remaining-time value, the state word, Reset, ClearSlot,
  // ResetIfLastPlayer, and ShowResults with 328's 36 bytes.
  virtual void StartMinigameHud(int32_t a, int32_t b, int32_t c) = 0;
  virtual void SetMinigameRemainingTime(int32_t value) = 0;
  virtual void SetMinigameState(int32_t state) = 0;
  virtual void ResetMinigameHud() = 0;
  virtual void ClearMinigameSlot(int32_t slot) = 0;
  virtual void ResetMinigameHudIfLastPlayer() = 0;
  virtual void ShowMinigameResults(const uint8_t* record) = 0;
  // MonsterDictionary::LoadPage with the page file and 365's 1212 bytes; SetPieces with 366's 20.
  virtual void LoadMonsterDictionaryPage(const std::u16string& path, const uint8_t* record) = 0;
  virtual void SetMonsterDictionaryPieces(const uint8_t* record) = 0;
  // MyStage::OnBoardGameSeat (394, 20 bytes), OnBoardGameJoin (395, 84), OnBoardGameMessage
  // (396, 256).
  virtual void OnBoardGameSeat(const uint8_t* record) = 0;
  virtual void OnBoardGameJoin(const uint8_t* record) = 0;
  virtual void OnBoardGameMessage(const uint8_t* record) = 0;
  // BossRaidStatus: the active byte, the raid timer's duration (ms), MarkTime, the entry value,
  // the raid time word, the four raid values in the object's field order, SetPhase, SetResult.
  virtual void SetRaidActive(uint8_t active) = 0;
  virtual void SetRaidTimerDuration(int32_t ms) = 0;
  virtual void MarkRaidTime() = 0;
  virtual void SetRaidEntryValue(int32_t value) = 0;
  virtual void SetRaidTimeWord(int32_t value) = 0;
  virtual void SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
  virtual void SetRaidPhase(int32_t phase) = 0;
  virtual void SetRaidResult(int32_t result) = 0;
  // RaidStageDisplay::SetPhase and SetStage.
  virtual void SetRaidStagePhase(int32_t phase) = 0;
  virtual void SetRaidStage(int32_t stage) = 0;
};

// Installed until the owner installs its own: nothing shown, started or stored.
class NullTimedEventsPort final : public TimedEventsPort {
 public:
  void OnEventReward(const uint8_t*) override {}
  void StartMinigameHud(int32_t, int32_t, int32_t) override {}
  void SetMinigameRemainingTime(int32_t) override {}
  void SetMinigameState(int32_t) override {}
  void ResetMinigameHud() override {}
  void ClearMinigameSlot(int32_t) override {}
  void ResetMinigameHudIfLastPlayer() override {}
  void ShowMinigameResults(const uint8_t*) override {}
  void LoadMonsterDictionaryPage(const std::u16string&, const uint8_t*) override {}
  void SetMonsterDictionaryPieces(const uint8_t*) override {}
  void OnBoardGameSeat(const uint8_t*) override {}
  void OnBoardGameJoin(const uint8_t*) override {}
  void OnBoardGameMessage(const uint8_t*) override {}
  void SetRaidActive(uint8_t) override {}
  void SetRaidTimerDuration(int32_t) override {}
  void MarkRaidTime() override {}
  void SetRaidEntryValue(int32_t) override {}
  void SetRaidTimeWord(int32_t) override {}
  void SetRaidValues(uint32_t, uint32_t, uint32_t, uint32_t) override {}
  void SetRaidPhase(int32_t) override {}
  void SetRaidResult(int32_t) override {}
  void SetRaidStagePhase(int32_t) override {}
  void SetRaidStage(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetTimedEventsPort(TimedEventsPort* port);
TimedEventsPort& GetTimedEventsPort();

}  // namespace vaelmoor
