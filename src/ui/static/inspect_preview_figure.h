#pragma once

#include "state/preview_figure_port.h"

namespace vaelmoor {

// The user information dialogs' InspectAvatar is the figure their previews animate; null until
// the messenger's character view first dresses it.
class InspectPreviewFigure final : public PreviewFigurePort {
 public:
  jObject_Player* PreviewFigure() override;
};

}  // namespace vaelmoor
