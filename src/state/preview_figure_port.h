#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Player;

// The player figure the GUI keeps for its appearance previews; the own state's per-frame update
// runs it while a preview window shows it. Main thread.
// Implemented by: ui/
class PreviewFigurePort {
 public:
  virtual ~PreviewFigurePort() = default;
  // Null while there is none; not owned.
  virtual jObject_Player* PreviewFigure() = 0;
};

// Without the user information dialogs: no figure.
class NullPreviewFigurePort final : public PreviewFigurePort {
 public:
  jObject_Player* PreviewFigure() override { return nullptr; }
};

// Null restores the null implementation; the port is not owned.
void SetPreviewFigurePort(PreviewFigurePort* port);
PreviewFigurePort& GetPreviewFigurePort();

}  // namespace vaelmoor
