#pragma once

#include <cstdint>
#include <vector>

#include "net/system_dialogs_port.h"

namespace vaelmoor::test {

// Counts the dialog builds and records the text ids of the second-password dialogs opened.
class SystemDialogsPortFake : public SystemDialogsPort {
 public:
  void BuildSystemDialogs() override { ++builds; }
  void OpenSecondPasswordDialog(int32_t text_id) override {
    second_password_dialogs.push_back(text_id);
  }

  int builds = 0;
  std::vector<int32_t> second_password_dialogs;
};

}  // namespace vaelmoor::test
