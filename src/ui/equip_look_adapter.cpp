#include "ui/equip_look_adapter.h"

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui/ui_state.h"

namespace vaelmoor {

int32_t EquipLookAdapter::EquipMotionOption() {
  return OptionBoxChecked(kOptionsServerSwitch9Check) ? 1 : 0;
}

int32_t EquipLookAdapter::PreviewItemId(int32_t entry) {
  const auto& ids = GetUiState().PreviewItemIds;
  if (entry < 0 || entry >= static_cast<int32_t>(ids.size())) return 0;
  return ids[static_cast<size_t>(entry)];
}

}  // namespace vaelmoor
