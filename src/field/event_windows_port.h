#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The event objects reached through pointers that are set when they are created.
enum class EventObject : uint8_t {
  kKbQuiz,
  kSeanceSummon,
  kTraGr,
  kAdRaidRanking,
  kRarodaLinkBuffInfo,
  kAutoHunt
};

// What the event window and mini-game messages (818 to 2060) ask of their feature objects
// (InfinityDungeonUi and its rank window, KbQuizEvent, LotteryEvent, GtEvent, YangyakDirection,
// SeanceSummonEffect, PvpLeagueMatch, TraGrEvent, AdRaidRanking, RarodaLinkBuffInfo, AutoHunt,
// DivinationEvent) and of the scene's players. Main thread, inside a receive step.
// Implemented by: features/
class EventWindowsPort {
 public:
  virtual ~EventWindowsPort() = default;
  // The feature operation of a handed-on id (OnFieldMsg<id> of its object), given the id's copy
  // or, for the TraGr, AD raid and rarodaLink ids, the message as received.
  virtual void OnEventWindowMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  virtual bool EventObjectExists(EventObject object) = 0;
  // InfinityDungeonUi::SetState, and SetValueA..E as 0..4.
  virtual void SetInfinityDungeonState(int32_t state) = 0;
  virtual void SetInfinityDungeonValue(int32_t which, int32_t value) = 0;
  // PvpLeagueMatch's active flag and PrepareState.
  virtual bool PvpLeagueMatchActive() = 0;
  virtual void PreparePvpLeagueMatchState() = 0;
  // The match's state word, and PvpLeagueMatch::ApplyPlayerFlags (mode 4 sets the display flag
  // on the own player and every other player, any other mode clears it).
  virtual int32_t PvpLeagueMatchStateWord() = 0;
  virtual void ApplyPvpLeaguePlayerFlags(int32_t mode) = 0;
  // 1837: whether the own player exists with this server id; TraGrEvent::SetValue then GetValue;
  // jObject_Player::SetEventValue on every in-use player of the 250 with the server id.
  virtual bool OwnPlayerHasServerId(int32_t id) = 0;
  virtual int32_t SetTraGrValue(int32_t value) = 0;
  virtual void SetPlayersEventValue(int32_t id, int32_t value) = 0;
  // DivinationEvent: OnResult (true asks to close), IsActive, SetMode, Finish.
  virtual bool DivinationResult(const uint8_t* record) = 0;
  virtual bool DivinationActive() = 0;
  virtual void SetDivinationMode(int32_t mode) = 0;
  virtual bool FinishDivination() = 0;
};

// Installed until the owner installs its own: no objects, nothing active, nothing to close.
class NullEventWindowsPort final : public EventWindowsPort {
 public:
  void OnEventWindowMessage(uint32_t, const uint8_t*, size_t) override {}
  bool EventObjectExists(EventObject) override { return false; }
  void SetInfinityDungeonState(int32_t) override {}
  void SetInfinityDungeonValue(int32_t, int32_t) override {}
  bool PvpLeagueMatchActive() override { return false; }
  void PreparePvpLeagueMatchState() override {}
  int32_t PvpLeagueMatchStateWord() override { return 0; }
  void ApplyPvpLeaguePlayerFlags(int32_t) override {}
  bool OwnPlayerHasServerId(int32_t) override { return false; }
  int32_t SetTraGrValue(int32_t) override { return 0; }
  void SetPlayersEventValue(int32_t, int32_t) override {}
  bool DivinationResult(const uint8_t*) override { return false; }
  bool DivinationActive() override { return false; }
  void SetDivinationMode(int32_t) override {}
  bool FinishDivination() override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetEventWindowsPort(EventWindowsPort* port);
EventWindowsPort& GetEventWindowsPort();

}  // namespace vaelmoor
