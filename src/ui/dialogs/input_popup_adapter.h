#pragma once

#include "gui/input_popup_port.h"

namespace vaelmoor {

// The second short-number entry, dialog 33000, once the system dialogs are built.
class InputPopupAdapter final : public InputPopupPort {
 public:
  CGUIDialog* InputPopupDialog() override;
};

}  // namespace vaelmoor
