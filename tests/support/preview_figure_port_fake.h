#pragma once

#include "state/preview_figure_port.h"

namespace vaelmoor::test {

// Hands out the figure it is given (none by default). Installs itself while it lives.
class PreviewFigurePortFake final : public PreviewFigurePort {
 public:
  PreviewFigurePortFake() { SetPreviewFigurePort(this); }
  ~PreviewFigurePortFake() override { SetPreviewFigurePort(nullptr); }
  PreviewFigurePortFake(const PreviewFigurePortFake&) = delete;
  PreviewFigurePortFake& operator=(const PreviewFigurePortFake&) = delete;

  jObject_Player* PreviewFigure() override { return figure; }

  jObject_Player* figure = nullptr;
};

}  // namespace vaelmoor::test
