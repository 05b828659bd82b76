#pragma once

#include <cstdint>

namespace vaelmoor {

// The buff information box the character list shows for the selected character. Implemented
// by the in-game interface; main thread, while the select screen draws.
// The link buff panel draws it.
// Implemented by: features/
class BuffInfoBoxPort {
 public:
  virtual ~BuffInfoBoxPort() = default;
  // Draws the box with its top-left corner at (x, y).
  virtual void DrawBuffInfo(int32_t x, int32_t y) = 0;
};

// No buff box: nothing is drawn.
class NullBuffInfoBoxPort final : public BuffInfoBoxPort {
 public:
  void DrawBuffInfo(int32_t, int32_t) override {}
};

// The installed port (not owned); null restores the null one. Main thread.
void SetBuffInfoBoxPort(BuffInfoBoxPort* port);
BuffInfoBoxPort& GetBuffInfoBoxPort();

}  // namespace vaelmoor
