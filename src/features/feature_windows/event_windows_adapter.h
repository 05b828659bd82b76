#pragma once

#include <cstddef>
#include <cstdint>

#include "field/event_windows_port.h"

namespace vaelmoor {

// The event window messages the feature objects take. The lottery (913, 916), the infinity
// dungeon's ranking list (845) and its run messages (818 to 822), the gt_ event's state messages
// (931 to 940 but the result board), the AD raid window's answers (1844, 1845), the TraGr event's
// (1831 to 1840) and the keyboard battle's (826 to 831) are taken so far; the other objects are not
// built yet and answer as the null port does (they do not exist, nothing is active).
class EventWindowsAdapter final : public EventWindowsPort {
 public:
  void OnEventWindowMessage(uint32_t id, const uint8_t* record, size_t size) override;
  bool EventObjectExists(EventObject object) override;
  // The infinity dungeon's state (818) and its five values of 819 in the dispatcher's order:
  // stage number, points, stage seconds, total seconds, cash use.
  void SetInfinityDungeonState(int32_t state) override;
  void SetInfinityDungeonValue(int32_t which, int32_t value) override;
  // The PvP league: its active flag, its opening by 1818, its state and the combat flags.
  bool PvpLeagueMatchActive() override;
  void PreparePvpLeagueMatchState() override;
  int32_t PvpLeagueMatchStateWord() override;
  void ApplyPvpLeaguePlayerFlags(int32_t mode) override;
  bool OwnPlayerHasServerId(int32_t id) override;
  // TraGrEvent::SetGold, then GetGold; 0 without the object.
  int32_t SetTraGrValue(int32_t value) override;
  // Waits for: jObject_Player's event value field (objects/); its int field is set by 1837 and
  // read by nothing.
  void SetPlayersEventValue(int32_t id, int32_t value) override {
    rest_.SetPlayersEventValue(id, value);
  }
  // The divination: its result message, whether it runs, play again (1) or close, and its
  // opening.
  bool DivinationResult(const uint8_t* record) override;
  bool DivinationActive() override;
  void SetDivinationMode(int32_t mode) override;
  bool FinishDivination() override;

 private:
  NullEventWindowsPort rest_;
};

}  // namespace vaelmoor
