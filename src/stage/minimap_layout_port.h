#pragma once

#include <cstdint>

namespace vaelmoor {

// The minimap's layout as the dialog building keeps it: its size mode and the size of the
// minimap frame of each mode. Main thread.
// Implemented by: ui/
class MinimapLayoutPort {
 public:
  virtual ~MinimapLayoutPort() = default;
  // 0, 1 or 2.
  virtual int32_t SizeMode() = 0;
  // The frame's width and height of a mode; false when there is none.
  virtual bool FrameSize(int32_t mode, int32_t& width, int32_t& height) = 0;
  // The map change's compact layout (mode 0) and full layout (mode 1).
  virtual void TakeCompactLayout() = 0;
  virtual void TakeFullLayout() = 0;
};

// No dialog building: mode 0 without a frame, so the pop-ups are not placed.
class NullMinimapLayoutPort final : public MinimapLayoutPort {
 public:
  int32_t SizeMode() override { return 0; }
  bool FrameSize(int32_t, int32_t&, int32_t&) override { return false; }
  void TakeCompactLayout() override {}
  void TakeFullLayout() override {}
};

// Not owned; null restores the null port.
void SetMinimapLayoutPort(MinimapLayoutPort* port);
MinimapLayoutPort& GetMinimapLayoutPort();

}  // namespace vaelmoor
