#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The auto-hunt window's controls, its HUD bar's and the menu entry 29077, each answered by the
// assistant object (nothing without it). Main thread.
class AutoHuntCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kSubmenuAutoHuntButton,
                                      30084,
                                      30085,
                                      30086,
                                      30091,
                                      30092,
                                      30093,
                                      30094,
                                      30095,
                                      30096,
                                      30108,
                                      30109,
                                      30110,
                                      30112,
                                      30113,
                                      30115,
                                      30116};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
