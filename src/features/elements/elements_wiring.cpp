#include "features/elements/elements_wiring.h"

#include "features/elements/element_roll_adapter.h"
#include "features/elements/item_element_lines_adapter.h"
#include "features/elements/property_inventory_adapter.h"
#include "features/elements/property_inventory_frame_adapter.h"
#include "features/features_install.h"
#include "objects/element_roll_port.h"
#include "state/property_inventory_frame_port.h"
#include "ui/property_inventory_port.h"
#include "ui/tooltips/item_element_lines_port.h"

namespace vaelmoor {

void InstallElements() {
  Install<ElementRollAdapter>(&SetElementRollPort);
  Install<PropertyInventoryFrameAdapter>(&SetPropertyInventoryFramePort);
  Install<ItemElementLinesAdapter>(&SetItemElementLinesPort);
  Install<PropertyInventoryAdapter>(&SetPropertyInventoryPort);
}

}  // namespace vaelmoor
