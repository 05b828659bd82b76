#pragma once

#include <string>

#include "gamedata/gate_dialog_port.h"

namespace vaelmoor {

// The item gates' use of the count dialog (33000), the held item and the shop's buy-back list
// (27008 of dialog 27006). Main thread.
class GateDialogAdapter final : public GateDialogPort {
 public:
  // Waits for: which two dialogs are the captured-input ones besides 800000 (nothing names them).
  bool CapturedInputDialogVisible() override { return false; }
  // Edit box 33002: limits 4 and 32, the text, the focus given and taken back at once.
  void FillCountEditBox(const std::u16string& text) override;
  // The number entry's answer is the quantity use.
  void AnswerUseQuantity() override;
  // The item held on the mouse.
  void ClearDragSelection() override;
  // List 27008 emptied and its selection cleared.
  void ShopRepurchaseClosed() override;
  // Waits for: the shop-closed and shop-busy bytes (nothing names their owner or a reader).
  void ShopClosed() override {}
  // Waits for: the fill of window 72997's item lists (nothing builds window 72997).
  void RefillItemLists() override {}
};

}  // namespace vaelmoor
