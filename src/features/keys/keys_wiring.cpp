#include "features/keys/keys_wiring.h"

#include "features/keys/key_binding_adapter.h"
#include "features/keys/key_config_adapter.h"

namespace vaelmoor {

void InstallKeys() {
  static KeyConfigAdapter config;
  SetKeyConfigPort(&config);
  static KeyBindingAdapter bindings;
  SetKeyBindingPort(&bindings);
  static KeyConfigWindowAdapter window;
  SetKeyConfigWindowPort(&window);
}

}  // namespace vaelmoor
