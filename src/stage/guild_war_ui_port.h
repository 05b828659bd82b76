#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild-war interface the stage creates on entry, draws over the world and hands left
// presses to (its feature folder implements it). Main thread.
// Implemented by: none yet (subsystem 27, features/)
class GuildWarUiPort {
 public:
  virtual ~GuildWarUiPort() = default;
  // (Re)creates the interface with its two item values.
  virtual void Create(int32_t first, int32_t second) = 0;
  virtual void Release() = 0;
  virtual bool Exists() = 0;
  virtual void DrawWorld() = 0;
  virtual void DrawOverlay() = 0;
  // The display's vertical offset while it is shown with a positive count, else 0.
  virtual int32_t DisplayOffset() = 0;
  virtual void OnLButtonDown(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                             int32_t y) = 0;
};

// No guild-war interface: nothing exists, nothing is drawn.
class NullGuildWarUiPort final : public GuildWarUiPort {
 public:
  void Create(int32_t, int32_t) override {}
  void Release() override {}
  bool Exists() override { return false; }
  void DrawWorld() override {}
  void DrawOverlay() override {}
  int32_t DisplayOffset() override { return 0; }
  void OnLButtonDown(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetGuildWarUiPort(GuildWarUiPort* port);
GuildWarUiPort& GetGuildWarUiPort();

}  // namespace vaelmoor
