/*
 * Logs timed-event, minigame, board-game and raid calls as text in one list, in order. Calls that
 * carry a record go through a helper that also stores a copy of its bytes in a second list, while
 * the rest only leave their text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/timed_events_port.h"

namespace vaelmoor::test {

// Records every call as "Name(args)" and every record handed on. Installs itself while it lives.
class TimedEventsPortFake final : public TimedEventsPort {
 public:
  TimedEventsPortFake() { SetTimedEventsPort(this); }
  ~TimedEventsPortFake() override { SetTimedEventsPort(nullptr); }
  TimedEventsPortFake(const TimedEventsPortFake&) = delete;
  TimedEventsPortFake& operator=(const TimedEventsPortFake&) = delete;

  // The port gives no record length, so each record callback states its own; the caller's buffer
  // must hold at least that many bytes, here 24.
  void OnEventReward(const uint8_t* r) override { Keep("OnEventReward", r, 24); }
  void StartMinigameHud(int32_t a, int32_t b, int32_t c) override {
    Call("StartMinigameHud(" + std::to_string(a) + "," + std::to_string(b) + "," +
         std::to_string(c) + ")");
  }
  void SetMinigameRemainingTime(int32_t v) override { Call("SetMinigameRemainingTime", v); }
  void SetMinigameState(int32_t v) override { Call("SetMinigameState", v); }
  void ResetMinigameHud() override { Call("ResetMinigameHud()"); }
  void ClearMinigameSlot(int32_t v) override { Call("ClearMinigameSlot", v); }
  void ResetMinigameHudIfLastPlayer() override { Call("ResetMinigameHudIfLastPlayer()"); }
  void ShowMinigameResults(const uint8_t* r) override { Keep("ShowMinigameResults", r, 36); }
  void LoadMonsterDictionaryPage(const std::u16string& path, const uint8_t* r) override {
    // The path is kept apart from the call text, and a later page replaces it.
    page_path = path;
    Keep("LoadMonsterDictionaryPage", r, 1212);
  }
  void SetMonsterDictionaryPieces(const uint8_t* r) override {
    Keep("SetMonsterDictionaryPieces", r, 20);
  }
  void OnBoardGameSeat(const uint8_t* r) override { Keep("OnBoardGameSeat", r, 20); }
  void OnBoardGameJoin(const uint8_t* r) override { Keep("OnBoardGameJoin", r, 84); }
  void OnBoardGameMessage(const uint8_t* r) override { Keep("OnBoardGameMessage", r, 256); }
  void SetRaidActive(uint8_t v) override { Call("SetRaidActive", v); }
  void SetRaidTimerDuration(int32_t v) override { Call("SetRaidTimerDuration", v); }
  void MarkRaidTime() override { Call("MarkRaidTime()"); }
  void SetRaidEntryValue(int32_t v) override { Call("SetRaidEntryValue", v); }
  void SetRaidTimeWord(int32_t v) override { Call("SetRaidTimeWord", v); }
  // The values are unsigned, so one with the top bit set is logged as a large positive number, not
  // a negative one.
  void SetRaidValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override {
    Call("SetRaidValues(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
         "," + std::to_string(d) + ")");
  }
  void SetRaidPhase(int32_t v) override { Call("SetRaidPhase", v); }
  void SetRaidResult(int32_t v) override { Call("SetRaidResult", v); }
  void SetRaidStagePhase(int32_t v) override { Call("SetRaidStagePhase", v); }
  void SetRaidStage(int32_t v) override { Call("SetRaidStage", v); }

  std::vector<std::string> calls;
  // Holds entries for record calls only, so its indexes differ from those of `calls`:
  // SetRaidPhase(2) followed by OnBoardGameSeat gives two calls but a single record of 20 bytes.
  std::vector<std::vector<uint8_t>> records;
  std::u16string page_path;

 private:
  void Call(const std::string& text) { calls.push_back(text); }
  // The int64_t parameter takes both the int32_t and uint8_t arguments without loss, and a byte
  // prints as a number: SetRaidActive with 1 logs "SetRaidActive(1)".
  void Call(const std::string& name, int64_t v) { Call(name + "(" + std::to_string(v) + ")"); }
  // Logs the name with empty brackets, then copies the bytes so they outlast the caller's buffer.
  void Keep(const std::string& name, const uint8_t* r, size_t size) {
    Call(name + "()");
    records.emplace_back(r, r + size);
  }
};

}  // namespace vaelmoor::test
