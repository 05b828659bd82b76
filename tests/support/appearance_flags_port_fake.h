/*
 * Gives tests the appearance flags they choose; the overrides read the public fields, so a change
 * shows at the next call.
 */
#pragma once

#include <cstdint>

#include "state/appearance_flags_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields.
class AppearanceFlagsPortFake final : public AppearanceFlagsPort {
 public:
  AppearanceFlagsPortFake() { SetAppearanceFlagsPort(this); }
  ~AppearanceFlagsPortFake() override { SetAppearanceFlagsPort(nullptr); }
  // Copying is barred because a copy's destructor would uninstall the port while the first object
  // still lives.
  AppearanceFlagsPortFake(const AppearanceFlagsPortFake&) = delete;
  AppearanceFlagsPortFake& operator=(const AppearanceFlagsPortFake&) = delete;

  int32_t EventFlag() override { return event; }
  bool SecondEventFlag() override { return second; }
  int32_t CostumeFlag() override { return costume; }

  int32_t event = 0;
  bool second = false;
  int32_t costume = 0;
};

}  // namespace vaelmoor::test
