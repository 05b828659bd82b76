#pragma once

#include <cstdint>

namespace vaelmoor {

// The faction war's kill marks under the name tags: the kill counts the war keeps and its
// mark, rank and enemy pictures. Main thread, inside the scene draw.
// Implemented by: features/
class FateWarMarksPort {
 public:
  virtual ~FateWarMarksPort() = default;
  // The own kill count, and another character's by its server id (0 when not known).
  virtual int32_t OwnKillCount() = 0;
  virtual int32_t KillCountOf(int32_t serverId) = 0;
  // FateWarStatus::DrawKillIcon, DrawKillRank and DrawEnemyMark.
  virtual void DrawMarker(int32_t x, int32_t y) = 0;
  virtual void DrawNumber(int32_t x, int32_t y, int32_t count) = 0;
  virtual void DrawEnemyMarker(int32_t x, int32_t y) = 0;
};

// No faction war: no kills and nothing drawn.
class NullFateWarMarksPort final : public FateWarMarksPort {
 public:
  int32_t OwnKillCount() override { return 0; }
  int32_t KillCountOf(int32_t) override { return 0; }
  void DrawMarker(int32_t, int32_t) override {}
  void DrawNumber(int32_t, int32_t, int32_t) override {}
  void DrawEnemyMarker(int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetFateWarMarksPort(FateWarMarksPort* port);
FateWarMarksPort& GetFateWarMarksPort();

}  // namespace vaelmoor
