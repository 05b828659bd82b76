#pragma once

#include <string>

#include "gamedata/gate_dialog_port.h"

namespace vaelmoor {

// The item gates' use of the count dialog (33000), the held item and the shop's buy-back list
// (27008 of dialog 27006). Main thread.
class GateDialogAdapter final : public GateDialogPort {
 public:
  // Waits for: the two captured-input windows besides 800000.
  bool CapturedInputDialogVisible() override { return false; }
  // Edit box 33002: limits 4 and 32, the text, the focus given and taken back at once.
  void FillCountEditBox(const std::u16string& text) override;
  // The number entry's answer is the quantity use.
  void AnswerUseQuantity() override;
  // The item held on the mouse.
  void ClearDragSelection() override;
  // List 27008 emptied and its selection cleared.
  void ShopRepurchaseClosed() override;
  // Waits for: the shop's closed and busy bytes.
  void ShopClosed() override {}
  // Waits for: the item lists of window 72997.
  void RefillItemLists() override {}
};

}  // namespace vaelmoor
