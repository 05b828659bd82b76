#include "ui/equip_look_adapter.h"

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui/static/inventory_avatar_cases.h"

namespace vaelmoor {

int32_t EquipLookAdapter::EquipMotionOption() {
  return OptionBoxChecked(kOptionsServerSwitch9Check) ? 1 : 0;
}

// The preview's entries are the seven values of message 968 (pocket 13); the eighth word of
// their area stays 0.
int32_t EquipLookAdapter::PreviewItemId(int32_t entry) {
  return SpecialPocketItemId(13, entry);
}

}  // namespace vaelmoor
