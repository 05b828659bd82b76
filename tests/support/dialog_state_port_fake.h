/*
 * Serves two preset bytes by index, both zero until a test sets them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "state/dialog_state_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its two bytes.
class DialogStatePortFake final : public DialogStatePort {
 public:
  DialogStatePortFake() { SetDialogStatePort(this); }
  ~DialogStatePortFake() override { SetDialogStatePort(nullptr); }
  DialogStatePortFake(const DialogStatePortFake&) = delete;
  DialogStatePortFake& operator=(const DialogStatePortFake&) = delete;

  uint8_t DialogStateByte(int32_t which) override {
    // The check comes before the cast, so -1 or 2 answers 0 instead of indexing past the array.
    return which == 0 || which == 1 ? bytes[static_cast<size_t>(which)] : 0;
  }

  std::array<uint8_t, 2> bytes{};
};

}  // namespace vaelmoor::test
