#pragma once

// Installed while it lives; records the keys the edit boxes hand on.

#include <cstdint>
#include <vector>

#include "gui/edit_box_key_port.h"

namespace vaelmoor::test {

class EditBoxKeyPortFake final : public EditBoxKeyPort {
 public:
  EditBoxKeyPortFake() { SetEditBoxKeyPort(this); }
  ~EditBoxKeyPortFake() override { SetEditBoxKeyPort(nullptr); }
  EditBoxKeyPortFake(const EditBoxKeyPortFake&) = delete;
  EditBoxKeyPortFake& operator=(const EditBoxKeyPortFake&) = delete;

  void OnKeyDown(CGUIIMEEditBox&, uint32_t, uint32_t key, uint32_t) override {
    keys.push_back(key);
  }

  std::vector<uint32_t> keys;
};

}  // namespace vaelmoor::test
