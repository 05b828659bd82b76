#pragma once

#include "gui/interface_settings_port.h"

namespace vaelmoor {

// The toolkit's save at the end of a drag of dialog 19400: the game UI settings file.
class InterfaceSettingsAdapter final : public InterfaceSettingsPort {
 public:
  void SaveInterfaceSettings() override;
};

}  // namespace vaelmoor
