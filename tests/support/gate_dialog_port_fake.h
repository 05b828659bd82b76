#pragma once

#include <string>
#include <vector>

#include "gamedata/gate_dialog_port.h"

namespace vaelmoor::test {

// Records what the gates ask of the dialogs; installs itself while it lives.
class GateDialogPortFake : public GateDialogPort {
 public:
  GateDialogPortFake() { SetGateDialogPort(this); }
  ~GateDialogPortFake() override { SetGateDialogPort(nullptr); }
  GateDialogPortFake(const GateDialogPortFake&) = delete;
  GateDialogPortFake& operator=(const GateDialogPortFake&) = delete;

  bool CapturedInputDialogVisible() override { return captured_input; }
  void FillCountEditBox(const std::u16string& text) override { count_texts.push_back(text); }
  void AnswerUseQuantity() override { ++use_answers; }
  void ClearDragSelection() override { ++drag_clears; }
  void ShopRepurchaseClosed() override { calls.push_back("repurchase"); }
  void ShopClosed() override { calls.push_back("shop"); }
  void RefillItemLists() override { calls.push_back("refill"); }

  bool captured_input = false;
  std::vector<std::u16string> count_texts;
  int drag_clears = 0;
  int use_answers = 0;
  // The shop and list calls in order: "repurchase", "shop", "refill".
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
