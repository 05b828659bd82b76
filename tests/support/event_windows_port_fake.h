/*
 * Collects what field code sends towards the event windows: message records as byte copies in
 * `handed_on`, other commands as text in `calls`, in the order they came. Queries read public
 * fields and leave no trace, whereas the two divination calls that return a bool do both,
 * recording themselves and then answering from a field. The destructor registers null whatever was
 * registered before, so only one such object should live at a time.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "field/event_windows_port.h"

namespace vaelmoor::test {

// Records the handed-on messages and every other call as "Name(args)"; the objects that exist,
// the league's activity, the own player's id and the divination's answers are the test's.
// Installs itself while it lives.
class EventWindowsPortFake final : public EventWindowsPort {
 public:
  EventWindowsPortFake() { SetEventWindowsPort(this); }
  ~EventWindowsPortFake() override { SetEventWindowsPort(nullptr); }
  EventWindowsPortFake(const EventWindowsPortFake&) = delete;
  EventWindowsPortFake& operator=(const EventWindowsPortFake&) = delete;

  struct HandedOn {
    uint32_t id;
    std::vector<uint8_t> record;
  };

  void OnEventWindowMessage(uint32_t id, const uint8_t* r, size_t size) override {
    handed_on.push_back({id, std::vector<uint8_t>(r, r + size)});
  }
  // The set starts empty, so no object exists until the test inserts it.
  bool EventObjectExists(EventObject object) override { return objects.count(object) != 0; }
  void SetInfinityDungeonState(int32_t v) override { Call("SetInfinityDungeonState", v); }
  void SetInfinityDungeonValue(int32_t which, int32_t v) override {
    // Built by hand because Call takes a single number; which 1 and value 5 give
    // "SetInfinityDungeonValue(1,5)".
    calls.push_back("SetInfinityDungeonValue(" + std::to_string(which) + "," + std::to_string(v) +
                    ")");
  }
  bool PvpLeagueMatchActive() override { return league_active; }
  void PreparePvpLeagueMatchState() override { calls.push_back("PreparePvpLeagueMatchState()"); }
  int32_t PvpLeagueMatchStateWord() override { return league_state; }
  void ApplyPvpLeaguePlayerFlags(int32_t mode) override { Call("ApplyPvpLeaguePlayerFlags", mode); }
  // With own_id at its default, the id -1 counts as the own player's.
  bool OwnPlayerHasServerId(int32_t id) override { return id == own_id; }
  int32_t SetTraGrValue(int32_t v) override {
    Call("SetTraGrValue", v);
    // The answer differs from the argument so a test can tell which of the two the caller went on
    // to use: 7 is recorded as "SetTraGrValue(7)" and answered with 107.
    return v + 100;
  }
  void SetPlayersEventValue(int32_t id, int32_t v) override {
    calls.push_back("SetPlayersEventValue(" + std::to_string(id) + "," + std::to_string(v) + ")");
  }
  bool DivinationResult(const uint8_t*) override {
    // The record's bytes are not kept, so a test sees that a result came but not its content.
    calls.push_back("DivinationResult()");
    return result_closes;
  }
  bool DivinationActive() override { return divination_active; }
  void SetDivinationMode(int32_t v) override { Call("SetDivinationMode", v); }
  bool FinishDivination() override {
    calls.push_back("FinishDivination()");
    return finish_closes;
  }

  std::set<EventObject> objects;
  bool league_active = false;
  int32_t league_state = 0;
  int32_t own_id = -1;
  bool result_closes = false;
  bool divination_active = false;
  bool finish_closes = false;
  std::vector<HandedOn> handed_on;
  std::vector<std::string> calls;

 private:
  // The 64-bit parameter takes the int32_t values of the callers unchanged, sign included.
  void Call(const std::string& name, int64_t v) {
    calls.push_back(name + "(" + std::to_string(v) + ")");
  }
};

}  // namespace vaelmoor::test
