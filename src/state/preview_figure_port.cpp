/*
 * Stores which preview figure port is current and hands it out by reference.
 */
#include "state/preview_figure_port.h"

namespace vaelmoor {
namespace {

NullPreviewFigurePort& NullPort() {
  static NullPreviewFigurePort port;
  return port;
}

PreviewFigurePort*& Installed() {
  static PreviewFigurePort* port = &NullPort();
  return port;
}

}  // namespace

void SetPreviewFigurePort(PreviewFigurePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

// The port is never null, but the figure it returns may be.
PreviewFigurePort& GetPreviewFigurePort() {
  return *Installed();
}

}  // namespace vaelmoor
