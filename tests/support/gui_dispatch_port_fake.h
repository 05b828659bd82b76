#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/gui_dispatch_port.h"

namespace vaelmoor::test {

// Records the dialog handlers the stage keys call, in order; installs itself while it lives.
class GuiDispatchPortFake final : public GuiDispatchPort {
 public:
  GuiDispatchPortFake() { SetGuiDispatchPort(this); }
  ~GuiDispatchPortFake() override { SetGuiDispatchPort(nullptr); }
  void ApplyChatTabFilter(int32_t a, int32_t b, int32_t c) override {
    calls.push_back("filter " + std::to_string(a) + std::to_string(b) + std::to_string(c));
  }
  void ApplyOptionControls() override { calls.push_back("apply options"); }
  void SendOptionFlags() override { calls.push_back("send options"); }
  void FillItemListControls() override { calls.push_back("fill events"); }
  void UpdateInventoryControls() override {}
  void CloseHellDungeonDialog() override { calls.push_back("hell dungeon"); }
  void OpenKeyConfigDialog() override { calls.push_back("key config"); }
  void SortKeyConfigGroup(bool, int32_t) override {}
  void RefreshBeautyShopLooks() override { calls.push_back("beauty looks"); }
  void OnChatTabButton() override { calls.push_back("chat tab"); }
  void FoldInventoryPanels() override { calls.push_back("fold inventory"); }
  void CloseLookChangeWindow() override { calls.push_back("look change"); }
  // Recorded only while a mode is shown, as only then does the close change anything.
  bool CloseShownItemProcessMode() override {
    if (itemProcessShown) calls.push_back("item process");
    return itemProcessShown;
  }
  void FoldSoulHelp() override { calls.push_back("soul help"); }
  bool itemProcessShown = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
