#pragma once

#include <cstdint>

#include "ui/dialogs/character_dialog.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The character window's page tabs: the basic page (10031) and the link page (10057), whose
// work is the link buff object's. Main thread.
class LinkBuffTabsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCharacterInfoPageTab, kCharacterRarodaLinkPageTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
