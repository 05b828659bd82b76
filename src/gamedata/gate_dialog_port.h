#pragma once

#include <string>

namespace vaelmoor {

// The inventory, shop and count dialogs as the item gates use them. Implemented by the
// interface's owner; main thread.
// Implemented by: ui/
class GateDialogPort {
 public:
  virtual ~GateDialogPort() = default;
  // The two captured-input dialogs besides 800000.
  virtual bool CapturedInputDialogVisible() = 0;
  // The count dialog's edit box 33002: limits 4 and 32, the text, focus in and out.
  virtual void FillCountEditBox(const std::u16string& text) = 0;
  // The count dialog, opened for the discard, answers by using that quantity of the item at the
  // use position.
  virtual void AnswerUseQuantity() = 0;
  // Clears the inventory's drag selection.
  virtual void ClearDragSelection() = 0;
  // List 27008 emptied, its selection cleared.
  virtual void ShopRepurchaseClosed() = 0;
  // Shop-closed byte 1, shop-busy byte 0.
  virtual void ShopClosed() = 0;
  // Dialog 72997's item lists.
  virtual void RefillItemLists() = 0;
};

// No captured-input dialog; the drag selection is the game data's held-item slot, which it
// clears; nothing else is done.
class NullGateDialogPort : public GateDialogPort {
 public:
  bool CapturedInputDialogVisible() override { return false; }
  void FillCountEditBox(const std::u16string&) override {}
  void AnswerUseQuantity() override {}
  void ClearDragSelection() override;
  void ShopRepurchaseClosed() override {}
  void ShopClosed() override {}
  void RefillItemLists() override {}
};

// Not owned; null puts the null port back.
void SetGateDialogPort(GateDialogPort* port);
GateDialogPort& GetGateDialogPort();

}  // namespace vaelmoor
