#pragma once

#include <cstdint>

namespace vaelmoor {

// The map the stage shows, for the item, map and dialog rules. The stage implements it once it
// exists; until then no map is current (theme and stage 0). Main thread.
class CurrentMapPort {
 public:
  virtual ~CurrentMapPort() = default;
  virtual int32_t CurrentTheme() = 0;
  virtual int32_t CurrentStage() = 0;
};

class NullCurrentMapPort final : public CurrentMapPort {
 public:
  int32_t CurrentTheme() override { return 0; }
  int32_t CurrentStage() override { return 0; }
};

// The installed port (main thread); null restores NullCurrentMapPort.
void SetCurrentMapPort(CurrentMapPort* port);
CurrentMapPort& GetCurrentMapPort();

// The installed port's answers.
int32_t CurrentTheme();
int32_t CurrentStage();

}  // namespace vaelmoor
