#pragma once

#include "stage/gui_handlers_port.h"

namespace vaelmoor {

// The dialog handlers that the quick bar's items call. The equipment upgrade dialog's fill has
// no body yet and does nothing. Main thread.
class GuiHandlersAdapter final : public GuiHandlersPort {
 public:
  void CloseGameDialogs(int32_t value) override;
  void OnInvenUpgradeDialog() override;
  void OpenShoutItemWindow() override;
};

}  // namespace vaelmoor
