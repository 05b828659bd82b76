#pragma once

#include <cstdint>

namespace vaelmoor {

// The soul-warrior (Musa) window's state as its cell list 18040 reads it: the window's first
// current index, its cell table (cells 1..7, relative to dialog 18029), the level check per cell
// and the drawing hook run before the list draws. Implemented by the local player; main thread.
// Implemented by: objects/
class MusaWindowPort {
 public:
  virtual ~MusaWindowPort() = default;
  // -1 while unset.
  virtual int32_t MusaFirstIndex() = 0;
  // False for a cell outside the table.
  virtual bool MusaCellPosition(int32_t cell, int32_t* x, int32_t* y) = 0;
  // The cell's step is reached.
  virtual bool MusaCellLevelReached(int32_t cell) = 0;
  virtual void BeforeMusaListDraw() = 0;
  // A left press inside the list at a screen point: the soul skill under it may be picked up.
  virtual void MusaListPressed(int32_t x, int32_t y) = 0;
};

// Installed until the owner installs its own: no index set, no cells.
class NullMusaWindowPort final : public MusaWindowPort {
 public:
  int32_t MusaFirstIndex() override { return -1; }
  bool MusaCellPosition(int32_t, int32_t*, int32_t*) override { return false; }
  bool MusaCellLevelReached(int32_t) override { return false; }
  void BeforeMusaListDraw() override {}
  void MusaListPressed(int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetMusaWindowPort(MusaWindowPort* port);
MusaWindowPort& GetMusaWindowPort();

}  // namespace vaelmoor
