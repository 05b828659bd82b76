#pragma once

#include <cstdint>

namespace vaelmoor {

// The soul points the character window shows while it shows another character's information
// (its soul gauges read them from that character's record). The soul-warrior update lowers them
// as the own drain lowers the own points. Main thread.
// Implemented by: ui/
class ViewedCharacterPort {
 public:
  virtual ~ViewedCharacterPort() = default;
  virtual int32_t ShownSoulPoints() = 0;
  virtual void SetShownSoulPoints(int32_t points) = 0;
};

// No window: no points shown, nothing lowered.
class NullViewedCharacterPort final : public ViewedCharacterPort {
 public:
  int32_t ShownSoulPoints() override { return 0; }
  void SetShownSoulPoints(int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetViewedCharacterPort(ViewedCharacterPort* port);
ViewedCharacterPort& GetViewedCharacterPort();

}  // namespace vaelmoor
