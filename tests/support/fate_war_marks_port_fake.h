#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "world/fate_war_marks_port.h"

namespace vaelmoor::test {

// Records every drawing as "Name(x,y[,count])"; the kill counts are the test's. Installs itself
// while it lives.
class FateWarMarksPortFake final : public FateWarMarksPort {
 public:
  FateWarMarksPortFake() { SetFateWarMarksPort(this); }
  ~FateWarMarksPortFake() override { SetFateWarMarksPort(nullptr); }
  FateWarMarksPortFake(const FateWarMarksPortFake&) = delete;
  FateWarMarksPortFake& operator=(const FateWarMarksPortFake&) = delete;

  int32_t OwnKillCount() override { return own_kills; }
  int32_t KillCountOf(int32_t serverId) override {
    const auto it = kills.find(serverId);
    return it == kills.end() ? 0 : it->second;
  }
  void DrawMarker(int32_t x, int32_t y) override {
    Call("Marker", x, y);
    if (onDraw) onDraw("marker");
  }
  void DrawNumber(int32_t x, int32_t y, int32_t count) override {
    calls.push_back("Number(" + std::to_string(x) + "," + std::to_string(y) + "," +
                    std::to_string(count) + ")");
  }
  void DrawEnemyMarker(int32_t x, int32_t y) override { Call("Enemy", x, y); }

  // Called at the marker's drawing, for tests of the order of a pass.
  std::function<void(const char*)> onDraw;
  int32_t own_kills = 0;
  std::map<int32_t, int32_t> kills;
  std::vector<std::string> calls;

 private:
  void Call(const char* name, int32_t x, int32_t y) {
    calls.push_back(std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
};

}  // namespace vaelmoor::test
