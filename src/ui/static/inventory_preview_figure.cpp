#include "ui/static/inventory_preview_figure.h"

#include "objects/player_object.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

jObject_Player* InventoryPreviewFigure::InventoryPreview() {
  return GetStaticContentState().avatars.PreviewAvatar.get();
}

}  // namespace vaelmoor
