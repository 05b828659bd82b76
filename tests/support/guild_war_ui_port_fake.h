/*
 * Creation, release, drawing and presses go as text into one list, so a test can check their order
 * across kinds. Create and Release also switch the flag that Exists answers, while a test may set
 * that flag directly to skip creation. Drawing and presses are recorded whatever the flag says.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/guild_war_ui_port.h"

namespace vaelmoor::test {

// Records what the stage asks of the guild-war interface; installs itself while it lives.
class GuildWarUiPortFake : public GuildWarUiPort {
 public:
  GuildWarUiPortFake() { SetGuildWarUiPort(this); }
  ~GuildWarUiPortFake() override { SetGuildWarUiPort(nullptr); }
  void Create(int32_t first, int32_t second) override {
    calls.push_back("create " + std::to_string(first) + " " + std::to_string(second));
    exists = true;
  }
  void Release() override {
    calls.push_back("release");
    exists = false;
  }
  bool Exists() override { return exists; }
  void DrawWorld() override { calls.push_back("draw world"); }
  void DrawOverlay() override { calls.push_back("draw overlay"); }
  int32_t DisplayOffset() override { return offset; }
  // The three leading arguments are dropped; a press at x 10, y 20 is stored as "press 10 20".
  void OnLButtonDown(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) override {
    calls.push_back("press " + std::to_string(x) + " " + std::to_string(y));
  }
  bool exists = false;
  int32_t offset = 0;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
