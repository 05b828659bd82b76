#pragma once

#include "core/dialog_layout_port.h"

namespace vaelmoor {

// A resolution change lays the open dialogs out again with the toolkit's re-layout.
class DialogLayoutAdapter final : public DialogLayoutPort {
 public:
  void RelayoutDialogs() override;
};

}  // namespace vaelmoor
