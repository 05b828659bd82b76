#pragma once

#include <cstdint>

namespace vaelmoor {

// The dialog handlers the quick bar's items call directly (the ui folder implements them).
// Main thread.
// Implemented by: ui/
class GuiHandlersPort {
 public:
  virtual ~GuiHandlersPort() = default;
  // Every game dialog closes and the gamble window opens with `value` as its kind (refused
  // with a box while a pocket is full or a stall runs).
  virtual void CloseGameDialogs(int32_t value) = 0;
  // The equipment upgrade dialog is filled from the inventory.
  virtual void OnInvenUpgradeDialog() = 0;
  // The shout's item window opens on the last shout's item (the stage's right release).
  virtual void OpenShoutItemWindow() = 0;
};

// No handlers yet: nothing closes or opens.
class NullGuiHandlersPort final : public GuiHandlersPort {
 public:
  void CloseGameDialogs(int32_t) override {}
  void OnInvenUpgradeDialog() override {}
  void OpenShoutItemWindow() override {}
};

// Not owned; null restores the null port.
void SetGuiHandlersPort(GuiHandlersPort* port);
GuiHandlersPort& GetGuiHandlersPort();

}  // namespace vaelmoor
