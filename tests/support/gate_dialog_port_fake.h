#pragma once

#include <string>
#include <vector>

#include "gamedata/gate_dialog_port.h"

namespace vaelmoor::test {

// Records what the gates ask of the dialogs; installs itself while it lives.
class FakeGateDialogPort : public GateDialogPort {
 public:
  FakeGateDialogPort() { SetGateDialogPort(this); }
  ~FakeGateDialogPort() override { SetGateDialogPort(nullptr); }
  FakeGateDialogPort(const FakeGateDialogPort&) = delete;
  FakeGateDialogPort& operator=(const FakeGateDialogPort&) = delete;

  bool CapturedInputDialogVisible() override { return captured_input; }
  void FillCountEditBox(const std::u16string& text) override { count_texts.push_back(text); }
  void ClearDragSelection() override { ++drag_clears; }
  void ShopRepurchaseClosed() override { calls.push_back("repurchase"); }
  void ShopClosed() override { calls.push_back("shop"); }
  void RefillItemLists() override { calls.push_back("refill"); }

  bool captured_input = false;
  std::vector<std::u16string> count_texts;
  int drag_clears = 0;
  // The shop and list calls in order: "repurchase", "shop", "refill".
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
