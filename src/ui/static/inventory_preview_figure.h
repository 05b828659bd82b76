#pragma once

#include "stage/inventory_preview_port.h"

namespace vaelmoor {

// The windows' own figures: PreviewAvatars::PreviewAvatar is the character window avatar and
// PreviewAvatars::AltPreviewAvatar its soul-form stand-in.
class InventoryPreviewFigure final : public InventoryPreviewPort {
 public:
  jObject_Player* CharacterWindowAvatar() override;
  jObject_Player* CharacterWindowSoulAvatar() override;
};

}  // namespace vaelmoor
