#pragma once

#include "stage/gui_dispatch_port.h"

namespace vaelmoor {

// The dialog handlers that Esc and the window keys call directly. The option controls' re-apply
// has no body yet and the event window's reset only clears its refresh switches; the key
// configuration window is the key configuration's own. Main thread.
class GuiDispatchAdapter final : public GuiDispatchPort {
 public:
  void ApplyChatTabFilter(int32_t tab, int32_t filter, int32_t mode) override;
  void ApplyOptionControls() override;
  void SendOptionFlags() override;
  void FillItemListControls() override;
  void UpdateInventoryControls() override;
  void CloseHellDungeonDialog() override;
  void RefreshBeautyShopLooks() override;
  void OpenKeyConfigDialog() override;
  void SortKeyConfigGroup(bool actionGroup, int32_t groupIndex) override;
  void OnChatTabButton() override;
  void FoldInventoryPanels() override;
  void CloseLookChangeWindow() override;
  bool CloseShownItemProcessMode() override;
  void FoldSoulHelp() override;
};

}  // namespace vaelmoor
