#pragma once

#include <cstdint>

namespace vaelmoor {

// The handlers of the in-game dialogs' event dispatch that Esc and the window keys call
// directly (the ui folder implements them). Main thread.
// Implemented by: ui/
class GuiDispatchPort {
 public:
  virtual ~GuiDispatchPort() = default;
  // The chat list shows the lines of the tabs the filter names.
  virtual void ApplyChatTabFilter(int32_t tab, int32_t filter, int32_t mode) = 0;
  // The options dialog's controls are applied and the option flags sent.
  virtual void ApplyOptionControls() = 0;
  virtual void SendOptionFlags() = 0;
  // The event window's panels are reset before one is filled.
  virtual void FillItemListControls() = 0;
  // The inventory's controls follow its bag radio buttons.
  virtual void UpdateInventoryControls() = 0;
  virtual void CloseHellDungeonDialog() = 0;
  // The key configuration window opens; its pending edit is sorted into its group.
  virtual void OpenKeyConfigDialog() = 0;
  virtual void SortKeyConfigGroup(bool actionGroup, int32_t groupIndex) = 0;
  // The beauty shop refills its chosen tab and dresses its preview in the worn look again.
  virtual void RefreshBeautyShopLooks() = 0;
  // The chat list is filled again with the lines of the ticked filter boxes.
  virtual void OnChatTabButton() = 0;
  // Closing windows from the keyboard: the inventory folds its side strip and returns to its
  // narrow width; the look change gives back its item and the worn look; the item-process
  // window's shown mode ends (false while an item work runs or none is shown); the soul
  // window's help folds back into the soul window.
  virtual void FoldInventoryPanels() = 0;
  virtual void CloseLookChangeWindow() = 0;
  virtual bool CloseShownItemProcessMode() = 0;
  virtual void FoldSoulHelp() = 0;
};

// No dispatch yet: nothing is applied, sent, filled or opened.
class NullGuiDispatchPort final : public GuiDispatchPort {
 public:
  void ApplyChatTabFilter(int32_t, int32_t, int32_t) override {}
  void ApplyOptionControls() override {}
  void SendOptionFlags() override {}
  void FillItemListControls() override {}
  void UpdateInventoryControls() override {}
  void CloseHellDungeonDialog() override {}
  void OpenKeyConfigDialog() override {}
  void SortKeyConfigGroup(bool, int32_t) override {}
  void RefreshBeautyShopLooks() override {}
  void OnChatTabButton() override {}
  void FoldInventoryPanels() override {}
  void CloseLookChangeWindow() override {}
  bool CloseShownItemProcessMode() override { return false; }
  void FoldSoulHelp() override {}
};

// Not owned; null restores the null port.
void SetGuiDispatchPort(GuiDispatchPort* port);
GuiDispatchPort& GetGuiDispatchPort();

}  // namespace vaelmoor
