/*
 * Lends out the two shared preview avatars; either pointer is null until its avatar exists, and
 * the content state stays the owner.
 */
#include "ui/static/inventory_preview_figure.h"

#include "objects/player_object.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

jObject_Player* InventoryPreviewFigure::CharacterWindowAvatar() {
  return GetStaticContentState().avatars.PreviewAvatar.get();
}

jObject_Player* InventoryPreviewFigure::CharacterWindowSoulAvatar() {
  return GetStaticContentState().avatars.AltPreviewAvatar.get();
}

}  // namespace vaelmoor
