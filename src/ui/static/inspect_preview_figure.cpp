/*
 * Lends out the shared inspect avatar; the content state keeps ownership.
 */
#include "ui/static/inspect_preview_figure.h"

#include "ui/static/static_content_state.h"

namespace vaelmoor {

jObject_Player* InspectPreviewFigure::PreviewFigure() {
  return GetStaticContentState().avatars.InspectAvatar.get();
}

}  // namespace vaelmoor
