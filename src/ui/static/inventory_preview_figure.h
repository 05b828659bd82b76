#pragma once

#include "stage/inventory_preview_port.h"

namespace vaelmoor {

// The inventory window's own look (PreviewAvatars::PreviewAvatar); null until the window first
// dresses it.
class InventoryPreviewFigure final : public InventoryPreviewPort {
 public:
  jObject_Player* InventoryPreview() override;
};

}  // namespace vaelmoor
