/*
 * Hands out the shared drawing services and keeps the last two mouse positions for drag steps.
 */
#include "gui/gui_services.h"

#include "gui/gui_state.h"

namespace vaelmoor {

GuiServices& GetGuiServices() {
  return g_GuiState.services;
}

void NoteMousePosition(int32_t x, int32_t y) {
  GuiMouse.previousX = GuiMouse.x;
  GuiMouse.previousY = GuiMouse.y;
  GuiMouse.x = x;
  GuiMouse.y = y;
}

}  // namespace vaelmoor
