/*
 * Replaces the target tests with scripted answers. Each override passes its own name and numeric
 * arguments to one private helper, which logs them and looks the name up in a map the test fills
 * beforehand. The object doing the test, a player or a summon, is ignored, so the log cannot tell
 * which one asked. Tests of different shapes share one entry type, with fixed values for the
 * parameters they lack.
 */
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "stage/target_test_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every target test in call order and answers from
// `answers` by test name (false for a name not given). It writes no target.
class TargetTestPortFake final : public TargetTestPort {
 public:
  // One logged test. The defaults match what is recorded for a test without slot and mode, so an
  // expected entry can leave its trailing fields out.
  struct Call {
    std::string test;
    int32_t range = 0;
    int32_t count = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t slot = -1;  // -1 for the tests without a slot
    int32_t mode = 0;
    // Compares all seven fields, so a whole list of calls can be checked with one equality.
    bool operator==(const Call&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages, for
    // example "HitTestPlayers(5, 1, 0, 0, slot -1, mode 0)".
    friend void PrintTo(const Call& call, std::ostream* os) {
      *os << call.test << "(" << call.range << ", " << call.count << ", " << call.a << ", "
          << call.b << ", slot " << call.slot << ", mode " << call.mode << ")";
    }
  };

  TargetTestPortFake() { SetTargetTestPort(this); }
  ~TargetTestPortFake() override { SetTargetTestPort(nullptr); }
  TargetTestPortFake(const TargetTestPortFake&) = delete;
  TargetTestPortFake& operator=(const TargetTestPortFake&) = delete;

  // The name string is both the log entry and the key into `answers`, so it must match the method
  // name exactly for tests to script it.
  bool HitTestMonstersA(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                        int32_t mode) override {
    return Record("HitTestMonstersA", range, count, a, b, -1, mode);
  }
  bool HitTestMonstersB(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                        int32_t mode) override {
    return Record("HitTestMonstersB", range, count, a, b, -1, mode);
  }
  bool HitTestPlayers(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                      int32_t mode) override {
    return Record("HitTestPlayers", range, count, a, b, -1, mode);
  }
  bool HitTestMonstersC(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                        int32_t mode) override {
    return Record("HitTestMonstersC", range, count, a, b, -1, mode);
  }
  // The slot is logged but nothing is stored in it; code that reads the slot after a true answer
  // finds what the test put there.
  bool HitTestMonsterIntoSlot(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                              int32_t slot, int32_t mode) override {
    return Record("HitTestMonsterIntoSlot", range, count, a, b, slot, mode);
  }
  bool HitTestPlayerIntoSlot(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                             int32_t slot, int32_t mode) override {
    return Record("HitTestPlayerIntoSlot", range, count, a, b, slot, mode);
  }
  bool HitTestTargetIntoSlot(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                             int32_t slot, int32_t mode) override {
    return Record("HitTestTargetIntoSlot", range, count, a, b, slot, mode);
  }
  bool HitTestAnyIntoSlot(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a, int32_t b,
                          int32_t slot, int32_t mode) override {
    return Record("HitTestAnyIntoSlot", range, count, a, b, slot, mode);
  }
  // The sorted tests take no mode, so 0 is recorded, the same as for a test called with mode 0;
  // the name tells them apart.
  bool HitTestMonstersSorted(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a,
                             int32_t b) override {
    return Record("HitTestMonstersSorted", range, count, a, b, -1, 0);
  }
  bool HitTestPlayersSorted(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a,
                            int32_t b) override {
    return Record("HitTestPlayersSorted", range, count, a, b, -1, 0);
  }
  bool HitTestAllSorted(jObject_MyPlayer&, int32_t range, int32_t count, int32_t a,
                        int32_t b) override {
    return Record("HitTestAllSorted", range, count, a, b, -1, 0);
  }
  bool SummonHitTestMonsters(jObject_Seance&, int32_t range, int32_t count, int32_t a, int32_t b,
                             int32_t mode) override {
    return Record("SummonHitTestMonsters", range, count, a, b, -1, mode);
  }
  bool SummonHitTestPlayers(jObject_Seance&, int32_t range, int32_t count, int32_t a, int32_t b,
                            int32_t mode) override {
    return Record("SummonHitTestPlayers", range, count, a, b, -1, mode);
  }
  bool SummonHitTestPvP(jObject_Seance&, int32_t range, int32_t count, int32_t a, int32_t b,
                        int32_t mode) override {
    return Record("SummonHitTestPvP", range, count, a, b, -1, mode);
  }
  bool SummonHitTestPvPB(jObject_Seance&, int32_t range, int32_t count, int32_t a, int32_t b,
                         int32_t mode) override {
    return Record("SummonHitTestPvPB", range, count, a, b, -1, mode);
  }

  std::vector<Call> calls;
  // Answers stay until changed: an entry set to true answers true on every call of that test,
  // whatever the arguments.
  std::map<std::string, bool> answers;

 private:
  bool Record(const char* test, int32_t range, int32_t count, int32_t a, int32_t b, int32_t slot,
              int32_t mode) {
    // Logged before the lookup, so tests that answer false appear too.
    calls.push_back({test, range, count, a, b, slot, mode});
    // Uses find, not operator[], so asking for a missing name does not add it to the map.
    const auto found = answers.find(test);
    return found != answers.end() && found->second;
  }
};

}  // namespace vaelmoor::test
