#pragma once

#include <cstdint>

#include "objects/viewed_character_port.h"

namespace vaelmoor::test {

// Holds the shown soul points in a field. Installs itself for its lifetime.
class ViewedCharacterPortFake final : public ViewedCharacterPort {
 public:
  ViewedCharacterPortFake() { SetViewedCharacterPort(this); }
  ~ViewedCharacterPortFake() override { SetViewedCharacterPort(nullptr); }
  ViewedCharacterPortFake(const ViewedCharacterPortFake&) = delete;
  ViewedCharacterPortFake& operator=(const ViewedCharacterPortFake&) = delete;

  int32_t ShownSoulPoints() override { return shown; }
  void SetShownSoulPoints(int32_t points) override { shown = points; }

  int32_t shown = 0;
};

}  // namespace vaelmoor::test
