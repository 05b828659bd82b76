#pragma once

#include <cstdint>

#include "net/char_info_dialog_port.h"

namespace vaelmoor::test {

// Counts the answers the dialog is given.
class CharInfoDialogPortFake : public CharInfoDialogPort {
 public:
  void Take(const uint8_t*) override { ++takes; }

  int takes = 0;
};

}  // namespace vaelmoor::test
