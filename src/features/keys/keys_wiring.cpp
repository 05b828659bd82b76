#include "features/keys/keys_wiring.h"

#include "features/features_install.h"
#include "features/keys/key_config_adapter.h"
#include "gui/key_config_port.h"

namespace vaelmoor {

void InstallKeys() {
  // The key bindings and their window.
  Install<KeyConfigAdapter>(&SetKeyConfigPort);
}

}  // namespace vaelmoor
